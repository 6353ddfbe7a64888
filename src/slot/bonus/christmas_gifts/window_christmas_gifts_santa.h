#pragma once

#include "ui/window_base.h"

class Animator;

// Christmas Gifts' reindeer, which run over the reels while they turn, and its santa, who flies in to bring
// the gold wilds. Its machine opens it, plays one of them and closes it after the length that it returns.
class WINDOW_SlotChristmasGifts_santa final : public WINDOWBase {
public:
    static constexpr std::string_view RUDOLF = "santa_blur";
    static constexpr std::string_view RUDOLF2 = "santa_blur_02";
    static constexpr std::string_view SANTA_ANI = "santa_fly_a01";

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void DestroyWindow() override;

    // The reindeer, with santa aboard or not; the seconds that they run.
    float OpenType(bool isSanta);
    // Santa alone; the seconds that he flies.
    float SantaOpen();

    Handle<Animator> _aniRudolf;
    Handle<Animator> _aniSanta;
};
