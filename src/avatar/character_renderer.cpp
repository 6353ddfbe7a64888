/*
 * Keeps a small stage that shows a character: a camera drawing into a render texture, a light, a
 * shadow and backgrounds. Init builds it and has to run before the setters that touch the camera,
 * the light or the backgrounds. A borrower of the stage calls Capture, which pushes the present
 * character and settings on a stack, and later Apply, which pops them and puts them back through
 * the same setters. Dressing is passed on to the character_2d component of the character.
 */
#include "avatar/character_renderer.h"

#include "avatar/character_2d.h"
#include "avatar/stage_parts.h"
#include "flow/content/content_pack_manager.h"
#include "model/db.h"
#include "model/db/account.h"
#include "net/records/player_records.h"
#include "platform/core/parse.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"

using StageParts::kCommonPack;

namespace {

constexpr std::string_view kShaderPack = "resources/character/common";
constexpr float kStageAspect = 1.7777f;
constexpr Vector3 kLightAngles{18.12f, 0, 0};

}  // namespace

bool CharacterRenderer::IsShaderLow() {
    // The flag is set before the load, so the shader names are fetched once. The answer is true in
    // either case.
    if (!std::exchange(isShaderLowLoad, true)) ShaderLow();
    return true;
}

void CharacterRenderer::ShaderLow() {
    const auto load = [](std::string_view name) {
        return ContentPackManager::LoadAsset<Material>(kShaderPack, name)->shaderName();
    };
    CharacterHairLow = load("CharacterHairLow");
    CharacterSkinLow = load("CharacterSkinLow");
    CharacterPBRLow = load("CharacterPBRLow");
}

void CharacterRenderer::Init() {
    if (isInit) return;
    // The member is emptied before the node is destroyed, so nothing called meanwhile finds a
    // dying character in it. The stack of captures below is emptied in the same way.
    if (Character) std::exchange(Character, nullptr)->Destroy();
    DestroyCTRInfoAll();
    for (const CaptureInfo& saved : std::exchange(captureInfos, {})) {
        if (saved.CaptureCharacter) saved.CaptureCharacter->Destroy();
    }

    Shadow = StageParts::Instantiate(kCommonPack, "shadow", node());

    CharacterCamera = StageParts::AddCamera("CharacterCamera", node());
    // The setters write to CharacterCamera, so it has to be created first.
    SetRenderTexture(ContentPackManager::LoadAsset<RenderTexture>(kCommonPack, "LobbyCharacterRT"));
    SetAspect(kStageAspect);

    ThumbnailCamera = StageParts::AddCamera("ThumbnailCamera", node());
    ThumbnailCamera->set_enabled(false);
    ThumbnailCamera->orthographic = true;
    // This is half the visible height; with the aspect of 1 the camera sees a square of 1.5 by 1.5
    // units.
    ThumbnailCamera->orthographicSize = 0.75f;
    ThumbnailCamera->backgroundColor = Color::Clear();
    ThumbnailCamera->set_aspect(1);
    ThumbnailCamera->fieldOfView = 30;
    ThumbnailCamera->farClipPlane = 100;

    CharacterLight = StageParts::AddLight("CharacterLight", node(), kLightAngles);

    for (size_t i = 0; i < CharacterBGs.size(); ++i) {
        // The asset names count from 1, so CharacterBGs[0] holds CharacterBG1.
        CharacterBGs[i] = StageParts::Instantiate(kCommonPack, Format("CharacterBG{0}", i + 1), node());
        CharacterBGs[i]->SetActive(false);
    }
    CharacterBG = StageParts::Instantiate(kCommonPack, "CharacterBG", node());
    CharacterBG->SetActive(false);
    ParkThumbnailBG();
    isInit = true;
}

Handle<Node> CharacterRenderer::GetCharacter() {
    // Without a character on stage the account's avatar takes the place, and it may be null as
    // well.
    if (!Character) Character = DB::Account().character.value();
    return Character;
}

void CharacterRenderer::SetCharacter(Handle<Node> character) {
    // Hides the character that the last Capture put aside, so that two do not stand on the stage
    // together. If it is the very one being set, the lines below switch it on again.
    if (!captureInfos.empty() && captureInfos.back().CaptureCharacter)
        captureInfos.back().CaptureCharacter->SetActive(false);
    Character = character;
    if (Character) Character->SetActive(true);
    CharacterRotInit();
}

void CharacterRenderer::SetRenderTexture(Ref<RenderTexture> characterRT) {
    // IsShaderLow gives true, so a texture with 4 samples goes down to 1. This changes the texture
    // that was passed in.
    if (IsShaderLow()) characterRT->antiAliasing = std::min(characterRT->antiAliasing, 1);
    CharacterCamera->targetTexture = CharacterRT = characterRT;
}

void CharacterRenderer::SetAspect(float value) {
    Aspect = value;
    CharacterCamera->set_aspect(value);
}

void CharacterRenderer::SetEnabled(bool value) {
    Enable = value;
    if (Character) Character->SetActive(value);
    CharacterCamera->set_enabled(value);
    CharacterLight->set_enabled(value);
}

void CharacterRenderer::SetCharacterBG(int index) {
    // Indices 1 and 2 show the first and second background, 0 and kNeutralBG the third. An index
    // out of range, such as -1, hides the first two but leaves the third and CharacterBGIndex as
    // they were.
    CharacterBGs[0]->SetActive(index == 1);
    CharacterBGs[1]->SetActive(index == 2);
    if (index < 0 || index > kNeutralBG) return;
    CharacterBGs[2]->SetActive(index == 0 || index == kNeutralBG);
    CharacterBGIndex = index;
}

void CharacterRenderer::CharacterRotInit() {
    if (Character) Character->set_eulerAngles({});
}

void CharacterRenderer::Capture() {
    // Saves handles, not copies: the character stays on the stage until SetCharacter hides it.
    captureInfos.push_back({Character, CharacterRT, CharacterBGIndex, Enable, Aspect});
}

void CharacterRenderer::Apply(bool isAll) {
    while (!captureInfos.empty()) {
        // Copied, because pop_back destroys the entry. With isAll the states are restored from the
        // newest to the oldest, so the oldest one stands at the end; an empty stack changes
        // nothing.
        const CaptureInfo saved = captureInfos.back();
        captureInfos.pop_back();
        Restore(saved);
        if (!isAll) break;
    }
}

void CharacterRenderer::Restore(const CaptureInfo& saved) {
    const Handle<Node> borrowers = Character;
    // A player who had no avatar when the stage was borrowed, and made one meanwhile (at a machine, say),
    // finds it standing where the empty stage was.
    const AccountSection& account = DB::Account();
    const bool madeMeanwhile = !saved.CaptureCharacter && borrowers && borrowers == account.character.value();
    // If no character was saved, Character keeps the one now on the stage, and the last line of
    // this method decides whether it is hidden.
    if (saved.CaptureCharacter) {
        Character = saved.CaptureCharacter;
        CharacterRotInit();
    }
    SetCameraTilt(0);
    SetCameraPosition(0, 0, 0);
    SetRenderTexture(saved.CaptureCharacterRT);
    // The account's gender serves as the background index for an avatar made in the meantime.
    SetCharacterBG(madeMeanwhile ? account.gender.value() : saved.CaptureCharacterBGIndex);
    SetEnabled(saved.CaptureEnable);
    SetAspect(saved.CaptureAspect);
    // Has to come after SetEnabled, which switches on whatever Character holds. When none was
    // saved, that is still the borrower's character. The saved character and the player's own new
    // avatar are left alone.
    if (borrowers && borrowers != saved.CaptureCharacter && !madeMeanwhile) borrowers->SetActive(false);
}

Handle<Node> CharacterRenderer::MakeCharacter(int gender, int race) {
    // Gender 1 and race 2 give the name 102000201. The character has no parent until Place puts it
    // on the stage.
    return StageParts::Instantiate(character_2d::kPack, Format("{0}02000{1}01", gender, race), nullptr);
}

void CharacterRenderer::Place(Handle<Node> character) {
    // The parent comes first, since the position and scale below are relative to it.
    character->SetParent(node());
    character->set_localPosition(CharacterPosition);
    character->set_localScale(CharacterScale);
}

Handle<Node> CharacterRenderer::ShowCharacter(const CHARACTER_INFO& info) {
    const Handle<Node> character = MakeCharacter(info.m_byGender, info.m_byRace);
    Place(character);
    Equip(character, info);
    // Comes last, so that the character put aside by Capture is hidden only once the new one is
    // placed and its dressing has begun.
    SetCharacter(character);
    return character;
}

void CharacterRenderer::Equip(Handle<Node> character, const CHARACTER_INFO& info) {
    const auto c2d = character->GetComponent<character_2d>();
    c2d->Link();
    c2d->UnEquip();
    for (const int item : {info.m_nBottom, info.m_nTop, info.m_nShoes, info.m_nHair, info.m_nFace,
                           info.m_nSkin, info.m_nGlasses, info.m_beard, info.m_makeup})
        EquipItem(c2d, ToText(item));
    // Clears the parts that none of these items has marked. Items of 0 are skipped by EquipItem,
    // so glasses that are no longer worn disappear here.
    c2d->EndEquip();
}

void CharacterRenderer::EquipItem(Handle<character_2d> c2d, std::string_view item) {
    if (item.empty() || ParseInt(item) == 0) return;
    // Link does its work only once, so calling it again for each item costs next to nothing and
    // spares callers the order.
    c2d->Link();
    c2d->EquipItem(item);
}

Handle<character_2d> CharacterRenderer::LinkedFigure() const {
    // Character must not be null here; the methods below test it before they call.
    const auto c2d = Character->GetComponent<character_2d>();
    c2d->Link();
    return c2d;
}

void CharacterRenderer::Equip(const CHARACTER_INFO& info) {
    if (Character) Equip(Character, info);
}

void CharacterRenderer::EquipItem(std::string_view item) {
    // Adds one item and leaves the rest of the outfit alone. To change a whole outfit item by
    // item, call UnEquip first and EndEquip after the last one.
    if (Character) EquipItem(LinkedFigure(), item);
}

void CharacterRenderer::UnEquip() {
    if (Character) LinkedFigure()->UnEquip();
}

void CharacterRenderer::EndEquip() {
    // Without a preceding UnEquip the old marks still stand, and the parts of the former outfit
    // are not cleared.
    if (Character) LinkedFigure()->EndEquip();
}
