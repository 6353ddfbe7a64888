/*
 * Builds the form for founding a clan, checks what the player entered and sends the request. Init
 * wires the widgets and sets the starting conditions; OpenWindow then follows the gem count and
 * draws a symbol. The arrow handlers change an index and call ShowConditions, which writes both
 * labels from the stored state. OnButtonDown_Create checks gems and name, asks for confirmation
 * and starts coSendReceiveCreatePacket, which turns the stored choices into a request. On success
 * that routine updates the login record and the gems, and the success box leads on to the clan's
 * window.
 */
#include "clan/create/window_clan_create.h"

#include <algorithm>
#include <regex>

#include "clan/clan_common.h"
#include "clan/create/window_clan_symbol.h"
#include "clan/home/window_clan_main.h"
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/utils/texts.h"
#include "framework/utils/word_filter.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/clan.h"
#include "net/lobby/session.h"
#include "platform/core/enum_names.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_input.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/widgets/button_caption.h"

namespace {

constexpr int kAnyone = 1;
constexpr int kInviteOnly = 2;
// The highest index the level arrows reach, the one of LEVEL_300. The enumeration's MAX, 5, is a
// bound and not a choice.
constexpr int kLastLevelIndex = 4;

using LevelIndex = ClanCommon::CLAN_CONDITION_LEVEL_RESTRICT;
using BanishIndex = ClanCommon::CLAN_CONDITION_AUTO_BAN_DAYS;

void ShowBox(const std::string& text, Action<> onOk = nullptr) {
    MainScene::instance()->ShowMessageBox(text, std::move(onOk));
}

// Finds one of the listed characters anywhere in the name, so Red#1 is refused. Building a regex
// is costly, so the pattern is static and built once, at the first call.
bool HasForbiddenCharacter(const std::string& name) {
    static const std::regex forbidden(R"(["#%&';?|])");
    return std::regex_search(name, forbidden);
}

// Runs from the success box, when the founding window has already been told to close, so it is a
// free function and touches nothing of that window. The clan window is registered before it is
// opened by its key.
void GoToNewClan() {
    GUIController::instance()->CloseWindow(WINDOW_KEY::clan_join);
    WINDOW_Clan_Main::Regist();
    GUIController::instance()->OpenWindow(WINDOW_KEY::clan_main);
}

}  // namespace

void WINDOW_Clan_Create::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const UI::ButtonOptions quiet{.addScaleAni = false};
    const UI::ButtonOptions clickOnly{.addScaleAni = false, .buttonsound = UI::kButtonSound};
    const auto attach = [this](Handle<Node> at, void (WINDOW_Clan_Create::*handler)(),
                               const UI::ButtonOptions& options = UI::kCommonButton) {
        return UI::Button::Attach(at, {this, handler}, options);
    };
    attach(node()->Get("Black"), &WINDOW_Clan_Create::OnButtonDown_HideHelp, quiet);
    const Handle<Node> bg = node()->Get("Bg");
    bg->Get<UxLabel>("Title")->set_text(Utils::GetTableText(Localize::CLAN_CREATE_CLAN));
    attach(bg->Get("BtnClose"), &WINDOW_Clan_Create::OnButtonDown_Close);
    m_btnCreate = attach(bg->Get("BgBtn/BtnCreate"), &WINDOW_Clan_Create::OnButtonDown_Create);
    UI::SetButtonCaption(bg->Get("BgBtn/BtnCreate"), Utils::GetTableText(Localize::BUTTON_CREATE));
    bg->Get<UxLabel>("BgBtn/BtnCreate/IcoGem/Label")
        ->set_text(std::to_string(ClanCommon::CLAN_CREATION_COST_GEMS));

    const Handle<Node> symbol = bg->Get("GuildSymbol");
    symbol->Get<UxLabel>("Label")->set_text(Utils::GetTableText(Localize::CLAN_SYMBOL));
    m_sprSymbol = symbol->Get<Ux2DSprite>("Symbol");
    attach(symbol->Get("Btn_Plus"), &WINDOW_Clan_Create::OnButtonDown_ChangeSymbol);
    m_inputClanName = symbol->Get<UxInput>("EnteraName");
    m_inputClanName->set_characterLimit(kNameLimit);
    m_inputClanName->set_defaultText(Utils::GetTableText(Localize::GUILD_INPUT_NAME));

    const Handle<Node> type = bg->Get("Type");
    type->Get<UxLabel>("Label_Type")->set_text(Utils::GetTableText(Localize::CLAN_CONDITION_TYPE_TITLE));
    m_lblConditionType = type->Get<UxLabel>("Label");
    attach(type->Get("BtnLeft"), &WINDOW_Clan_Create::OnButtonDown_TypeLeft);
    attach(type->Get("BtnRight"), &WINDOW_Clan_Create::OnButtonDown_TypeRight);
    attach(type->Get("Label_Type/Ico"), &WINDOW_Clan_Create::OnButtonDown_TypeHelp, clickOnly);
    m_lblConditionTypeHelp = type->Get("Label_Type/HelpLabel");
    m_lblConditionTypeHelp->Get<UxLabel>("Label")->set_text(
        Utils::GetTableText(Localize::GUILD_CREATE_HELP_TYPE));

    const Handle<Node> level = bg->Get("Level");
    level->Get<UxLabel>("Label_Type")->set_text(Utils::GetTableText(Localize::CLAN_CONDITION_LEVEL_TITLE));
    m_lblConditionLevel = level->Get<UxLabel>("Label");
    attach(level->Get("BtnLeft"), &WINDOW_Clan_Create::OnButtonDown_LevelLeft);
    attach(level->Get("BtnRight"), &WINDOW_Clan_Create::OnButtonDown_LevelRight);
    attach(level->Get("Label_Type/Ico"), &WINDOW_Clan_Create::OnButtonDown_LevelHelp, clickOnly);
    m_lblConditionLevelHelp = level->Get("Label_Type/HelpLabel");
    m_lblConditionLevelHelp->Get<UxLabel>("Label")->set_text(
        Utils::GetTableText("CLAN_CREATE_HELP_REQUIRED"));
    // Has to come after both help handles are set above, since it uses each of them.
    OnButtonDown_HideHelp();

    m_nCreateConditionTypeNum =
        static_cast<int>(EnumTable::Of<ClanCommon::eGUILD_JOIN_TYPE>().entries().size());
    m_nCreateConditionLevelNum = kLastLevelIndex + 1;
    m_nCreateConditionType = kAnyone;
    m_nCreateConditionLevel = 0;
    ShowConditions();
}

void WINDOW_Clan_Create::OpenWindow() {
    WINDOWBase::OpenWindow();
    // The button is set from the present gems at once, so it is right before the first
    // notification. CloseWindow removes the same pair of object and method; without that a closed
    // window would go on being called.
    UpdateCreateButtonState(DB::Account().gem.value());
    DB::Account().gem.onNotify.Add(this, &WINDOW_Clan_Create::UpdateCreateButtonState);
    // A name typed before is kept, and shown; the hint stands only in an empty field.
    m_windowSymbol = WINDOW_Clan_Symbol::Regist();
    // The drawn number is shown here and also stored in the symbol window as its choice, so the
    // two agree when the player opens it.
    if (m_windowSymbol) UpdateSelectedSymbol(m_windowSymbol->RandomSymbolSelect());
}

void WINDOW_Clan_Create::CloseWindow() {
    DB::Account().gem.onNotify.Remove(this, &WINDOW_Clan_Create::UpdateCreateButtonState);
    WINDOWBase::CloseWindow();
}

void WINDOW_Clan_Create::OnEscape() {
    WINDOWBase::OnEscape();
    OnButtonDown_Close();
}

void WINDOW_Clan_Create::OnButtonDown_Close() {
    GUIController::instance()->CloseWindow(WINDOW_KEY::clan_create);
}

void WINDOW_Clan_Create::UpdateSelectedSymbol(int nSymbolIndex) {
    m_nShownSymbol = nSymbolIndex;
    m_sprSymbol->set_sprite2D(ClanCommon::GetClanSymbolSprite(nSymbolIndex));
}

// The bare cost is enough: with 100 gems the button is normal, with 99 it is disabled.
void WINDOW_Clan_Create::UpdateCreateButtonState(BigInteger gem) {
    m_btnCreate->SetState(gem >= ClanCommon::CLAN_CREATION_COST_GEMS ? UxButtonColor::State::Normal
                                                                     : UxButtonColor::State::Disabled);
}

void WINDOW_Clan_Create::OnButtonDown_ChangeSymbol() {
    GUIController::instance()->OpenWindow(WINDOW_KEY::clan_symbol);
}

void WINDOW_Clan_Create::OnButtonDown_TypeLeft() {
    // The type stops at its ends and does not wrap: from 1 a step left gives max(0, 1), which is 1
    // again. The lower end keeps eGUILD_JOIN_TYPE_NONE, 0, from being chosen.
    m_nCreateConditionType = std::max(m_nCreateConditionType - 1, kAnyone);
    ShowConditions();
}

void WINDOW_Clan_Create::OnButtonDown_TypeRight() {
    m_nCreateConditionType = std::min(m_nCreateConditionType + 1, kInviteOnly);
    ShowConditions();
}

void WINDOW_Clan_Create::OnButtonDown_LevelLeft() {
    m_nCreateConditionLevel = std::max(m_nCreateConditionLevel - 1, 0);
    ShowConditions();
}

void WINDOW_Clan_Create::OnButtonDown_LevelRight() {
    // From 4 a step right gives min(5, 4), so the index stays on the last real level.
    m_nCreateConditionLevel = std::min(m_nCreateConditionLevel + 1, kLastLevelIndex);
    ShowConditions();
}

void WINDOW_Clan_Create::ShowConditions() {
    m_lblConditionType->set_text(Utils::GetTableText(m_nCreateConditionType == kInviteOnly
                                                         ? Localize::CLAN_CONDITION_TYPE_INVITE
                                                         : Localize::CLAN_CONDITION_TYPE_ANYONE));
    m_lblConditionLevel->set_text(
        Format(Utils::GetTableText(Localize::CLAN_CONDITION_TYPE_LEVEL),
               ClanCommon::GetConditionLevelRestrict(LevelIndex{m_nCreateConditionLevel})));
}

void WINDOW_Clan_Create::OnButtonDown_TypeHelp() {
    m_lblConditionTypeHelp->SetActive(true);
    m_lblConditionLevelHelp->SetActive(false);
}

void WINDOW_Clan_Create::OnButtonDown_LevelHelp() {
    m_lblConditionTypeHelp->SetActive(false);
    m_lblConditionLevelHelp->SetActive(true);
}

void WINDOW_Clan_Create::OnButtonDown_HideHelp() {
    m_lblConditionTypeHelp->SetActive(false);
    m_lblConditionLevelHelp->SetActive(false);
}

// A check that fails ends the attempt before the question is asked, and the name stays in its
// field to be changed. The gems are looked at again here, so the handler does not rely on the
// button's state.
void WINDOW_Clan_Create::OnButtonDown_Create() {
    if (DB::Account().gem.value() < ClanCommon::CLAN_CREATION_COST_GEMS) return;
    const std::string name = m_inputClanName->value();
    // The length counts UTF-16 units, so a single character outside the basic plane counts as two
    // and is long enough alone.
    if (Utf16Length(name) < kNameLeast)
        return ShowBox(Utils::GetTableText(Localize::CLAN_MESSAGE_NAME_LEAST_2CHARACTER));
    if (HasForbiddenCharacter(name))
        return ShowBox(Utils::GetTableText(Localize::CLAN_MSG_NAME_NOT_INCLUDE_SPECIAL_CHAR));
    if (Utils::IsIncludeSlang(name)) return ShowBox(Utils::GetTableText(Localize::PROFILE_CHANGENAME_FAIL));
    // The name is captured by value, so the request carries the text that was checked even if the
    // field changes while the question stands.
    MainScene::instance()->ShowMessageBox(
        Utils::GetTableText("CLAN_MAKE_MESSAGE"), Utils::GetTableText(Localize::BUTTON_NO), nullptr,
        Utils::GetTableText(Localize::BUTTON_YES),
        {this, [this, name] { Job::Make(coSendReceiveCreatePacket(name)); }});
}

// Takes the name by value because a coroutine can outlive the call that starts it; a reference
// could dangle after the first suspension.
Routine WINDOW_Clan_Create::coSendReceiveCreatePacket(std::string name) {
    const auto request = New<CLLSGuildCreateReq>();
    request->m_szGuildName = name;
    request->m_sSimbol = static_cast<int16_t>(m_nShownSymbol);
    request->m_byIsInvite = static_cast<uint8_t>(m_nCreateConditionType);
    // The request takes the level itself, so the stored index is converted first.
    request->m_nConditionUserLevel =
        ClanCommon::GetConditionLevelRestrict(LevelIndex{m_nCreateConditionLevel});
    // The form offers no choice of days, so each request carries those of the BANISH_14_DAYS
    // entry, again converted from the index.
    request->m_byGuildGuard =
        static_cast<uint8_t>(ClanCommon::GetConditionAutoBanishDay(BanishIndex::BANISH_14_DAYS));
    const auto reply = New<CLLSGuildCreateAck>();
    co_yield LobbyServerUtil::Send_Routine(request, reply);
    // Without a reply no clan is known to have been founded, and nothing is charged.
    if (!reply->answered()) co_return;
    using Result = CLLSGuildCreateAck::ResultType;
    switch (reply->m_Result) {
        case Result::SUCCESS: {
            // The login record is updated first, so that it names the new clan before the box can
            // lead to the clan's window.
            DB::Packet().cllsLoginAck.value()->m_nGuildIndex = reply->m_nGuildIndex;
            auto& gem = DB::Account().gem;
            gem.set_value(gem.value() - ClanCommon::CLAN_CREATION_COST_GEMS);
            if (const auto bar = WINDOW_TopBar::Find(); bar && bar->isActive()) bar->UpdateGem(gem.value());
            ShowBox(Utils::GetTableText("CLAN_CREATE_SUCCESS"), &GoToNewClan);
            OnButtonDown_Close();
            break;
        }
        // Both refusals concern the name and share one message. The window stays open with the
        // gems untouched, so another name can be tried.
        case Result::RET_GUILD_NAME_DUPLICATION:
        case Result::RET_GUILD_NOT_USE_GUILDNAME:
            ShowBox(Utils::GetTableText(Localize::PROFILE_CHANGENAME_FAIL));
            break;
        default: break;
    }
}
