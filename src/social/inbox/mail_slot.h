#pragma once

#include <string>

#include "platform/core/ref.h"

struct MAIL_INFO;
struct VIPCharacterItem;

// What an item slot of a mail holds, by its row of the avatar-item table. Money gifts are rows of money
// type 0 named "Chip", "Reserve Reward" or "Gem", worth their price.
enum class MailSlot { None, Chips, Comps, Gems, Item };

// Null for an empty slot or an index that the table lacks.
Ref<VIPCharacterItem> RowOfSlot(int itemIndex);
MailSlot KindOfSlot(const Ref<VIPCharacterItem>& row);
bool IsMoney(MailSlot kind);

// Whether the player owns that avatar item.
bool OwnsItem(int itemIndex);

// A chip reward that has not been taken: neither empty nor "0".
bool HasReward(const MAIL_INFO& mail);
// Mails of the house, which cannot be answered.
bool IsFromTheHouse(const MAIL_INFO& mail);
// The house writes with markup; what players write is shown as they typed it.
std::string ShownText(const MAIL_INFO& mail, const std::string& text);
