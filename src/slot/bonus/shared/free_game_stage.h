#pragma once

// What the room asks of a machine whose free game has a start of its own, when it shows a free spin of a
// series whose start it did not see, as after entering in the middle of one.
class FreeGameStage {
public:
    virtual ~FreeGameStage() = default;
    virtual bool is_free_game() const = 0;
    virtual void FreeGameStart() = 0;
    // True once the start has played out.
    virtual bool FreeGameEndEffect() const = 0;
    virtual void FreeGameSwitch(bool isOn) = 0;
    virtual void FreeGameCloseWindow() = 0;
};
