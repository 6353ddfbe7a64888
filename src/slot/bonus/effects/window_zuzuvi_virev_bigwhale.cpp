/*
 * Switches the Big_whale node and the main scene's touch state together, one on as the other goes
 * off. Each EnableWhale needs a DisableWhale after it, as nothing else here turns touch back on.
 */
#include "slot/bonus/effects/window_zuzuvi_virev_bigwhale.h"

#include "flow/shell/main_scene.h"

void WINDOW_SlotZuzuviVirev_Bigwhale::Init(WINDOW_KEY key, Handle<Node> parent,
                                           std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
}

void WINDOW_SlotZuzuviVirev_Bigwhale::EnableWhale() {
    node()->Get("Big_whale")->SetActive(true);
    MainScene::instance()->SetTouchState(false);
}

void WINDOW_SlotZuzuviVirev_Bigwhale::DisableWhale() {
    node()->Get("Big_whale")->SetActive(false);
    MainScene::instance()->SetTouchState(true);
}
