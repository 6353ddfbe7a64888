/*
 * Writes the loaded clan into the labels, badge and buttons of the home, and carries a donation
 * from the player to the bank. ExcuteDonate starts coDonationFlight, which plays the effect, takes
 * the money and gems from the account and then hands over to coAddClanExp. That fills the level
 * bar and only at its end stores the new bank and level in ClanCommon::m_MyClanInfo, the record
 * the whole display reads. coRefreshClanInfomation loads that record from the server again and
 * redraws.
 */
#include "clan/bonus/window_clan_bonus.h"
#include "clan/clan_common.h"
#include "clan/guild_network_control.h"
#include "clan/home/window_clan_main.h"
#include "clan/members/window_clan_member_list.h"
#include "framework/jobs/job.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "net/lobby/session.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/effects/effect_manager.h"
#include "ui/gui_controller.h"
#include "ui/widgets/button_caption.h"

// What the home shows of the clan, and how a donation reaches its bank and fills the level bar.

namespace {

constexpr float kSecondsABar = 3;

void ShowAmount(Handle<UxLabel> label, const BigInteger& amount) {
    label->set_text(Utils::GetMoneyStringWithColor(label, amount, INCREASETYPE::CHIP_SHORT));
}

// Follows the pointer without a test, so a clan must be loaded; UpdateClanInfo and coAddClanExp
// check that before they call it.
const PGUILD_INFO& Clan() {
    return *ClanCommon::m_MyClanInfo;
}

BigInteger Bank() {
    return BigInteger::Parse(Clan().m_wsz64GuildBank);
}

// Not the home's own: what the player gave is taken from them even when the home closes meanwhile.
Routine coDonationFlight(Handle<WINDOW_Clan_Main> home, Handle<Node> start, Handle<UxLabel> bank,
                         int64_t money, int64_t gems, std::string donation) {
    const BigInteger added = BigInteger::Parse(donation);
    // The total the bank label counts up to during the flight: a bank of 1000 and a gift of 200
    // give 1200. The stored bank stays at 1000 until coAddClanExp has finished.
    const BigInteger target = Bank() + added;
    // Without a place to set off from, as for a donation answered after its window closed, nothing flies.
    if (start) {
        co_yield EffectManager::instance()->AddGemEffect(start, bank->node(), "UI", added, target, bank,
                                                         {.bShowGainLabel = true,
                                                          .bShowLabelIncrease = true,
                                                          .increaseType = INCREASETYPE::CHIP_SHORT,
                                                          .during = 1.f});
    }
    auto& account = DB::Account();
    // The balance is read after the flight, so a change made during it is kept: 500 that grew to
    // 700 meanwhile ends at 600 after a gift of 100.
    account.balance.set_value(account.balance.value() - BigInteger(money));
    account.gem.set_value(account.gem.value() - BigInteger(gems));
    if (const auto bar = WINDOW_TopBar::Find()) {
        bar->UpdateChip(account.balance.value());
        bar->UpdateGem(account.gem.value());
    }
    // The amount is handed on as text because coAddClanExp adds it to the stored bank itself; the
    // total worked out above serves only the effect.
    if (home) Job::Make(home->coAddClanExp(donation));
}

}  // namespace

void WINDOW_Clan_Main::UpdateClanInfo() {
    if (!ClanCommon::m_MyClanInfo) return;
    const PGUILD_INFO& clan = Clan();
    // Another player's name for their clan is shown as it stands, markup and all.
    m_lblName->set_text(UxText::Escape(clan.m_wszGuildName));
    m_lblLevel->set_text(Format("Lv {0}", clan.m_nGuildLevel));
    m_sprGraph->set_fillAmount(ClanCommon::GetClanLevelExpRatio(clan.m_wsz64GuildBank, clan.m_nGuildLevel));
    m_sprClass->set_sprite2D(ClanCommon::GetClanRankSprite(clan.m_sRank, true));
    m_sprClass->MakePixelPerfect();
    m_sprSymbol->set_sprite2D(ClanCommon::GetClanSymbolSprite(clan.m_sSimbol));
    // The badge takes the size of its picture here: the symbol grows with it, or it would be a speck on it.
    m_sprSymbol->set_size(m_sprClass->size() * m_symbolShare);
    UI::SetButtonCaption(
        m_btnMember->node(),
        Format("{0}/{1}", ClanCommon::m_ConstantClanMemeberInfoList.size(), ClanCommon::MAX_CLAN_MEMBER_NUM));
    m_lblRanking->set_text(Format(Utils::GetTableText("CLAN_RANKING_NUMBER"), 0));
    ShowAmount(m_lblBank, Bank());
    ShowAmount(m_lblRankPoint, BigInteger::Parse(clan.m_wszRankPoint));
    // Another clan's home is for looking only, so the buttons that lead to the own clan's windows
    // are disabled there.
    const auto state = IsOwnClan() ? UxButtonColor::State::Normal : UxButtonColor::State::Disabled;
    for (const Handle<UI::Button>& button :
         {m_btnMember, m_btnRanking, m_btnAdmin, m_btnViewAll, m_btnChat, m_btnBonus})
        button->SetState(state);
    // Comes after the loop because a disabled button is still visible; this call hides the
    // settings button from those who may not use it.
    UpdateAdminButtonState();
    ApplyClanButton();
}

void WINDOW_Clan_Main::ExcuteDonate(Handle<Node> start, int64_t money, int64_t gems, std::string donation) {
    GUIController::instance()->CloseWindow(WINDOW_KEY::clan_donate);
    Job::Make(coDonationFlight(this, std::move(start), m_lblBank, money, gems, std::move(donation)));
}

// The bar runs through a full fill for every level passed, at three seconds a fill.
Routine WINDOW_Clan_Main::coAddClanExp(std::string amount) {
    if (!ClanCommon::m_MyClanInfo) co_return;
    const BigInteger before = Bank();
    const BigInteger after = before + BigInteger::Parse(amount);
    const int level = Clan().m_nGuildLevel;
    // A bank past the last threshold is at the top level.
    const int reached = ClanCommon::GetClanLevel(after.ToString());
    // GetClanLevel gives 0 for such a bank, so the number of table rows stands in as the level: 30
    // rows make it level 30.
    const int newLevel = reached == 0 ? DB::Table().ClanTable.count() : reached;
    const float from = ClanCommon::GetClanLevelExpRatio(before.ToString());
    const float to = ClanCommon::GetClanLevelExpRatio(after.ToString());
    // The way to go, counted in bars. From 0.8 of level 3 to 0.25 of level 5 it is 0.25 + 2 - 0.8
    // = 1.45 bars, which take 4.35 seconds.
    const float span = (newLevel == level ? to : to + static_cast<float>(newLevel - level)) - from;
    const float duration = span * kSecondsABar;
    // With nothing to fill the duration is 0 and the loop is skipped, so the division inside never
    // meets a zero.
    for (float elapsed = 0; elapsed < duration; elapsed += Clock::deltaTime()) {
        // Runs past 1 when levels are passed, and the whole bars are then taken off: in the
        // example above the end is 0.8 + 1.45 = 2.25, shown as 0.25.
        float fill = from + elapsed * span / duration;
        while (fill > 1) fill -= 1;
        m_sprGraph->set_fillAmount(fill);
        co_yield NextFrame;
    }
    // Checked again because the clan may have been dropped during the frames the loop waited.
    if (!ClanCommon::m_MyClanInfo) co_return;
    ClanCommon::m_MyClanInfo->m_wsz64GuildBank = after.ToString();
    ClanCommon::m_MyClanInfo->m_nGuildLevel = newLevel;
    // The last frame stops a little short of the goal, so the exact end is set here.
    m_sprGraph->set_fillAmount(to);
    m_lblLevel->set_text(Format("Lv {0}", newLevel));
    ShowAmount(m_lblBank, after);
    if (const auto bonus = GUIController::instance()->GetWindow<WINDOW_Clan_Bonus>(WINDOW_KEY::clan_bonus))
        bonus->UpdateBankPoint();
}

// Loads the own clan, whichever one the home shows. When the load fails, the member list and the
// labels stay as they were.
Routine WINDOW_Clan_Main::coRefreshClanInfomation() {
    const auto load = New<GuildNetworkControl::ClanLoad>();
    co_yield GuildNetworkControl::instance()->LoadClan(eGUILD_LOAD_TYPE::eGUILD_LOAD_TYPE_NORMAL,
                                                       DB::Packet().cllsLoginAck.value()->m_nGuildIndex,
                                                       false, WINDOW_KEY::clan_main, load);
    GuildNetworkControl::instance()->m_ClanMemeberInfoAck = nullptr;
    if (!load->isLoaded) co_return;
    if (const auto members =
            GUIController::instance()->GetWindow<WINDOW_Clan_MemberList>(WINDOW_KEY::clan_member_list))
        members->RefreshMemberList();
    UpdateClanInfo();
}

void WINDOW_Clan_Main::FillBankHelp() {
    const PGUILD_INFO& clan = Clan();
    const auto& table = DB::Table().ClanTable;
    const Ref<ClanTable> row = table.Find(clan.m_nGuildLevel);
    // The top level has no next one, and a level without a row has nothing to show; both get a
    // dash for the amount and the prize.
    const bool hasNext = row && clan.m_nGuildLevel != table.count();
    const auto next = m_objBankHelp->Get<UxLabel>("Label_Left/BankPoints/Label");
    const auto prize = m_objBankHelp->Get<UxLabel>("Label_Prize/BankPoints/Label");
    if (!hasNext) {
        next->set_text("-");
        prize->set_text("-");
        return;
    }
    // What is still missing for the next level: a threshold of 5000 with 3200 in the bank shows
    // 1800.
    ShowAmount(next, row->Bank_LvUp - Bank());
    ShowAmount(prize, BigInteger(row->LevelUp_Reward));
}
