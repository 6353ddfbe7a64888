#pragma once

#include <vector>

struct Web_NoticeList_JsonWebData;

// The web notices that this device has shown and is not to show again: some for the day, some for good.
namespace HiddenNotices {

void Add(const Web_NoticeList_JsonWebData& notice);
void DropFrom(std::vector<Web_NoticeList_JsonWebData>& notices);
// Keeps only those that are shown once.
void BeginDay();

}  // namespace HiddenNotices
