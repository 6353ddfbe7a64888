#pragma once

#include <array>
#include <string>

#include "ui/window_base_package.h"

class UxLabel;
struct Web_Event_Data;

// The relay of the event service: three packages that are sold one after the other. The window shows which
// have been bought and sells the next; the event service moves the relay on once the purchase is collected.
class WINDOW_Relay final : public WINDOWBase_Package {
public:
    static constexpr int kPacks = 3;
    static constexpr int STATE_LOCKED = 0;
    static constexpr int STATE_BUYABLE = 1;
    static constexpr int STATE_PURCHASED = 2;

    static Handle<WINDOW_Relay> Register();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    // Not while a purchase is under way.
    void OnEscape() override {
        if (!buying_) CloseSelf();
    }
    void OnFrame() override;

    int evt_index = 0;

private:
    Ref<Web_Event_Data> Event();
    void Apply();
    void ApplyItem(int index, int state);
    void MakeTime();
    void OnClickBuy(int index);
    void OnClickBtnClose();

    std::array<Ref<InAppPackageInfo>, kPacks> items;
    std::string eventId_;
    Handle<UxLabel> ul_time;
    float time = 0;
};
