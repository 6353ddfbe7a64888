#pragma once

#include <string>
#include <vector>

#include "standin/core/casino.h"

namespace standin {

// The house's own players, for filling rooms and lists. They are ordinary accounts, made on first use.
std::vector<Account*> Bots(Casino& casino);
// One of them by its name, for a test that needs more than those. A bot is made with a face that suits its
// name: `gender` as for a seasoned account, where the name does not tell.
Account& Bot(Casino& casino, const std::string& name, int gender = 0);

// More of them, of every tier, who take no seats and only fill the rankings.
void GatherCrowd(Casino& casino);
// The crowd, gathered if need be, always in the same order.
std::vector<Account*> Crowd(Casino& casino);

}  // namespace standin
