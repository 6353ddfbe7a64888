/*
 * Moves the closet's room and the character camera together as the player zooms, pans, opens the
 * shop panel or picks an item. Input and item focus change the zoom (characterCameraZ) and the pan
 * (sceneY), and Place turns these into positions for both. The panel slides the room sideways
 * through sceneX, which leaves out the extra shift that depends on zoom. The hair category is a
 * special case: it resets zoom and pan and leaves the camera to the renderer's own zoom. Init has
 * to run first, as it sets the window and top bar that other methods use.
 */
#include "avatar/closet/character_closet_controller.h"

#include <algorithm>
#include <cmath>

#include "avatar/character_renderer.h"
#include "avatar/closet/window_closet.h"
#include "avatar/combine_skinned_meshes.h"
#include "avatar/stage_parts.h"
#include "flow/content/content_pack_manager.h"
#include "framework/sound/sound_controller.h"
#include "hud/window_top_bar.h"
#include "platform/core/clock.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/screen.h"
#include "platform/scene/fields.h"
#include "platform/scene/input.h"
#include "platform/widgets/ux_camera.h"
#include "ui/gui_controller.h"

REGISTER_COMPONENT(CharacterClosetController);

namespace {

constexpr int kHairCategory = 1;

// At full zoom: how far the camera has come and risen, how far the room has come, and how far each can pan.
constexpr float kMaxCameraZ = 0.8f;
// At full zoom the camera is raised by 0.21 and the room comes from 7.7 to 5.2. Panning all the
// way lifts the room by 1.39 and lowers the camera by 0.7.
constexpr float kCameraRise = 0.21f;
constexpr float kRoomApproach = 2.5f;
constexpr float kMaxCameraDrop = 0.7f;
constexpr float kMaxSceneY = 1.39f;
constexpr float kLegsSceneY = 1.095f;

constexpr float kRoomDistance = 7.7f;
constexpr float kRoomHalfWidth = 12.91f;

// The limits are exclusive: 16:9 (1.78) is wide, 16:10 (1.6) is medium and 4:3 (1.33) is narrow.
constexpr float ByScreenShape(float wide, float medium, float narrow) {
    return Screen::kAspect > 1.7f ? wide : Screen::kAspect > 1.5f ? medium : narrow;
}
// Where the open panel pushes the room, and how much of that a full zoom takes back.
constexpr float kShopSceneX = ByScreenShape(-4.4f, -3.95f, -3.25f);
constexpr float kShopZoomShift = ByScreenShape(1.65f, 1.55f, 1.3f);

constexpr std::string_view kSlideRoutine = "BGAnimation";
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideRate = 15;
constexpr float kFocusRate = 4;
constexpr float kFocusTolerance = 0.01f;

// Pixels to a unit of pan or zoom.
constexpr float kFingerPan = 200;
// The whole zoom range of 0.8 takes 320 pixels of finger spread, or 160 pixels of mouse travel.
constexpr float kFingerZoom = 400;
constexpr float kMousePan = 400;
constexpr float kMouseZoom = 200;

// Adds the horizontal and vertical gaps instead of taking the straight distance: fingers at (100,
// 100) and (400, 200) are 400 apart.
float Spread(const std::array<Vector2, 2>& fingers) {
    return std::abs(fingers[0].x - fingers[1].x) + std::abs(fingers[0].y - fingers[1].y);
}

}  // namespace

void CharacterClosetController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("BGC", BGC);
    fields.Add("BGR", BGR);
}

void CharacterClosetController::Init() {
    ContentPackManager::LoadAsset<Material>(WINDOW_Closet::kPack, "CharacterScene")->mainTexture =
        ContentPackManager::LoadAsset<RenderTexture>(StageParts::kCommonPack, "LobbyCharacterRT");

    const auto gui = GUIController::instance();
    wCloset = gui->RegistWindow<WINDOW_Closet>(WINDOW_Closet::kPack, "WINDOW_Closet", WINDOW_KEY::closet);
    // The handlers are bound before OpenWindow, so events raised while it opens already arrive
    // here.
    wCloset->onOpenShop = {this, &CharacterClosetController::OnOpenShop};
    wCloset->onOpenCategory = {this, &CharacterClosetController::OnOpenCategory};
    wCloset->onCloseShop = {this, &CharacterClosetController::OnCloseShop};
    wCloset->onEquipItem = {this, &CharacterClosetController::PartFocuse};
    gui->OpenWindow(WINDOW_KEY::closet);

    WINDOW_TopBar::Register()->LobbyButton_Enable(true);
    topBar = WINDOW_TopBar::Open();
}

void CharacterClosetController::InitCloset(bool isOwn) {
    isMine = isOwn;
    wCloset->InitCloset();
}

void CharacterClosetController::InitShop(bool isOwn, std::string_view name) {
    isMine = isOwn;
    wCloset->InitShop(name);
}

void CharacterClosetController::InventroyInfos() {
    wCloset->InvenNotify();
}

void CharacterClosetController::OnSceneStart() {
    CharacterRenderer::instance()->CharacterRotInit();
    SoundController::instance()->PlayBGM("B_Dress_Com_main");
    node()->Get<Camera>("CharacterCamera")->set_enabled(true);
}

void CharacterClosetController::OnGainComp(const BigInteger& addComp) {
    topBar->AddComp(addComp);
}

void CharacterClosetController::OnOpenShop() {
    // Set before the slide starts, because the routine works out its goal from shopOffset.
    isOpenShop = true;
    Slide(kShopSceneX);
}

void CharacterClosetController::OnCloseShop() {
    // Leaving the category first ends a hair close-up, and the slide then no longer treats the
    // room as in the hair category.
    OnOpenCategory(kNoCategory);
    isOpenShop = false;
    Slide(0);
}

void CharacterClosetController::OnOpenCategory(int category) {
    if (category == kHairCategory) {
        characterCameraZ = sceneY = 0;
        characterCameraY = kCameraRise;
        sceneX = kShopSceneX;
        // PlaceRoom and not Place: the renderer's own zoom drives the camera here, and Place would
        // set its position directly.
        PlaceRoom(sceneX);
        CharacterRenderer::instance()->OnCameraZoomIn();
    } else if (openCategory == kHairCategory) {
        CharacterRenderer::instance()->OnCameraZoomOut();
    }
    // Updated last, since the test above needs the previous category to know whether a hair
    // close-up has to be undone.
    openCategory = category;
}

void CharacterClosetController::Slide(float targetX) {
    StopRoutines(kSlideRoutine);
    StartRoutine(BGAnimation(targetX), kSlideRoutine);
}

Routine CharacterClosetController::BGAnimation(float targetX) {
    // The goal is fixed when the slide starts. On a wide screen at half zoom, opening the shop
    // gives -4.4 + 0.825 = -3.575.
    const float goal = targetX + (openCategory == kHairCategory ? 0 : shopOffset());
    for (float elapsed = 0; elapsed < kSlideSeconds; elapsed += Clock::deltaTime()) {
        const float step = Clock::deltaTime() * (goal - BGC->position().x) * kSlideRate;
        // sceneX takes the same step as the room, so a zoom or pan during the slide places the
        // room from an up-to-date value. At 20 ms a frame, each step covers 30% of the way left.
        sceneX += step;
        PlaceRoom(BGC->position().x + step);
        co_yield EndOfFrame;
    }
    sceneX = targetX;
    PlaceRoom(goal);
}

void CharacterClosetController::OnFrame() {
    if (isPartFocus) StepPartFocus();
    const bool hasFingers =
        std::ranges::any_of(Input::touches(), [](const Touch& each) { return each.id >= 0; });
    if (hasFingers) {
        FollowFingers();
    } else {
        FollowMouse();
    }
}

void CharacterClosetController::PartFocuse(int partIndex) {
    // Items other than shoes and bottoms bring the view back to the top. The focus also goes to
    // full zoom, because the pan range is zero without it.
    const float goal = partIndex == CombineSkinnedMeshes::P_SHOES    ? kMaxSceneY
                       : partIndex == CombineSkinnedMeshes::P_BOTTOM ? kLegsSceneY
                                                                     : 0;
    isPartFocus = true;
    // These hold the way still to go, not the goal. From zoom 0.2 and no pan, shoes give 0.6 and
    // 1.39.
    partFocusCharacterZ = kMaxCameraZ - characterCameraZ;
    partFocusY = goal - sceneY;
}

void CharacterClosetController::StepPartFocus() {
    const float farthest = std::max(std::abs(partFocusCharacterZ), std::abs(partFocusY));
    float share = Clock::deltaTime() * kFocusRate;
    // When less than 0.01 would remain after this step, the step takes all that is left. A frame
    // of 0.25 s or more makes the share at least 1 and ends the glide too, so it cannot overshoot.
    isPartFocus = farthest * (1 - share) >= kFocusTolerance;
    if (!isPartFocus) share = 1;

    // Zoom goes first, because PanTo limits the pan by the current zoom.
    characterCameraZ = std::clamp(characterCameraZ + partFocusCharacterZ * share, 0.f, kMaxCameraZ);
    PanTo(sceneY + partFocusY * share);
    partFocusCharacterZ *= 1 - share;
    partFocusY *= 1 - share;
}

void CharacterClosetController::FollowFingers() {
    const std::span<const Touch> fingers = Input::touches();
    const bool isPinch = fingers.size() == 2 && openCategory != kHairCategory;
    // Going from one finger to a pinch or back starts a new gesture; otherwise the first move
    // would be measured from a point of the old one, and the view would jump.
    if (std::exchange(isMultiTouch, isPinch) != isPinch) gesture_ = Gesture::None;

    if (isPinch) {
        const std::array points{fingers[0].position, fingers[1].position};
        // Spreading the fingers from 400 to 440 zooms in by 0.1.
        if (Continues(points)) ZoomBy((Spread(points) - Spread(oldTouchPositions)) / kFingerZoom);
        oldTouchPositions = points;
    } else if (fingers.size() == 1) {
        Drag(fingers[0].position, kFingerPan);
    } else {
        gesture_ = Gesture::None;
    }
}

void CharacterClosetController::FollowMouse() {
    const Vector2 point = Input::mousePosition();
    if (Input::GetMouseButton(MouseButton::Left)) {
        Drag(point, kMousePan);
    } else if (Input::GetMouseButton(MouseButton::Right) && openCategory != kHairCategory) {
        if (Continues({&point, 1})) ZoomBy((point.x - oldTouchPositions[0].x) / kMouseZoom);
        oldTouchPositions[0] = point;
    } else {
        gesture_ = Gesture::None;
    }
}

// The first call of a gesture decides its fate and returns false, so nothing is measured against
// old positions. A gesture that starts on a widget is ignored until it ends, while one that starts
// beside it may pass over widgets freely.
bool CharacterClosetController::Continues(std::span<const Vector2> points) {
    if (gesture_ != Gesture::None) return gesture_ == Gesture::Moving;
    const bool isOnWidget =
        std::ranges::any_of(points, [](Vector2 point) { return UxCamera::Raycast(point).has_value(); });
    gesture_ = isOnWidget ? Gesture::OnWidget : Gesture::Moving;
    return false;
}

void CharacterClosetController::Drag(Vector2 point, float pixelsPerUnit) {
    // The last point is stored even when the move is ignored, so the next move counts from here.
    const Vector2 move = point - std::exchange(oldTouchPositions[0], point);
    if (Continues({&point, 1}) && std::abs(move.y) > std::abs(move.x) && percentage() > 0)
        PanTo(sceneY + move.y / pixelsPerUnit);
}

void CharacterClosetController::ZoomBy(float change) {
    characterCameraZ = std::clamp(characterCameraZ + change, 0.f, kMaxCameraZ);
    // The upper limit of 0 also removes the rise that the hair category leaves in
    // characterCameraY.
    characterCameraY = std::clamp(characterCameraY, -kMaxCameraDrop * percentage(), 0.f);
    // Zooming out shrinks the pan range: at half zoom, a full pan of 1.39 falls to 0.695.
    sceneY = std::min(sceneY, kMaxSceneY * percentage());
    Place();
}

void CharacterClosetController::PanTo(float y) {
    sceneY = std::clamp(y, 0.f, kMaxSceneY * percentage());
    // The camera sinks in proportion as the room rises: 0.695 lowers it by 0.35.
    characterCameraY = -kMaxCameraDrop * sceneY / kMaxSceneY;
    Place();
}

float CharacterClosetController::percentage() const {
    // A share from 0 to 1, not a number out of 100.
    return characterCameraZ / kMaxCameraZ;
}

float CharacterClosetController::shopOffset() const {
    return isOpenShop ? kShopZoomShift * percentage() : 0;
}

void CharacterClosetController::Place() {
    PlaceRoom(sceneX + shopOffset());
    CharacterRenderer::instance()->SetCameraPosition(0, characterCameraY + kCameraRise * percentage(),
                                                     characterCameraZ);
}

void CharacterClosetController::PlaceRoom(float x) {
    const float z = kRoomDistance - kRoomApproach * percentage();
    BGC->set_position({x, sceneY, z});
    // Both parts get the same height and depth and keep a fixed distance, so they move as one
    // room.
    BGR->set_position({x + kRoomHalfWidth, sceneY, z});
}
