/*
 * Puts a copy of a blueprint on the UI stage at the spot where the table camera sees a point, and
 * lets it rise. OnStage converts the point through viewport coordinates, which both cameras share;
 * Show places the copy there, runs the tween and schedules its removal.
 */
#include "tables/common/rising_amount.h"

#include "platform/render/camera.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "ui/gui_controller.h"

namespace RisingAmount {

namespace {

constexpr float kSeconds = 3;

}  // namespace

Vector3 OnStage(Handle<Camera> tableCamera, Vector3 point) {
    const Handle<Camera> ui = GUIController::instance()->camera;
    if (!tableCamera || !ui) return point;
    Vector3 viewport = tableCamera->WorldToViewportPoint(point);
    viewport.z = 1;
    Vector3 at = ui->ViewportToWorldPoint(viewport);
    // The UI camera needs some depth to convert the point, but the result belongs on the plane z =
    // 0.
    at.z = 0;
    return at;
}

Handle<Node> Show(const Ref<Blueprint>& blueprint, Handle<Camera> tableCamera, Vector3 point, int depth) {
    const Handle<Camera> ui = GUIController::instance()->camera;
    const Handle<WINDOWBase> stage = GUIController::instance()->GetWindow<WINDOWBase>(WINDOW_KEY::dummy);
    if (!blueprint || !tableCamera || !ui || !stage) return nullptr;
    const Vector3 at = OnStage(tableCamera, point);
    const Handle<Node> made = blueprint->Instantiate();
    made->set_localRotation({});
    stage->AddChild(made, depth);
    // The world position is set once the node has its parent, to match the tween, which also works
    // in world space.
    made->set_position(at);
    made->set_localScale(Vector3::All(1));
    const Handle<UxTweenPosition> rise = made->GetOrAddComponent<UxTweenPosition>();
    rise->worldSpace = true;
    rise->from = at;
    rise->to = at + Vector3{0, kRise, 0};
    rise->set_enabled(true);
    rise->Replay();
    made->DestroyAfter(kSeconds);
    return made;
}

}  // namespace RisingAmount
