/*
 * Fills and empties clips_, the pool of audio clips by name. The loading methods, whether they
 * take single names, a whole pack or asynchronous loads, all hand their clips to PoolClip, which
 * logs a null clip and keeps the first clip under a name. ClearAudioClipPool drops the clips but
 * leaves everPooled_, so that set still holds the names pooled earlier.
 */
#include <algorithm>

#include "flow/content/content_pack_manager.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"

void SoundController::PreLoadAudioClipPoolByScene2(std::string_view pack,
                                                   const std::vector<std::string>& names) {
    for (const std::string& name : names)
        PoolClip(name, ContentPackManager::LoadAsset<AudioClip>(pack, name));
}

void SoundController::PreLoadAllAudioClipFromContentPack(std::string_view pack) {
    for (const auto& clip : ContentPackManager::LoadAllAssets<AudioClip>(pack)) PoolClip(clip->name, clip);
}

Routine SoundController::PreLoadAudioClipPoolByScene(std::string pack, std::vector<std::string> names) {
    std::vector<RoutineHandle> loads;
    for (const std::string& name : names) {
        // Keyed by the clip's own name; the requested one only labels the log line for a null
        // clip.
        const auto pool = [this, name](const Ref<AudioClip>& clip) {
            PoolClip(clip ? clip->name : name, clip);
        };
        loads.push_back(
            Job::Make(ContentPackManager::LoadAssetAsync<AudioClip>(pack, name, {this, pool}))->routine());
    }
    co_yield WaitUntil([&] { return std::ranges::none_of(loads, &RoutineHandle::isRunning); });
}

void SoundController::LoadAudioClip(Ref<AudioClip> clip) {
    // Tested here first, so a null or known clip is skipped without PoolClip's log lines.
    if (clip && !clips_.contains(clip->name)) PoolClip(clip->name, clip);
}

void SoundController::ClearAudioClipPool() {
    for (const auto& [name, clip] : clips_) clip->UnloadAudioData();
    clips_.clear();
}

void SoundController::PoolClip(std::string_view name, Ref<AudioClip> clip) {
    if (!clip) {
        Debug::LogFormat("ac is null :: {0}", name);
    } else if (clips_.emplace(name, clip).second) {
        everPooled_.emplace(name);
    } else {
        Debug::LogWarningFormat("{0} is already contained", name);
    }
}
