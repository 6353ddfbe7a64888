#pragma once

// After a big win in company the player is asked to stand a round, at most once an hour on this device.
namespace DrinkSuggestion {

// Whether the hour is over. If so, the next one starts.
bool TakeTurn();

}  // namespace DrinkSuggestion
