/*
 * Makes the house's players as accounts with a Bot credential, whose id is the player's name. Bots
 * and Crowd both find an account by that name and go through MakeBot only when there is none, so
 * repeated calls give the same accounts. The crowd differs in that its tier comes from its place
 * in the list.
 */
#include "standin/account/bots.h"

#include "standin/account/profile.h"

namespace standin {
namespace {

constexpr int kMan = 1;
constexpr int kWoman = 2;

struct HouseBotName {
    const char* name;
    int gender;
};

constexpr std::array<HouseBotName, 12> kNames{{{"Lucky Lola", kWoman},
                                               {"Ace Marco", kMan},
                                               {"Ruby Rose", kWoman},
                                               {"Big Ben", kMan},
                                               {"Mina", kWoman},
                                               {"Duke", kMan},
                                               {"Goldie", kWoman},
                                               {"Kenji", kMan},
                                               {"Vivian", kWoman},
                                               {"Sunny Sam", kMan},
                                               {"Cleo", kWoman},
                                               {"Rico", kMan}}};

constexpr std::array kCrowdTitles{"Captain", "Lady", "Dizzy", "Grand", "Jolly", "Silent"};
constexpr std::string_view kWomansTitle = "Lady";
constexpr std::array kCrowdNames{"Fox", "Orchid", "Comet", "Pearl", "Tiger", "Maple"};
constexpr int kHighestTier = 25;

// Expects that the credential has no account yet. The event comes before the nickname, level and
// tier, so the values set here stand whatever its handlers write to them.
Account& MakeBot(Casino& casino, const Credential& credential, int gender) {
    Account& bot = casino.accounts.Create(credential);
    bot.State<Profile>().isBot = true;
    Raise(AccountSeasoned{bot, gender});
    bot.State<Profile>().nickname = credential.id;
    SetLevel(bot, casino.random.Range(5, 200));
    // From 1 to 5: a usn of 12 gives 3.
    bot.State<Profile>().tier = 1 + static_cast<int>(bot.usn % 5);
    // Between 25,000,000 and 11,250,000,000 chips, in steps of 125,000.
    bot.SetBalance(Currency::Chips, BigInteger(casino.random.Range(200, 90'000)) * 125'000, "set up");
    return bot;
}

}  // namespace

std::vector<Account*> Bots(Casino& casino) {
    std::vector<Account*> bots;
    for (const auto& [name, gender] : kNames) bots.push_back(&Bot(casino, name, gender));
    return bots;
}

Account& Bot(Casino& casino, const std::string& name, int gender) {
    const Credential credential{Credential::Kind::Bot, name};
    Account* known = casino.accounts.Find(credential);
    // A known bot comes back as it is, and `gender` then has no effect.
    return known ? *known : MakeBot(casino, credential, gender);
}

std::vector<Account*> Crowd(Casino& casino) {
    // Has to come first, so that each Find below has an account to return.
    GatherCrowd(casino);
    std::vector<Account*> crowd;
    for (const char* title : kCrowdTitles)
        for (const char* name : kCrowdNames)
            crowd.push_back(
                casino.accounts.Find(Credential{Credential::Kind::Bot, fmt::format("{} {}", title, name)}));
    return crowd;
}

void GatherCrowd(Casino& casino) {
    int count = 0;
    for (const char* title : kCrowdTitles) {
        for (const char* name : kCrowdNames) {
            const Credential credential{Credential::Kind::Bot, fmt::format("{} {}", title, name)};
            // Counts known bots too, so a tier depends on the name's place alone. The 36 names get
            // tiers 0 to 25 and then 0 to 9.
            const int tier = count++ % (kHighestTier + 1);
            const int gender = title == kWomansTitle ? kWoman : 0;
            if (!casino.accounts.Find(credential))
                MakeBot(casino, credential, gender).State<Profile>().tier = tier;
        }
    }
}

}  // namespace standin
