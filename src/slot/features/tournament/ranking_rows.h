#pragma once

#include <string>
#include <vector>

#include "model/define/money_enums.h"
#include "net/records/slot_records.h"
#include "platform/core/big_integer.h"
#include "platform/scene/node.h"

class UxLabel;

// What the tournament's three lists have in common.
namespace RankingRows {

using Entry = SLOT_TOURNAMENT_RANK_USER_INFO;
using Entries = std::vector<Entry>;

// The selectors of a ranking request.
inline constexpr uint8_t kLeaders = 0;
inline constexpr uint8_t kLeadersAndNeighbours = 1;

bool RankComparer(const Entry& a, const Entry& b);
void Sort(Entries& entries);
// Null beyond the end.
const Entry* At(const Entries& entries, size_t index);
bool IsMine(const Entry& entry);

// An empty text counts as 0.
BigInteger Amount(const MoneyText& text);
void ShowAmount(Handle<UxLabel> label, const BigInteger& amount, INCREASETYPE form);
// White on the player's own mark, and else black.
void ShowRank(Handle<UxLabel> label, int rank, bool isOnOwnMark);

// Both are for nodes that only some rows have.
void Show(Handle<Node> node, bool isShown);
Handle<UxLabel> FindLabel(Handle<Node> row, std::string_view path);

void OpenProfile(int rowIndex, int64_t usn);

}  // namespace RankingRows
