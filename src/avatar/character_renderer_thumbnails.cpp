/*
 * Turns a player's look into a small portrait texture and keeps a set of animated models drawn. A
 * request joins the queue, a routine dresses a hidden character for it, and OnFrame later picks up
 * finished requests, renders one at a time, caches the result and calls back. Cancelling only
 * marks a request; it leaves the queue once its routine has ended, because the routine works on
 * the request's own fields. Portraits and live models share one camera, light and backdrop, so
 * each pass sets what it needs before it draws.
 */
#include <algorithm>

#include "avatar/character_2d.h"
#include "avatar/character_renderer.h"
#include "avatar/combine_skinned_meshes.h"
#include "framework/log/debug.h"
#include "model/define/avatar_enums.h"
#include "net/records/player_records.h"
#include "net/wire/message_json.h"
#include "platform/core/clock.h"
#include "platform/core/scope_exit.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/scene/animation/animator.h"

namespace {

constexpr int kPortraitSize = 128;
// The cache does not evict: once it holds this many looks, a new one is rendered for every
// request.
constexpr size_t kCacheSize = 100;
// OnFrame works only in phases 0 and 2. Live models move in the first and are drawn in the second,
// while the portrait queue is served in both.
constexpr int kPhaseCount = 4;
constexpr int kAnimatePhase = 0;
constexpr int kRenderPhase = 2;

// Portraits are made far from the stage, out of its camera's sight.
constexpr Vector3 kDressingRoom{10000, 0, 0};
constexpr Vector3 kPortraitCamera{1000, 2, -10};
constexpr Vector3 kPortraitBG{1000, 2, 10};
constexpr Vector3 kLiveBG{1999.89f, 0.52f, 3};

// The first two members frame a portrait, where the character is moved before the camera;
// `liveCamera` serves live models, where only the camera moves.
struct Framing {
    Vector3 character;
    float cameraSize;
    Vector3 liveCamera;
};

// Every value other than MAN gets the second framing, so a live model with gender 0 is framed too.
Framing FramingOf(uint8_t gender) {
    if (GENDER{gender} == GENDER::MAN) return {{999.9f, -0.1f, 2}, 0.75f, {1999.91f, 0.524f, 1.76f}};
    return {{1000, 0.08f, 2}, 0.72f, {1999.875f, 0.45f, 1.78f}};
}

// The items that show in a portrait.
std::vector<int> MakePathIndexs(const CHARACTER_INFO& info) {
    // The check spares the cost of building the JSON when debugging is off.
    if (Debug::IsOn()) Debug::LogError(RecordJson(info));
    // These values are both what gets equipped and what makes up the cache key, so looks that
    // differ only in other fields share one portrait. Adding an item here changes both.
    return {info.m_nHair, info.m_nTop, info.m_makeup, info.m_beard, info.m_nGlasses};
}

// The underscore after each number keeps keys apart: 1 and 23 give "1_23_", while 12 and 3 give
// "12_3_".
std::string MakeCharacterThumbnailName(const std::vector<int>& indexes) {
    std::string name;
    for (const int index : indexes) name += Format("{0}_", index);
    return name;
}

}  // namespace

// One portrait request, from queueing to callback. The queue's reference keeps it alive while its
// routine runs, since only completed requests are removed.
struct CharacterRenderer::CharacterThumbnailItem final : Object {
    CharacterThumbnailItem(const CHARACTER_INFO& info, int key)
        : PartIndexes(MakePathIndexs(info)), gender(info.m_byGender), race(info.m_byRace), key(key) {}

    std::string cacheKey() const {
        return MakeCharacterThumbnailName({gender, race}) + MakeCharacterThumbnailName(PartIndexes);
    }

    Routine LoadCaracterParts(Handle<Node> stage) {
        // However this ends, the request has to leave the queue.
        const ScopeExit complete([&] { isCompleted = true; });
        // Marking the request as stopped, rather than just returning, makes ServeNextThumbnail
        // drop it without calling back.
        if (GENDER{gender} != GENDER::MAN && GENDER{gender} != GENDER::WOMAN) isStop = true;
        // This is the only look at isStop here. A request cancelled later still loads to its end,
        // and its character is destroyed when the queue is next served.
        if (isStop) co_return;

        Character = MakeCharacter(gender, race);
        Character->SetParent(stage);
        Character->set_localPosition(kDressingRoom);
        const auto figure = Character->GetComponent<character_2d>();
        figure->Link();
        figure->UnEquip();
        for (const int index : PartIndexes) EquipItem(figure, ToText(index));
        // The handle is tested because the character can be destroyed during the wait; the wait
        // then ends instead of reading a dead figure.
        co_yield WaitWhile([&] { return figure && figure->isLoading(); });
        if (figure) figure->EndEquip();
        co_yield EndOfFrame;
    }

    void Clear() {
        if (Character) Character->Destroy();
    }

    // Each overload of MakeCharacterThumbnail sets just one of these, yet completion calls both,
    // so calling an empty Action has to be harmless.
    Action<Ref<RenderTexture>, int64_t> Callback2;
    Action<Ref<RenderTexture>> Callback1;
    Handle<Node> Character;
    std::vector<int> PartIndexes;
    uint8_t gender;
    uint8_t race;
    int key;
    int64_t usn = 0;
    bool isCompleted = false;
    bool isStop = false;
    std::string _strkey;
};

void CharacterRenderer::MakeCharacterThumbnail(const CHARACTER_INFO& info,
                                               Action<Ref<RenderTexture>> callback,
                                               std::optional<std::string> strkey, int key) {
    const auto request = New<CharacterThumbnailItem>(info, key);
    request->Callback1 = std::move(callback);
    Enqueue(request, std::move(strkey));
}

void CharacterRenderer::MakeCharacterThumbnail(int64_t usn, const CHARACTER_INFO& info,
                                               Action<Ref<RenderTexture>, int64_t> callback,
                                               std::optional<std::string> strkey, int key) {
    const auto request = New<CharacterThumbnailItem>(info, key);
    if (const auto cached = GetCachingThumbnail(request->cacheKey())) {
        callback(cached, usn);
        return Debug::LogFormat("## 캐싱 데이타 사용 : {0}", usn);
    }
    request->Callback2 = std::move(callback);
    request->usn = usn;
    Enqueue(request, std::move(strkey));
}

void CharacterRenderer::Enqueue(Ref<CharacterThumbnailItem> request, std::optional<std::string> strkey) {
    // This comes before the push, or the new request would cancel itself. Without a key it cancels
    // nothing, as an empty optional equals no string.
    StopLoadThumbnail(strkey);
    // The counter rises for named requests too, because the argument is evaluated either way:
    // after one named request, the first unnamed one becomes "2".
    request->_strkey = strkey.value_or(ToText(++_nLoadThumbnailCount));
    _ChracterThumbnailItems.push_back(request);
    StartRoutine(request->LoadCaracterParts(node()));
}

Ref<RenderTexture> CharacterRenderer::GetCachingThumbnail(const std::string& key) const {
    const auto found = m_dicThumbnail.find(key);
    return found == m_dicThumbnail.end() ? nullptr : found->second;
}

void CharacterRenderer::StopLoadThumbnail(const std::optional<std::string>& strkey) {
    for (const auto& request : _ChracterThumbnailItems) {
        if (request->_strkey == strkey) request->isStop = true;
    }
}

void CharacterRenderer::ClearThumbnail() {
    _nLoadThumbnailCount = 0;
    ParkThumbnailBG();
    for (const auto& request : _ChracterThumbnailItems) request->isStop = true;
}

void CharacterRenderer::ParkThumbnailBG() {
    if (CharacterBG) CharacterBG->set_position({kThumbnailPosX - 0.11f, 0.52f, 3});
}

void CharacterRenderer::OnFrame() {
    if (!isInit) return;
    if (VSync == kAnimatePhase || VSync == kRenderPhase) {
        UpdateLiveRenders();
        ServeNextThumbnail();
    }
    // The phase moves on after the work, so UpdateLiveRender sees the same value that OnFrame
    // tested.
    VSync = (VSync + 1) % kPhaseCount;
}

void CharacterRenderer::ServeNextThumbnail() {
    for (auto at = _ChracterThumbnailItems.begin(); at != _ChracterThumbnailItems.end();) {
        // A reference of its own keeps the request alive after the erase below.
        const Ref<CharacterThumbnailItem> request = *at;
        if (!request->isCompleted) {
            ++at;
            continue;
        }
        // The request is removed before its callback runs, so a callback may queue new requests;
        // the loop returns right after and never uses the iterator again.
        at = _ChracterThumbnailItems.erase(at);
        if (!request->isStop) return AllLoadCompletion(*request);
        request->Clear();
    }
}

void CharacterRenderer::AllLoadCompletion(CharacterThumbnailItem& request) {
    if (!request.Character) {
        return Debug::LogFormat("------------ AllLoadCompletion  character null -------------------{0} : ",
                                request.gender);
    }
    const Ref<RenderTexture> portrait = RenderPortrait(request);
    request.Clear();
    // emplace keeps an existing entry. If the same look was queued twice before the first was
    // done, both are rendered and the first texture stays cached. Later hits all share that
    // texture.
    if (m_dicThumbnail.size() < kCacheSize) m_dicThumbnail.emplace(request.cacheKey(), portrait);
    request.Callback1(portrait);
    request.Callback2(portrait, request.usn);
}

// The stage is out of this camera's sight, so it is left as it is: hiding its character would restart its
// animations for every portrait.
Ref<RenderTexture> CharacterRenderer::RenderPortrait(CharacterThumbnailItem& request) {
    const auto portrait = New<RenderTexture>(kPortraitSize, kPortraitSize);
    const Framing framing = FramingOf(request.gender);
    CharacterLight->set_enabled(true);
    CharacterBG->SetActive(true);
    CharacterBG->set_position(kPortraitBG);
    CharacterBG->set_localScale({2, 2, 1});

    // Switching it off and on puts it back into its resting pose, with its eyes open.
    request.Character->set_localPosition(framing.character);
    request.Character->SetActive(false);
    request.Character->SetActive(true);

    // Live renders move this camera and point it at their own textures, so position and target are
    // set anew for each portrait.
    ThumbnailCamera->node()->set_localPosition(kPortraitCamera);
    ThumbnailCamera->orthographicSize = framing.cameraSize;
    ThumbnailCamera->targetTexture = portrait;
    ThumbnailCamera->Render();
    CharacterBG->SetActive(false);
    return portrait;
}

void CharacterRenderer::AddCTRInfo(CharacterThumbnailRenderInfo info) {
    characterThumbnailRenderInfos.push_back(std::move(info));
}

void CharacterRenderer::DestroyCTRInfo(int key) {
    // Only the first entry with this key goes. DestroyCTRInfoAll repeats the call until the list
    // is empty, so duplicates are covered there.
    const auto live =
        std::ranges::find(characterThumbnailRenderInfos, key, &CharacterThumbnailRenderInfo::key);
    if (live == characterThumbnailRenderInfos.end()) return;
    if (live->character) live->character->Destroy();
    characterThumbnailRenderInfos.erase(live);
}

void CharacterRenderer::DestroyCTRInfoAll() {
    while (!characterThumbnailRenderInfos.empty()) DestroyCTRInfo(characterThumbnailRenderInfos.front().key);
    ClearThumbnail();
}

void CharacterRenderer::UpdateLiveRenders() {
    if (characterThumbnailRenderInfos.empty()) return;
    // The stage uses this light as well, so its state is put back after the live models are done.
    const bool wasLit = CharacterLight->enabled();
    CharacterLight->set_enabled(true);
    CharacterBG->SetActive(true);
    CharacterBG->set_position(kLiveBG);
    // The loop runs over a copy, so a change to the list during a model's turn cannot invalidate
    // it.
    for (const CharacterThumbnailRenderInfo& live : std::vector(characterThumbnailRenderInfos)) {
        if (live.character) UpdateLiveRender(live);
    }
    CharacterBG->SetActive(false);
    CharacterLight->set_enabled(wasLit);
}

// All models stand on one spot, so each shows only for its own turn.
void CharacterRenderer::UpdateLiveRender(const CharacterThumbnailRenderInfo& live) {
    const auto model = live.character->GetComponent<CombineSkinnedMeshes>();
    const auto animator = live.character->GetComponent<Animator>();
    ThumbnailCamera->node()->set_localPosition(FramingOf(live.gender).liveCamera);
    model->SetActive(true);
    if (VSync == kRenderPhase) {
        ThumbnailCamera->targetTexture = live.rt;
        ThumbnailCamera->Render();
    } else {
        // A model is advanced once in four frames, so it takes four frames' time in one step: 64
        // ms when a frame lasts 16 ms.
        animator->Advance(kPhaseCount * Clock::deltaTime());
    }
    model->SetActive(false);
    animator->set_enabled(false);
}
