#pragma once

struct CLGSUpdateUserInfoNt;

// The chips of the chat's test command, which a development server adds at a card table between the table's
// own messages. They join the balance at once, as in a slot room; any other change of chips is left to the
// table's messages.
namespace TestChips {

void Take(const CLGSUpdateUserInfoNt& notice);

}  // namespace TestChips
