#pragma once

#include "platform/core/action_list.h"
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

private:
    void SelectIem();
};
