#pragma once

#include <string_view>
#include <vector>

#include "platform/core/big_integer.h"
#include "slot/room/celebration_window.h"

class Animator;
class UxLabel;

// The banners of a machine that pays scatter bucks: one for each count from five, over which the win counts
// up, with the offer to share it. The room plays the window, and waits for it, for five bucks or more.
class BucksWinWindow : public CelebrationWindow {
public:
    static constexpr float WIN_ANIMATION_TIME = 6.0f;
    static constexpr float WIN_DURATION_TIME = 3.5f;
    static constexpr int kFirstCount = 5;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void CloseWindow() override;

    // Fewer than five show nothing. More than it has banners for show nothing either, but still call
    // onComplete, which credits the win.
    Routine Play(int nScatterCount, BigInteger winMoney, bool openfacebook, Action<> onComplete);

    int lastCount() const { return kFirstCount + bannerCount() - 1; }

protected:
    virtual int bannerCount() const = 0;
    // Whether the blueprint's banners are hidden as the window is made.
    virtual bool hidesBanners() const { return true; }
    // As a banner starts: the music stops, or this plays beside it.
    virtual bool stopsMusic() const { return true; }
    virtual std::string_view bannerSound() const { return {}; }

    std::vector<Handle<Node>> go_win;
    std::vector<Handle<Animator>> m_AniWin;
    std::vector<Handle<UxLabel>> m_lblWinMoney;
};

class WINDOW_SlotGoldBonus_Win final : public BucksWinWindow {
public:
    static constexpr std::string_view kOpenSound = "E_Slot_Goldbonus_GoldBonus";

    void OpenWindow() override;
    void CloseWindow() override;
    void CompleteAnimate() {}

protected:
    int bannerCount() const override { return 6; }
};

class WINDOW_DoziveZazor_Win final : public BucksWinWindow {
public:
    void OpenWindow() override;
    void CompleteAnimate() {}

protected:
    int bannerCount() const override { return 6; }
};

class WINDOW_SlotNineJackpot_Win final : public BucksWinWindow {
public:
    static constexpr int NUM_OBJ = 5;

protected:
    int bannerCount() const override { return NUM_OBJ; }
    bool hidesBanners() const override { return false; }
    bool stopsMusic() const override { return false; }
    std::string_view bannerSound() const override { return "E_Slot_VodeVorazezu_BucksWin"; }
};
