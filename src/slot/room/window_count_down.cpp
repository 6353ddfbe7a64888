#include "slot/room/window_count_down.h"

#include "framework/utils/scene_tree.h"
#include "ui/gui_controller.h"

namespace {

// Where a window that leaves the machine's seats in view wants the dial, and at what size.
constexpr std::string_view kCountDownPlace = "CountDownPlace";

}  // namespace

Handle<WINDOW_CountDown> WINDOW_CountDown::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_CountDown>(
        "ui/windows/window_countdown", "WINDOW_CountDown", WINDOW_KEY::slot_countdown);
}

void WINDOW_CountDown::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    m_countObj = node()->Get("Event");
    authoredPlace_ = m_countObj->localPosition();
    authoredScale_ = m_countObj->localScale();
}

void WINDOW_CountDown::CountDownStart() {
    if (!m_countObj->activeSelf()) PlaceCount();
    m_countObj->SetActive(true);
}

// The latest window to show a place for the dial has it there; any other keeps the blueprint's place.
void WINDOW_CountDown::PlaceCount() {
    m_countObj->set_localPosition(authoredPlace_);
    m_countObj->set_localScale(authoredScale_);
    const std::vector<Handle<WINDOWBase>> windows = GUIController::instance()->openWindows();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        if (!*window || window->get() == this) continue;
        const Handle<Node> place = Utils::FindSceneNode((*window)->node(), kCountDownPlace);
        if (!place) continue;
        const Vector3 at = place->position();
        m_countObj->set_position({at.x, at.y, m_countObj->position().z});
        m_countObj->set_localScale(authoredScale_ * place->localScale().x);
        return;
    }
}

void WINDOW_CountDown::OpenWindow() {
    WINDOWBase::OpenWindow();
    CountDownStart();
}

void WINDOW_CountDown::CloseWindow() {
    WINDOWBase::CloseWindow();
    CountDownEnd();
}
