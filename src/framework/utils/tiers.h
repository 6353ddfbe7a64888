#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/ref.h"

class Sprite;
struct LevelTable;
struct TierInfo;
struct TierTable;

// The player's level and VIP tier. `index` is always a tier level; several levels make up a tier.
namespace Utils {

int getMyLevel();

struct LevelProgress {
    std::vector<Ref<LevelTable>> levelUps;  // the levels gained
    float endExpRate = 0;                   // how full the last one is, from 0 to 1
};

// Where a total of `endExp` experience takes a player of level `levelFrom`.
LevelProgress CalculateExp(int levelFrom, int64_t endExp);

// Whether the player is past the tutorial of the silver tier.
bool isHideLockGem();
// What earlier purchases add to a package: 1 is nothing.
float GetMyCashPoint();

// Holds a tier level within the table.
int MaxTierCount(int index);
// Whether it lies beyond the table.
bool IsMaxTierCount(int index);
int getMyTierIndex();
inline int checkTierLevel(int index) {
    return index;
}
// A `tierlevel` of -1 stands for the player's.
int AddTierLevel(int addindex, int tierlevel = -1);
// From 1 to 4.
int GetMyTierForShop();

// For a level beyond the table, these give the last one's.
Ref<TierTable> getTierTable(int index);
Ref<TierInfo> getTierInfo(int index);
std::string getIcoTierName(int index);
Color getTierColor(int index);
Color getIcoTierColorIn(int index);
Color getIcoTierColorOut(int index);

// These throw a Fault for a level that the table lacks.
int getTierIndex(int index);
std::string getTierName(int index);
std::string getTierShotName(int index);
// Whether the level is the first of a new tier.
bool IsTierUP(int index);

Ref<Sprite> getTierImage(std::string_view name);

// Columns of text with a line for each benefit; none for level 0. The first gives the names and the values.
// The second gives the names, the old and the new values of what differs from the level below.
std::optional<std::vector<std::string>> GetTierUpDesc(int index);
std::optional<std::vector<std::string>> GetTierDifferenceDesc(int index);

}  // namespace Utils
