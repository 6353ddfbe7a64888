#include <gmock/gmock.h>

#include "chat/window_chat_window.h"
#include "chat/window_chat_write.h"
#include "framework/facebook/facebook_helper.h"
#include "framework/facebook/share_ui.h"
#include "framework/utc_timer.h"
#include "framework/utils/word_filter.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/game_config.h"
#include "net/game/chat.h"
#include "net/lobby/clan_talk.h"
#include "platform/audio/played_sounds.h"
#include "platform/core/text.h"
#include "platform/scene/input.h"
#include "platform/widgets/ux_label.h"
#include "slot/room/slot_cheat_manager.h"
#include "slot/room/window_slot_ui.h"
#include "standin/clan/talk.h"
#include "support/slot_tour.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kChatButton = "WINDOW_Chat/Chat/Open";
constexpr std::string_view kChatBadge = "WINDOW_Chat/Chat/Open/BgChatNum";
constexpr std::string_view kChatWrite = "WINDOW_ChatWindow/BtnInsert";
constexpr std::string_view kMarker = "WINDOW_ChatWindow/Mark_parent/ChatMark_down";
constexpr std::string_view kTypingBar = "Device Keyboard/Line/Label";

class ChatTour : public SlotTour {
protected:
    // The player is renamed "Me" whatever the caller passes, so the expected lines of the player's
    // own begin with "Me: ".
    void Enter(const Player& player = Veteran()) {
        LoginAs(player.Named("Me"));
        EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    }

    // A clan other than 0 is what makes the player a member; the tests then expect the clan's
    // channel to be there.
    static Player ClanMember() {
        return Veteran().With<standin::ClanMembership>([](auto& membership) { membership.clan = 7; });
    }

    // The window is looked up at each call, so it must have been registered by then: entering a
    // machine is enough, while the lobby test registers it itself.
    static Handle<WINDOW_ChatWindow> Panel() {
        return GUIController::instance()->GetWindow<WINDOW_ChatWindow>(WINDOW_KEY::chatwindow);
    }

    void OpenPanel() {
        Tap(kChatButton);
        Wait(0.3);
    }

    // Each way in or out of the panel clicks once.
    static void ExpectOneClickSince(std::string_view how) {
        // The count runs from the last Clear, so a test clears the sounds before its first step;
        // clearing again here lets the next step start from zero.
        EXPECT_EQ(PlayedSounds::Count(UI::kButtonSound), 1) << how;
        PlayedSounds::Clear();
    }

    // Needs the open panel, as it starts with a tap on its write button. Return ends the typing
    // and sends the text, and the wait gives the line time to go out and be shown.
    void Write(std::string_view text) {
        Tap(kChatWrite);
        Type(text);
        PressKey(Key::Return);
        Wait(0.4);
    }

    void Hear(int64_t usn, std::string name, std::string text) {
        RoomChattingBr line;
        line.m_usn_Sender = usn;
        line.m_szNickName_Sender = std::move(name);
        line.m_szChatMessage = std::move(text);
        servers.Push(line);
    }

    // As the player reads them, from the top.
    std::vector<std::string> Lines(std::string_view channel = "Chat") {
        Wait(0.3);
        std::vector<Handle<Node>> lines = WaitUntilShown(Format("Ingame/{0}/Container", channel))->children();
        // The order of the children is not relied on. The greatest y stands at the top of the
        // screen, so sorting by descending y gives reading order.
        std::ranges::sort(lines, std::greater(), [](Handle<Node> line) { return line->position().y; });
        std::vector<std::string> texts;
        // One string per entry, not per message: lines that one sender writes in a row share an
        // entry and come out joined by a line break, as in "Me: @money@5\n@showeffect".
        for (const Handle<Node>& line : lines) {
            texts.push_back(Format("{0}: {1}", line->Get<UxLabel>("Player")->processedText(),
                                   line->Get<UxLabel>("Chat")->processedText()));
        }
        return texts;
    }

    // Holds what the room's chat has sent since the test began; reading does not empty it, so a
    // later call returns the earlier texts too. Lines written to the clan's channel do not appear
    // here.
    std::vector<std::string> Sent() {
        Wait(0.3);
        std::vector<std::string> texts;
        for (const auto& request : servers.Received<RoomChattingReq>())
            texts.push_back(request.m_szChatMessage);
        return texts;
    }
};

TEST_F(ChatTour, LinesAreCountedUnreadThenShownAsTheyWereWritten) {
    Enter();
    // The name is blocked before its line arrives: of the four lines heard below, the one from
    // Pest is dropped and the badge counts 3.
    DB::blockList().push_back("Pest");
    Hear(1, "[ff0000]Eve", "[b]Free chips[/b] [-]");
    Hear(1, "[ff0000]Eve", "here!");
    Hear(2, "Pest", "buy my stuff");
    Hear(3, "Wilhelmina Wonderful", "Good luck, everybody!");
    EXPECT_EQ(TextOf(kChatBadge), "3");
    // The handle stays within reach while the panel is closed, since the same button both opens
    // and closes it.
    EXPECT_TRUE(CanTap("WINDOW_ChatWindow/Btn/Close"));
    Shot("chat_closed");

    PlayedSounds::Clear();
    OpenPanel();
    ExpectOneClickSince("opened with the chat button");
    Tap("WINDOW_ChatWindow/Btn/Close");
    Wait(0.3);
    ExpectOneClickSince("closed with the handle");
    EXPECT_FALSE(CanTap(kChatWrite));
    OpenPanel();
    // Opening the panel marks the lines as read, which takes the badge away. The tabs are missing
    // because this player has no clan.
    EXPECT_FALSE(IsShown(kChatBadge));
    EXPECT_FALSE(IsShown("WINDOW_ChatWindow/Title/BtnTab"));
    Write("Hello");
    // Markup in a name or a message has to show as typed instead of styling the label. Eve's two
    // lines make one entry, so four messages (three heard, one written) give three entries.
    EXPECT_THAT(Lines(), ElementsAre("[ff0000]Eve: [b]Free chips[/b] [-]\nhere!",
                                     "Wilhelmina Wonderful: Good luck, everybody!", "Me: Hello"));
    Shot("chat_open");
    // Removal goes by the sender's name and takes Eve's whole entry, leaving two of the three.
    Panel()->RemoveChattingMsg("[ff0000]Eve");
    EXPECT_EQ(Lines().size(), 2);

    PlayedSounds::Clear();
    PressBack();
    Wait(0.3);
    ExpectOneClickSince("closed with the back key");
    EXPECT_FALSE(CanTap(kChatWrite));
    EXPECT_FALSE(IsShown(kBox)) << "the key went to the panel alone";
    // With 105 unread lines the badge is expected to stop at 100.
    for (int i = 0; i < 105; ++i) Hear(i, "Crowd", "Hi");
    Wait(0.5);
    EXPECT_EQ(TextOf(kChatBadge), "100");

    Tap("WINDOW_ChatWindow/Btn/Close");
    Wait(0.3);
    ExpectOneClickSince("opened with the handle");
    // Scrolls away from the newest line. The marker for a new line is expected only in this state,
    // and tapping it leads to the end of the list and hides it.
    Drag("WINDOW_ChatWindow/Well", {0, -300});
    Wait(1);
    Hear(3, "Late", "Anyone there?");
    WaitUntilShown(kMarker);
    Shot("chat_marker");
    Tap(kMarker);
    EXPECT_EQ(Lines().back(), "Late: Anyone there?");
    EXPECT_FALSE(IsShown(kMarker));
}

// The panel's write button slides in under the chat button: the second tap of a double tap there was meant
// for the chat button, and opens no keyboard.
TEST_F(ChatTour, ADoubleTapOnTheChatButtonOpensThePanelAlone) {
    Enter();
    // The spot is kept as coordinates, so the second tap lands on the same place of the screen
    // whatever has moved there in the meantime.
    const Vector2 chat = PointOf(kChatButton);
    TapAt(chat);
    Wait(0.1);
    TapAt(chat);
    Wait(1);
    // The write button can be tapped after the wait, so the missing keyboard is due to the ignored
    // second tap and not to a panel that never came.
    EXPECT_TRUE(CanTap(kChatWrite));
    EXPECT_FALSE(Input::isEnteringText());
}

TEST_F(ChatTour, WhatIsSentIsCutAndFiltered) {
    Enter();
    OpenPanel();
    // Taking the word from the filter's own list keeps the test independent of what that list
    // holds.
    const std::string rude = Trim(Utils::GetFilter().front());
    // One character short of the limit of 100. The emoji that follows takes more than one unit in
    // UTF-8 and in UTF-16, so it no longer fits and must be dropped whole, leaving the 99 letters.
    const std::string almostFull(99, 'W');
    Write("");
    Write(almostFull + "😀 and more");
    Write("oh " + rude);
    // Three texts were written and two arrive: the empty one is never sent. The filtered word
    // keeps its length, one asterisk for each byte.
    EXPECT_THAT(Sent(), ElementsAre(almostFull, "oh " + std::string(rude.size(), '*')));
    Shot("chat_long_line");

    Tap(kChatWrite);
    Type("never sent");
    // The player is taken out of the room with the keyboard still up; it has to close with the
    // room it was opened from.
    Room()->GoToLobbyAsForced();
    WaitForLobby();
    EXPECT_FALSE(Input::isEnteringText());
}

TEST_F(ChatTour, ALongLineKeepsItsSizeInTheTypingBarWithItsEndInView) {
    Enter();
    OpenPanel();
    Tap(kChatWrite);
    std::string line;
    while (line.size() < 240) line += "a rather long line ";
    // The phrase has 19 characters, so the loop ends at 13 * 19 = 247 and this cuts the line to
    // exactly 240.
    line.resize(240);
    Type(line);

    const auto bar = WaitUntilShown(kTypingBar)->GetComponent<UxLabel>();
    // Equal sizes mean that the label did not shrink its text to make the long line fit.
    EXPECT_EQ(bar->printedFontSize(), bar->fontSize());
    const Rect shown = bar->localRect();
    const Vector2 caret = bar->CaretAt(line.size()).center();
    EXPECT_TRUE(shown.Contains(caret));
    // The caret after the last character must lie within the rightmost 5% of the bar: the text has
    // scrolled just far enough to show its end.
    EXPECT_GT(caret.x, shown.max.x - 0.05f * shown.width());
    PressKey(Key::Return);
    // The bar takes all 240 characters, but only the first 100 are sent: five phrases (95) and "a
    // rat" of the sixth.
    EXPECT_THAT(Sent(), ElementsAre(line.substr(0, 100)));
}

TEST_F(ChatTour, AClanMemberGetsTabsAndTheHistoryInOrder) {
    LoginAs(ClanMember().Named("Me"));
    const int now = UTCTimer::instance().serverTime();
    CLLSGuildSystemChatLogAck notices;
    // The entry of type 999 matches no line expected below, so a type the client does not know
    // must be skipped without disturbing the rest.
    notices.m_vecGuildSystemMessage = {{3, "[b]Al", "Bo", now - 7200}, {999, "", "", now}};
    servers.Next<CLLSGuildSystemChatLogReq>().Answer(notices);
    CLLSGuildChatLogAck history;
    // Given out of order on purpose of the check: by time Di (90,000 s ago) comes first, then the
    // notice (7,200 s), then Cy (600 s), so the two answers have to be merged and sorted.
    history.m_vecChatMessage = {{5, "Cy", "Later", now - 600}, {6, "Di", "First", now - 90'000}};
    servers.Next<CLLSGuildChatLogReq>().Answer(history);
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    Wait(1);
    // History is not news: neither the badge nor the clan tab's mark may count it.
    EXPECT_FALSE(IsShown(kChatBadge));

    OpenPanel();
    EXPECT_FALSE(IsShown("BtnTab/Clan/IcoNew"));
    Tap("BtnTab/Clan/Off");
    Write("Hi clan");
    EXPECT_THAT(Lines("Clan"), ElementsAre("Di: First", "NOTICE: [b]Al was removed from the clan by\nBo.",
                                           "Cy: Later", "Me: Hi clan"));
    // What is written under the clan's tab must not reach the room, so no room request has
    // arrived.
    EXPECT_THAT(Sent(), IsEmpty());
    Hear(1, "Eve", "Psst");
    WaitUntilShown("BtnTab/Room/IcoNew");
    Shot("chat_clan");
    Tap("BtnTab/Room/Off");
    EXPECT_THAT(Lines(), ElementsAre("Eve: Psst"));
    EXPECT_FALSE(IsShown("BtnTab/Room/IcoNew"));
}

TEST_F(ChatTour, TheLobbyHasTheClansChannelAloneEvenWithHalfItsHistory) {
    LoginAs(ClanMember());
    // Leaves one half of the history unanswered; the chat log must still be asked for, and a later
    // notice must still be shown.
    servers.Next<CLLSGuildSystemChatLogReq>().Ignore();
    const auto gui = GUIController::instance();
    gui->RegistWindow<WINDOW_ChatWindow>("ui/windows/window_chat", "WINDOW_ChatWindow",
                                         WINDOW_KEY::chatwindow);
    gui->OpenWindow(WINDOW_KEY::chatwindow);
    // Opening the window in the lobby shows nothing yet; EftChatOpen below brings the panel in.
    EXPECT_FALSE(IsShown("WINDOW_ChatWindow"));
    // Long enough for the wait on the ignored request to run out. The chat log has been asked for
    // once by then, with no repeats.
    Wait(31);
    EXPECT_EQ(servers.Count<CLLSGuildChatLogReq>(), 1);

    Panel()->EftChatOpen();
    CLLSGuildSystemChatBR notice;
    notice.m_GuildSystemMessage = {1, "Al", "", UTCTimer::instance().serverTime()};
    servers.Push(notice);
    EXPECT_THAT(Lines("Clan"), ElementsAre("NOTICE: Al has joined the clan."));
    EXPECT_FALSE(IsShown("WINDOW_ChatWindow/Title/BtnTab"));
    Tap("WINDOW_ChatWindow/Btn/Close");
    // In the lobby closing takes the whole window away, whereas in a room its handle remains.
    WaitUntilGone("WINDOW_ChatWindow");
}

TEST_F(ChatTour, TheInputWindowKeepsCommandsToItself) {
    LoginAs(Veteran());
    std::vector<std::string> handedOn;
    WINDOW_ChatWrite::onEventSendButton().Add(NoOwner,
                                              [&](const std::string& text) { handedOn.push_back(text); });
    WINDOW_ChatWrite::Regist();
    // The window goes away after each send, so every text needs it opened afresh.
    const auto send = [&](std::string_view text) {
        GUIController::instance()->OpenWindow(WINDOW_KEY::chat_write);
        Wait(0.5);
        Tap("WINDOW_ChatWrite/Bg/Contents");
        Type(text);
        Shot("chat_write");
        Tap("WINDOW_ChatWrite/Bg/BtnGreen");
        WaitUntilGone("WINDOW_ChatWrite");
    };

    // The run with useReporter off comes first, before any command has been obeyed, and expects
    // both effects to be absent; the second run expects both.
    for (const bool isDevelopment : {false, true}) {
        GameConfig::instance().useReporter = isDevelopment;
        send("### jhcyy.ocedtgtpywpor");
        send("### JEOJM.YGWBUSP");
        EXPECT_EQ(FacebookHelper::instance().pShareUI->isCheating(), isDevelopment);
        EXPECT_EQ(IsShown("Reporter/Lines"), isDevelopment);
    }
    for (const char* text : {"", "see ### jncrd.x", "### jncrd"}) send(text);
    // Neither the four commands sent in the loop nor the one with words before it is handed on,
    // even where it was not obeyed. The empty text and the one without a dot pass as ordinary
    // text.
    EXPECT_THAT(handedOn, ElementsAre("", "### jncrd"));
}

// Adds nothing to ChatTour; it gives the tests of the commands a suite name of their own.
class TestAidsTour : public ChatTour {};

TEST_F(TestAidsTour, ALiveBuildAndLiveServersKnowNoCommands) {
    Enter();
    const BigInteger before = servers.Balance();
    PressKey(Key::Digit9);
    OpenPanel();
    Write("@money@5");
    Write("@showeffect");
    // The key sent nothing, and both commands went out as plain chat, even the one that the client
    // handles itself when useReporter is on.
    EXPECT_THAT(Sent(), ElementsAre("@money@5", "@showeffect"));
    EXPECT_THAT(Lines(), ElementsAre("Me: @money@5\n@showeffect"));
    EXPECT_EQ(servers.Balance(), before);
}

TEST_F(TestAidsTour, KeysSendCommandsThatDevelopmentServersObey) {
    LoginAs(Veteran());
    // Two switches are needed: useReporter for the client to send commands, obeysTestCommands for
    // the servers to act on them. Both are set before the machine is entered.
    GameConfig::instance().useReporter = servers.casino().obeysTestCommands = true;
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    const BigInteger before = servers.Balance();
    for (const int digit : {1, 1, 1, 6, 8, 0, 9, 7}) PressKey(DigitKey(digit));
    // Eight presses leave seven commands at the servers.
    EXPECT_THAT(Sent(), ElementsAre("@free@100", "@addfree@100", "@free@100", "@jackpot@100", "@delete",
                                    "@money@1000000000", "@highreel@100"));
    EXPECT_EQ(servers.Balance(), before + 1'000'000'000);
    Wait(1);
    EXPECT_EQ(ShownBalance(), servers.Balance()) << "the chips are in the bar before the next spin";
    Spin();
    WaitUntilIdle();
    // A lower bound, because the spin's exact win is not fixed here: beyond the granted chips the
    // player must end at least four bets up.
    EXPECT_GE(servers.Balance(), before + 1'000'000'000 + Bet() * 4);
    ExpectSettled();

    // The command toggles the setting, so the test compares with the value found instead of
    // assuming one.
    const bool showedEffects = GameConfig::instance().ShowEffect();
    OpenPanel();
    Write("@showeffect");
    EXPECT_NE(GameConfig::instance().ShowEffect(), showedEffects);
    EXPECT_THAT(Lines().back(), testing::EndsWith("Enable Client Cheat"));
    // Still the seven from the keys: with useReporter on, the client handles "@showeffect" itself
    // and sends nothing.
    EXPECT_EQ(Sent().size(), 7);
}

TEST_F(TestAidsTour, TheBoxAndTheMockWinWork) {
    Enter();
    std::string command;
    // The callback stands in for the sending, so the test sees the exact text that the box hands
    // on.
    SlotCheatManager::Instance()->Init({NoOwner, [&](const std::string& text) { command = text; }});
    Tap("CheatBox/Text");
    Type("@free@100");
    Tap("CheatBox/Cheat");
    EXPECT_EQ(command, "@free@100");

    const Handle<WINDOW_Slot_UI> hud = Room()->_windowSlotUi;
    hud->StartRoutine(hud->TestChip(5000));
    Wait(5);
    // The mock win exists in the client alone: its balance runs 5000 ahead of the servers', which
    // know nothing of it.
    EXPECT_EQ(DB::Account().balance.value(), servers.Balance() + 5000);
}

}  // namespace
