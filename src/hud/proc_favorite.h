#pragma once

#include <cstdint>

// Counts the player's spins of each machine over the last seven days, by the device's calendar.
namespace ProcFavorite {

inline constexpr int COUNT_SAVE = 30;

// Replaces the counts with those stored for that user. Stored text that cannot be read holds none.
void Load(int64_t sign_usn);
void Save();
// Saves once more than COUNT_SAVE spins are unsaved.
void Spin(uint8_t game_no);
// The machine with the most spins, the lower number among equals; 0 without any.
int GetFavoriteSlotId();

}  // namespace ProcFavorite
