/*
 * Adds up frame time while the window is active, from zero at each open, until IsEnd turns true at
 * 1.5 seconds.
 */
#include "slot/bonus/effects/window_burning_seven_freespin.h"

#include "platform/core/clock.h"

void WINDOW_BurningSeven_Freespin::Init(WINDOW_KEY key, Handle<Node> parent,
                                        std::string_view /*sortingLayerName*/) {
    WINDOWBase::Init(key, parent, {});
}

void WINDOW_BurningSeven_Freespin::OpenWindow() {
    WINDOWBase::OpenWindow();
    time = 0;
}

void WINDOW_BurningSeven_Freespin::OnFrame() {
    WINDOWBase::OnFrame();
    if (isActive()) time += Clock::deltaTime();
}
