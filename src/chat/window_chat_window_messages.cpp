/*
 * Feeds the chat panel and sends what the player types. Packet handlers and the clan history both
 * end in the same adding methods, which count the line as unread, append it to its channel's list
 * and call NewMessage; the islog flag keeps history out of the count. Outgoing text is cut,
 * checked for a client command, filtered and sent to the lobby server for the clan or to the game
 * server for the room. LoadClanHistory and OpenKeyboard are routines, since they have to wait for
 * a reply or for the player.
 */
#include <variant>

#include "chat/window_chat_window.h"
#include "framework/log/debug.h"
#include "framework/utc_timer.h"
#include "framework/utils/texts.h"
#include "framework/utils/word_filter.h"
#include "model/db/packet.h"
#include "model/db/scene.h"
#include "model/db/window.h"
#include "model/define/const_value.h"
#include "model/define/localize.h"
#include "model/game_config.h"
#include "net/connections/game_server.h"
#include "net/connections/lobby_server.h"
#include "net/game/chat.h"
#include "net/lobby/clan_talk.h"
#include "net/lobby/session.h"
#include "platform/core/text.h"
#include "platform/widgets/device_keyboard.h"
#include "slot/room/cheat_key_listener.h"
#include "ui/gui_controller.h"

namespace {

constexpr int kLongestText = 100;
constexpr int64_t kNoticeSender = 1000;

using chatSortData = std::variant<GUILD_SYSTEM_MESSAGE, CHAT_MESSAGE>;

// Both record types carry m_nChatTime, so one generic visitor serves as the sort key for the mixed
// history.
int ChatTimeOf(const chatSortData& entry) {
    return std::visit([](const auto& record) { return record.m_nChatTime; }, entry);
}

// Notices are numbered from 1. None for a number that has no text.
std::optional<Localize> TextOfNotice(int number) {
    // Widened to 64 bits so that subtracting 1 cannot overflow for the lowest int. Number 1 gives
    // GUILD_SYSTEM_MESSAGE_1, and number 3 the value two above it.
    const int64_t id = int64_t{number} - 1 + static_cast<int>(Localize::GUILD_SYSTEM_MESSAGE_1);
    if (number < 1 || id > static_cast<int>(Localize::GUILD_SYSTEM_MESSAGE_10)) return std::nullopt;
    return static_cast<Localize>(id);
}

}  // namespace

void WINDOW_ChatWindow::InitPacket() {
    GameServer::instance()->AddPacketEvent<RoomChattingBr>(this, &WINDOW_ChatWindow::OnRoomChattingBr);
    const auto lobby = LobbyServer::instance();
    lobby->AddPacketEvent<CLLSGuildChatBR>(
        this, [this](const Ref<CLLSGuildChatBR>& message) { AddGuildChatBR(message->m_ChatMessage, false); });
    lobby->AddPacketEvent<CLLSGuildSystemChatBR>(this, [this](const Ref<CLLSGuildSystemChatBR>& message) {
        // Live notices are taken in the lobby alone; those in the history are added in other
        // scenes too.
        if (DB::Scene().curSceneType.value() == SCENE_NAME::LobbyScene)
            AddGuildSystemBR(message->m_GuildSystemMessage, false);
    });
}

bool WINDOW_ChatWindow::IsInClan() {
    const Ref<CLLSLoginAck> login = DB::Packet().cllsLoginAck.value();
    return login && login->m_nGuildIndex != 0;
}

void WINDOW_ChatWindow::CountUnread(bool islog) {
    if (_isChatopened || islog) return;
    auto& unread = DB::Window().chat_NewMasgCount;
    // Stops at CHAT_MESSAGE_LIMIT, so the count holds there however many lines arrive.
    unread.set_value(std::min(unread.value() + 1, Define::ConstValue::CHAT_MESSAGE_LIMIT));
}

void WINDOW_ChatWindow::OnRoomChattingBr(const Ref<RoomChattingBr>& message) {
    // Lines from blocked players are dropped before they are counted or listed.
    if (std::ranges::count(DB::blockList(), message->m_szNickName_Sender) > 0) return;
    CountUnread(false);
    ListOf(CHAT_TYPE::CHAT)
        .AddMessage(message->m_usn_Sender, message->m_szNickName_Sender, message->m_szChatMessage,
                    UTCTimer::instance().serverTime(), false);
    NewMessage(CHAT_TYPE::CHAT);
}

void WINDOW_ChatWindow::AddGuildChatBR(const CHAT_MESSAGE& record, bool islog) {
    CountUnread(islog);
    ListOf(CHAT_TYPE::CLAN)
        .AddMessage(record.m_usn_Sender, record.m_szNickName_Sender, record.m_wszChatMessage,
                    record.m_nChatTime, false);
    NewMessage(CHAT_TYPE::CLAN);
}

void WINDOW_ChatWindow::AddGuildSystemBR(const GUILD_SYSTEM_MESSAGE& record, bool islog) {
    if (!IsInClan()) return;
    const std::optional<Localize> id = TextOfNotice(record.m_nSystemMessageID);
    // An unknown notice is logged and skipped before the count rises, so the badge does not count
    // a line that was not added.
    if (!id) return Debug::LogErrorFormat("There is no clan notice {0}", record.m_nSystemMessageID);
    CountUnread(islog);
    const std::string text = Format(Utils::GetTableText(*id), record.m_wszValue1, record.m_wszValue2);
    ListOf(CHAT_TYPE::CLAN).AddNotice(kNoticeSender, "NOTICE", text, record.m_nChatTime);
    NewMessage(CHAT_TYPE::CLAN);
}

void WINDOW_ChatWindow::RemoveChattingMsg(std::string_view nickname) {
    ListOf(CHAT_TYPE::CHAT).RemoveChattingMsg(nickname);
}

void WINDOW_ChatWindow::GetNewChatData() {
    is_now_join_guild = false;
    // Empties both lists, the room's too; only the clan's is fetched again.
    for (const chat_data& channel : ChatPanels) channel.cc->ChatClear();
    if (IsInClan()) Job::Make(LoadClanHistory());
}

// A reply that does not come leaves its half of the history empty.
Routine WINDOW_ChatWindow::LoadClanHistory() {
    const auto notices = New<CLLSGuildSystemChatLogAck>();
    // The two requests run one after the other; the merge below waits for both.
    co_yield LobbyServerUtil::Send_Routine(New<CLLSGuildSystemChatLogReq>(), notices);
    const auto lines = New<CLLSGuildChatLogAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSGuildChatLogReq>(), lines);

    std::vector<chatSortData> history(notices->m_vecGuildSystemMessage.begin(),
                                      notices->m_vecGuildSystemMessage.end());
    history.insert(history.end(), lines->m_vecChatMessage.begin(), lines->m_vecChatMessage.end());
    // Merges notices and lines by time. The stable sort keeps notices ahead of lines with the same
    // time, as they were put in first.
    std::ranges::stable_sort(history, {}, ChatTimeOf);
    for (const chatSortData& entry : history) {
        if (const auto* line = std::get_if<CHAT_MESSAGE>(&entry)) {
            AddGuildChatBR(*line, true);
        } else {
            AddGuildSystemBR(std::get<GUILD_SYSTEM_MESSAGE>(entry), true);
        }
    }
    ScrollToEnds();
    // Adding the history may have lit a tab icon through NewMessage, but old lines are not news.
    for (const chat_data& channel : ChatPanels) channel.cc->NewIcon(false);
}

Routine WINDOW_ChatWindow::OpenKeyboard() {
    const Ref<DeviceKeyboard> keyboard = DeviceKeyboard::Open();
    // It must not stay up over the next scene.
    co_yield WaitUntil([&] { return keyboard->done() || !node(); });
    // The window may have gone while the keyboard was up, so node() is tested again before the
    // text is used.
    if (!node() || keyboard->text().empty()) co_return;
    Debug::Log("Keyboard Close And Callback");
    SendChatting(keyboard->text());
}

void WINDOW_ChatWindow::SendChatting(std::string text) {
    // Cut first, so that the command check and the filter work on the shortened text.
    text = Utf16Cut(text, kLongestText);
    if (TakeClientCheat(text)) return;
    Utils::ChangeFilterText(text);
    if (CurrentType == CHAT_TYPE::CLAN) {
        LobbyServer::instance()->Send(New<CLLSGuildChatReq>(text));
    } else {
        GameServer::instance()->Send(New<RoomChattingReq>(text));
    }
}

bool WINDOW_ChatWindow::TakeClientCheat(std::string_view text) {
    const auto machine = GUIController::instance()->GetWindow(WINDOW_KEY::slot_game);
    if (!GameConfig::instance().useReporter || !machine) return false;
    const auto listener = machine->node()->GetComponent<CheatKeyListener>();
    if (!listener || !listener->ApplyClientCheat(text)) return false;

    const auto line = New<RoomChattingBr>();
    line->m_szNickName_Sender = "System";
    line->m_szChatMessage = "Enable Client Cheat";
    // Goes through the packet handler to show a local confirmation in the room's list; nothing is
    // sent to the server.
    OnRoomChattingBr(line);
    return true;
}
