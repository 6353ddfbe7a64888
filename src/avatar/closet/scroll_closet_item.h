#pragma once

#include <string>

#include "platform/core/action_list.h"
#include "platform/core/routine.h"
#include "ui/lists/scroll_item.h"

// A single item in the closet.
class Scroll_ClosetItem final : public UI::ScrollItem {
public:
    // An item has been tapped.
    static ActionList<int>& OnEquipItem();

    void Init(int index) override;
    bool IsInData(int index) override;
    void OnUpdateData() override;

private:
    void SelectIem();
};

// A set in the closet, with its pieces.
class Scroll_ClosetPackageItem final : public UI::ScrollItem {
public:
    // A set has been tapped.
    static ActionList<int>& OnEquipItem();

    void Init(int index) override;
    bool IsInData(int index) override;
    void OnUpdateData() override;

    // What the expiry panel says with this many seconds left; empty when it says nothing new.
    static std::string ExpiryText(int remaining);
    void OnActivated() override;

private:
    void SelectIem();
    void ShowExpiry();
    // Counts down to the expiry of the set's first owned piece.
    Routine StartTimer();

    int SetItemKey = 0;
};
