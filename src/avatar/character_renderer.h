#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "platform/render/render_texture.h"
#include "platform/scene/node.h"

class Camera;
class character_2d;
class Light;
struct CHARACTER_INFO;

// The app's one avatar stage, off screen, which draws its character into a texture; and the service that
// draws small portraits. The lobby calls Init as it loads.
//
// A window borrows the stage with Capture, SetEnabled, SetRenderTexture, SetCharacterBG and SetCharacter. On
// closing it destroys its own character and calls Apply.
class CharacterRenderer final : public ComponentSingleton<CharacterRenderer> {
public:
    // Where a character stands, under the renderer's node.
    static constexpr Vector3 CharacterPosition{-0.09f, -0.01f, 1.9f};
    static constexpr Vector3 CharacterScale{0.18f, 0.18f, 1};
    static constexpr int kNeutralBG = 3;

    // The names of the low-spec shaders, which every device uses. Set by the first call of IsShaderLow.
    static inline std::string CharacterHairLow, CharacterSkinLow, CharacterPBRLow;
    static bool IsShaderLow();

    void Init();

    // The character on stage, if any. GetCharacter falls back on the player's own.
    Handle<Node> Character;
    Handle<Node> GetCharacter();
    void SetCharacter(Handle<Node> character);
    void SetRenderTexture(Ref<RenderTexture> characterRT);
    void SetAspect(float value);
    void SetEnabled(bool value);
    // A gender, or 0 or 3 for the neutral one.
    void SetCharacterBG(int index);
    void CharacterRotInit();
    // A flat figure does not turn.
    void CharacterRotation(float) {}

    void Capture();
    void Apply(bool isAll = false);

    // The portraits kept for the looks seen so far; one is made for each new look.
    int cachedThumbnailCount() const { return static_cast<int>(m_dicThumbnail.size()); }

    // Undressed, without a parent, and the caller's to destroy.
    static Handle<Node> MakeCharacter(int gender, int race);
    // Puts it under the renderer's node, at CharacterPosition and CharacterScale.
    void Place(Handle<Node> character);
    // Makes, dresses and places a character and puts it on stage. It is the caller's to destroy.
    Handle<Node> ShowCharacter(const CHARACTER_INFO& info);

    static void Equip(Handle<Node> character, const CHARACTER_INFO& info);
    static void EquipItem(Handle<character_2d> c2d, std::string_view item);
    // These dress the character on stage, if there is one.
    void Equip(const CHARACTER_INFO& info);
    void EquipItem(std::string_view item);
    void UnEquip();
    void EndEquip();

    void SetCameraPosition(float x, float y, float z);
    void OnCameraZoomIn();
    void OnCameraZoomOut();
    // Closes in on an item of the category `type`.
    void OnEquipItemCameraEffect(float timer, int type);
    void OnEquipItemCameraEffectEnd();

    // A portrait comes some frames later, and never for a player without an avatar. A request cancels those
    // pending under its `strkey`. Only the one with a user number reads the cache, and may then call back at
    // once.
    void MakeCharacterThumbnail(const CHARACTER_INFO& info, Action<Ref<RenderTexture>> callback,
                                std::optional<std::string> strkey = std::nullopt, int key = -1);
    void MakeCharacterThumbnail(int64_t usn, const CHARACTER_INFO& info,
                                Action<Ref<RenderTexture>, int64_t> callback,
                                std::optional<std::string> strkey = std::nullopt, int key = -1);
    void StopLoadThumbnail(const std::optional<std::string>& strkey);
    // Cancels every pending request.
    void ClearThumbnail();
    int pendingThumbnailCount() const { return static_cast<int>(_ChracterThumbnailItems.size()); }

    // A moving portrait of a model with CombineSkinnedMeshes, drawn every fourth frame. The renderer owns it.
    struct CharacterThumbnailRenderInfo {
        Handle<Node> character;
        uint8_t gender = 0;
        Ref<RenderTexture> rt;
        int key = 0;
    };
    void AddCTRInfo(CharacterThumbnailRenderInfo info);
    void DestroyCTRInfo(int key);
    // Also cancels every pending request.
    void DestroyCTRInfoAll();

    void OnFrame() override;

private:
    static constexpr float kThumbnailPosX = -10;

    struct CaptureInfo {
        Handle<Node> CaptureCharacter;
        Ref<RenderTexture> CaptureCharacterRT;
        int CaptureCharacterBGIndex = 0;
        bool CaptureEnable = false;
        float CaptureAspect = 0;
    };
    struct CharacterThumbnailItem;

    static void ShaderLow();
    void Restore(const CaptureInfo& saved);
    Handle<character_2d> LinkedFigure() const;

    void StartCameraZoom(Vector3 target, float tilt, float time);
    Routine CameraZoom(Vector3 target, float tilt, float time);
    Routine CharacterRot360(int type);
    void SetCameraTilt(float tilt);

    void Enqueue(Ref<CharacterThumbnailItem> request, std::optional<std::string> strkey);
    Ref<RenderTexture> GetCachingThumbnail(const std::string& key) const;
    void ParkThumbnailBG();
    void ServeNextThumbnail();
    void AllLoadCompletion(CharacterThumbnailItem& request);
    Ref<RenderTexture> RenderPortrait(CharacterThumbnailItem& request);
    void UpdateLiveRenders();
    void UpdateLiveRender(const CharacterThumbnailRenderInfo& live);

    static inline bool isShaderLowLoad = false;

    Handle<Camera> ThumbnailCamera, CharacterCamera;
    Handle<Light> CharacterLight;
    std::array<Handle<Node>, 3> CharacterBGs;
    Handle<Node> CharacterBG;  // behind portraits
    Handle<Node> Shadow;
    Ref<RenderTexture> CharacterRT;
    int CharacterBGIndex = 0;
    bool Enable = false;
    float Aspect = 0;
    bool isInit = false;
    float cameraRotX = 0;
    std::vector<CaptureInfo> captureInfos;

    std::map<std::string, Ref<RenderTexture>> m_dicThumbnail;
    std::vector<CharacterThumbnailRenderInfo> characterThumbnailRenderInfos;
    std::vector<Ref<CharacterThumbnailItem>> _ChracterThumbnailItems;
    int _nLoadThumbnailCount = 0;
    uint8_t VSync = 0;  // the frame's phase, 0 to 3
};
