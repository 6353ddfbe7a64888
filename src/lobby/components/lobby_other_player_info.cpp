/*
 * Fills a list cell with one player's tier, portrait, follow mark, drink and nickname, and reports
 * clicks with that player's number. UserInfo does all the filling and can be called again on the
 * same cell, so each part is either set or hidden anew. The portrait arrives later through a
 * callback, and a nickname too wide for its panel is scrolled by a job that runs until the next
 * UserInfo or the teardown.
 */
#include "lobby/components/lobby_other_player_info.h"

#include "avatar/character_renderer.h"
#include "framework/jobs/job.h"
#include "framework/utils/tier_blueprints.h"
#include "net/records/player_records.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/render/render_texture.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "ui/button.h"
#include "ui/sprite_load_helper.h"
#include "ui/toolkit/ux_extensions.h"
#include "ui/widgets/tier_widgets.h"

REGISTER_COMPONENT(LobbyOtherPlayerInfo);

namespace {

constexpr float kNameMargin = 10;
constexpr float kSlideSpeed = 30;
constexpr float kPauseAtStart = 2;
constexpr float kPauseAtEnd = 1;

}  // namespace

void LobbyOtherPlayerInfo::UserInfo(const USER_PROFILE_LIST_INFO& item) {
    usn_ = item.m_usn;
    const int tier = item.m_nTierLevel;
    Utils::SetIcoBlueprint(inner()->Get("IcoTier"),
                           {this, [tier](Handle<IcoTierInfo> icon) { icon->SetData(tier); }});
    ShowPicture(item.m_CharacterInfo);
    inner()->Get("IcoFollow")->SetActive(item.m_byFollow != 0);
    ShowDrink(item.m_sDrinkNo);

    const auto name = inner()->Get<UxLabel>("Panel/Label");
    // Escaped so that markup characters in a nickname show as plain text.
    name->set_text(UxText::Escape(item.m_szNickName));
    // Only read before the first slide: later the label may be part-way along, and that place
    // would become its home.
    if (!slidingName_) nameHome_ = name->node()->localPosition();
    Job::StopAndMake(slidingName_, SlideName(name));

    UI::Button::Attach(node(), {this, &LobbyOtherPlayerInfo::OnClick}, {.addScaleAni = false});
}

void LobbyOtherPlayerInfo::OnTeardown() {
    // The slide of a long name loops without end, so it has to be stopped here.
    Job::Stop(slidingName_);
}

void LobbyOtherPlayerInfo::ShowPicture(const CHARACTER_INFO& avatar) {
    const auto picture = inner()->Get<UxTexture>("BgIMG/IMG");
    // Hidden until the portrait is ready, so a refilled cell does not go on showing the player
    // before. Gender 0 means no portrait: the blank stands in and nothing is rendered.
    picture->set_enabled(false);
    inner()->Get("BgIMG/Blank")->SetActive(avatar.m_byGender == 0);
    if (avatar.m_byGender == 0) return;

    const Action<Ref<RenderTexture>> show(picture.get(), [picture](const Ref<RenderTexture>& portrait) {
        picture->set_mainTexture(portrait);
        picture->set_enabled(true);
    });
    CharacterRenderer::instance()->MakeCharacterThumbnail(avatar, show, node()->name);
}

void LobbyOtherPlayerInfo::ShowDrink(int drink) {
    using namespace UI::SpriteLoadHelper;
    const auto icon = inner()->Get<Ux2DSprite>("Drink");
    icon->node()->SetActive(drink >= 1);
    if (drink < 1) return;
    icon->set_sprite2D(Get2DSpriteFromAtlas(SPRITE_ATLAS::Drink, Format("Drink_{0}", drink)));
    icon->MakePixelPerfect();
}

Routine LobbyOtherPlayerInfo::SlideName(Handle<UxLabel> name) {
    const Handle<Node> label = name->node();
    const float overhang = name->width() - label->GetComponentInParent<UxPanel>()->width();
    // Done before the early exit, so that a short name following a long one goes back to its home.
    label->set_localPosition(nameHome_);
    if (overhang < 0) co_return;

    UxExtensions::RestrictWithinPanel(name, Pivot::Left, kNameMargin);
    const Vector3 start = label->localPosition();
    // A label 260 wide in a panel of 200 overhangs by 60 and travels 60 + 2 * 10 = 80, which
    // leaves a margin after its last letter too.
    const float end = start.x - overhang - 2 * kNameMargin;
    while (true) {
        co_yield Seconds(kPauseAtStart);
        for (float x = start.x; x >= end; co_yield NextFrame) {
            x -= kSlideSpeed * Clock::deltaTime();
            label->set_localPosition({x, start.y, start.z});
        }
        co_yield Seconds(kPauseAtEnd);
        label->set_localPosition(start);
    }
}
