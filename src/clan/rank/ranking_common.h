#pragma once

#include <string>

#include "platform/core/action.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"

class Node;
class UxLabel;

// The time left in a ranking season, each second. While the season that ended is being worked out (its
// last `processingSeconds` of a `period`), a notice takes the list's place. Once it is over, `askAgain` asks
// when the next one ends, no sooner than a second later, and the routine ends.
Routine RunSeasonTimer(int period, int end, int processingSeconds, Handle<Node> processing, Handle<Node> list,
                       Handle<UxLabel> timer, Action<> askAgain);

// The background of a place in a ranking: violet for the first two, gold to the fifth, yellow to the
// seventh, blue beyond.
std::string RankPlaceBackground(int row);

// How far a clan moved since the last update, on its up, down and unchanged marks.
void ShowRankMovement(int before, int now, Handle<Node> up, Handle<UxLabel> upLabel, Handle<Node> down,
                      Handle<UxLabel> downLabel, Handle<Node> equal);
