#pragma once

#include <vector>

#include "hud/window_base_collect.h"

class TierCardInfo;

// What the two windows for a rise in the VIP tiers share: the card, its benefits and a button that closes.
class WINDOWBase_TierRise : public WINDOWBase_Collect {
public:
    // The window for the tier level that the player has just reached.
    static Handle<WINDOWBase> Open();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;

protected:
    void AddCard(std::string_view holder);
    // What the title and the post call that tier level.
    virtual std::string NameOf(int tierLevel) const = 0;

private:
    Post DescribePost() const override;
    void Collect() override { CloseSelf(); }

    std::vector<Handle<TierCardInfo>> cards_;
};

// For the first level of another tier.
class WINDOW_TierUp final : public WINDOWBase_TierRise {
public:
    void OpenWindow() override;

private:
    std::string NameOf(int tierLevel) const override;
    bool IsWorthSharing() const override { return true; }
};

// For a higher level of the same tier.
class WINDOW_GradeUp final : public WINDOWBase_TierRise {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;

private:
    std::string NameOf(int tierLevel) const override;
    bool IsWorthSharing() const override;
};
