/*
 * Shows one clan from the search results held by WINDOW_Clan_Join and lets the player join it, ask
 * to join it or look at it. The rows own no data: each reads the shared list by its current index,
 * so the index is checked again at every use. Joining runs as a routine that sends the request,
 * waits, and then either moves the player to the clan's home window, marks the entry as pending,
 * or shows why it was refused.
 */
#include "clan/join/scroll_clan.h"

#include "chat/window_chat_window.h"
#include "clan/clan_common.h"
#include "clan/home/window_clan_main.h"
#include "clan/join/window_clan_join.h"
#include "flow/content/content_pack_manager.h"
#include "flow/shell/main_scene.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "model/db/packet.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/clan_members.h"
#include "net/lobby/session.h"
#include "platform/core/format.h"
#include "platform/core/incidents.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/node.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kPack = "ui/windows/window_clan";
constexpr uint8_t kAnyoneMayJoin = 1;
constexpr uint8_t kInviteOnly = 2;
// Compared with m_byInviteState, whereas the two constants above are compared with m_byIsInvite;
// the equal value 2 has a different meaning in each field.
constexpr uint8_t kRequestPending = 2;

void ShowBox(std::string text) {
    MainScene::instance()->ShowMessageBox(std::move(text));
}

}  // namespace

void Scroll_Clan::Init(int) {
    m_lblTrophyCount = node()->Get<UxLabel>("Trophy/Label");
    m_lblClanName = node()->Get<UxLabel>("Label_Clan");
    m_lblClanMemeberCount = node()->Get<UxLabel>("Members/Label");
    m_lblJoinCaption = node()->Get<UxLabel>("BtnJoin/Label");
    m_btnJoin = UI::Button::Attach(node()->Get("BtnJoin"), {this, &Scroll_Clan::OnClickJoin});
    // The whole row is the button here, so the scale animation is turned off.
    m_btnShowClan = UI::Button::Attach(node(), {this, &Scroll_Clan::OnClickShowClan}, {.addScaleAni = false});

    const auto badge =
        ContentPackManager::LoadAsset<Blueprint>(kPack, "SClanClass")->Instantiate(node()->Get("SClanClass"));
    badge->set_localScale({1, 1, 1});
    badge->set_localPosition({0, 0, 0});
    m_sprClanClass = badge->GetComponent<Ux2DSprite>();
    m_sprClanSymbol = badge->Get<Ux2DSprite>("Symbol");
}

bool Scroll_Clan::IsInData(int index) {
    // The signed size keeps the comparison with an int index free of unsigned conversion, and an
    // empty list refuses every index.
    return index >= 0 && index < std::ssize(WINDOW_Clan_Join::m_lstClanInfo());
}

void Scroll_Clan::OnUpdateData() {
    const auto& clans = WINDOW_Clan_Join::m_lstClanInfo();
    if (indexOfData() < 0 || indexOfData() >= std::ssize(clans)) return;
    const PGUILD_SMALL_INFO& entry = clans[indexOfData()];

    m_lblTrophyCount->set_text(Utils::GetMoneyStringWithColor(
        m_lblTrophyCount, BigInteger::Parse(entry.m_wszRankPoint), INCREASETYPE::CHIP_SHORT));
    m_lblClanName->set_text(UxText::Escape(entry.m_wszGuildName));
    m_lblClanMemeberCount->set_text(
        Format("{0}/{1}", entry.m_sGuildMemberCount, ClanCommon::MAX_CLAN_MEMBER_NUM));
    m_sprClanClass->set_sprite2D(ClanCommon::GetClanRankSprite(entry.m_sRank));
    m_sprClanSymbol->set_sprite2D(ClanCommon::GetClanSymbolSprite(entry.m_sSimbol));

    // The branches below only ever disable the button, so it has to be made normal first;
    // otherwise a row that last showed a pending clan would stay disabled for the next one.
    m_btnJoin->SetState(UxButtonColor::State::Normal);
    if (entry.m_byIsInvite == kAnyoneMayJoin) {
        SetJoinCaption(Utils::GetTableText(Localize::CLAN_JOIN));
    } else if (entry.m_byIsInvite == kInviteOnly) {
        // For a clan that takes members by request, state 0 leaves the button usable, state 1
        // disables it under the same caption, and state 2 disables it with the pending caption.
        if (entry.m_byInviteState == 0) {
            SetJoinCaption(Utils::GetTableText(Localize::CLAN_REQUEST));
        } else if (entry.m_byInviteState == 1) {
            m_btnJoin->SetState(UxButtonColor::State::Disabled);
            SetJoinCaption(Utils::GetTableText(Localize::CLAN_REQUEST));
        } else if (entry.m_byInviteState == kRequestPending) {
            m_btnJoin->SetState(UxButtonColor::State::Disabled);
            SetJoinCaption(Utils::GetTableText("CLAN_PENDING"));
        }
    }
}

// The disabled look has a caption of its own.
void Scroll_Clan::SetJoinCaption(const std::string& text) {
    m_lblJoinCaption->set_text(text);
    // Both captions are written whatever the button's state, so a later change of state shows the
    // right text. A button without that child is accepted.
    if (const auto disabled = m_btnJoin->node()->Find("DS/Label"))
        disabled->GetComponent<UxLabel>()->set_text(text);
}

void Scroll_Clan::OnClickJoin() {
    Job::Make(coSendRecieveJoinPacket());
}

void Scroll_Clan::OnClickShowClan() {
    const auto& clans = WINDOW_Clan_Join::m_lstClanInfo();
    if (indexOfData() < 0 || indexOfData() >= std::ssize(clans)) return;
    const auto home = WINDOW_Clan_Main::Regist();
    if (!home) return;
    // The index is handed over before the window opens, so it is already in place when the opening
    // runs.
    home->set_ShowAnotherClanIndex(clans[indexOfData()].m_nGuildIndex);
    GUIController::instance()->OpenWindow(WINDOW_KEY::clan_main);
}

Routine Scroll_Clan::coSendRecieveJoinPacket() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    // Every way out from here has to switch the circle off again: the range check below does so
    // itself, and the other paths do it as soon as the wait ends.
    MainScene::instance()->SetActiveLoadingCircle(true);
    const int index = indexOfData();
    const auto& clans = WINDOW_Clan_Join::m_lstClanInfo();
    if (index < 0 || index >= std::ssize(clans)) {
        MainScene::instance()->SetActiveLoadingCircle(false);
        co_return;
    }
    // Copied out before the wait, since by the time the reply comes the list may hold other clans
    // and this row may show another index.
    const int clan = clans[index].m_nGuildIndex;

    const auto reply = New<CLLSGuildJoinAck>();
    // A function rather than a stored value, so that the player's clan can be read afresh after
    // the wait. If it was 0 before and is 7 after a refused request, the routine ends without a
    // message.
    const auto ownClan = [] { return DB::Packet().cllsLoginAck.value()->m_nGuildIndex; };
    const int clanBefore = ownClan();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSGuildJoinReq>(clan), reply);
    MainScene::instance()->SetActiveLoadingCircle(false);
    // Without a reply nothing is known to have changed.
    if (!reply->answered()) co_return;

    using Result = CLLSGuildJoinAck::ResultType;
    // The player came to belong to a clan while the ask was on its way, as by a founding whose answer came
    // late: that is why the server refused, and the news of that clan is on screen already.
    if (reply->m_Result != Result::SUCCESS && clanBefore == 0 && ownClan() != 0) co_return;
    switch (reply->m_Result) {
        case Result::SUCCESS: {
            // Success has two meanings. For an open clan the player is a member at once, so the
            // new index is stored and the home window replaces the search. Otherwise only a
            // request was lodged, and the code below marks it.
            if (reply->m_byIsInvite == kAnyoneMayJoin) {
                DB::Packet().cllsLoginAck.value()->m_nGuildIndex = reply->m_nGuildIndex;
                GUIController::instance()->CloseWindow(WINDOW_KEY::clan_join);
                WINDOW_ChatWindow::is_now_join_guild = true;
                WINDOW_Clan_Main::Regist();
                GUIController::instance()->OpenWindow(WINDOW_KEY::clan_main);
                co_return;
            }
            // The list may have been replaced meanwhile: find the clan again.
            for (PGUILD_SMALL_INFO& entry : WINDOW_Clan_Join::m_lstClanInfo()) {
                if (entry.m_nGuildIndex != clan) continue;
                // Both fields are set because OnUpdateData looks at the invite state only for an
                // invite-only clan; with these values a later redraw of the row shows it as
                // pending.
                entry.m_byIsInvite = kInviteOnly;
                entry.m_byInviteState = kRequestPending;
            }
            // The button is touched only if this row still shows the clan that was asked; another
            // clan's button must not be disabled by this reply.
            if (IsInData(indexOfData()) &&
                WINDOW_Clan_Join::m_lstClanInfo()[indexOfData()].m_nGuildIndex == clan) {
                m_btnJoin->SetState(UxButtonColor::State::Disabled);
                SetJoinCaption(Utils::GetTableText("CLAN_PENDING"));
            }
            ShowBox(Utils::GetTableText("CLAN_JOIN_SUCCESS_REQUEST"));
            break;
        }
        case Result::RET_LEVEL_NOT_ENOUGH: ShowBox(Utils::GetTableText("GUILD_JOIN_LEVEL_NOT_ENOUGH")); break;
        case Result::RET_MEMBER_OVERFLOW: ShowBox(Utils::GetTableText("GUILD_JOIN_MEMBER_OVERFLOW")); break;
        case Result::RET_INVITE_OVERFLOW: ShowBox(Utils::GetTableText("GUILD_JOIN_INVITE_OVERFLOW")); break;
        case Result::RET_INVITE_REJECT_USER: ShowBox(Utils::GetTableText("CLAN_RE_REQUEST_REJECT")); break;
        // Results without a text of their own show the name of the enum value, which at least
        // tells which refusal came back.
        default: ShowBox(Format("Clan Join Error : {0}", EnumName(reply->m_Result)));
    }
}
