#pragma once

#include "standin/slot/play.h"

namespace standin {

// Its spins are arranged, and nothing else may come between them.
bool IsInTutorial(const SlotSeat& seat);

}  // namespace standin
