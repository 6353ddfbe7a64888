#include "chat/bubbles/bubble_like.h"

#include <algorithm>

#include "chat/bubbles/like_record.h"
#include "chat/window_chat_window.h"
#include "flow/content/content_pack_manager.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "model/db.h"
#include "model/db/scene.h"
#include "platform/core/clock.h"
#include "platform/core/rect.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/tweens/ux_tween.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_camera.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_root.h"
#include "platform/widgets/ux_touch_shield.h"
#include "platform/widgets/widget_collider.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

constexpr float kDelaySeconds = 4;
constexpr float kShownSeconds = 5;
constexpr float kBottomX = -300;
constexpr int kDepthAboveTable = 10;

// Moves `at` the least that puts all of `background` (in the bubble's space) on screen.
Vector3 OnScreen(Vector3 at, const Rect& background) {
    const Vector2 half{UxRoot::manualWidth / 2.f, UxRoot::manualHeight / 2.f};
    const auto inside = [](float place, float low, float high, float edge) {
        if (place + low < -edge) return -edge - low;
        if (place + high > edge) return edge - high;
        return place;
    };
    return {inside(at.x, background.min.x, background.max.x, half.x),
            inside(at.y, background.min.y, background.max.y, half.y), at.z};
}

}  // namespace

Handle<BubbleLike> BubbleLike::Create(Handle<Node> parent) {
    const auto blueprint = ContentPackManager::LoadAsset<Blueprint>("ui/windows/bubblelike", "BubbleLike");
    if (!blueprint) return nullptr;
    // It is set up as a root, because the parent may be hidden.
    const Handle<Node> made = blueprint->Instantiate();
    made->name = blueprint->name;
    const auto bubble = made->AddComponent<BubbleLike>();
    made->SetParent(parent);
    return bubble;
}

void BubbleLike::OnCreated() {
    _bgImg = node()->Get<Ux2DSprite>("BgMessage");
    _text = node()->Get<UxLabel>("BgMessage/Label");
    UI::Button::Attach(_text->node()->Get("BtnYes"), {this, &BubbleLike::OnButtonDown_Yes});
    UI::Button::Attach(_text->node()->Get("BtnNo"), {this, &BubbleLike::OnButtonDown_No});
    for (const auto& tween : node()->GetComponents<UxTween>()) tween->set_enabled(false);
    UxTools::AddWidgetCollider(node());
    // At the bottom edge, less half the background: that would leave it below the screen, so it is raised
    // (and moved in from the side) until the whole bubble shows.
    Rect background = _bgImg->localRect();
    const Vector3 offset = _bgImg->node()->localPosition();
    background.min += Vector2{offset.x, offset.y};
    background.max += Vector2{offset.x, offset.y};
    _backgroundArea = background;
    const float bottom = -UxRoot::manualHeight / 2.f - static_cast<float>(_bgImg->height() / 2);
    _screenPosition = OnScreen({kBottomX, bottom, -1}, background);
    node()->SetActive(false);
}

void BubbleLike::SetDepth(int depth) {
    const auto panel = node()->GetComponent<UxPanel>();
    panel->set_depth(depth);
    panel->set_sortingOrder(depth);
}

void BubbleLike::SetPosition(Handle<Node> root) {
    node()->SetParent(root, Keep::World);
}

Routine BubbleLike::ShowUI(Action<> yesCallback, Action<> noCallback, int64_t usn_receiver,
                           BUBBLETYPE bubbletype, std::string labelStr) {
    const auto gui = GUIController::instance();
    Job::Stop(_coJob);
    bPlaying = true;
    _yesCallback = std::move(yesCallback);
    _noCallback = std::move(noCallback);
    _usn_receiver = usn_receiver;
    for (const auto& tween : node()->GetComponents<UxTween>()) tween->ResetToBeginning();
    RaiseOverRoom();
    Place(bubbletype);

    co_yield NextFrame;
    if (!originRoot && DB::Scene().currSceneName() == "BlackjackScene") {
        if (const auto table = gui->GetWindow(WINDOW_KEY::blackjackui))
            SetPosition(originRoot = table->node());
    }
    co_yield Seconds(kDelaySeconds);

    _bgImg->node()->Get("Tail")->SetActive(bubbletype != BUBBLETYPE::BLACKJACK_BOTTOM);
    node()->SetActive(true);
    for (const auto& tween : node()->GetComponents<UxTween>()) tween->Replay();
    _text->set_text(labelStr);
    for (const char* button : {"BtnYes", "BtnNo"})
        _text->node()->Get(button)->SetActive(bubbletype != BUBBLETYPE::BACCARAT_DRINK);
    Job::StopAndMake(_coJob, CloseTimer());
}

void BubbleLike::Place(BUBBLETYPE type) {
    const auto shape = [this](int height, float textY) {
        _bgImg->set_height(height);
        _text->node()->set_localPosition({0, textY, 0});
    };
    switch (type) {
        case BUBBLETYPE::NORMAL: return node()->set_localPosition(_playerPosition);
        case BUBBLETYPE::BLACKJACK_BOTTOM: return node()->set_localPosition(_screenPosition);
        case BUBBLETYPE::BACCARAT_LIKE: return shape(140, 120);
        case BUBBLETYPE::BACCARAT_DRINK: return shape(115, 85);
    }
}

void BubbleLike::RaiseOverRoom() {
    if (DB::Scene().curSceneType.value() != SCENE_NAME::BaccaratScene) return;
    const auto gui = GUIController::instance();
    // Over the room screen, and over the chat bar beside the seat.
    int depth = 0;
    for (const WINDOW_KEY key : {WINDOW_KEY::baccaratui, WINDOW_KEY::chatwindow})
        if (const auto window = gui->GetWindow(key))
            depth = std::max(depth, window->currDepth() + kDepthAboveTable);
    if (depthCeiling > 0) depth = std::min(depth, depthCeiling);
    // The chat panel slid in lies over the seat, and over the zoomed board too: the offer lies over it then.
    if (const auto chat = gui->GetWindow(WINDOW_KEY::chatwindow).As<WINDOW_ChatWindow>();
        chat && chat->IsChat())
        depth = std::max(depth, chat->currDepth() + kDepthAboveTable);
    if (depth > 0 && depth != node()->GetComponent<UxPanel>()->depth()) SetDepth(depth);
}

Routine BubbleLike::CloseTimer() {
    // The chat panel may be slid in or out while it shows.
    for (float shown = 0; shown < kShownSeconds; shown += Clock::deltaTime()) {
        RaiseOverRoom();
        co_yield NextFrame;
    }
    Debug::Log("Time Over");
    OnButtonDown_No();
}

void BubbleLike::OnButtonDown_Yes() {
    LikeRecord::Send(_usn_receiver);
    Answer(_yesCallback);
}

void BubbleLike::OnButtonDown_No() {
    Answer(_noCallback);
}

void BubbleLike::Answer(Action<> callback) {
    Close();
    bPlaying = false;
    callback();
}

void BubbleLike::Close() {
    Job::Stop(_coJob);
    // Gone, it presses nothing, as a closing window does: the second tap of a double tap on Yes or No was
    // meant for the bubble too, not for what it uncovers, such as the reels.
    UxTouchShield::Raise(node());
    // Not at a touch of the player's, so timed out: a tap that the player aimed at it as it went is not for
    // what it covered.
    if (UxCamera::sincePlayerActed() > 0) UxTouchShield::Linger(*node());
    node()->SetActive(false);
}
