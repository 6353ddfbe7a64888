#include "avatar/character_renderer.h"
#include "framework/log/debug.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/define/avatar_enums.h"
#include "platform/core/clock.h"
#include "platform/render/camera.h"

namespace {

constexpr std::string_view kZoomRoutine = "CameraZoom";
constexpr std::string_view kCloseUpRoutine = "CharacterRot360";

constexpr Vector3 kMansFace{-0.06f, 0.5f, 1.8f};
constexpr Vector3 kWomansFace{-0.08f, 0.45f, 1.8f};
constexpr float kFaceTilt = -5.5f;
constexpr float kZoomSeconds = 1;
constexpr float kCloseUpDelay = 0.5f;
constexpr float kCloseUpSeconds = 2;

// A zoom covers this many times the remaining way in its whole time, and snaps to its goal after this share.
constexpr float kApproachRate = 15;
constexpr float kSnapShare = 0.8f;

// The close-up after an item is put on, framed for our figure, which stands 1.6 high with its soles at -0.96:
// the head with the tallest hair and hats and the chin, the chest with the whole head, or the legs from just
// above the waist to below the soles, which leaves out the head and all but the hem of the top. A woman's
// head is a little smaller, so her close-up is a little lower.
std::optional<Vector3> CloseUpOf(int category) {
    const bool isWoman = GENDER{DB::Account().gender.value()} == GENDER::WOMAN;
    switch (ITEM_PARTS_CATEGORY{category}) {
        using enum ITEM_PARTS_CATEGORY;
        case HAIR:
        case FACE:
        case GLASSES:
        case WATCHnBRACELET:
        case LENS:
        case TATTOO: return Vector3{-0.07f, isWoman ? 0.49f : 0.51f, 1.52f};
        case BOTTOM:
        case SHOES: return Vector3{0, -0.46f, 0.96f};
        case TOP:
        case SET: return Vector3{-0.06f, 0.33f, 1.24f};
        default: return std::nullopt;
    }
}

}  // namespace

void CharacterRenderer::SetCameraPosition(float x, float y, float z) {
    const Vector3 position{x, y, z};
    if (CharacterCamera->node()->position() != position) CharacterCamera->node()->set_position(position);
}

void CharacterRenderer::SetCameraTilt(float tilt) {
    cameraRotX = tilt;
    CharacterCamera->node()->set_eulerAngles({tilt, 0, 0});
}

void CharacterRenderer::OnCameraZoomIn() {
    StartCameraZoom(GENDER{CharacterBGIndex} == GENDER::MAN ? kMansFace : kWomansFace, kFaceTilt,
                    kZoomSeconds);
}

void CharacterRenderer::OnCameraZoomOut() {
    StartCameraZoom({}, 0, kZoomSeconds);
}

void CharacterRenderer::StartCameraZoom(Vector3 target, float tilt, float time) {
    StopRoutines(kZoomRoutine);
    StartRoutine(CameraZoom(target, tilt, time), kZoomRoutine);
}

Routine CharacterRenderer::CameraZoom(Vector3 target, float tilt, float time) {
    const Handle<Node> camera = CharacterCamera->node();
    for (float elapsed = 0; elapsed < kSnapShare * time; elapsed += Clock::deltaTime()) {
        const float step = kApproachRate / time * Clock::deltaTime();
        camera->set_position(LerpUnclamped(camera->position(), target, step));
        SetCameraTilt(LerpUnclamped(cameraRotX, tilt, step));
        co_yield EndOfFrame;
    }
    SetCameraTilt(tilt);
    camera->set_position(target);
}

void CharacterRenderer::OnEquipItemCameraEffect(float, int type) {
    if (!Character) return;
    OnEquipItemCameraEffectEnd();
    StartRoutine(CharacterRot360(type), kCloseUpRoutine);
}

void CharacterRenderer::OnEquipItemCameraEffectEnd() {
    if (!Character) return;
    StopRoutines(kZoomRoutine);
    StopRoutines(kCloseUpRoutine);
    CharacterRotInit();
    SetCameraPosition(0, 0, 0);
}

Routine CharacterRenderer::CharacterRot360(int type) {
    CharacterRotInit();
    co_yield Seconds(kCloseUpDelay);
    if (const auto closeUp = CloseUpOf(type)) StartCameraZoom(*closeUp, 0, kCloseUpSeconds);
    Debug::LogFormat(" type : {0}", type);
}
