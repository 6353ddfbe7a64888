#include <algorithm>

#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "lobby/window_lobby.h"
#include "model/db/account.h"
#include "model/db/lobby.h"
#include "net/lobby/inbox.h"
#include "net/lobby/quests.h"
#include "net/lobby/rewards.h"
#include "net/records/account_records.h"
#include "net/records/friend_codes.h"
#include "net/records/friend_records.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "standin/avatar/avatar.h"
#include "standin/lobby/notices.h"
#include "standin/social/mail.h"
#include "support/slot_tour.h"
#include "ui/top_bar_base.h"

namespace {

using standin::Currency;
using standin::Mail;
using standin::Mailbox;

constexpr std::string_view kInbox = "WINDOW_Lobby/Bottom/InBox";
constexpr std::string_view kInboxList = "WINDOW_InboxList";
constexpr std::string_view kListClose = "WINDOW_InboxList/Bg/BtnClose";
constexpr std::string_view kMail = "WINDOW_InboxMail";
constexpr std::string_view kReceive = "WINDOW_InboxMail/Bg/BtnReceive";
constexpr std::string_view kDelete = "WINDOW_InboxMail/Bg/BtnDelete";
constexpr std::string_view kMailClose = "WINDOW_InboxMail/Bg/BtnClose";
constexpr std::string_view kSender = "WINDOW_InboxMail/Bg/Label";
constexpr std::string_view kText = "WINDOW_InboxMail/Bg/BgContents/Label";
constexpr int kJacket = 103200102;
constexpr double kInboxReplyLimit = 35;

// Rows and slots count from 1. The veteran's inbox holds the house's welcome of 500,000 chips, then a bot's
// gift of chips, comps, gems and a jacket; a test's own mails follow.
std::string InboxRow(int row) {
    return Format("WINDOW_InboxList/Bg/Scroll View/Object{0}", row);
}

std::string Slot(int slot) {
    return Format("WINDOW_InboxMail/Bg/BgContents/File/{0}/BgItem", slot);
}

class InboxTour : public SlotTour {
protected:
    // A veteran who owns a jacket, with a mail that asks for it and the item after it back.
    static Player WithItemsToReturn() {
        return Veteran().Then([](standin::Account& account) {
            account.State<standin::Avatar>() = standin::Avatar::Basic(1, 1);
            account.State<standin::Avatar>().ownedItems.push_back(kJacket);
            standin::Deliver(account, {.type = 3,
                                       .sender = 4242,
                                       .senderName = "Rosa",
                                       .text = "Back to me, please.",
                                       .items = {kJacket, kJacket + 1, 0, 0, 0}});
        });
    }

    void OpenInbox() {
        Tap(kInbox);
        WaitUntilShown(kInboxList);
        Wait(0.5);
    }

    void Open(int row) {
        Tap(InboxRow(row));
        WaitUntilShown(kMail);
        Wait(0.5);
    }

    void TapWhenOffered(std::string_view path) {
        WaitFor(path, [path] { return CanTap(path); }, kLoadingLimit);
        Wait(0.5);
        Tap(path);
    }

    void Ok() {
        Tap(kBoxRight);
        Wait(0.5);
    }

    Ref<MAIL_INFO> Listed(int row) { return DB::Lobby().InboxMessage[row - 1]; }
    std::vector<Mail> Stored() { return servers.player().State<Mailbox>().mails; }

    bool Owns(int item) {
        const auto owned = DB::Account().inventoryInfos.items();
        return std::ranges::any_of(owned, [&](const auto& each) { return each->m_nItemIndex == item; });
    }

    void ExpectLedger() {
        EXPECT_EQ(DB::Account().balance.value(), servers.Balance(Currency::Chips));
        EXPECT_EQ(DB::Account().comp.value(), servers.Balance(Currency::Comps));
        EXPECT_EQ(DB::Account().gem.value(), servers.Balance(Currency::Gems));
    }
};

TEST_F(InboxTour, AGiftIsTakenOneItemThenAllAndTheMailDeleted) {
    LoginAs(Veteran().Then([](standin::Account& account) {
        account.State<standin::Avatar>() = standin::Avatar::Basic(1, 1);
        standin::Deliver(account, {.type = 1,
                                   .sender = 4242,
                                   .senderName = "[ff0000]Rosa[-]",
                                   .text = "[b]Hi![/b] See you at [url=x]the tables[/url]"});
    }));
    const BigInteger chips = servers.Balance(Currency::Chips);
    OpenInbox();
    Shot("inbox_list");
    EXPECT_EQ(DB::Account().newPostCount.value(), 3);

    // Players' words are shown as they wrote them; the house writes with markup.
    Open(3);
    EXPECT_EQ(TextOf(kSender), "[ff0000]Rosa[-]");
    EXPECT_EQ(TextOf(kText), "[b]Hi![/b] See you at [url=x]the tables[/url]");
    // A letter with nothing to receive is marked as a letter, with no gift beside its sender.
    Shot("inbox_mail_letter");
    EXPECT_EQ(FindShown("WINDOW_InboxMail/Bg/From")->GetComponent<Ux2DSprite>()->sprite2D()->name,
              "mailIcoN");
    Tap(kMailClose);
    WaitUntilGone(kMail);
    Open(1);
    EXPECT_EQ(TextOf(kSender), "Casino Host");
    Tap(kMailClose);
    WaitUntilGone(kMail);

    Open(2);
    Shot("inbox_mail_gift");
    EXPECT_EQ(DB::Account().newPostCount.value(), 0);
    Tap(Slot(1));
    WaitFor("the chips' note", [&] { return BoxText().find("chips") != std::string::npos; });
    Shot("inbox_mail_one_item");
    Ok();
    EXPECT_EQ(servers.Balance(Currency::Chips), chips + 1'000'000);
    ExpectLedger();
    EXPECT_FALSE(IsShown(Slot(1)));
    EXPECT_TRUE(IsShown(Slot(2)) && IsShown(kMail));

    // Deleting a mail that still holds gifts is refused.
    Tap(kDelete);
    EXPECT_TRUE(BoxText().starts_with("This mail still holds gifts"));
    Ok();

    Tap(kReceive);
    WaitFor("the note", [&] { return BoxText().find("closet") != std::string::npos; });
    EXPECT_NE(BoxText().find("comps"), std::string::npos);
    EXPECT_NE(BoxText().find("gems"), std::string::npos);
    Ok();
    WaitUntilGone(kMail);
    ExpectLedger();
    EXPECT_TRUE(Owns(kJacket));
    EXPECT_TRUE(servers.player().State<standin::Avatar>().Owns(kJacket));
    EXPECT_EQ(Listed(2)->m_arrItemList, (std::array<int32_t, 5>{}));

    Open(2);
    EXPECT_FALSE(IsShown(Slot(1)) || IsShown(Slot(4)));
    EXPECT_EQ(TextOf(std::string(kReceive) + "/DS/Label"), "Receive")
        << "an emptied mail has nothing to take";
    Tap(kDelete);
    Tap(kBoxRight);
    WaitUntilGone(kMail);
    EXPECT_EQ(DB::Lobby().InboxMessage.count(), 2);
    const int32_t deleted = Stored()[1].index;
    Tap(kListClose);
    WaitUntilGone(kInboxList);
    Wait(1);
    EXPECT_EQ(Stored().size(), 2);
    EXPECT_TRUE(std::ranges::none_of(Stored(), [&](const Mail& mail) { return mail.index == deleted; }));
    EXPECT_TRUE(std::ranges::all_of(Stored(), [](const Mail& mail) { return mail.readAt != 0; }));

    OpenInbox();
    EXPECT_EQ(DB::Lobby().InboxMessage.count(), 2);
    EXPECT_EQ(DB::Account().newPostCount.value(), 0);
    ExpectLedger();
}

// The reward is paid to the mail that asked for it, whichever mail is shown when the reply comes.
TEST_F(InboxTour, ALateRewardIsCreditedOnceAfterASwitchAndAfterClosing) {
    LoginAs(Veteran());
    const BigInteger chips = servers.Balance(Currency::Chips);
    OpenInbox();
    Open(1);
    servers.Next<CLLSGetItemInInboxReq>().Delay(2);
    Tap(kReceive);
    // The open mail dims the list: the switch goes through its close button.
    Tap(kMailClose);
    WaitUntilGone(kMail);
    Tap(InboxRow(2) + "/Label_ID");
    WaitUntilShown(kMail);
    // One request at a time: the gift's slot waits for the reward's reply.
    Tap(Slot(1));
    WaitFor("the reward's note", [&] { return BoxText().find("500,000") != std::string::npos; }, 5);
    Ok();
    EXPECT_TRUE(IsShown(kMail) && IsShown(Slot(1)));
    EXPECT_EQ(servers.Count<CLLSGetItemInInboxReq>(), 1);
    EXPECT_EQ(Listed(1)->m_iRewardValue, "0");
    EXPECT_EQ(servers.Balance(Currency::Chips), chips + 500'000);
    ExpectLedger();

    // Closed before the reply: the gift is still paid, and nothing asks the player.
    servers.Next<CLLSGetItemInInboxReq>().Delay(2);
    Tap(kReceive);
    Tap(kMailClose);
    WaitUntilGone(kMail);
    Tap(kListClose);
    WaitUntilGone(kInboxList);
    Wait(3);
    EXPECT_EQ(servers.Balance(Currency::Chips), chips + 1'500'000);
    ExpectLedger();
    EXPECT_FALSE(IsShown(kBoxRight));

    OpenInbox();
    Open(1);
    EXPECT_FALSE(IsShown("WINDOW_InboxMail/Bg/BgContents/File/6/ChipLabel"));
    Tap(kDelete);
    Tap(kBoxRight);
    WaitUntilGone(kMail);
    EXPECT_EQ(DB::Lobby().InboxMessage.count(), 1);
}

// The mail's chips count up on the top bar, and a daily quest's notice pays more meanwhile: the bar shows the
// balance at once and stays so, where the count-up went on to the amount it had set out for.
TEST_F(InboxTour, ChipsPaidWhileAMailsChipsCountUpStayOnTheTopBar) {
    LoginAs(Veteran());
    const BigInteger chips = servers.Balance(Currency::Chips);
    OpenInbox();
    Open(1);
    Tap(kReceive);
    Wait(0.6);
    CLLSDailyQuestAlarmNt done;
    done.m_DailyQuest.m_nQeustNo = 4;
    done.m_iAddRewardMoney = "500";
    servers.Push(done);
    Wait(3);
    EXPECT_EQ(ShownBalance(), chips + 500'500);
}

// The chips and the comps of one mail count up on the top bar together, and both reach their totals, in
// either order of the mail's slots.
TEST_F(InboxTour, ChipsAndCompsOfOneMailBothReachTheTopBar) {
    LoginAs(Veteran().Then([](standin::Account& account) {
        account.State<standin::Avatar>() = standin::Avatar::Basic(1, 1);
        standin::Deliver(account, {.type = 2,
                                   .sender = 4242,
                                   .senderName = "Rosa",
                                   .text = "Comps first.",
                                   .items = {Mailbox::kComps, Mailbox::kChips, 0, 0, 0}});
    }));
    OpenInbox();
    for (const int row : {2, 3}) {
        Open(row);
        Tap(kReceive);
        WaitFor("the note", [&] { return BoxText().find("comps") != std::string::npos; });
        Ok();
        Wait(3);
        ExpectLedger();
        EXPECT_EQ(ShownBalance(), servers.Balance(Currency::Chips)) << "row " << row;
        const Handle<TopBarBase> bar = TopBarBase::Find();
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->comp->text(),
                  Utils::GetMoneyStringWithColor(bar->comp, servers.Balance(Currency::Comps),
                                                 INCREASETYPE::VORINS_THREE_SHORT))
            << "row " << row;
        if (IsShown(kMail)) Tap(kMailClose);
        WaitUntilGone(kMail);
    }
}

// The reward's reply is lost with the connection: back in the lobby it is still there to be taken, once.
TEST_F(InboxTour, ARewardWhoseReplyWasLostIsTakenOnceAfterTheWayBack) {
    LoginAs(Veteran());
    const BigInteger chips = servers.Balance(Currency::Chips);
    OpenInbox();
    Open(1);
    servers.Next<CLLSGetItemInInboxReq>().Cut();
    Tap(kReceive);
    TapWhenOffered(kBoxRight);
    TapWhenOffered(kGuestButton);
    WaitForLobby();
    Wait(2);
    ExpectLedger();

    OpenInbox();
    Open(1);
    Tap(kReceive);
    WaitFor("the reward's note", [&] { return BoxText().find("500,000") != std::string::npos; });
    Ok();
    WaitUntilGone(kMail);
    EXPECT_EQ(servers.Balance(Currency::Chips), chips + 500'000);
    ExpectLedger();
}

TEST_F(InboxTour, RefusalsAndSilenceChangeNothingAndLeaveTheWindowsClosable) {
    LoginAs(Veteran());
    OpenInbox();
    Open(2);
    const std::array<int32_t, 5> items = Listed(2)->m_arrItemList;

    servers.Next<CLLSGetItemInInboxReq>().Refuse<CLLSGetItemInInboxAck>(1);
    Tap(kReceive);
    EXPECT_TRUE(BoxText().starts_with("Your mail could not"));
    Ok();
    EXPECT_EQ(Listed(2)->m_arrItemList, items);
    ExpectLedger();

    servers.Next<CLLSGetItemInInboxReq>().Ignore();
    Tap(kMailClose);
    Open(2);
    Tap(Slot(2));
    Wait(kInboxReplyLimit);
    EXPECT_EQ(Listed(2)->m_arrItemList, items);
    ExpectLedger();
    // Given up, the request may be made again.
    Tap(Slot(2));
    WaitFor("the comps' note", [&] { return BoxText().find("comps") != std::string::npos; });
    Ok();
    ExpectLedger();

    Tap(kMailClose);
    WaitUntilGone(kMail);
    Tap(kListClose);
    WaitUntilGone(kInboxList);
}

// A mail that runs out while it is open keeps what it held: its time left reads zero, and receiving it or
// returning its items is refused.
TEST_F(InboxTour, AMailThatRanOutWhileOpenPaysNothing) {
    LoginAs(WithItemsToReturn());
    for (Mail& mail : servers.player().State<Mailbox>().mails) mail.expiresAt = servers.casino().now() + 5;
    OpenInbox();
    Open(2);
    Wait(6);
    Tap(kMailClose);
    WaitUntilGone(kMail);
    // Its row is drawn again as the mail closes.
    EXPECT_EQ(TextOf(InboxRow(2) + "/Label_Date"), "0s left");
    const std::array<int32_t, 5> items = Listed(2)->m_arrItemList;

    Open(2);
    Tap(kReceive);
    WaitFor("the refusal", [&] { return BoxText().starts_with("Your mail could not"); });
    Ok();
    EXPECT_EQ(Listed(2)->m_arrItemList, items);
    ExpectLedger();
    Tap(kMailClose);
    WaitUntilGone(kMail);

    const BigInteger comps = servers.Balance(Currency::Comps);
    Open(3);
    const std::array<int32_t, 5> returned = Listed(3)->m_arrItemList;
    Tap(kReceive);
    WaitFor("the refusal", [&] { return !BoxText().empty(); });
    EXPECT_FALSE(BoxText().starts_with("Returned for"));
    Ok();
    EXPECT_EQ(Listed(3)->m_arrItemList, returned);
    EXPECT_EQ(servers.Balance(Currency::Comps), comps);
    ExpectLedger();
}

// A slow lobby pays a gift after the mail gave up waiting. While the mail window is open the gift is the
// mail's, once, and its slot empties; once the window has closed, the balances alone learn of it.
TEST_F(InboxTour, AGiftPaidAfterTheWaitGaveUpIsCreditedOnce) {
    LoginAs(Veteran());
    const BigInteger chips = servers.Balance(Currency::Chips);
    OpenInbox();
    Open(2);
    servers.Next<CLLSGetItemInInboxReq>().Lag(32);
    Tap(Slot(1));
    WaitFor("the chips' note", [&] { return BoxText().find("chips") != std::string::npos; }, 40);
    Ok();
    EXPECT_FALSE(IsShown(Slot(1)));
    EXPECT_TRUE(IsShown(Slot(2)));
    EXPECT_EQ(Listed(2)->m_arrItemList[0], 0);
    EXPECT_EQ(servers.Balance(Currency::Chips), chips + 1'000'000);
    ExpectLedger();

    const BigInteger comps = servers.Balance(Currency::Comps);
    servers.Next<CLLSGetItemInInboxReq>().Lag(32);
    Tap(Slot(2));
    Wait(kInboxReplyLimit - 4);
    Tap(kMailClose);
    WaitUntilGone(kMail);
    WaitFor("the comps", [&] { return servers.Balance(Currency::Comps) > comps; }, 10);
    Wait(1);
    ExpectLedger();
    EXPECT_FALSE(IsShown(kBoxRight));
    EXPECT_EQ(servers.Count<CLLSGetItemInInboxReq>(), 2);
}

// The chips' slot gives up waiting and the jacket's is asked while the chips' answer is still on its way: the
// server answers in turn, so the first answer is the chips', and each slot is booked by its own answer.
TEST_F(InboxTour, ASlotAskedWhileAnotherSlotsLateAnswerIsOnItsWayIsBookedByItsOwn) {
    LoginAs(Veteran().Then(
        [](standin::Account& account) { account.State<standin::Avatar>() = standin::Avatar::Basic(1, 1); }));
    const BigInteger chips = servers.Balance(Currency::Chips);
    OpenInbox();
    Open(2);
    servers.Next<CLLSGetItemInInboxReq>().Lag(33);
    Tap(Slot(1));
    Wait(31);
    ExpectLedger();
    Tap(Slot(4));
    // Both replies come together, and the chips' note is the one that stays.
    WaitFor("the chips' note", [&] { return BoxText().find("chips") != std::string::npos; }, 10);
    Ok();
    EXPECT_EQ(servers.Balance(Currency::Chips), chips + 1'000'000);
    ExpectLedger();
    EXPECT_FALSE(IsShown(Slot(1)));
    EXPECT_FALSE(IsShown(Slot(4)));
    EXPECT_TRUE(IsShown(Slot(2)));
    EXPECT_TRUE(Owns(kJacket));
    EXPECT_EQ(Listed(2)->m_arrItemList[0], 0);
    EXPECT_EQ(Listed(2)->m_arrItemList[3], 0);
    EXPECT_EQ(servers.Count<CLLSGetItemInInboxReq>(), 2);
}

// The chips' slot gives up waiting and Receive asks for the rest while the chips' answer is still on its way.
// The rest's answer is taken first and tells of all the mail gave; the chips' answer finds its slot emptied
// and leaves that note up, rather than an empty one over it.
TEST_F(InboxTour, TheRestAskedWhileASlotsLateAnswerIsOnItsWayLeavesItsNote) {
    LoginAs(Veteran().Then(
        [](standin::Account& account) { account.State<standin::Avatar>() = standin::Avatar::Basic(1, 1); }));
    OpenInbox();
    Open(2);
    servers.Next<CLLSGetItemInInboxReq>().Lag(33);
    Tap(Slot(1));
    Wait(31);
    Tap(kReceive);
    WaitFor("the note", [&] { return BoxText().find("closet") != std::string::npos; }, 10);
    Wait(1);
    EXPECT_NE(BoxText().find("chips"), std::string::npos);
    Ok();
    WaitUntilGone(kMail);
    EXPECT_FALSE(IsShown(kBox));
    ExpectLedger();
    EXPECT_TRUE(Owns(kJacket));
    EXPECT_EQ(Listed(2)->m_arrItemList, (std::array<int32_t, 5>{}));
}

TEST_F(InboxTour, AnOwnedItemGoesBackForComps) {
    LoginAs(WithItemsToReturn());
    const BigInteger comps = servers.Balance(Currency::Comps);
    OpenInbox();
    Open(2);
    EXPECT_TRUE(IsShown("WINDOW_InboxMail/Bg/BgContents/File/4/Return"));
    servers.Next<CLLSGetReturnItemInInboxReq>().Refuse<CLLSGetReturnItemInInboxAck>(1);
    Tap(Slot(4));
    WaitFor("the refusal", [&] { return BoxText().starts_with("That could not be sent"); });
    Ok();
    EXPECT_TRUE(IsShown(Slot(4)));
    ExpectLedger();
    Tap(Slot(4));
    WaitFor("the return's note", [&] { return BoxText().starts_with("Returned for"); });
    Ok();
    EXPECT_GT(servers.Balance(Currency::Comps), comps);
    ExpectLedger();
    EXPECT_FALSE(IsShown(Slot(4)));
    Tap(kMailClose);
    WaitUntilGone(kMail);

    Open(3);
    Shot("inbox_mail_return");
    Tap(kReceive);
    WaitFor("the return's note", [&] { return BoxText().starts_with("Returned for"); });
    Ok();
    ExpectLedger();
    EXPECT_EQ(Listed(3)->m_arrItemList, (std::array<int32_t, 5>{}));
    EXPECT_TRUE(IsShown("WINDOW_InboxMail/Bg/BtnReceive/DS"));
}

// A slow lobby pays for a returned item after the mail gave up waiting: the comps are the mail's while its
// window is open, and the balances' alone once it has closed.
TEST_F(InboxTour, AReturnPaidAfterTheWaitGaveUpIsCreditedOnce) {
    LoginAs(WithItemsToReturn());
    const BigInteger comps = servers.Balance(Currency::Comps);
    OpenInbox();
    Open(3);
    servers.Next<CLLSGetReturnItemInInboxReq>().Lag(32);
    Tap(Slot(1));
    WaitFor("the return's note", [&] { return BoxText().starts_with("Returned for"); }, 40);
    Ok();
    EXPECT_FALSE(IsShown(Slot(1)));
    EXPECT_TRUE(IsShown(Slot(2)));
    EXPECT_GT(servers.Balance(Currency::Comps), comps);
    ExpectLedger();

    const BigInteger before = servers.Balance(Currency::Comps);
    servers.Next<CLLSGetReturnItemInInboxReq>().Lag(32);
    Tap(Slot(2));
    Wait(kInboxReplyLimit - 4);
    Tap(kMailClose);
    WaitUntilGone(kMail);
    WaitFor("the comps", [&] { return servers.Balance(Currency::Comps) > before; }, 10);
    Wait(1);
    ExpectLedger();
    EXPECT_FALSE(IsShown(kBoxRight));
}

// A count of unread mail while the list is open must not bring a deleted mail back.
TEST_F(InboxTour, ACountWhileTheListIsOpenKeepsItsMarks) {
    LoginAs(Veteran().Then([](standin::Account& account) {
        standin::Deliver(account, {.type = 1, .sender = 4242, .senderName = "Rosa", .text = "Hello!"});
    }));
    OpenInbox();
    Open(3);
    Tap(kDelete);
    Tap(kBoxRight);
    WaitUntilGone(kMail);
    WINDOW_LOBBY::Find()->GetInBoxListReq(false);
    Wait(1);
    EXPECT_EQ(DB::Lobby().InboxMessage.count(), 2);
    Tap(kListClose);
    WaitUntilGone(kInboxList);
    Wait(1);
    EXPECT_EQ(Stored().size(), 2);
}

// A long letter from a player shows in its row what fits at the row's own size, ending in "..", rather than
// squeezed unreadably small; the mail shows it whole. Unread, the row is bold; read, it is not.
TEST_F(InboxTour, ALongLetterIsCutInItsRowAndWholeInTheMail) {
    const std::string words =
        "Salut! Voilà un très long message : les crêpes à Noël sont délicieuses, et le café brûlé aussi. "
        "Je t'attends ce soir aux machines, puis à la table de blackjack, et encore après au salon des "
        "couples.";
    LoginAs(Veteran().Then([&](standin::Account& account) {
        standin::Deliver(account, {.type = 1, .sender = 4242, .senderName = "Hélène", .text = words});
    }));
    OpenInbox();
    Shot("inbox_long_letter");
    const auto title = FindShown(InboxRow(3) + "/Label_Title")->GetComponent<UxLabel>();
    const auto expectCut = [&] {
        EXPECT_EQ(title->printedFontSize(), static_cast<float>(title->fontSize()));
        std::string shown = title->text();
        while (shown.starts_with("[b]")) shown.erase(0, 3);
        ASSERT_TRUE(shown.ends_with("..")) << shown;
        EXPECT_GT(shown.size(), 20u);
        EXPECT_TRUE(words.starts_with(shown.substr(0, shown.size() - 2))) << shown;
    };
    EXPECT_TRUE(title->text().starts_with("[b]"));
    expectCut();

    Open(3);
    EXPECT_EQ(TextOf(kText), words);
    Tap(kMailClose);
    WaitUntilGone(kMail);
    EXPECT_FALSE(title->text().starts_with("[b]"));
    expectCut();
}

// The house writes with markup. A long mail of its own is cut as a letter is, between characters that are
// read, and keeps its bold and colours; the mail shows it whole.
TEST_F(InboxTour, ALongMailOfTheHouseIsCutInItsRowWithItsStyles) {
    const std::string words =
        "[b]Tournament Prize![/b] Here are the [ffd040]7,344,440[-] chips that you won in a slot tournament.";
    LoginAs(Veteran().Then([&](standin::Account& account) {
        standin::Deliver(account, {.type = static_cast<int>(MAIL_TYPE::eMAIL_TYPE_REWARD),
                                   .sender = Mailbox::kHouse,
                                   .senderName = Mailbox::kHouseName,
                                   .text = words,
                                   .reward = 7'344'440});
    }));
    OpenInbox();
    Shot("inbox_long_house_mail");
    const auto title = FindShown(InboxRow(3) + "/Label_Title")->GetComponent<UxLabel>();
    EXPECT_EQ(title->printedFontSize(), static_cast<float>(title->fontSize()));
    std::string shown = title->text();
    while (shown.starts_with("[b][b]")) shown.erase(0, 3);
    ASSERT_TRUE(shown.ends_with("..")) << shown;
    shown.resize(shown.size() - 2);
    EXPECT_TRUE(words.starts_with(shown)) << shown;
    EXPECT_TRUE(shown.starts_with("[b]Tournament Prize![/b] ")) << shown;
    EXPECT_NE(shown.back(), ' ');
    EXPECT_NE(shown.back(), ']');
    // The prize shows whole or not at all.
    const std::string read = UxText::StripMarkup(shown);
    EXPECT_TRUE(read.find("7,344,440") != std::string::npos ||
                read.find_first_of("0123456789") == std::string::npos)
        << read;

    Open(3);
    EXPECT_EQ(TextOf(kText), UxText::StripMarkup(words));
}

// The notice's gift comes as mail from the house, and is the player's once it is taken there. On a lobby that
// answers the claim only after the notice has given up waiting, the notice goes without a word and the late
// answer's gift arrives by mail all the same, once.
class NoticeGiftTour : public InboxTour, public testing::WithParamInterface<bool> {};

TEST_P(NoticeGiftTour, TheNoticesWelcomeGiftComesByMailWithItsChips) {
    const bool isLate = GetParam();
    LoginAs(Veteran().With<standin::NoticeBoard>([](auto& board) {
        board = {.isPosted = true, .linkReadings = standin::NoticeBoard::kLinkReadings};
    }));
    const BigInteger chips = servers.Balance(Currency::Chips);
    if (isLate) servers.Next<CLLSGetInGameNoticeGiftReq>().Lag(33);
    TapWhenOffered("WINDOW_Template/.../BtnOK");
    if (isLate) {
        WaitUntilShown("LoadingCircle");
        WaitUntilGone("WINDOW_Template", kInboxReplyLimit);
        EXPECT_FALSE(IsShown(kBox));
        EXPECT_FALSE(servers.player().State<standin::NoticeBoard>().isGiftClaimed);
    } else {
        WaitFor("the claim", [&] { return !BoxText().empty(); });
        EXPECT_EQ(BoxText(), Utils::GetTableText("NOTICE_GIFT_SUCCESS"));
        Ok();
        WaitUntilGone("WINDOW_Template");
    }
    WaitUntilShown("WINDOW_Lobby/Bottom/InBox/IcoNew");
    WaitFor("the gift's mail", [] { return DB::Account().newPostCount.value() == 3; }, 10);
    Wait(2);
    EXPECT_FALSE(IsShown(kBox));
    EXPECT_FALSE(IsShown("LoadingCircle"));
    ExpectLedger();

    OpenInbox();
    ASSERT_EQ(DB::Lobby().InboxMessage.count(), 3);
    Open(3);
    if (!isLate) Shot("inbox_mail_welcome_gift");
    EXPECT_EQ(TextOf(kSender), "Casino Host");
    EXPECT_TRUE(IsShown(Slot(1)));
    Tap(kReceive);
    WaitFor("the chips' note", [&] { return BoxText().find("chips") != std::string::npos; });
    Ok();
    WaitUntilGone(kMail);
    EXPECT_EQ(servers.Balance(Currency::Chips), chips + 5'000'000);
    ExpectLedger();
    EXPECT_EQ(servers.player().Ledger().back(), (standin::LedgerEntry{Currency::Chips, 5'000'000, "mail"}));
    EXPECT_EQ(servers.Count<CLLSGetInGameNoticeGiftReq>(), 1);
}

INSTANTIATE_TEST_SUITE_P(Inbox, NoticeGiftTour, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AnsweredLate" : "AnsweredInTime"; });

// The gift's word closed while the lobby is slow asks for the mail by itself; the inbox tapped meanwhile
// opens once the lobby answers.
TEST_F(InboxTour, TheInboxTappedWhileTheGiftsMailIsSlowToComeOpensWhenItComes) {
    LoginAs(Veteran().With<standin::NoticeBoard>([](auto& board) {
        board = {.isPosted = true, .linkReadings = standin::NoticeBoard::kLinkReadings};
    }));
    TapWhenOffered("WINDOW_Template/.../BtnOK");
    WaitFor("the claim", [&] { return !BoxText().empty(); });
    const int asked = servers.Count<CLLSGetInboxReq>();
    servers.Next<CLLSGetInboxReq>().Lag(19.5);
    Ok();
    WaitUntilGone("WINDOW_Template");
    WaitFor("the gift's count", [&] { return servers.Count<CLLSGetInboxReq>() == asked + 1; });
    Wait(3);
    TapWhenOffered(kInbox);
    WaitUntilShown(kInboxList, kInboxReplyLimit);
    EXPECT_EQ(DB::Lobby().InboxMessage.count(), 3);
    // The second answer finds the list open, and leaves it so.
    Wait(3);
    EXPECT_TRUE(IsShown(kInboxList));
    EXPECT_EQ(servers.Count<CLLSGetInboxReq>(), asked + 2);
}

// A count asked by the lobby itself (a tournament's result, the gift's word) while the inbox tapped is slow
// to come leaves the tap its list.
TEST_F(InboxTour, ACountAskedWhileTheTappedInboxIsSlowToComeLeavesItToOpen) {
    LoginAs(Veteran());
    WaitFor("a lobby that takes taps", [] { return CanTap(kInbox); }, kLoadingLimit);
    Wait(2);
    servers.Next<CLLSGetInboxReq>().Lag(10);
    Tap(kInbox);
    Wait(1);
    WINDOW_LOBBY::Find()->GetInBoxListReq(false);
    WaitUntilShown(kInboxList, kInboxReplyLimit);
    Open(2);
    Wait(3);
    EXPECT_TRUE(IsShown(kMail)) << "the second answer leaves the list and its mail as they are";
}

}  // namespace
