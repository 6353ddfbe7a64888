#pragma once

#include "platform/scene/component.h"
#include "tables/baccarat/roads/each_win_info.h"

class Ux2DSprite;
class UxLabel;

// One cell of a road board: the mark of the record it shows, its link line and its tie count. A subclass for
// each road picks the mark; all of them come from the baccarat UI atlas (the Banker's red, the Player's
// blue).
class Item_BaccaratDot : public Component {
public:
    // Finds the cell's parts under `root`, its own node.
    virtual void InitUI(Handle<Node> root) = 0;
    // Shows the record, or with bReset destroys the cell. bShowEffect plays the arrival pulse.
    virtual void SetDot(Ref<BaccaratEachWinInfo> historyInfo, bool bReset, bool bShowEffect) = 0;

    Ref<BaccaratEachWinInfo> historyInfo() const { return _historyInfo; }

protected:
    void FindParts(Handle<Node> root, bool hasLine);
    // False, with the mark hidden, for a name that is empty.
    bool ShowWinType(std::string_view sprite);
    void ShowLink();
    // The pulse copy of the mark, where it grows and fades with its two tweens.
    void Pulse(bool bShowEffect, bool showCopy);

    Handle<Ux2DSprite> _winType;
    Handle<Ux2DSprite> _winType_effect;
    Handle<Node> _linkLine;
    Handle<UxLabel> _tieCount;
    Ref<BaccaratEachWinInfo> _historyInfo;
};

class Item_BaccaratDot_MarkerRoad final : public Item_BaccaratDot {
public:
    void InitUI(Handle<Node> root) override;
    void SetDot(Ref<BaccaratEachWinInfo> historyInfo, bool bReset, bool bShowEffect) override;
};

class Item_BaccaratDot_BigRoad final : public Item_BaccaratDot {
public:
    void InitUI(Handle<Node> root) override;
    void SetDot(Ref<BaccaratEachWinInfo> historyInfo, bool bReset, bool bShowEffect) override;
    // The result type shown, END without one.
    int32_t ResultType() const;
};

// A big-road cell of a table's strip: the side only.
class Item_BaccaratDot_BigRoad_Lite final : public Item_BaccaratDot {
public:
    void InitUI(Handle<Node> root) override;
    void SetDot(Ref<BaccaratEachWinInfo> historyInfo, bool bReset, bool bShowEffect) override;
};

class Item_BaccaratDot_BigEyeRoad final : public Item_BaccaratDot {
public:
    void InitUI(Handle<Node> root) override;
    void SetDot(Ref<BaccaratEachWinInfo> historyInfo, bool bReset, bool bShowEffect) override;
};

class Item_BaccaratDot_SmallRoad final : public Item_BaccaratDot {
public:
    void InitUI(Handle<Node> root) override;
    void SetDot(Ref<BaccaratEachWinInfo> historyInfo, bool bReset, bool bShowEffect) override;
};

class Item_BaccaratDot_CockroachRoad final : public Item_BaccaratDot {
public:
    void InitUI(Handle<Node> root) override;
    void SetDot(Ref<BaccaratEachWinInfo> historyInfo, bool bReset, bool bShowEffect) override;
};
