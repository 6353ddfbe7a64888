/*
 * Shows the requests to join a clan and the clan's options, and sends decisions on both to the
 * lobby server. SetTab starts coOpenWindow, which fetches the requests, copies the clan's settings
 * into working fields and only then opens the window. The arrow buttons change those fields alone;
 * Apply sends them, and a success writes them into the clan record shared through ClanCommon.
 * Scroll_Request is a row over the shared request list, which it shortens when a request is
 * answered or lapses. Accepting one sets m_isRefreshMemberList, so that closing first refreshes
 * the clan's main window.
 */
#include "clan/admin/window_clan_admin.h"

#include <algorithm>

#include "clan/create/window_clan_symbol.h"
#include "clan/guild_module.h"
#include "clan/home/window_clan_main.h"
#include "flow/shell/main_scene.h"
#include "framework/utc_timer.h"
#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/clan.h"
#include "net/lobby/clan_members.h"
#include "net/records/clan_codes.h"
#include "platform/core/format.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"

namespace {

constexpr int kRows = 7;
constexpr int kCatcherSize = 2560;
constexpr int kSecondsADay = 86400;
constexpr int kSecondsAnHour = 3600;
constexpr int kAnyone = 1;
constexpr int kInviteOnly = 2;
// Highest index the right arrow reaches: level indexes run from 0 to 4, banish indexes from 0 to
// 5, where 0 stands for none.
constexpr int kLastLevelIndex = 4;
constexpr int kLastBanishIndex = 5;
constexpr uint8_t kAccept = 0;
constexpr uint8_t kReject = 1;

using LevelIndex = ClanCommon::CLAN_CONDITION_LEVEL_RESTRICT;
using BanishIndex = ClanCommon::CLAN_CONDITION_AUTO_BAN_DAYS;

auto& Requests() {
    return ClanCommon::m_ClanInviteReqeustList;
}

const PGUILD_INFO& Clan() {
    // Dereferences without a test, so callers must know that m_MyClanInfo is set, and test it
    // again after a wait.
    return *ClanCommon::m_MyClanInfo;
}

int StoredLevelIndex() {
    // The clan record holds the level itself, while the window steps through indexes; this turns
    // one into the other for comparing.
    return static_cast<int>(ClanCommon::GetConditionLevelRestrictIndex(Clan().m_nConditionUserLevel));
}

int StoredBanishIndex() {
    return static_cast<int>(ClanCommon::GetConditionAutoBanishDayIndex(Clan().m_byGuildGuard));
}

void ShowBox(const std::string& text) {
    MainScene::instance()->ShowMessageBox(text);
}

}  // namespace

void WINDOW_Clan_Admin::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    const UI::ButtonOptions click{.addScaleAni = false, .buttonsound = UI::kButtonSound};
    // Binds a handler to this window and returns the button. Without options of its own a button
    // gets kCommonButton, while {} asks for the plain defaults.
    const auto attach = [this](Handle<Node> at, void (WINDOW_Clan_Admin::*handler)(),
                               const UI::ButtonOptions& options = UI::kCommonButton) {
        return UI::Button::Attach(at, {this, handler}, options);
    };
    attach(bg->Get("BtnClose"), &WINDOW_Clan_Admin::OnButtonDown_Close, {});

    const Handle<Node> tabs = bg->Get("Tab");
    tabs->Get<UxLabel>("Tab_Request/Label")
        ->set_text(Utils::GetTableText(Localize::CLAN_ADMIN_TAB_REQUEST_CAPTION));
    attach(tabs->Get("Tab_Request/Tab_Off"), &WINDOW_Clan_Admin::OnButtonDown_ToggleRequest, click);
    m_goRequestOn = tabs->Get("Tab_Request/Tab_On");
    m_sprRequestNew = tabs->Get("Tab_Request/New");
    tabs->Get<UxLabel>("Tab_Option/Label")->set_text(Utils::GetTableText(Localize::CLAN_CLAN_OPTION));
    attach(tabs->Get("Tab_Option/Tab_Off"), &WINDOW_Clan_Admin::OnButtonDown_ToggleOption, click);
    m_goOptionOn = tabs->Get("Tab_Option/Tab_On");

    m_goContentOption = bg->Get("Contents/Option");
    m_goContentReqeust = bg->Get("Request_Scroll View");
    const Handle<Node> option = m_goContentOption;
    option->Get<UxLabel>("GuildSymbol/Label")->set_text(Utils::GetTableText(Localize::CLAN_SYMBOL));
    m_sprSymbol = option->Get<Ux2DSprite>("GuildSymbol/Symbol");
    attach(option->Get("GuildSymbol/Btn_Plus"), &WINDOW_Clan_Admin::OnButtonDown_ChangeSymbol);
    m_lblClanName = option->Get<UxLabel>("GuildSymbol/Label_Name");

    // One row of the options: its texts, its three handlers, and the addresses of the members that
    // the loop below fills with the label and the help node.
    struct Stepper {
        std::string_view group;
        std::string title;
        std::string help;
        void (WINDOW_Clan_Admin::*left)();
        void (WINDOW_Clan_Admin::*right)();
        void (WINDOW_Clan_Admin::*toggleHelp)();
        Handle<UxLabel>* value;
        Handle<Node>* helpLabel;
    };
    const Stepper steppers[] = {
        {"Type", Utils::GetTableText(Localize::CLAN_CONDITION_TYPE_TITLE),
         Utils::GetTableText(Localize::GUILD_CREATE_HELP_TYPE), &WINDOW_Clan_Admin::OnButtonDown_TypeLeft,
         &WINDOW_Clan_Admin::OnButtonDown_TypeRight, &WINDOW_Clan_Admin::OnButtonDown_TypeHelp,
         &m_lblConditionType, &m_lblConditionTypeHelp},
        {"Level", Utils::GetTableText(Localize::CLAN_CONDITION_LEVEL_TITLE),
         Utils::GetTableText("CLAN_CREATE_HELP_REQUIRED"), &WINDOW_Clan_Admin::OnButtonDown_LevelLeft,
         &WINDOW_Clan_Admin::OnButtonDown_LevelRight, &WINDOW_Clan_Admin::OnButtonDown_MinLevelHelp,
         &m_lblConditionLevel, &m_lblConditionLevelHelp},
        {"Guard", Utils::GetTableText("CLAN_MENU_GUILDGUARD"),
         Utils::GetTableText(Localize::GUILD_CREATE_HELP_GUARD), &WINDOW_Clan_Admin::OnButtonDown_BanishLeft,
         &WINDOW_Clan_Admin::OnButtonDown_BanishRight, &WINDOW_Clan_Admin::OnButtonDown_BanishHelp,
         &m_lblConditionBanishDays, &m_lblConditionBanishDaysHelp},
    };
    // The three groups have the same child names, so one loop can wire them. A wrong member
    // address in the table would make one row overwrite another's label.
    for (const Stepper& stepper : steppers) {
        const Handle<Node> group = option->Get(stepper.group);
        group->Get<UxLabel>("Label_Type")->set_text(stepper.title);
        *stepper.value = group->Get<UxLabel>("Label");
        attach(group->Get("BtnLeft"), stepper.left);
        attach(group->Get("BtnRight"), stepper.right);
        attach(group->Get("Label_Type/Ico"), stepper.toggleHelp);
        *stepper.helpLabel = group->Get("Label_Type/HelpLabel");
        (*stepper.helpLabel)->Get<UxLabel>("Label")->set_text(stepper.help);
        // The open help text is itself a button with a large collider: a tap on or around it
        // closes the help.
        attach(*stepper.helpLabel, &WINDOW_Clan_Admin::OnButtonDown_CloseHelp,
               {.addScaleAni = false, .colliderSize = {kCatcherSize, kCatcherSize, 0}});
        (*stepper.helpLabel)->SetActive(false);
    }

    // Taking part in battles is not offered: the group stays hidden, and nothing about it is sent.
    const Handle<Node> participate = option->Get("Participate");
    m_goParticipationOnGroup = participate->Get("On");
    m_goParticipationOffGroup = participate->Get("Off");
    attach(m_goParticipationOffGroup->Get("Btn"), &WINDOW_Clan_Admin::OnButtonDown_ParticipationOn, click);
    attach(m_goParticipationOnGroup->Get("Btn"), &WINDOW_Clan_Admin::OnButtonDown_ParticipationOff, click);
    participate->SetActive(false);

    m_btnApply = attach(option->Get("BtnApply"), &WINDOW_Clan_Admin::OnButtonDown_Apply, click);
    m_scrollRequest = UI::Scroll::AttachBase<Scroll_Request>(
        m_goContentReqeust, {.rowCount = kRows, .columnCount = 1, .listParent = this, .itemName = ""});
    m_windowSymbol = WINDOW_Clan_Symbol::Regist();
}

void WINDOW_Clan_Admin::SetDepth(int depth) {
    WINDOWBase::SetDepth(depth);
    if (m_scrollRequest) m_scrollRequest->panel()->set_depth(depth + 1);
}

void WINDOW_Clan_Admin::SetTab(bool bInviteTab) {
    // Opening waits for the server, so it runs as a job and this returns before the window is
    // shown.
    Job::Make(coOpenWindow(bInviteTab));
}

Routine WINDOW_Clan_Admin::coOpenWindow(bool bInviteTab) {
    const Handle<MainScene> shell = MainScene::instance();
    shell->SetActiveLoadingCircle(true);
    const auto reply = New<CLLSGuildInviteInfoAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSGuildInviteInfoReq>(), reply);
    // Without a reply, or with a refusal, the requests known so far are shown.
    if (reply->answered() && reply->m_Result == 0) {
        // Replaces the shared list as a whole, so requests that the server no longer reports
        // disappear.
        Requests().clear();
        for (const auto& request : reply->m_GuildInviteInfoList)
            Requests().push_back(New<PGUILD_INVITE_INFO>(request));
    }
    shell->SetActiveLoadingCircle(false);
    // The clan can be gone after the wait; Clan() below would then have nothing to dereference, so
    // the window is left unopened.
    if (!ClanCommon::m_MyClanInfo) co_return;
    ToggleTab(bInviteTab);
    // Working copies of the clan's settings. The arrows change only these, so leaving without
    // Apply keeps the clan as it is, and the next opening starts from its record again.
    m_nConditionJoinType = Clan().m_byIsInvite;
    m_nConditionLevelRestrict = StoredLevelIndex();
    m_nAutoBanishDays = StoredBanishIndex();
    UpdateConditionTypeText(m_nConditionJoinType);
    UpdateConditionLevelText(m_nConditionLevelRestrict);
    UpdateConditionBanishDaysText(m_nAutoBanishDays);
    // Also sets m_nSymbol. The Update calls above may have compared a symbol from an earlier
    // opening, so the button's state can be relied on only from here on.
    UpdateSelectedSymbol(Clan().m_sSimbol);
    m_lblClanName->set_text(UxText::Escape(Clan().m_wszGuildName));
    m_btnApply->SetState(UxButtonColor::State::Disabled);
    WINDOWBase::OpenWindow();
    // Static, and set by the rows: it starts clear so that only acceptances during this visit
    // cause a refresh on closing.
    m_isRefreshMemberList = false;
}

void WINDOW_Clan_Admin::CloseWindow() {
    WINDOWBase::CloseWindow();
}

void WINDOW_Clan_Admin::OnEscape() {
    WINDOWBase::OnEscape();
    Job::Make(coCloseWindow());
}

void WINDOW_Clan_Admin::OnButtonDown_Close() {
    Job::Make(coCloseWindow());
}

Routine WINDOW_Clan_Admin::coCloseWindow() {
    const auto home = GUIController::instance()->GetWindow<WINDOW_Clan_Main>(WINDOW_KEY::clan_main);
    // After an accepted request the main window is refreshed first, and this one closes when that
    // is done. With no acceptance it closes without that wait.
    if (m_isRefreshMemberList && home) co_yield home->coRefreshClanInfomation();
    GUIController::instance()->CloseWindow(WINDOW_KEY::clan_admin);
}

void WINDOW_Clan_Admin::ToggleTab(bool bReqeustTab) {
    m_goRequestOn->SetActive(bReqeustTab);
    m_goOptionOn->SetActive(!bReqeustTab);
    m_goContentReqeust->SetActive(bReqeustTab);
    m_goContentOption->SetActive(!bReqeustTab);
    if (bReqeustTab) {
        // The list is reset each time its tab is shown, after its node has become active.
        m_scrollRequest->Reset(true, true);
        m_scrollRequest->IsScrollLock();
    }
}

void WINDOW_Clan_Admin::OnButtonDown_ChangeSymbol() {
    if (!m_windowSymbol || !ClanCommon::m_MyClanInfo) return;
    // The symbol window starts from the clan's saved symbol, not from one picked earlier but not
    // yet applied.
    m_windowSymbol->SetSelectedSymbol(Clan().m_sSimbol);
    GUIController::instance()->OpenWindow(WINDOW_KEY::clan_symbol);
}

void WINDOW_Clan_Admin::UpdateSelectedSymbol(int nSymbolIndex) {
    m_nSymbol = nSymbolIndex;
    m_sprSymbol->set_sprite2D(ClanCommon::GetClanSymbolSprite(nSymbolIndex));
    UpdateApplyButtonState();
}

void WINDOW_Clan_Admin::OnButtonDown_TypeLeft() {
    // Steps stop at the ends and do not wrap: from kAnyone, 1 - 1 = 0 is raised back to 1.
    m_nConditionJoinType = std::max(m_nConditionJoinType - 1, kAnyone);
    UpdateConditionTypeText(m_nConditionJoinType);
}

void WINDOW_Clan_Admin::OnButtonDown_TypeRight() {
    m_nConditionJoinType = std::min(m_nConditionJoinType + 1, kInviteOnly);
    UpdateConditionTypeText(m_nConditionJoinType);
}

void WINDOW_Clan_Admin::OnButtonDown_LevelLeft() {
    m_nConditionLevelRestrict = std::max(m_nConditionLevelRestrict - 1, 0);
    UpdateConditionLevelText(m_nConditionLevelRestrict);
}

void WINDOW_Clan_Admin::OnButtonDown_LevelRight() {
    m_nConditionLevelRestrict = std::min(m_nConditionLevelRestrict + 1, kLastLevelIndex);
    UpdateConditionLevelText(m_nConditionLevelRestrict);
}

void WINDOW_Clan_Admin::OnButtonDown_BanishLeft() {
    m_nAutoBanishDays = std::max(m_nAutoBanishDays - 1, 0);
    UpdateConditionBanishDaysText(m_nAutoBanishDays);
}

void WINDOW_Clan_Admin::OnButtonDown_BanishRight() {
    m_nAutoBanishDays = std::min(m_nAutoBanishDays + 1, kLastBanishIndex);
    UpdateConditionBanishDaysText(m_nAutoBanishDays);
}

void WINDOW_Clan_Admin::UpdateConditionTypeText(int nType) {
    m_lblConditionType->set_text(Utils::GetTableText(
        nType == kInviteOnly ? Localize::CLAN_CONDITION_TYPE_INVITE : Localize::CLAN_CONDITION_TYPE_ANYONE));
    UpdateApplyButtonState();
}

void WINDOW_Clan_Admin::UpdateConditionLevelText(int nLevelIndex) {
    m_lblConditionLevel->set_text(Format(Utils::GetTableText(Localize::CLAN_CONDITION_TYPE_LEVEL),
                                         ClanCommon::GetConditionLevelRestrict(LevelIndex{nLevelIndex})));
    UpdateApplyButtonState();
}

void WINDOW_Clan_Admin::UpdateConditionBanishDaysText(int nBanishIndex) {
    // Index 0 has a text of its own; higher ones put their number of days into GUILD_CREATE_DAY.
    m_lblConditionBanishDays->set_text(
        nBanishIndex == 0 ? Utils::GetTableText("CLAN_CREATE_DAY_NONE")
                          : Format(Utils::GetTableText(Localize::GUILD_CREATE_DAY),
                                   ClanCommon::GetConditionAutoBanishDay(BanishIndex{nBanishIndex})));
    UpdateApplyButtonState();
}

void WINDOW_Clan_Admin::ToggleHelp(Handle<Node> help) {
    // Read before the help texts are closed: closing hides this one too, so reading it afterwards
    // would make a second tap open it again.
    const bool show = !help->activeSelf();
    OnButtonDown_CloseHelp();
    help->SetActive(show);
}

void WINDOW_Clan_Admin::OnButtonDown_CloseHelp() {
    for (const Handle<Node>& help :
         {m_lblConditionTypeHelp, m_lblConditionLevelHelp, m_lblConditionBanishDaysHelp})
        help->SetActive(false);
}

void WINDOW_Clan_Admin::ToggleParticipationButton(bool isOn) {
    m_goParticipationOnGroup->SetActive(isOn);
    m_goParticipationOffGroup->SetActive(!isOn);
}

// Apply takes taps only while something differs from what the clan has.
void WINDOW_Clan_Admin::UpdateApplyButtonState() {
    // The Update methods call this on their own, so it has to cope with a button that is not made
    // yet and with having no clan.
    if (!m_btnApply || !ClanCommon::m_MyClanInfo) return;
    // Levels and days are compared as indexes, the same unit the arrows work in. Stepping up and
    // back down therefore disables Apply again.
    const bool isUnchanged = m_nConditionJoinType == Clan().m_byIsInvite &&
                             m_nConditionLevelRestrict == StoredLevelIndex() &&
                             m_nAutoBanishDays == StoredBanishIndex() && m_nSymbol == Clan().m_sSimbol;
    m_btnApply->SetState(isUnchanged ? UxButtonColor::State::Disabled : UxButtonColor::State::Normal);
}

void WINDOW_Clan_Admin::OnButtonDown_Apply() {
    Job::Make(coSendChangeClanOption());
}

Routine WINDOW_Clan_Admin::coSendChangeClanOption() {
    const Handle<MainScene> shell = MainScene::instance();
    shell->SetActiveLoadingCircle(true);
    // Turns the indexes back into a level and a number of days, the units of the clan record.
    const auto request = New<CLLSGuildUpdateReq>(
        static_cast<int16_t>(m_nSymbol), static_cast<uint8_t>(m_nConditionJoinType),
        ClanCommon::GetConditionLevelRestrict(LevelIndex{m_nConditionLevelRestrict}),
        static_cast<uint8_t>(ClanCommon::GetConditionAutoBanishDay(BanishIndex{m_nAutoBanishDays})));
    const auto reply = New<CLLSGuildUpdateAck>();
    co_yield LobbyServerUtil::Send_Routine(request, reply);
    shell->SetActiveLoadingCircle(false);
    // No reply, a refusal or a clan lost during the wait: the record stays as it was, and the
    // working fields keep the player's choices, so Apply can be tried again.
    if (!reply->answered() || reply->m_Result != 0 || !ClanCommon::m_MyClanInfo) co_return;
    PGUILD_INFO& clan = *ClanCommon::m_MyClanInfo;
    // Taken from the request, so the record gets what was sent, even if the working fields have
    // changed during the wait.
    clan.m_byGuildGuard = request->m_byGuildGuard;
    clan.m_byIsInvite = request->m_byIsInvite;
    clan.m_nConditionUserLevel = request->m_nConditionUserLevel;
    clan.m_sSimbol = request->m_sSimbol;
    ShowBox(Utils::GetTableText(Localize::CLAN_OPTION_SUCCESS));
    if (const auto home = GUIController::instance()->GetWindow<WINDOW_Clan_Main>(WINDOW_KEY::clan_main))
        home->UpdateClanInfo();
    UpdateApplyButtonState();
}

bool Scroll_Request::IsInData(int index) {
    // The signed size avoids mixing signed and unsigned. With three requests, indexes 0 to 2 have
    // data; others fail here, and callers must then leave the list alone.
    return index >= 0 && index < std::ssize(Requests());
}

void Scroll_Request::Init(int) {
    const UI::ButtonOptions quiet{.addScaleAni = false};
    UI::Button::Attach(node()->Get("BgIMG"), {this, &Scroll_Request::OnButtonDown_Profile}, quiet);
    m_picture.Bind(node()->Get("BgIMG/IMG_Blank"), node()->Get("BgIMG/IMG"), "ClanRequests/" + node()->name);
    m_lblRemainTime = node()->Get<UxLabel>("Label_Time");
    UI::Button::Attach(node()->Get("BtnReject"), {this, &Scroll_Request::OnButtonDown_Reject}, {});
    UI::Button::Attach(node()->Get("BtnAccept"), {this, &Scroll_Request::OnButtonDown_Accept}, {});
    node()->Get<UxLabel>("BtnReject/Label")->set_text(Utils::GetTableText(Localize::GUILD_INVITE_REJECT));
    node()->Get<UxLabel>("BtnAccept/Label")->set_text(Utils::GetTableText(Localize::GUILD_INVITE_ACCEPT));
    // Kept in m_Job so that OnTeardown can stop it; the loop has no end of its own.
    m_Job = Job::Make(coUpateRemainTime());
}

void Scroll_Request::OnTeardown() {
    // Without this the endless loop could resume on a row that is gone.
    Job::Stop(m_Job);
}

void Scroll_Request::OnUpdateData() {
    if (!IsInData(indexOfData())) return;
    const PGUILD_INVITE_INFO& request = *Requests().at(indexOfData());
    m_nUsn = request.m_i64USN;
    m_picture.Show(request.m_CharInfo, request.m_i64USN);
}

// Runs from the row's making to its end, shown or not, so that lapsed requests leave the list anyway.
Routine Scroll_Request::coUpateRemainTime() {
    while (true) {
        co_yield Seconds(1);
        // Read again after each wait, because the row may have been given another request or the
        // list may have become shorter.
        const int index = indexOfData();
        if (!IsInData(index)) continue;
        // m_nExitTime is a moment in server time, so the difference is the number of seconds left.
        const int remaining = Requests().at(index)->m_nExitTime - UTCTimer::instance().serverTime();
        // At 0 or below the request has lapsed. It leaves the shared list, and the reset lets the
        // rows take up the new order.
        if (remaining < 1) {
            Requests().erase(Requests().begin() + index);
            if (const auto list = scroll_) list->Reset(true, true);
            continue;
        }
        // From a full day on, whole days are shown, otherwise whole hours: 200000 seconds read as
        // 2 days and 80000 as 22 hours.
        m_lblRemainTime->set_text(
            remaining >= kSecondsADay
                ? Format(Utils::GetTableText(Localize::GUILD_ADMIN_LEFT_DAY), remaining / kSecondsADay)
                : Format(Utils::GetTableText(Localize::GUILD_ADMIN_LEFT_HOUR), remaining / kSecondsAnHour));
    }
}

void Scroll_Request::OnButtonDown_Profile() {
    if (!IsInData(indexOfData())) return;
    GUILD_MODULE::ShowProfile(node(), Requests().at(indexOfData())->m_i64USN);
}

Routine Scroll_Request::coSendAcceptInvite(bool bAccept) {
    const int index = indexOfData();
    if (!IsInData(index)) co_return;
    // Holds the request itself, since the row's index can point to another one, or to none, by the
    // time the reply comes.
    const Ref<PGUILD_INVITE_INFO> request = Requests().at(index);
    const Handle<MainScene> shell = MainScene::instance();
    shell->SetActiveLoadingCircle(true);
    const auto reply = New<CLLSGuildInviteSelectAck>();
    co_yield LobbyServerUtil::Send_Routine(
        New<CLLSGuildInviteSelectReq>(request->m_i64USN, bAccept ? kAccept : kReject), reply);
    shell->SetActiveLoadingCircle(false);
    // Without a reply nothing is known to have changed.
    if (!reply->answered()) co_return;
    // Only success changes the list. After a refusal the request stays, and a message box gives
    // the reason or the code.
    switch (GR_TYPE{reply->m_Result}) {
        case GR_TYPE::GR_TYPE_SUCCESS: {
            if (bAccept) {
                ShowBox(Utils::GetTableText(Localize::CLAN_ACCEPT_INVITE));
                // Tells coCloseWindow that the main window has to be refreshed for the new member.
                WINDOW_Clan_Admin::m_isRefreshMemberList = true;
            } else {
                ShowBox(Utils::GetTableText(Localize::CLAN_DECLINED_INVITE));
            }
            // Removed by reference, not by index, because the list may have moved during the wait;
            // if the request is gone already, nothing is erased.
            std::erase(Requests(), request);
            if (const auto list = scroll_) {
                list->Reset(true, true);
                list->IsScrollLock();
            }
            break;
        }
        case GR_TYPE::GR_TYPE_FULL_GUILD_MEMBER:
            ShowBox(Utils::GetTableText(Localize::CLAN_MSG_JOIN_NOT_MEMBER_FULL));
            break;
        case GR_TYPE::GR_TYPE_ALREADY_OTHER_GUILD_MEMBER:
            ShowBox(Utils::GetTableText("CLAN_MSG_JOINED_ANOTHER_CLAN"));
            break;
        default: ShowBox(Format("Invalid Error : (Code : {0})", reply->m_Result)); break;
    }
}
