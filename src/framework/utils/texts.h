#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/ref.h"

class Json;
enum class Localize : int32_t;
struct AchievementInfo;
struct QuestInfo;
struct SlotGame;
struct TierInfo;
struct VIPCharacterItem;

// What the player reads, in the current language.
namespace Utils {

// A key matches without case and outer spaces. One that the table lacks is a miss, and gives the empty text.
std::string GetLocale(std::string_view key);
std::string GetTableText(std::string_view key);
std::string GetTableText(Localize index);

// Empty when there is no such tip.
std::string GetTipTableText(int index);

// Rebuilds the current texts after a change of language or a reload of the table. Every look-up does this.
void LoadLocale();

// The text of a table cell, with "\n" and "\b" turned into the characters they stand for.
std::string CvtString(const Json& cell);

// These are English in every language.
std::string GetAchievementTableText(const Ref<AchievementInfo>& achievement, bool isTitle);
std::string GetQuestTableText(const Ref<QuestInfo>& quest);
std::string GetSlotNameTableText(const Ref<SlotGame>& game);
std::string GetTierNameTableText(const Ref<TierInfo>& tier);
std::string GetCharacterItemTableText(const Ref<VIPCharacterItem>& item, bool isShopName);

}  // namespace Utils
