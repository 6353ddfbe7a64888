#include <optional>

#include "clan/clan_common.h"
#include "framework/utils/money.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/account.h"
#include "net/lobby/clan.h"
#include "net/lobby/clan_members.h"
#include "net/lobby/session.h"
#include "platform/widgets/ux_label.h"
#include "standin/account/bots.h"
#include "support/clan_tour.h"

namespace {

constexpr std::string_view kMembers = "WINDOW_ClanMembers";
constexpr std::string_view kMemberInfo = "WINDOW_MemberInfo";
constexpr std::string_view kAdmin = "WINDOW_ClanAdmin";
constexpr std::string_view kCreate = "WINDOW_CreateClan";

class ClanAdminTour : public ClanTour {
protected:
    std::optional<std::string> FindMemberRow(std::string_view name) {
        for (int row = 1; row <= 8; ++row) {
            const std::string path = In(kMembers, Format("Scroll View/{0}", row));
            if (IsShown(path) && TextOf(path + "/Label_Name") == name) return path;
        }
        return std::nullopt;
    }

    // The member list's row that shows this name.
    std::string MemberRow(std::string_view name) {
        if (const auto row = FindMemberRow(name)) return *row;
        ADD_FAILURE() << "No member row shows " << name;
        return In(kMembers, "no such row");
    }

    bool ShowsMember(std::string_view name) { return FindMemberRow(name).has_value(); }

    std::string RoleOf(std::string_view name) { return TextOf(MemberRow(name) + "/Label_Role"); }

    standin::Account& ServerAccount(const std::string& name) { return standin::Bot(servers.casino(), name); }

    static int ClanOf(standin::Account& account) { return account.State<standin::ClanMembership>().clan; }
    static int JobOf(standin::Account& account) { return account.State<standin::ClanRole>().job; }

    // From the lobby's clan button, through the search, to the founding window.
    void OpenCreate() {
        Tap(kClanButton);
        WaitUntilShown("WINDOW_JoinClan");
        WaitUntilIdle();
        Tap("WINDOW_JoinClan/Top/BtnCreateNew");
        WaitUntilShown(kCreate);
    }

    // Asks to found a clan whose answer the server keeps back 40 s, and lets the window's wait give up on it.
    void FoundLate(std::string_view name) {
        OpenCreate();
        Tap(In(kCreate, "GuildSymbol/EnteraName"));
        Type(name);
        servers.Next<CLLSGuildCreateReq>().Delay(40);
        Tap(In(kCreate, "BgBtn/BtnCreate"));
        ExpectBox("Found this clan for 100 gems?");
        Ok();
        Wait(31);
    }

    void ExpectGemsAsLedger() {
        EXPECT_EQ(DB::Account().gem.value(), servers.Balance(standin::Currency::Gems));
        EXPECT_EQ(TextOf("WINDOW_UI/Gem/Label"),
                  Utils::GetMoneyCommaString(servers.Balance(standin::Currency::Gems)));
    }
};

TEST_F(ClanAdminTour, AFoundedClanTakesAnApplicantWhoIsPromotedAndLeftTheLead) {
    LoginAs(Veteran().Named("Me"));
    const BigInteger gems = servers.Balance(standin::Currency::Gems);
    OpenCreate();
    EXPECT_EQ(TextOf(In(kCreate, "BgBtn/BtnCreate/IcoGem/Label")), "100");

    // Names are checked before anything goes.
    Tap(In(kCreate, "GuildSymbol/EnteraName"));
    Type("A");
    Tap(In(kCreate, "BgBtn/BtnCreate"));
    ExpectBox("A clan name needs at least two characters.");
    Ok();
    Tap(In(kCreate, "GuildSymbol/EnteraName"));
    Type(";B");
    Tap(In(kCreate, "BgBtn/BtnCreate"));
    ExpectBox("A clan name cannot hold \" # % & ' ; ? or |.");
    Ok();
    Tap(In(kCreate, "GuildSymbol/EnteraName"));
    PressKey(Key::Backspace);
    PressKey(Key::Backspace);
    Type("ces High and a name too long for it");
    EXPECT_EQ(servers.Count<CLLSGuildCreateReq>(), 0);
    // The symbol sent is the one shown, also after the picker was left without OK.
    Tap(In(kCreate, "GuildSymbol/Btn_Plus"));
    WaitUntilShown("WINDOW_Symbol");
    Tap("WINDOW_Symbol/Bg/Symbol/6");
    Tap("WINDOW_Symbol/Bg/BgBtn/BtnOK");
    WaitUntilGone("WINDOW_Symbol");
    Tap(In(kCreate, "GuildSymbol/Btn_Plus"));
    WaitUntilShown("WINDOW_Symbol");
    Tap("WINDOW_Symbol/Bg/Symbol/9");
    Shot("clan_symbol");
    Tap("WINDOW_Symbol/Bg/BtnClose");
    WaitUntilGone("WINDOW_Symbol");
    // The price stands inside its button.
    const auto price = FindShown(In(kCreate, "BgBtn/BtnCreate/IcoGem/Label"))->GetComponent<UxLabel>();
    const auto priceBox = price->worldCorners();
    const auto buttonBox =
        FindShown(In(kCreate, "BgBtn/BtnCreate"))->GetComponent<UxWidget>()->worldCorners();
    const float worldPerPixel = (priceBox[2].x - priceBox[0].x) / price->width();
    EXPECT_LE(priceBox[0].x + price->printedSize().x * worldPerPixel, buttonBox[2].x);
    Shot("clan_create");
    // Unanswered, it founds nothing and charges nothing.
    servers.Next<CLLSGuildCreateReq>().Ignore();
    Tap(In(kCreate, "BgBtn/BtnCreate"));
    ExpectBox("Found this clan for 100 gems?");
    Ok();
    Wait(31);
    EXPECT_TRUE(IsShown(kCreate));
    EXPECT_FALSE(IsShown(kBox));
    EXPECT_EQ(DB::Packet().cllsLoginAck.value()->m_nGuildIndex, 0);
    ExpectGemsAsLedger();
    Tap(In(kCreate, "BgBtn/BtnCreate"));
    ExpectBox("Found this clan for 100 gems?");
    Ok();
    ExpectBox("Your clan has been founded!");
    const auto sent = servers.Received<CLLSGuildCreateReq>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].m_szGuildName, "Aces High and a name");
    EXPECT_EQ(sent[1].m_sSimbol, 5);
    EXPECT_EQ(sent[1].m_byIsInvite, 1);
    EXPECT_EQ(sent[1].m_byGuildGuard, 14);
    EXPECT_FALSE(IsShown(kCreate));
    EXPECT_EQ(servers.Balance(standin::Currency::Gems), gems - 100);
    ExpectGemsAsLedger();
    Ok();
    WaitUntilShown(kHome);
    ExpectBox("Welcome to Aces High and a name! Play, donate and collect bonuses together with your clan.");
    Ok();
    EXPECT_EQ(TextOf("WINDOW_Clan/Label_Clan"), "Aces High and a name");
    EXPECT_EQ(TextOf("WINDOW_Clan/BtnMember/Label"), "1/100");
    EXPECT_TRUE(IsShown(In(kMembers, "BtnLeave")));
    ExpectGemsAsLedger();

    // The administration button bears its gear alone, in its middle.
    const auto middleOf = [](std::string_view path) {
        const auto box = FindShown(path)->GetComponent<UxWidget>()->worldCorners();
        return (box[0].x + box[2].x) / 2;
    };
    EXPECT_NEAR(middleOf("WINDOW_Clan/BtnSetting/Icon"), middleOf("WINDOW_Clan/BtnSetting"), 0.01);

    // Options: by request only; the bots then ask to join.
    Tap("WINDOW_Clan/BtnSetting");
    WaitUntilShown(kAdmin);
    WaitUntilIdle();
    EXPECT_FALSE(CanTap(In(kAdmin, "Contents/Option/BtnApply")));
    Tap(In(kAdmin, "Contents/Option/Type/BtnRight"));
    EXPECT_EQ(TextOf(In(kAdmin, "Contents/Option/Type/Label")), "By request");
    Tap(In(kAdmin, "Contents/Option/Type/BtnRight"));
    Tap(In(kAdmin, "Contents/Option/Level/BtnLeft"));
    EXPECT_EQ(TextOf(In(kAdmin, "Contents/Option/Level/Label")), "Level 0");
    Tap(In(kAdmin, "Contents/Option/Guard/BtnRight"));
    Tap(In(kAdmin, "Contents/Option/Guard/BtnRight"));
    EXPECT_EQ(TextOf(In(kAdmin, "Contents/Option/Guard/Label")), "30 days");
    Shot("clan_admin_options");
    servers.Next<CLLSGuildUpdateReq>().Ignore();
    Tap(In(kAdmin, "Contents/Option/BtnApply"));
    WaitUntilIdle(40);
    EXPECT_FALSE(IsShown(kBox));
    EXPECT_TRUE(CanTap(In(kAdmin, "Contents/Option/BtnApply")));
    EXPECT_EQ(servers.player().State<standin::FoundedClan>().joinType, 1);
    Tap(In(kAdmin, "Contents/Option/BtnApply"));
    ExpectBox("The clan's options have been changed.");
    Ok();
    EXPECT_FALSE(CanTap(In(kAdmin, "Contents/Option/BtnApply")));
    const standin::FoundedClan& clan = servers.player().State<standin::FoundedClan>();
    EXPECT_EQ(clan.joinType, 2);
    EXPECT_EQ(clan.guard, 30);
    Tap(In(kAdmin, "BtnClose"));
    WaitUntilGone(kAdmin);

    // The requests are asked for again at each opening.
    Tap("WINDOW_Clan/BtnSetting");
    WaitUntilShown(kAdmin);
    WaitUntilIdle();
    Tap(In(kAdmin, "Tab/Tab_Request/Tab_Off"));
    Wait(1.5);
    EXPECT_TRUE(IsShown(In(kAdmin, "Tab/Tab_Request/Tab_On")));
    EXPECT_EQ(TextOf(In(kAdmin, "Tab/Tab_Request/Label")), "Requests");
    EXPECT_EQ(TextOf(In(kAdmin, "Tab/Tab_Option/Label")), "Options");
    EXPECT_TRUE(IsShown(In(kAdmin, "Request_Scroll View/2")));
    EXPECT_EQ(TextOf(In(kAdmin, "Request_Scroll View/1/Label_Time")), "2 days left");
    Shot("clan_admin_requests");
    // An answer that the server leaves unanswered changes nothing.
    servers.Next<CLLSGuildInviteSelectReq>().Ignore();
    Tap(In(kAdmin, "Request_Scroll View/1/BtnAccept"));
    EXPECT_TRUE(IsShown(kLoading));
    WaitUntilIdle(40);
    EXPECT_FALSE(IsShown(kBox));
    EXPECT_TRUE(IsShown(In(kAdmin, "Request_Scroll View/2")));
    EXPECT_EQ(ClanOf(ServerAccount("Pixie Pat")), 0);
    Tap(In(kAdmin, "Request_Scroll View/1/BtnAccept"));
    ExpectBox("Welcome aboard! The player has joined your clan.");
    Ok();
    EXPECT_FALSE(IsShown(In(kAdmin, "Request_Scroll View/2")));
    Tap(In(kAdmin, "BtnClose"));
    WaitUntilGone(kAdmin);
    WaitUntilIdle();
    EXPECT_EQ(TextOf("WINDOW_Clan/BtnMember/Label"), "2/100");
    EXPECT_EQ(TextOf(In(kMembers, "Label_Count")), "2/100") << "the panel's count agrees with its rows";
    EXPECT_EQ(ClanOf(ServerAccount("Pixie Pat")), servers.player().State<standin::ClanMembership>().clan);

    // Promoted, then given the lead: the rows keep their places.
    Tap(MemberRow("Pixie Pat") + "/BtnMember");
    WaitUntilShown(kMemberInfo);
    EXPECT_TRUE(IsShown(In(kMemberInfo, "BgBtn/BtnPromote")));
    EXPECT_FALSE(IsShown(In(kMemberInfo, "BgBtn/BtnDelegate")));
    Wait(0.6);
    Shot("clan_member_info");
    Tap(In(kMemberInfo, "BgBtn/BtnPromote"));
    ExpectBox("Promote Pixie Pat to co-leader?");
    Ok();
    ExpectBox("Pixie Pat is now a co-leader.");
    Ok();
    WaitUntilGone(kMemberInfo);
    EXPECT_NE(RoleOf("Pixie Pat").find("Co-leader"), std::string::npos);
    Tap(MemberRow("Pixie Pat") + "/BtnMember");
    WaitUntilShown(kMemberInfo);
    Tap(In(kMemberInfo, "BgBtn/BtnDelegate"));
    ExpectBox("Hand the lead of the clan over? You will become a regular member.");
    Ok();
    ExpectBox("Pixie Pat now leads the clan.");
    Ok();
    ExpectBox("The roles in the clan have been updated.");
    Ok();
    WaitUntilGone(kMemberInfo);
    EXPECT_NE(RoleOf("Pixie Pat").find("Leader"), std::string::npos);
    EXPECT_NE(RoleOf("Me").find("Member"), std::string::npos);
    EXPECT_FALSE(IsShown(MemberRow("Pixie Pat") + "/BtnMember"));
    EXPECT_FALSE(IsShown("WINDOW_Clan/BtnSetting"));
    EXPECT_EQ(JobOf(ServerAccount("Pixie Pat")), standin::kClanMaster);
    EXPECT_EQ(JobOf(servers.player()), standin::kClanMember);
    Shot("clan_members_handed_over");
    const int founded = ClanOf(servers.player());

    Tap(In(kMembers, "BtnLeave"));
    ExpectBox("Do you really want to leave the clan?");
    Ok();
    ExpectBox("You have left the clan.");
    Ok();
    WaitUntilShown("WINDOW_JoinClan");
    EXPECT_FALSE(IsShown(kHome));
    EXPECT_FALSE(IsShown(kMembers));
    EXPECT_EQ(ClanOf(servers.player()), 0);
    EXPECT_EQ(DB::Packet().cllsLoginAck.value()->m_nGuildIndex, 0);
    ExpectGemsAsLedger();

    // The clan lives on under its new leader, and its name still finds it.
    EXPECT_EQ(ClanOf(ServerAccount("Pixie Pat")), founded);
    WaitUntilIdle();
    Tap("WINDOW_JoinClan/Top/Search");
    Type("Aces High");
    Tap("WINDOW_JoinClan/Top/Search/BtnSearch");
    WaitUntilIdle();
    EXPECT_FALSE(IsShown(kBox));
    EXPECT_EQ(TextOf(RowOf("Aces High and a name") + "/Members/Label"), "1/100");
}

// A founding that the server answers after the window gave up on it shows all the same: the gems go as the
// server took them, and the news leads to the new clan's home.
TEST_F(ClanAdminTour, AFoundingAnsweredAfterTheWindowGaveUpLeadsToTheNewClan) {
    LoginAs(Veteran());
    const BigInteger gems = servers.Balance(standin::Currency::Gems);
    FoundLate("Slow Lanterns");
    EXPECT_TRUE(IsShown(kCreate));
    ExpectGemsAsLedger();
    WaitFor("the late founding", [this] { return BoxText() == "Your clan has been founded!"; }, 15);
    WaitUntilGone(kCreate, 1);
    EXPECT_EQ(servers.Balance(standin::Currency::Gems), gems - 100);
    ExpectGemsAsLedger();
    Ok();
    WaitUntilShown(kHome);
    ExpectBox("Welcome to Slow Lanterns! Play, donate and collect bonuses together with your clan.");
    Ok();
    EXPECT_EQ(TextOf("WINDOW_Clan/Label_Clan"), "Slow Lanterns");
}

// Answered once the player has left the clan windows, the new clan waits behind the lobby's clan button.
TEST_F(ClanAdminTour, AFoundingAnsweredAfterThePlayerLeftIsFoundAtTheClanButton) {
    LoginAs(Veteran());
    FoundLate("Late Risers");
    PressBack();
    WaitUntilGone(kCreate);
    PressBack();
    WaitUntilGone("WINDOW_JoinClan");
    Wait(10);
    EXPECT_FALSE(IsShown(kBox));
    ExpectGemsAsLedger();
    Tap(kClanButton);
    WaitUntilShown(kHome);
    ExpectBox("Welcome to Late Risers! Play, donate and collect bonuses together with your clan.");
    Ok();
    EXPECT_EQ(TextOf("WINDOW_Clan/Label_Clan"), "Late Risers");
}

// The player asks to join another clan while the founding is still on its way: the founding's news stands
// alone, where the join's refusal, which the founding caused, was laid over it.
TEST_F(ClanAdminTour, AJoinAskedWhileALateFoundingIsOnItsWayLeavesTheFoundingsNewsAlone) {
    LoginAs(Veteran());
    FoundLate("Slow Lanterns");
    PressBack();
    WaitUntilGone(kCreate);
    WaitUntilIdle();
    servers.Next<CLLSGuildJoinReq>().Delay(15);
    Tap(RowOf("Royal Flush") + "/BtnJoin");
    WaitFor("the late founding", [this] { return BoxText() == "Your clan has been founded!"; }, 15);
    WaitFor("the join's answer", [] { return !IsShown(kLoading); }, 15);
    Wait(1);
    EXPECT_EQ(BoxText(), "Your clan has been founded!");
    ExpectGemsAsLedger();
    Ok();
    WaitUntilShown(kHome);
    ExpectBox("Welcome to Slow Lanterns! Play, donate and collect bonuses together with your clan.");
    Ok();
    EXPECT_EQ(TextOf("WINDOW_Clan/Label_Clan"), "Slow Lanterns");
    EXPECT_FALSE(IsShown(kBox));
}

// A name the server refuses is told in words about the name, and the clan's price stays with the player.
TEST_F(ClanAdminTour, ATakenNameIsRefusedInWordsThatFitAClanAndCostsNothing) {
    LoginAs(Veteran());
    OpenCreate();
    // The house's clan holds the name, whatever its case.
    Tap(In(kCreate, "GuildSymbol/EnteraName"));
    Type("royal flush");
    Tap(In(kCreate, "BgBtn/BtnCreate"));
    ExpectBox("Found this clan for 100 gems?");
    Ok();
    // The refusal is the rename's too: it speaks of the name, not of the player's own.
    ExpectBox("That name couldn't be used.\nPlease try another one.");
    Ok();
    EXPECT_TRUE(IsShown(kCreate));
    EXPECT_EQ(TextOf(In(kCreate, "GuildSymbol/EnteraName/Label")), "royal flush");
    EXPECT_EQ(DB::Packet().cllsLoginAck.value()->m_nGuildIndex, 0);
    ExpectGemsAsLedger();
}

// What the server refuses, or leaves unanswered, changes nothing and leaves every window closable; what
// another officer does is shown as it is.
TEST_F(ClanAdminTour, RefusedSilentAndOthersChangesLeaveTheListRight) {
    LoginAs(HouseClanMember(standin::kClanCoMaster));
    OpenHome();
    // A co-leader manages plain members only.
    EXPECT_FALSE(IsShown(MemberRow("Lucky Lola") + "/BtnMember"));
    EXPECT_FALSE(IsShown(MemberRow("Ace Marco") + "/BtnMember"));
    EXPECT_FALSE(IsShown(MemberRow("Me") + "/BtnMember"));
    EXPECT_TRUE(IsShown(MemberRow("Me") + "/BgMine"));
    Shot("clan_members");

    Tap(MemberRow("Ruby Rose") + "/BtnMember");
    WaitUntilShown(kMemberInfo);
    EXPECT_TRUE(IsShown(In(kMemberInfo, "BgBtn/BtnExpel")));
    EXPECT_FALSE(IsShown(In(kMemberInfo, "BgBtn/BtnPromote")));
    servers.Next<CLLSGuildExpellReq>().Ignore();
    Tap(In(kMemberInfo, "BgBtn/BtnExpel"));
    ExpectBox("Expel Ruby Rose from the clan?");
    Ok();
    EXPECT_TRUE(IsShown(kLoading));
    WaitUntilIdle(40);
    Tap(In(kMemberInfo, "BtnClose"));
    WaitUntilGone(kMemberInfo);
    EXPECT_TRUE(ShowsMember("Ruby Rose"));

    servers.Next<CLLSGuildExpellReq>().Refuse<CLLSGuildExpellAck>(6);
    Tap(MemberRow("Ruby Rose") + "/BtnMember");
    WaitUntilShown(kMemberInfo);
    Tap(In(kMemberInfo, "BgBtn/BtnExpel"));
    Ok();
    ExpectBox("Invalid Error : (Code : 6)");
    Ok();
    EXPECT_TRUE(ShowsMember("Ruby Rose"));
    Tap(In(kMemberInfo, "BtnClose"));
    WaitUntilGone(kMemberInfo);

    // Sent as if the client allowed it: a co-leader names nobody.
    LobbyServer::instance()->Send(New<CLLSGuildJobUpdateReq>(ServerAccount("Ruby Rose").usn, 1));
    ExpectBox("Invalid Error : (Code : 5)");
    Ok();
    EXPECT_EQ(JobOf(ServerAccount("Ruby Rose")), standin::kClanMember);
    EXPECT_NE(RoleOf("Ruby Rose").find("Member"), std::string::npos);

    // The leader expels Big Ben meanwhile: he goes from the list, and nobody is told of a promotion.
    standin::BotExpels(servers.casino(), kHouseClan, ServerAccount("Big Ben").usn);
    WaitFor("Big Ben to go", [&] { return !ShowsMember("Big Ben"); });
    EXPECT_FALSE(IsShown(kBox));
    EXPECT_TRUE(ShowsMember("Ruby Rose"));

    // And then the player, while a profile that is never answered is on its way: touch comes back all the
    // same.
    servers.Next<CLLSGetUserInfoReq>().Ignore();
    Tap(MemberRow("Ruby Rose") + "/BgIMG");
    EXPECT_TRUE(IsShown(kLoading));
    standin::BotExpels(servers.casino(), kHouseClan, servers.player().usn);
    ExpectBox("You have been removed from the clan.");
    WaitFor("the profile's wait", [] { return !IsShown(kLoading); }, 40);
    Ok();
    EXPECT_FALSE(IsShown(kHome));
    EXPECT_FALSE(IsShown(kMembers));
    EXPECT_TRUE(CanTap(kClanButton));
}

// Expelled while the clan's chat is out, the player is left the lobby without it, as the home's own close
// does: nothing of the clan stays over the lobby's buttons.
TEST_F(ClanAdminTour, AnExpulsionTakesTheClansChatAwayWithItsHome) {
    LoginAs(HouseClanMember(standin::kClanMember));
    OpenHome();
    Tap("WINDOW_Clan/BgBtn/BtnChat");
    WaitUntilShown("WINDOW_ChatWindow");
    Wait(1);
    EXPECT_FALSE(CanTap("WINDOW_Lobby/LeftMine/BtnProfile"));

    standin::BotExpels(servers.casino(), kHouseClan, servers.player().usn);
    ExpectBox("You have been removed from the clan.");
    Ok();
    EXPECT_FALSE(IsShown(kHome));
    WaitUntilGone("WINDOW_ChatWindow");
    Wait(0.5);
    EXPECT_TRUE(CanTap("WINDOW_Lobby/LeftMine/BtnProfile"));
    EXPECT_TRUE(CanTap(kClanButton));
}

// The founding's OK raises the circle of the new clan's home under the box. Until the home has come, a tap on
// the lobby and the back key change nothing; then the home is shown whole, on top, and the back key closes
// it.
TEST_F(ClanAdminTour, TheNewClansHomeComesWholeWhateverIsTappedWhileItLoads) {
    LoginAs(Veteran().Named("Me"));
    const Vector2 store = PointOf("WINDOW_UI/Chip/Btn");
    OpenCreate();
    Tap(In(kCreate, "GuildSymbol/EnteraName"));
    Type("Quick Exit");
    Tap(In(kCreate, "BgBtn/BtnCreate"));
    ExpectBox("Found this clan for 100 gems?");
    Ok();
    ExpectBox("Your clan has been founded!");
    servers.Next<CLLSGuildLoadReq>().Delay(3);
    Tap(kBoxRight);
    Wait(0.5);
    PressBack();
    Wait(0.5);
    TapAt(store);
    Wait(0.5);
    EXPECT_TRUE(IsShown(kLoading));
    EXPECT_FALSE(IsShown("WINDOW_Buy"));

    WaitUntilShown(kHome);
    ExpectBox("Welcome to Quick Exit! Play, donate and collect bonuses together with your clan.");
    Ok();
    EXPECT_FALSE(IsShown("WINDOW_Buy"));
    EXPECT_TRUE(CanTap(In(kMembers, "BtnLeave")));
    PressBack();
    WaitUntilGone(kHome);
    EXPECT_FALSE(IsShown(kMembers));
    EXPECT_TRUE(CanTap(kClanButton));
}

// The promotion's OK raises the circle under the box. Until the reply has come, the member window's close and
// the back key change nothing, and the reply is told over the windows it was asked from.
TEST_F(ClanAdminTour, APromotionsReplyFindsTheWindowsItWasAskedFrom) {
    LoginAs(HouseClanMember(standin::kClanMaster));
    OpenHome();
    Tap(MemberRow("Ruby Rose") + "/BtnMember");
    WaitUntilShown(kMemberInfo);
    const Vector2 close = PointOf(In(kMemberInfo, "BtnClose"));
    Tap(In(kMemberInfo, "BgBtn/BtnPromote"));
    ExpectBox("Promote Ruby Rose to co-leader?");
    servers.Next<CLLSGuildJobUpdateReq>().Delay(3);
    Tap(kBoxRight);
    Wait(0.5);
    PressBack();
    Wait(0.5);
    TapAt(close);
    Wait(0.5);
    EXPECT_TRUE(IsShown(kLoading));

    ExpectBox("Your clan has no room for another co-leader.");
    EXPECT_TRUE(IsShown(kHome));
    EXPECT_TRUE(IsShown(kMemberInfo));
    Ok();
    EXPECT_EQ(JobOf(ServerAccount("Ruby Rose")), standin::kClanMember);
    EXPECT_NE(RoleOf("Ruby Rose").find("Member"), std::string::npos);
    Tap(In(kMemberInfo, "BtnClose"));
    WaitUntilGone(kMemberInfo);
    EXPECT_TRUE(IsShown(kHome));
}

}  // namespace
