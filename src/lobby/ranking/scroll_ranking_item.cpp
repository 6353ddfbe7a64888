/*
 * Draws one row of the ranking from the entry at its current index in the selected tab. Rows are
 * reused as the list scrolls, so each update has to overwrite or clear whatever the previous entry
 * left. Pictures arrive later through callbacks, which compare the owner with the one the row now
 * waits for. Taps and the need for another page go out through two events that all rows share.
 */
#include "lobby/ranking/scroll_ranking_item.h"

#include "avatar/character_renderer.h"
#include "framework/facebook/facebook_helper.h"
#include "lobby/ranking/ranker_view.h"
#include "lobby/ranking/window_ranking.h"
#include "platform/core/immortal.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_texture.h"
#include "ui/button.h"
#include "ui/sprite_load_helper.h"

using UI::SpriteLoadHelper::SPRITE_ATLAS;

namespace {

constexpr int kPodiumPlaces = 3;
constexpr int kRowsLeftAtNextPage = 5;
constexpr int kThumbnailKind = 2;

// Values of m_byPhoto.
constexpr uint8_t kAvatarPhoto = 0;
constexpr uint8_t kSocialPhoto = 1;

// One set for all rows, so the window subscribes once and need not know which rows exist.
struct RowEvents {
    ActionList<int> clicked;
    ActionList<bool> nearEnd;
};

Ref<Sprite> RankingSprite(std::string_view name) {
    return UI::SpriteLoadHelper::Get2DSpriteFromAtlas(SPRITE_ATLAS::Ranking_UI, name);
}

}  // namespace

ActionList<int>& Scroll_RankingItem::onClickPicture() {
    return Immortal<RowEvents>().clicked;
}

ActionList<bool>& Scroll_RankingItem::OnUpdateItem() {
    return Immortal<RowEvents>().nearEnd;
}

void Scroll_RankingItem::Init(int) {
    // Has to be saved before the first update, as ShowPlace takes the material off for places
    // below the podium.
    podiumMaterial_ = node()->GetComponent<Ux2DSprite>()->material();
    node()->Get<UxLabel>("Label_Name")->set_text("");
    node()->Get<UxLabel>("Chip/Label")->set_text("");
    // The index is read at the tap and not captured now, because the row will show other entries
    // by then.
    UI::Button::Attach(node(), {this, [this] { onClickPicture().Raise(indexOfData()); }},
                       {.addScaleAni = false, .buttonsound = UI::kButtonSound});
}

bool Scroll_RankingItem::IsInData(int index) {
    return index >= 0 && index < RankingLists::Count(WINDOW_Ranking::_tab_type);
}

void Scroll_RankingItem::OnUpdateData() {
    const RankingTab tab = WINDOW_Ranking::_tab_type;
    const RANK_INFO entry = RankingLists::Entry(tab, indexOfData());
    ShowPlace();
    LoadCharacterImg(entry.m_CharInfo, entry.m_usn);
    // Tiers below 1 have no icon to show.
    node()->Get("IcoTier")->SetActive(entry.m_nTierLevel >= 1);
    ShowRanker(node(),
               {.name = entry.m_szNickName,
                .tier = entry.m_nTierLevel,
                .chips = BigInteger::TryParse(entry.m_iMoney).value_or(0),
                .level = entry.m_wLevel,
                .exp = entry.m_iLevelExp},
               tab);
    // With 50 entries this is index 45, place 46. Lists of fewer than five never match. The row
    // may raise the event again when it is redrawn; the window ignores a repeat for the same page.
    // Friends are ranked as a whole and have no pages.
    if (tab != RankingTab::Friends && indexOfData() == RankingLists::Count(tab) - kRowsLeftAtNextPage)
        OnUpdateItem().Raise(false);
}

// Places 1 to 3 get a trophy and a special background, the rest a number. Index 0 is place 1 and
// uses Trophy1.
void Scroll_RankingItem::ShowPlace() {
    const int place = indexOfData() + 1;
    const bool isOnPodium = place <= kPodiumPlaces;
    node()->Get<UxLabel>("Label_Ranking")->set_text(isOnPodium ? "" : ToText(place));

    const auto trophy = node()->Get<Ux2DSprite>("Trophy");
    trophy->node()->SetActive(isOnPodium);
    if (isOnPodium) trophy->set_sprite2D(RankingSprite(Format("Trophy{0}", place)));

    const auto background = node()->GetComponent<Ux2DSprite>();
    // The nulls matter for a reused row, which would otherwise keep the podium's look.
    background->set_sprite2D(isOnPodium ? RankingSprite("List123") : nullptr);
    background->set_material(isOnPodium ? podiumMaterial_ : nullptr);
}

void Scroll_RankingItem::LoadCharacterImg(const CHARACTER_INFO& character, int64_t usn) {
    // Blanks the row first, so that the previous player's picture does not stay while the new one
    // loads or if there is none.
    ShowPicture(nullptr);
    _thumbnailUsn = usn;
    _flatformID = character.m_szPlatformID;

    const auto renderer = CharacterRenderer::instance();
    if (character.m_byGender != 0 && character.m_byPhoto == kAvatarPhoto) {
        const auto onPortrait = [this](const Ref<RenderTexture>& portrait, int64_t owner) {
            // A portrait made for an earlier entry of this row is dropped here.
            if (owner == _thumbnailUsn) ShowPicture(portrait);
        };
        return renderer->MakeCharacterThumbnail(usn, character, {this, onPortrait}, node()->name,
                                                kThumbnailKind);
    }
    // Requests are filed under the row's node name, so this ends the one that its earlier entry
    // may have left.
    renderer->StopLoadThumbnail(node()->name);
    if (character.m_byPhoto != kSocialPhoto) return;
    const auto onPicture = [this](const std::string& id, const Ref<Texture>& picture) {
        // A missing picture leaves the blank in place.
        if (picture && id == _flatformID) ShowPicture(picture);
    };
    FacebookHelper::instance().RequestPicture(_flatformID, false, {this, onPicture});
}

void Scroll_RankingItem::ShowPicture(Ref<Texture> picture) {
    const auto image = node()->Get<UxTexture>("BgIMG/IMG");
    image->set_mainTexture(picture);
    image->node()->SetActive(static_cast<bool>(picture));
    node()->Get("BgIMG/IMG_Blank")->SetActive(!picture);
}
