#pragma once

#include <map>
#include <vector>

#include "framework/singleton.h"
#include "platform/core/enum_names.h"
#include "platform/scene/node.h"

class Camera;
class Material;
struct CHARACTER_INFO;

NAMED_ENUM(RENDERTYPE, int32_t, LOBBY, PROFILE, CLOSET, MEETING, END);

// Draws several characters together into one texture. Each kind of view has a rig of its own, far from the
// others; the one that exists is MEETING, for the two players of a couple room.
class MeetingCharacterRenderer final : public ComponentSingleton<MeetingCharacterRenderer> {
public:
    static constexpr std::string_view kPack = "resources/meetingroom";

    void Init();

    // Makes that rig the current one, drawing into the material's texture.
    void SetRenderer(RENDERTYPE type, Ref<Material> render_material);
    // Destroys the current rig's characters, and leaves no rig current.
    void CloseWindow();

    // Calls back at once with the dressed character, for the caller to place. The rig owns it.
    void LoadCharacter(Ref<CHARACTER_INFO> info, Action<Handle<Node>> callback = nullptr);
    void DeleteCharacter(Handle<Node> character);

    // One frame's step.
    void CameraZoomin(bool iszoomin);
    // Swings the camera around the characters, by degrees.
    void RotationCamera(float deltapos_x, float deltapos_y);

private:
    struct Renderer {
        Renderer(RENDERTYPE type, Handle<Node> parent);
        void Refresh();

        Handle<Node> RendererObject, _target_obj, _zome_obj, Character_Parent;
        Handle<::Camera> Camera;
        std::vector<Handle<Node>> Characters;
    };

    bool HasCurrentRenderer() const;

    std::map<RENDERTYPE, Ref<Renderer>> RenderDic;
    Ref<Renderer> CurrentRenderer;
};
