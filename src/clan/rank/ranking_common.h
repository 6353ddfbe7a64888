#pragma once

#include <string>

#include "platform/core/action.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"

class Node;
class Ux2DSprite;
class UxLabel;
struct GuildRankAck;

// The time left in a ranking season, each second. While the season that ended is being worked out (its
// last `processingSeconds` of a `period`), a notice takes the list's place. Once it is over, `askAgain` asks
// when the next one ends, no sooner than a second later, and the routine ends.
Routine RunSeasonTimer(int period, int end, int processingSeconds, Handle<Node> processing, Handle<Node> list,
                       Handle<UxLabel> timer, Action<> askAgain);

// The background of a place in a ranking: violet for the first two, gold to the fifth, yellow to the
// seventh, blue beyond.
std::string RankPlaceBackground(int row);

// The widgets of a clan's row in a ranking.
struct RankRowViews {
    Handle<UxLabel> place;
    Handle<Ux2DSprite> placeBackground;
    Handle<Ux2DSprite> badge;
    Handle<Ux2DSprite> symbol;
    Handle<UxLabel> name;
    Handle<UxLabel> members;
    Handle<UxLabel> points;
    Handle<Node> up;
    Handle<UxLabel> upLabel;
    Handle<Node> down;
    Handle<UxLabel> downLabel;
    Handle<Node> equal;
};

// A clan of a ranking on the step given: its place and how it moved, badge, symbol, name, members and
// points. Another player's name for their clan is shown as it stands.
void ShowRankRow(const GuildRankAck& row, int step, const RankRowViews& views);
