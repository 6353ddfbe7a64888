#include "net/lobby/matching.h"

#include "net/lobby/session.h"
#include "standin/account/bots.h"
#include "standin/account/profile.h"
#include "standin/avatar/avatar.h"
#include "standin/social/matching_profile.h"
#include "standin_test.h"

namespace {

using standin::MatchingProfile;

class StandinMatching : public StandinTest {
protected:
    // Overwrites the profile only after the login, which is what yields the account. The write
    // goes past the rules that a save request has to meet, so an unset year of birth or an age too
    // young for pairing can be set up here.
    standin::Account& Player(const std::string& device, MatchingProfile profile) {
        WireClient& lobby = lobbies.emplace_back(servers.casino(), Server::Lobby);
        standin::Account& account = *servers.casino().accounts.Find(lobby.LogIn(device).m_usn);
        account.State<MatchingProfile>() = profile;
        return account;
    }

    // A list keeps its elements in place as it grows, so a reference to one player's connection
    // stays valid when more players log in.
    std::list<WireClient> lobbies;
};

// In 2026: born 1990 is 36, 2010 is 16.
TEST_F(StandinMatching, ThoseWhoSuitEachOtherAreOfAgeAndWhatEachAsks) {
    const MatchingProfile man{
        .gender = 1, .yearOfBirth = 1990, .targetGender = 2, .targetMinAge = 20, .targetMaxAge = 40};
    struct Case {
        MatchingProfile other;
        bool suits;
    };
    // He is 36 and asks for gender 2 aged 20 to 40. Born 1995 is 31 and fits; a target of 3 takes
    // him as well. The refusals each have their own cause: her gender is 1, she is 46, she asks
    // for 40 and over, she is 16, or her profile has no year of birth.
    const std::vector<Case> cases{
        {{.gender = 2, .yearOfBirth = 1995, .targetGender = 1, .targetMinAge = 18, .targetMaxAge = 50}, true},
        {{.gender = 2, .yearOfBirth = 1995, .targetGender = 3, .targetMinAge = 12, .targetMaxAge = 70}, true},
        {{.gender = 1, .yearOfBirth = 1995, .targetGender = 3, .targetMinAge = 12, .targetMaxAge = 70},
         false},
        {{.gender = 2, .yearOfBirth = 1980, .targetGender = 3, .targetMinAge = 12, .targetMaxAge = 70},
         false},
        {{.gender = 2, .yearOfBirth = 1995, .targetGender = 1, .targetMinAge = 40, .targetMaxAge = 70},
         false},
        {{.gender = 2, .yearOfBirth = 2010, .targetGender = 3, .targetMinAge = 12, .targetMaxAge = 70},
         false},
        {{.gender = 2, .yearOfBirth = 0}, false},
    };
    standin::Account& him = Player("him", man);
    int device = 0;
    for (const Case& each : cases) {
        standin::Account& other = Player("other" + std::to_string(device++), each.other);
        // Wants looks one way only, so a pair needs it in both directions: the woman who asks for
        // 40 to 70 is within his range, but he is not within hers.
        EXPECT_EQ(standin::Wants(him, other) && standin::Wants(other, him), each.suits) << other.usn;
    }

    // Born 2012 is 14. The target range is lowered to 12 so that it takes in the player's own age,
    // and the refusal comes from that age, not from the range.
    MatchingProfile child = man;
    child.yearOfBirth = 2012;
    child.targetMinAge = 12;
    standin::Account& young = Player("young", child);
    EXPECT_FALSE(standin::MayBePaired(young));
    EXPECT_EQ(Code(lobbies.back().Ask<CLLSStartSlotMatchingAck>(CLLSStartSlotMatchingReq(2))), 1);
}

TEST_F(StandinMatching, ASaveOutsideTheRulesIsRefusedAndKeepsTheProfile) {
    Player("device", {});
    WireClient& lobby = lobbies.back();
    using Who = CLLSUpdateSlotMatchingProfileInfoReq;
    using Whom = CLLSUpdateSlotMatchingInfoReq;
    // Gender 3 is good as a target but not as a player's own. The other refusals are a birth year
    // still to come, a minimum age above the maximum, and a target of 0.
    EXPECT_EQ(Code(lobby.Ask<CLLSUpdateSlotMatchingProfileInfoAck>(Who(3, 1990))), 1);
    EXPECT_EQ(Code(lobby.Ask<CLLSUpdateSlotMatchingProfileInfoAck>(Who(2, 2030))), 1);
    EXPECT_EQ(Code(lobby.Ask<CLLSUpdateSlotMatchingInfoAck>(Whom(3, 40, 30))), 1);
    EXPECT_EQ(Code(lobby.Ask<CLLSUpdateSlotMatchingInfoAck>(Whom(0, 20, 30))), 1);
    // The first refused save carried a valid year, 1990; a year still at 0 shows that nothing of
    // it was kept.
    EXPECT_EQ(lobby.Ask<CLLSGetSlotMatchingProfileInfoAck>(CLLSGetSlotMatchingProfileInfoReq())
                  .m_MatchingInfo.m_sYearofBirth,
              0);

    EXPECT_EQ(Code(lobby.Ask<CLLSUpdateSlotMatchingProfileInfoAck>(Who(2, 1990))), 0);
    // Equal bounds are allowed: 30 to 30 asks for one age.
    EXPECT_EQ(Code(lobby.Ask<CLLSUpdateSlotMatchingInfoAck>(Whom(1, 30, 30))), 0);
    const SLOT_USER_MATCHING_INFO saved =
        lobby.Ask<CLLSGetSlotMatchingProfileInfoAck>(CLLSGetSlotMatchingProfileInfoReq()).m_MatchingInfo;
    EXPECT_EQ(saved.m_byGender, 2);
    EXPECT_EQ(saved.m_sYearofBirth, 1990);
    EXPECT_EQ(saved.m_byTargetGender, 1);
    EXPECT_EQ(saved.m_byTargetMinYear, 30);
}

// A bot's face, its clothes and what it says of itself in the couple rooms suit its name; where the name does
// not tell, the face and the profile still agree.
TEST_F(StandinMatching, ABotLooksAsItsNameSays) {
    struct Case {
        std::string name;
        int gender;
    };
    const Case cases[] = {{"Lucky Lola", 2}, {"Ace Marco", 1}, {"Ruby Rose", 2}, {"Big Ben", 1},
                          {"Mina", 2},       {"Duke", 1},      {"Goldie", 2},    {"Kenji", 1},
                          {"Vivian", 2},     {"Sunny Sam", 1}, {"Cleo", 2},      {"Rico", 1},
                          {"Lady Fox", 2},   {"Lady Maple", 2}};
    standin::GatherCrowd(servers.casino());
    for (standin::Account* bot : standin::Bots(servers.casino())) {
        const standin::Avatar& avatar = bot->State<standin::Avatar>();
        EXPECT_EQ(bot->State<MatchingProfile>().gender, avatar.gender);
        for (const standin::ItemRow* item :
             {standin::ItemRow::Find(servers.casino().tables, avatar.top),
              standin::ItemRow::Find(servers.casino().tables, avatar.bottom)}) {
            if (item) EXPECT_EQ(item->gender, avatar.gender) << bot->State<standin::Profile>().nickname;
        }
    }
    for (const Case& each : cases) {
        standin::Account& bot = standin::Bot(servers.casino(), each.name);
        EXPECT_EQ(bot.State<standin::Avatar>().gender, each.gender) << each.name;
        EXPECT_EQ(bot.State<MatchingProfile>().gender, each.gender) << each.name;
    }
}

// The game moves the couple machine on to the next row of the couple table (after the last, the first) when
// the day changes, and keeps the recommended one of its login: the two differ on the day of the login and
// on the next.
TEST_F(StandinMatching, TheRecommendedMachineIsNotTheCoupleMachineOfThatDayOrTheNext) {
    constexpr int kCoupleRows = 4;
    for (int day = 0; day < 8; ++day) {
        WireClient lobby(servers.casino(), Server::Lobby);
        const CLLSLoginAck login = lobby.LogIn("day" + std::to_string(day));
        const int couple = login.m_bySlotMatchingIndex;
        // With couple row 4 today, tomorrow's is 1, so the recommended machine may be neither 4
        // nor 1. Eight days go through the four rows twice.
        const int nextCouple = couple == kCoupleRows ? 1 : couple + 1;
        EXPECT_NE(login.m_bySlotRecommendIndex, couple) << day;
        EXPECT_NE(login.m_bySlotRecommendIndex, nextCouple) << day;
        servers.network().clockOffset += 24 * 3600;
    }
}

}  // namespace
