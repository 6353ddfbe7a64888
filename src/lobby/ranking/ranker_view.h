#pragma once

#include "lobby/ranking/ranking_lists.h"
#include "platform/core/big_integer.h"
#include "platform/scene/node.h"

struct Ranker {
    std::string name;
    int tier = 0;
    BigInteger chips;
    int level = 0;
    int64_t exp = 0;
};

// Fills what a row and the player's own panel have alike: the name, the tier, and the tab's measure.
void ShowRanker(Handle<Node> panel, const Ranker& ranker, RankingTab tab);
