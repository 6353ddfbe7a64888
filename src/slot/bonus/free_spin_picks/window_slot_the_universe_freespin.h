#pragma once

#include "slot/bonus/shared/free_spin_list_picker.h"

// The universe: the sun, the earth, Jupiter or Saturn, each reached by a rocket. The machine hears the option
// a second after the pick, and that the window is done once it has faded.
class WINDOW_SlotTheUniverse_Freespin final : public FreeSpinListPicker {
public:
    static constexpr float kRocketFlies = 1;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void DestroyWindow() override;

    Action<bool> onSelectFreeSpinResultEx;

protected:
    const Member& member() const override;
    void InitObject() override;
    void StagePick(int index) override;

private:
    std::vector<Handle<Node>> _rocket;
};
