/*
 * Answers questions about the player's level and tier from the account and the loaded tables. A
 * tier level finds a row of the tier table, and that row's tier index finds the name and colours,
 * so several levels can belong to one tier. getTierTable and getTierInfo clamp the level to the
 * table, while getTierIndex, getTierName and getTierShotName don't. The description builders fill
 * parallel columns of text from one list of benefits.
 */
#include "framework/utils/tiers.h"

#include <algorithm>

#include "framework/log/debug.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/define/const_value.h"
#include "net/lobby/session.h"
#include "ui/sprite_load_helper.h"

namespace {

constexpr int kTopLevel = 800;
constexpr float kFullestAtTopLevel = 0.99f;
constexpr int kSilverTutorialDone = 3;
constexpr int kShopTiers = 4;

// Pairs a text key with the getter of its value, so a further benefit needs just one more entry in
// the list below.
struct Benefit {
    std::string_view key;
    std::string (TierTable::*value)() const;
};

constexpr Benefit kBenefits[] = {{"TIER_BENEFIT_CHIPS", &TierTable::buyChips},
                                 {"TIER_BENEFIT_RESERVE_REWARD", &TierTable::ReserveReward},
                                 {"TIER_BENEFIT_DAILY_BONUS", &TierTable::dailyBonus}};

void AppendLine(std::string& column, const std::string& line) {
    column += column.empty() ? line : "\n" + line;
}

// Name and value are appended in step, so the same line of each column belongs to the same
// benefit. The caller has to provide at least two columns.
void AppendBenefit(std::vector<std::string>& columns, const Benefit& benefit, const TierTable& tier) {
    AppendLine(columns[0], "· " + Utils::GetTableText(benefit.key));
    AppendLine(columns[1], (tier.*benefit.value)());
}

// A missing row counts as 0. CalculateExp uses that as the start when no row lies below, and as
// the sign that no level follows.
int64_t EndExpOf(int level) {
    const Ref<LevelTable> row = DB::Table().levelTable.Find(level);
    return row ? row->endExp : 0;
}

}  // namespace

int Utils::getMyLevel() {
    return DB::Account().level.value();
}

// Finds the levels gained from levelFrom and how far endExp, a running total, fills the last one.
// If levels 1 to 3 end at 100, 300 and 600 and there is no row 0, then 400 from level 1 gains
// levels 2 and 3, with a rate of (400 - 300) / (600 - 300), a third.
Utils::LevelProgress Utils::CalculateExp(int levelFrom, int64_t endExp) {
    Debug::LogFormat("endExp : {0}", endExp);
    LevelProgress progress;
    const auto rate = [](int64_t exp, int64_t start, int64_t end) {
        // Divided as doubles, because whole-number division would give 0 for an unfinished level.
        return static_cast<float>(static_cast<double>(exp - start) / static_cast<double>(end - start));
    };
    int64_t start = EndExpOf(levelFrom - 1), end = EndExpOf(levelFrom), next = EndExpOf(levelFrom + 1);
    if (endExp < end) {
        progress.endExpRate = rate(endExp, start, end);
    } else {
        // Without a next row the rate stays at 0: the last level has no bar to fill.
        while (next != 0) {
            const int gained = static_cast<int>(progress.levelUps.size());
            progress.levelUps.push_back(DB::Table().levelTable.Find(levelFrom + gained + 1));
            if (endExp < next) {
                progress.endExpRate = rate(endExp, end, next);
                break;
            }
            end = next;
            // The count was taken before the new level was added, so + 2 leads to the level after
            // it.
            next = EndExpOf(levelFrom + gained + 2);
        }
    }
    // The sum is the level reached, not the one started from: 799 with one level gained is 800,
    // and the rate then stops at 0.99.
    if (levelFrom + static_cast<int>(progress.levelUps.size()) >= kTopLevel)
        progress.endExpRate = std::min(progress.endExpRate, kFullestAtTopLevel);
    return progress;
}

bool Utils::isHideLockGem() {
    // The level is tested first, so the login answer isn't read while the level is too low.
    return getMyLevel() >= Define::ConstValue::BUY_NALIA_SILVER_TUTO_LEVEL &&
           DB::Packet().cllsLoginAck.value()->m_bySilverTierTutorialCompletedStage == kSilverTutorialDone;
}

float Utils::GetMyCashPoint() {
    // Percent to factor: 150 becomes 1.5.
    return DB::Account().m_cumulativePaymentBuffPercent.value() * 0.01f;
}

int Utils::MaxTierCount(int index) {
    // With 5 rows, 7 becomes 4. The outer limit covers negative indexes and an empty table, where
    // the inner result is -1.
    return std::max(0, std::min(index, DB::Table().tierTable.count() - 1));
}

bool Utils::IsMaxTierCount(int index) {
    // With 5 rows, 4 is the last valid index and still gives false; 5 gives true.
    return index >= DB::Table().tierTable.count();
}

int Utils::getMyTierIndex() {
    return MaxTierCount(DB::Account().tierlevel.value());
}

int Utils::AddTierLevel(int addindex, int tierlevel) {
    // A tierlevel of -1 stands for the player's own. The sum isn't clamped, so it may lie outside
    // the table.
    return addindex + (tierlevel == -1 ? getMyTierIndex() : tierlevel);
}

int Utils::GetMyTierForShop() {
    // The tier index is limited to 1 to 4, so 0 counts as 1 and 6 as 4.
    return std::clamp(getTierIndex(getMyTierIndex()), 1, kShopTiers);
}

Ref<TierTable> Utils::getTierTable(int index) {
    return DB::Table().tierTable.Find(MaxTierCount(index));
}

Ref<TierInfo> Utils::getTierInfo(int index) {
    // Clamped first, because getTierIndex needs a level that has a row.
    return DB::Table().tierInfo.Find(getTierIndex(MaxTierCount(index)));
}

std::string Utils::getIcoTierName(int index) {
    return "Ico" + getTierInfo(index)->TierName_ENG;
}

Color Utils::getTierColor(int index) {
    return getTierInfo(index)->TierColor();
}

Color Utils::getIcoTierColorIn(int index) {
    return getTierInfo(index)->IcoTierColorIn();
}

Color Utils::getIcoTierColorOut(int index) {
    return getTierInfo(index)->IcoTierColorOut();
}

int Utils::getTierIndex(int index) {
    return DB::Table().tierTable.Find(index)->tier_index;
}

std::string Utils::getTierName(int index) {
    // Here -1 means level 0, not the player's own tier as in AddTierLevel.
    return DB::Table().tierInfo.Find(getTierIndex(index == -1 ? 0 : index))->TierName_ENG;
}

std::string Utils::getTierShotName(int index) {
    return DB::Table().tierTable.Find(index)->tier_shot_name;
}

bool Utils::IsTierUP(int index) {
    // Neighbouring levels can share a tier, so only a change of name counts as a step up. Level 0
    // has nothing before it.
    return index != 0 && getTierName(index - 1) != getTierName(index);
}

Ref<Sprite> Utils::getTierImage(std::string_view name) {
    return UI::SpriteLoadHelper::Get2DSpriteFromAtlas(UI::SpriteLoadHelper::SPRITE_ATLAS::TierCard_UI, name);
}

std::optional<std::vector<std::string>> Utils::GetTierUpDesc(int index) {
    if (index == 0) return std::nullopt;
    std::vector<std::string> columns(2);
    for (const Benefit& benefit : kBenefits) AppendBenefit(columns, benefit, *getTierTable(index));
    return columns;
}

std::optional<std::vector<std::string>> Utils::GetTierDifferenceDesc(int index) {
    if (index == 0) return std::nullopt;
    const Ref<TierTable> current = getTierTable(index);
    // Clamped before the subtraction: with 5 rows, index 9 compares rows 4 and 3, where 9 - 1
    // would be clamped to row 4 again.
    const Ref<TierTable> before = getTierTable(MaxTierCount(index) - 1);
    std::vector<std::string> columns(3);
    for (const Benefit& benefit : kBenefits) {
        const std::string value = (*current.*benefit.value)();
        // An unchanged benefit is left out of all three columns, which keeps their lines level.
        // For the others, the second column holds the old value and the third the new one.
        if (value == (*before.*benefit.value)()) continue;
        AppendBenefit(columns, benefit, *before);
        AppendLine(columns[2], "▶ " + value);
    }
    return columns;
}
