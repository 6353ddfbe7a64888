#pragma once

#include <string_view>
#include <vector>

class Json;

// The rows of the bonus games in the pack "tables", which has to be loaded. The packer draws the wheels'
// faces from the same rows, and the stand-in its results. A missing table is a miss; a missing row, empty.
namespace BonusTables {

// Segment by segment, as the wheel's indexes run.
std::vector<int> WheelValues(std::string_view wheel);

struct Prize {
    int key;    // a wheel's segment value, or a result's type
    int place;  // the box that shows it; none on a wheel
    int value;  // the server's value of it
};

// By segment: what the infinity cash wheel's jackpot segments pay, in bets.
std::vector<Prize> WheelJackpots();
// By type: the jackpot star boxes.
std::vector<Prize> StarJackpots();

// The same from a table's text as the pack has it. A malformed row throws a Fault.
std::vector<int> WheelValues(const Json& table, std::string_view wheel);
std::vector<Prize> WheelJackpots(const Json& table);
std::vector<Prize> StarJackpots(const Json& table);

}  // namespace BonusTables
