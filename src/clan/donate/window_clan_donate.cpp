/*
 * Lets a member give chips and gems to the clan through two sliders, or shows the time left until
 * the next donation. A slider change computes an amount from the limits of the clan's level, then
 * CheckDonate and ShowTotal refresh the button and the sum from both amounts. OnClickDonate starts
 * coSendDonatePakcet, which sends the amounts; Settle then applies the server's answer through the
 * clan home or to the account. The countdown job asks for the delay each second and swaps the two
 * groups, so it is stopped when the window closes or is torn down.
 */
#include "clan/donate/window_clan_donate.h"

#include <algorithm>
#include <cmath>

#include "clan/clan_common.h"
#include "clan/home/window_clan_main.h"
#include "flow/shell/main_scene.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/clan_members.h"
#include "net/lobby/clan_rewards.h"
#include "platform/core/format.h"
#include "platform/core/parse.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_slider.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/widgets/button_caption.h"

namespace {

constexpr int kSecondsAnHour = 3600;
constexpr int kSecondsAMinute = 60;

// Gives null while no clan is loaded; both slider handlers then take their amount as 0.
Ref<ClanTable> LevelRow() {
    if (!ClanCommon::m_MyClanInfo) return nullptr;
    return DB::Table().ClanTable.Find(ClanCommon::m_MyClanInfo->m_nGuildLevel);
}

// A slider's share of a limit, to the nearest whole amount (halves to the even one), never above it.
int64_t ShareOf(float value, int64_t limit) {
    // The product is made in double, because a float holds every whole number just up to 2^24 and
    // a larger limit could lose units. With a limit of 5 a value of 0.5 gives 2.5 and so 2; with 7
    // it gives 3.5 and so 4. The limit must not be negative, or the bounds of the clamp would be
    // in the wrong order.
    const double exact = static_cast<double>(std::clamp(value, 0.f, 1.f)) * static_cast<double>(limit);
    return std::clamp<int64_t>(std::llrint(exact), 0, limit);
}

std::string Amount(Handle<UxLabel> label, int64_t amount) {
    return Utils::GetMoneyStringWithColor(label, BigInteger(amount), INCREASETYPE::CHIP_SHORT);
}

}  // namespace

Handle<WINDOW_Clan_Donate> WINDOW_Clan_Donate::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_Clan_Donate>(
        "ui/windows/window_clan", "WINDOW_Donate", WINDOW_KEY::clan_donate);
}

void WINDOW_Clan_Donate::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    m_goDonateGroup = bg->Get("Donate");
    m_lblMoney = m_goDonateGroup->Get<UxLabel>("Chips/Chips/Label");
    m_lblMoneyPoint = m_goDonateGroup->Get<UxLabel>("Chips/Points/Label");
    m_ProgressMoney = m_goDonateGroup->Get<UxSlider>("Chips/Amount");
    m_lblGems = m_goDonateGroup->Get<UxLabel>("Gems/Gems/Label");
    m_lblGemsPoint = m_goDonateGroup->Get<UxLabel>("Gems/Points/Label");
    m_ProgressGems = m_goDonateGroup->Get<UxSlider>("Gems/Amount");
    m_lblDonateAmount = m_goDonateGroup->Get<UxLabel>("Total");
    m_lblTotalDonate = m_goDonateGroup->Get<UxLabel>("Total/TotalPoints");
    m_btnDonate = UI::Button::Attach(m_goDonateGroup->Get("BtnDonate"),
                                     {this, &WINDOW_Clan_Donate::OnClickDonate}, UI::kCommonButton);
    m_goCompleteGroup = bg->Get("Complete");
    m_lblComplteMessage = m_goCompleteGroup->Get<UxLabel>("Label");
    m_lblNextDonateTime = m_goCompleteGroup->Get<UxLabel>("Time/Label");
    m_ProgressMoney->onChange.Add(this, &WINDOW_Clan_Donate::OnChangeChipsProgress);
    m_ProgressGems->onChange.Add(this, &WINDOW_Clan_Donate::OnChangeGemsProgress);
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_Clan_Donate::OnEscape}, {.addScaleAni = false});
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_Clan_Donate::OnEscape}, UI::kCommonButton);
    UI::Button::Attach(m_goCompleteGroup->Get("BtnClose"), {this, &WINDOW_Clan_Donate::OnEscape},
                       UI::kCommonButton);

    bg->Get<UxLabel>("Title")->set_text(Utils::GetTableText(Localize::GUILD_DONATE_TITLE));
    m_goDonateGroup->Get<UxLabel>("Chips/Label_Title")
        ->set_text(Utils::GetTableText(Localize::GUILD_DONATE_CHIPS));
    m_goDonateGroup->Get<UxLabel>("Gems/Label_Title")
        ->set_text(Utils::GetTableText(Localize::GUILD_DONATE_GEMS));
    UI::SetButtonCaption(m_goDonateGroup->Get("BtnDonate"),
                         Utils::GetTableText(Localize::GUILD_DONATE_BUTTON_DONATE));
    m_lblDonateAmount->set_text(Utils::GetTableText(Localize::GUILD_DONATE_TOTAL));
    m_goCompleteGroup->Get<UxLabel>("Label_Next")->set_text(Utils::GetTableText(Localize::GUILD_DONATE_NEXT));
    m_goCompleteGroup->Get<UxLabel>("BtnClose/Label")
        ->set_text(Utils::GetTableText(Localize::GUILD_BUTTON_CLOSE));
}

void WINDOW_Clan_Donate::OpenWindow() {
    WINDOWBase::OpenWindow();
    const int delay = ClanCommon::GetDelayTime();
    if (delay > 0) {
        m_goCompleteGroup->SetActive(true);
        m_goDonateGroup->SetActive(false);
        StartCountdown();
        m_lblComplteMessage->set_text(Utils::GetTableText(
            ClanCommon::IsFirstDonate() ? Localize::GUILD_DONATE_MSG : Localize::GUILD_DONATE_COMPLETE));
    } else {
        m_goDonateGroup->SetActive(true);
        m_goCompleteGroup->SetActive(false);
        if (ClanCommon::IsFirstDonate()) Job::Make(coSendMemberFlagUpdatePacket());
    }
    // The handlers are also called directly, so that amounts, labels and button are reset even if
    // set_value reports no change, as when a slider already stands at 0.
    m_ProgressMoney->set_value(0);
    m_ProgressGems->set_value(0);
    OnChangeChipsProgress(0);
    OnChangeGemsProgress(0);
}

void WINDOW_Clan_Donate::CloseWindow() {
    Job::Stop(m_jobUpdateRemainTime);
    m_jobUpdateRemainTime = nullptr;
    WINDOWBase::CloseWindow();
}

void WINDOW_Clan_Donate::OnTeardown() {
    // The job writes to this window's widgets, so it must not outlive them.
    Job::Stop(m_jobUpdateRemainTime);
    WINDOWBase::OnTeardown();
}

void WINDOW_Clan_Donate::OnEscape() {
    WINDOWBase::OnEscape();
    GUIController::instance()->CloseWindow(WINDOW_KEY::clan_donate);
}

// Takes the levels to be numbered from 1 without gaps, so that the row count is also the highest
// level: with 20 rows, level 20 is the top. Without a clan the answer is false.
bool WINDOW_Clan_Donate::IsTopLevel() const {
    return ClanCommon::m_MyClanInfo &&
           ClanCommon::m_MyClanInfo->m_nGuildLevel == DB::Table().ClanTable.count();
}

void WINDOW_Clan_Donate::OnChangeChipsProgress(float value) {
    const Ref<ClanTable> row = LevelRow();
    m_nMoneyPoint = row ? ShareOf(value, row->Donate_MaxChip) : 0;
    m_lblMoney->set_text(Amount(m_lblMoney, m_nMoneyPoint));
    m_lblMoneyPoint->set_text(Amount(m_lblMoneyPoint, m_nMoneyPoint));
    CheckDonate();
    ShowTotal();
}

void WINDOW_Clan_Donate::OnChangeGemsProgress(float value) {
    const Ref<ClanTable> row = LevelRow();
    m_nGems = row ? ShareOf(value, row->Donate_MaxGem) : 0;
    // With the multiplier at 100000, 3 gems count as 300000 points. The gem check and the request
    // use m_nGems; the points go into the labels.
    m_nPoint = m_nGems * ClanCommon::CLAN_DONATE_GEMS_MULTIPLY;
    m_lblGems->set_text(Amount(m_lblGems, m_nGems));
    m_lblGemsPoint->set_text(Amount(m_lblGemsPoint, m_nPoint));
    CheckDonate();
    ShowTotal();
}

void WINDOW_Clan_Donate::ShowTotal() {
    m_lblTotalDonate->set_text(IsTopLevel() ? "0" : Amount(nullptr, m_nMoneyPoint + m_nPoint));
}

void WINDOW_Clan_Donate::CheckDonate() {
    if (IsTopLevel()) {
        m_btnDonate->SetState(UxButtonColor::State::Disabled);
        m_lblDonateAmount->set_text(Utils::GetTableText(Localize::GUILD_BUBBLE_2_MAXLEVEL));
        return;
    }
    // Written back here because the branch above puts another text in the same label.
    m_lblDonateAmount->set_text(Utils::GetTableText(Localize::GUILD_DONATE_TOTAL));
    // Giving all that one owns is allowed: 500 chips from a balance of 500 pass, 501 do not. One
    // amount may be 0, but not both.
    const bool isRefused = BigInteger(m_nMoneyPoint) > DB::Account().balance.value() ||
                           BigInteger(m_nGems) > DB::Account().gem.value() ||
                           (m_nGems == 0 && m_nMoneyPoint == 0);
    m_btnDonate->SetState(isRefused ? UxButtonColor::State::Disabled : UxButtonColor::State::Normal);
}

void WINDOW_Clan_Donate::OnClickDonate() {
    // In spite of its name, ERROR_NOT_EXIST is the value that lets the donation through; the other
    // two stop it.
    if (ClanCommon::GetDonatePossible() != ClanCommon::DONATE_POSSIBLE::ERROR_NOT_EXIST) return;
    Job::Make(coSendDonatePakcet());
}

Routine WINDOW_Clan_Donate::coSendDonatePakcet() {
    // Copied once, so the check and the request use the same figures.
    const int64_t chips = m_nMoneyPoint, gems = m_nGems;
    if ((chips == 0 && gems == 0) || BigInteger(chips) > DB::Account().balance.value() ||
        BigInteger(gems) > DB::Account().gem.value())
        co_return;
    const Handle<MainScene> shell = MainScene::instance();
    shell->SetActiveLoadingCircle(true);
    const auto reply = New<CLLSGuildDonationAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSGuildDonationReq>(std::to_string(chips), gems), reply);
    // Turned off before the answer is looked at, so the circle also goes away on the early return
    // below.
    shell->SetActiveLoadingCircle(false);
    // Without a reply nothing is known to have been given.
    if (!reply->answered() || reply->m_Result != 0 || !ClanCommon::m_MyMemberInfo) co_return;
    // Settle stores the new donation time before the countdown first asks for the delay. The order
    // matters, as a countdown that finds no delay ends at once and shows the form again.
    Settle(*reply, m_btnDonate->node());
    StartCountdown();
}

// Works from the amounts in the server's answer and not from the sliders, so it also serves an
// answer that comes when the window is gone. If the clan home is found, the amounts go to it and
// the function returns; otherwise they are taken from the account here.
void WINDOW_Clan_Donate::Settle(const CLLSGuildDonationAck& reply, Handle<Node> start) {
    if (ClanCommon::m_MyMemberInfo)
        ClanCommon::m_MyMemberInfo->m_tDonationInitTime = reply.m_nDonationInitTime;
    // The chips come as decimal text; text that cannot be read counts as 0.
    const int64_t chips = TryParseInt64(reply.m_szChips).value_or(0);
    if (const auto home = GUIController::instance()->GetWindow<WINDOW_Clan_Main>(WINDOW_KEY::clan_main)) {
        home->ExcuteDonate(std::move(start), chips, reply.m_i64Gems, reply.m_szTotalDonation);
        home->ApplyClanButton();
        return;
    }
    // No home to fly it into its bank, which it shows as the server keeps it when it opens again.
    auto& account = DB::Account();
    account.balance.set_value(account.balance.value() - BigInteger(chips));
    account.gem.set_value(account.gem.value() - BigInteger(reply.m_i64Gems));
    if (const auto bar = WINDOW_TopBar::Find()) {
        bar->UpdateChip(account.balance.value());
        bar->UpdateGem(account.gem.value());
    }
}

void WINDOW_Clan_Donate::TakeLateDonation(const CLLSGuildDonationAck& reply) {
    if (reply.m_Result != 0) return;
    const auto window = GUIController::instance()->GetWindow<WINDOW_Clan_Donate>(WINDOW_KEY::clan_donate);
    // From the donate button while the window still shows it.
    Settle(reply, window ? window->m_btnDonate->node() : nullptr);
}

// One countdown at a time.
void WINDOW_Clan_Donate::StartCountdown() {
    Job::StopAndMake(m_jobUpdateRemainTime, coDelayTime());
}

Routine WINDOW_Clan_Donate::coDelayTime() {
    while (true) {
        // Asked for afresh on each pass and not counted down here, so late ticks do not add up.
        const int delay = ClanCommon::GetDelayTime();
        if (delay <= 0) break;
        m_goDonateGroup->SetActive(false);
        m_goCompleteGroup->SetActive(true);
        // Division and remainder are taken from left to right, so 3725 seconds give 1 hour, 62 %
        // 60 = 2 minutes and 5 seconds, shown as 01:02:05.
        m_lblNextDonateTime->set_text(Format("{0:00}:{1:00}:{2:00}", delay / kSecondsAnHour % 24,
                                             delay / kSecondsAMinute % 60, delay % 60));
        co_yield Seconds(1);
    }
    // After the wait both sliders go to their full end, whereas OpenWindow puts them at 0.
    m_ProgressMoney->set_value(1);
    m_ProgressGems->set_value(1);
    m_goDonateGroup->SetActive(true);
    m_goCompleteGroup->SetActive(false);
}

Routine WINDOW_Clan_Donate::coSendMemberFlagUpdatePacket() {
    const auto reply = New<CLLSGuildMemberFlagUpdateAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSGuildMemberFlagUpdateReq>(kFirstDonationFlag), reply);
    // The member record is shared and may have changed during the wait, so it is looked at after
    // it. The flags are merged with OR, so bits already set stay: 4 with 1 gives 5.
    if (reply->answered() && reply->m_Result == 0 && ClanCommon::m_MyMemberInfo)
        ClanCommon::m_MyMemberInfo->m_nGMFlag |= reply->m_nGMFlag;
}
