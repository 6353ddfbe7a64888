#pragma once

#include <cstdint>

// The player may like each other player once an hour. The device remembers when, for one account.
namespace LikeRecord {

// In server time; an hour ago when there is no record. That of another account is deleted.
int LastSentTime(int64_t usn);
bool MayLike(int64_t usn);
// Sends the like, and records it at once.
void Send(int64_t usn);

}  // namespace LikeRecord
