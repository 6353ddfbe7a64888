/*
 * Binds the widgets of a profile card once, in Init, and refills the shared ones at each
 * OpenWindow from the record in DB::Server().userProfileInfo, so the record has to be in place
 * before the card opens. The picture is asked for there and comes back through a callback, which
 * checks it against the id remembered for the card now shown. Long texts are moved by two jobs
 * that run side by side, and closing starts a short fade that the next opening cancels.
 */
#include "lobby/window_profile.h"

#include "clan/clan_common.h"
#include "clan/info/window_clan_info.h"
#include "framework/facebook/facebook_helper.h"
#include "framework/jobs/job.h"
#include "framework/utils/tier_blueprints.h"
#include "framework/utils/tiers.h"
#include "model/db/server.h"
#include "net/records/player_records.h"
#include "platform/core/clock.h"
#include "platform/core/incidents.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "ui/button.h"
#include "ui/toolkit/ux_extensions.h"
#include "ui/widgets/tier_widgets.h"

namespace {

constexpr float kSlideSpeed = 30;
constexpr float kRestBeforeSlide = 2;
constexpr float kRestAfterSlide = 1;
constexpr float kFadeSeconds = 0.1f;

bool IsRunning(const Ref<Job>& job) {
    return job && job->isRunning();
}

}  // namespace

void WINDOW_Profile::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    bg_trans = node()->Get("Bg");
    // Before the base takes stock of what it has to sort.
    Utils::SetCardblueprint(bg_trans->Get("TierCard"),
                            {this, [this](Handle<TierCardInfo> card) { _tierCardInfo = card; }});
    // Does nothing as long as the callback above has not delivered the card, since updateTierCard
    // tests the handle.
    updateTierCard(Utils::getMyTierIndex());
    WINDOWBase_Gem::Init(key, parent, sortingLayerName);

    BindLabels();
    BindButtons();
    bgIMGSprite = bg_trans->Get<Ux2DSprite>("BgIMG");
    facebookImg = bg_trans->Get<UxTexture>("BgIMG/IMG");
    facebookBlank = bg_trans->Get("BgIMG/Blank");
    loadingCircle = bg_trans->Get("LoadingCircle");

    bg_trans->Get("Mine")->SetActive(true);
    bg_trans->Get("Other")->SetActive(false);
    facebookImg->set_enabled(false);
    _IcoGame->SetActive(false);
}

void WINDOW_Profile::BindLabels() {
    labelLevel = bg_trans->Get<UxLabel>("Level/Label_Level");
    labelMoney = bg_trans->Get<UxLabel>("Mine/Chip/Label");
    labelComp = bg_trans->Get<UxLabel>("Mine/Vorins/Label");
    labelGem = bg_trans->Get<UxLabel>("Mine/Gem/Label");
    labelNotice = bg_trans->Get<UxLabel>("Notice/Label");
    labelFriend = bg_trans->Get<UxLabel>("Friends/Friends/Value");
    labelStarFriend = bg_trans->Get<UxLabel>("Friends/StarFriends/Value");

    panel2 = bg_trans->Get<UxPanel>("Panel");
    labelName = bg_trans->Get<UxLabel>("Panel/Label_name");
    labelAddressLv1 = bg_trans->Get<UxLabel>("Panel/Label_addressLv");
    // The label grows with its text, so width() tells the text's real length, which SlidingAddress
    // compares with the panel.
    labelName->set_overflowMethod(UxLabel::Overflow::ResizeFreely);
    labelAddressLv1->set_overflowMethod(UxLabel::Overflow::ResizeFreely);
    // Read here, before a slide has moved the labels; SlidingAddress puts a text that fits back to
    // this place.
    _localPositionDefaultName = labelName->node()->localPosition();
    _localPositionDefaultAddress = labelAddressLv1->node()->localPosition();
}

void WINDOW_Profile::BindButtons() {
    const Handle<Node> bottom = bg_trans->Get("Bottom");
    btnFriend = bottom->Get("Friend/BtnFriend");
    btnRequestSent = bottom->Get("Friend/RequestSent");
    btnStarFriend = bottom->Get("Friend/StarFriend");
    _ulFriend = btnFriend->Get<UxLabel>("Img/Label");
    _ulRequestSent = btnRequestSent->Get<UxLabel>("Label");
    _ulStarFriend = btnStarFriend->Get<UxLabel>("Label");
    u2sRequestSent = btnRequestSent->GetComponent<Ux2DSprite>();
    like = bottom->Get("BtnLuxk");
    drink = bottom->Get("BtnDrink");
    playTogether = bottom->Get("BtnPlay");
    _IcoGame = playTogether->Get("IcoGame");

    UI::Button::Attach(bg_trans->Get("Club/BgClub"), {this, &WINDOW_Profile::OnClickGuildInfo});
}

void WINDOW_Profile::OpenWindow() {
    WINDOWBase_Gem::OpenWindow();
    // The flag is static and so common to all cards; a mark left by an earlier one must not count
    // for this one.
    s_Refresh_UI = false;
    // A fade still running from the last close would go on lowering the alpha that is set back to
    // one here.
    fade_.Stop();
    bgIMGSprite->set_alpha(1);

    // Set before the request, because OnPicture drops each answer whose id differs from this one.
    shownPlatformID_ = DB::Server().userProfileInfo.value()->m_szPlatformID;
    facebookImg->set_mainTexture(nullptr);
    facebookImg->set_enabled(false);
    facebookBlank->SetActive(true);
    loadingCircle->SetActive(!shownPlatformID_.empty());
    bg_trans->Get<UxLabel>("USN")->set_text(Format("USN : {0}", DB::Server().userProfileInfo.value()->m_usn));
    FacebookHelper::instance().RequestPicture(shownPlatformID_, false, {this, &WINDOW_Profile::OnPicture});
    SetGuild();
}

void WINDOW_Profile::OnPicture(std::string id, Ref<Texture> picture) {
    // Answers can come late. If the card is opened for one player and then for another, the first
    // player's picture arrives with the old id and is ignored, and the circle keeps turning for
    // the second.
    if (id != shownPlatformID_) return;
    loadingCircle->SetActive(false);
    // Without a picture the circle has stopped and the blank stays in place.
    if (!picture) return;
    facebookImg->set_mainTexture(picture);
    facebookImg->set_enabled(true);
    facebookBlank->SetActive(false);
}

void WINDOW_Profile::updateTierCard(int tierIndex) {
    if (_tierCardInfo) _tierCardInfo->SetData(tierIndex, false);
}

void WINDOW_Profile::SetGuild() {
    // Guild index 0 stands for no clan; the badge and name are then left as they were, hidden with
    // their parent.
    const bool hasClan = DB::Server().userProfileInfo.value()->m_nGuildIndex != 0;
    bg_trans->Get("Club/Not")->SetActive(!hasClan);
    bg_trans->Get("Club/BgClub")->SetActive(hasClan);
    if (!hasClan) return;
    const auto badge = bg_trans->Get("Club/BgClub/ClubRank/GuildRank/Bg");
    badge->GetComponent<Ux2DSprite>()->set_sprite2D(
        ClanCommon::GetClanRankSprite(DB::Server().userProfileInfo.value()->m_sRank));
    badge->Get<Ux2DSprite>("Symbol")->set_sprite2D(
        ClanCommon::GetClanSymbolSprite(DB::Server().userProfileInfo.value()->m_sSimbol));
    bg_trans->Get<UxLabel>("Club/BgClub/Label")
        ->set_text(UxText::Escape(DB::Server().userProfileInfo.value()->m_wszGuildName));
}

void WINDOW_Profile::OnClickGuildInfo() {
    if (DB::Server().userProfileInfo.value()->m_nGuildIndex == 0) return;
    WINDOW_Clan_Info::Show(DB::Server().userProfileInfo.value()->m_nGuildIndex);
}

void WINDOW_Profile::StartSlidingLabel() {
    // A running slide is left alone, so repeated calls do not restart it. It measured its text
    // when it began, so after a change of text it has to be stopped first to take in the new
    // width.
    if (!IsRunning(_slidingName))
        Job::Make(_slidingName, SlidingAddress(labelName, _localPositionDefaultName));
    if (!IsRunning(_slidingAddress))
        Job::Make(_slidingAddress, SlidingAddress(labelAddressLv1, _localPositionDefaultAddress));
}

void WINDOW_Profile::StopSlidingLabel() {
    Job::Stop(_slidingName);
    Job::Stop(_slidingAddress);
}

Routine WINDOW_Profile::SlidingAddress(Handle<UxLabel> label, Vector3 defaultLocalPosition) {
    if (!label) co_return;
    const Handle<Node> text = label->node();
    // Has to come before the start is read below: a slide that was stopped halfway leaves the text
    // shifted.
    UxExtensions::RestrictWithinPanel(label, Pivot::Left, 0);
    if (panel2->width() > label->width()) co_return text->set_localPosition(defaultLocalPosition);

    const Vector3 start = text->localPosition();
    co_yield Seconds(kRestBeforeSlide);
    // With the pivot at the text's left end and the panel centred on zero, this is where the
    // text's right end meets the panel's. A panel of 200 and a text of 300 give 100 - 300 = -200,
    // so from -100 the text runs 100 units, a little over three seconds at kSlideSpeed.
    const float end = panel2->width() / 2 - label->width();
    while (true) {
        const float x = text->localPosition().x - kSlideSpeed * Clock::deltaTime();
        text->set_localPosition(start.WithX(x));
        // Past the end the text rests, jumps back to its start and rests again before the next
        // run.
        if (x < end) {
            co_yield Seconds(kRestAfterSlide);
            text->set_localPosition(start);
            co_yield Seconds(kRestBeforeSlide);
        }
        co_yield NextFrame;
    }
}

void WINDOW_Profile::OnButtonDown_Close() {
    // Two fades at once would each lower the alpha.
    fade_.Stop();
    fade_ = StartRoutine(CoFastAlphaZero());
}

Routine WINDOW_Profile::CoFastAlphaZero() {
    // Counts the first frame before the loop, so the steps together stay below one and an alpha of
    // one is not taken below zero. Frames of 0.03 s give 0.7, 0.4 and 0.1; the fourth makes 0.12
    // and ends the loop.
    for (float elapsed = Clock::deltaTime(); elapsed < kFadeSeconds; elapsed += Clock::deltaTime()) {
        bgIMGSprite->set_alpha(bgIMGSprite->alpha() - Clock::deltaTime() / kFadeSeconds);
        co_yield NextFrame;
    }
}
