/*
 * Builds a hidden rig of camera, lights and background, shows it on request and manages the
 * characters standing in it. Init has to come first, then SetRenderer, which makes a rig current;
 * loading, deleting, zooming and rotating all work on CurrentRenderer. CloseWindow ends this by
 * clearing the characters and hiding the rig, which stays in RenderDic for the next SetRenderer.
 */
#include "avatar/meeting_character_renderer.h"

#include "avatar/character_renderer.h"
#include "avatar/stage_parts.h"
#include "flow/content/content_pack_manager.h"
#include "framework/log/debug.h"
#include "net/records/player_records.h"
#include "platform/core/clock.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"

namespace {

// By RENDERTYPE.
constexpr std::array<Vector3, 4> BasePositions{{{0, -300, 0}, {0, 0, 0}, {0, 300, 0}, {0, 600, 0}}};
constexpr std::array TextureNames{"LobbyCharacterRT", "MyProfileCharacterRT", "ProfileCharacterRT",
                                  "MeetingCharacterRT"};
constexpr std::array BGNames{"CharacterBG1", "CharacterBG2", "CharacterBG3", "meetingroomobj"};

constexpr Vector3 camera_zoomout_pos{0, 0.25f, -3.15f};
constexpr float kLightIntensity = 1.2f;
constexpr float kZoomSpeed = 5;
constexpr float kZoomSnapDistance = 0.2f;

Handle<Node> AddNode(std::string name, Handle<Node> parent, Vector3 position) {
    const Handle<Node> node = Node::Create(std::move(name), parent);
    node->set_localPosition(position);
    return node;
}

}  // namespace

MeetingCharacterRenderer::Renderer::Renderer(RENDERTYPE type, Handle<Node> parent) {
    const auto kind = static_cast<size_t>(type);
    // at() throws for END, which has no entry, before the name tables are read unchecked with the
    // same index.
    RendererObject = AddNode(EnumName(type), parent, BasePositions.at(kind));
    RendererObject->SetActive(false);
    _target_obj = AddNode("Target", RendererObject, {0, -1.2f, 4.6f});
    // A child of the target like the camera, so its local position can serve directly as the
    // camera's goal.
    _zome_obj = AddNode("ZoomTarget", _target_obj, {0, 0.58f, -0.5f});

    // Hanging the camera on the target lets a turn of the target swing the camera. Zoomed out it
    // stands at z 4.6 - 3.15 = 1.45 within the rig.
    Camera = StageParts::AddCamera("Camera", _target_obj);
    Camera->node()->set_localEulerAngles({-6, 0, 0});
    Camera->targetTexture =
        ContentPackManager::LoadAsset<RenderTexture>(StageParts::kCommonPack, TextureNames[kind]);
    StageParts::AddLight("light1", RendererObject, {23, -51, 1.1f})->intensity = kLightIntensity;
    StageParts::AddLight("light2", RendererObject, {-54.2f, 112, 1.1f})->intensity = kLightIntensity;

    const Handle<Node> background = StageParts::Instantiate(kPack, BGNames[kind], RendererObject);
    background->set_localPosition({0, 1.9f, 6});
    background->set_localScale(Vector3::All(0.9f));
    Character_Parent = Node::Create("character", RendererObject);
    Refresh();
}

// Undoes zoom and rotation, so each SetRenderer starts from the same view. Camera and target must
// exist, hence its place at the end of the constructor.
void MeetingCharacterRenderer::Renderer::Refresh() {
    Camera->node()->set_localPosition(camera_zoomout_pos);
    _target_obj->set_localEulerAngles({});
}

void MeetingCharacterRenderer::Init() {
    // Checked first because emplace alone would still build a second rig, with all its nodes,
    // before rejecting it.
    if (!RenderDic.contains(RENDERTYPE::MEETING))
        RenderDic.emplace(RENDERTYPE::MEETING, New<Renderer>(RENDERTYPE::MEETING, node()));
}

// A type without a rig leaves the current one in place. The material is needed, and its main
// texture has to be a RenderTexture to be drawn into.
void MeetingCharacterRenderer::SetRenderer(RENDERTYPE type, Ref<Material> render_material) {
    const auto rig = RenderDic.find(type);
    if (rig == RenderDic.end()) return;
    if (CurrentRenderer) CurrentRenderer->RendererObject->SetActive(false);
    CurrentRenderer = rig->second;
    CurrentRenderer->Refresh();
    CurrentRenderer->RendererObject->SetActive(true);
    CurrentRenderer->Camera->targetTexture = render_material->mainTexture.As<RenderTexture>();
}

void MeetingCharacterRenderer::CloseWindow() {
    if (!CurrentRenderer) return;
    // The list is emptied as it is taken, so the reused rig starts with no old handles. A
    // character that is already gone is skipped.
    for (const Handle<Node>& character : std::exchange(CurrentRenderer->Characters, {})) {
        if (character) character->Destroy();
    }
    std::exchange(CurrentRenderer, nullptr)->RendererObject->SetActive(false);
}

bool MeetingCharacterRenderer::HasCurrentRenderer() const {
    if (!CurrentRenderer) Debug::LogError("Null is CurrentRenderer");
    return static_cast<bool>(CurrentRenderer);
}

// Without a current rig or without info it logs an error and the callback is not called.
void MeetingCharacterRenderer::LoadCharacter(Ref<CHARACTER_INFO> info, Action<Handle<Node>> callback) {
    if (!HasCurrentRenderer()) return;
    if (!info) return Debug::LogError("___ !!! Err Loading_Character info Null !!! ___");
    const Handle<Node> character = CharacterRenderer::MakeCharacter(info->m_byGender, info->m_byRace);
    character->SetParent(CurrentRenderer->Character_Parent);
    CurrentRenderer->Characters.push_back(character);
    CharacterRenderer::Equip(character, *info);
    callback(character);
}

void MeetingCharacterRenderer::DeleteCharacter(Handle<Node> character) {
    // Destroys a character only if it was in the current rig's list, so one from elsewhere, or one
    // deleted before, is left alone.
    if (HasCurrentRenderer() && character && std::erase(CurrentRenderer->Characters, character) > 0)
        character->Destroy();
}

void MeetingCharacterRenderer::CameraZoomin(bool iszoomin) {
    const Handle<Node> camera = CurrentRenderer->Camera->node();
    const Vector3 goal = iszoomin ? CurrentRenderer->_zome_obj->localPosition() : camera_zoomout_pos;
    const Vector3 way = goal - camera->localPosition();
    // Snapping when close keeps the camera from stepping back and forth across the goal, and keeps
    // a zero distance from being normalized.
    if (way.length() <= kZoomSnapDistance) return camera->set_localPosition(goal);
    const Vector3 step = way.normalized() * kZoomSpeed * Clock::deltaTime();
    camera->set_localPosition(camera->localPosition() + camera->localRotation() * step);
}

void MeetingCharacterRenderer::RotationCamera(float deltapos_x, float) {
    const Handle<Node> target = CurrentRenderer->_target_obj;
    target->set_localEulerAngles(target->localEulerAngles() + Vector3{0, deltapos_x, 0});
}
