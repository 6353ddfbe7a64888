/*
 * Brings the content packs up to date by comparing the hash stored for each, or that of its
 * built-in copy, with the manifest's. Initialize creates a node that survives scene changes,
 * fetches the manifest and works out which packs need a download; the patch routines do nothing
 * useful until it has finished. Each download is a job with an entry under its pack's name or its
 * group's tag, which later callers join instead of starting another. OnFrame moves the packs'
 * progress, and their reports move the groups'. SetPatched records a success and takes the pack
 * off the list of those to patch.
 */
#include "flow/content/patch_system.h"

#include <set>

#include "flow/content/built_in_content_pack_manager.h"
#include "flow/content/content_pack_manager.h"
#include "flow/content/patch_size_list.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "model/game_config.h"
#include "platform/core/action_list.h"
#include "platform/core/clock.h"
#include "platform/core/immortal.h"
#include "platform/core/ordered_map.h"
#include "platform/device/system_info.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/node.h"

namespace {

using Names = PatchSystem::Names;

// Bounds the retries in PatchAllWithIgnoreContentPacksAsync2, so that a pack that keeps failing
// cannot hold up the rest.
constexpr int kAttemptsPerPack = 3;

// One pack that is being downloaded.
struct InProgress {
    float progress() const { return _progress; }
    // 1 once the download has ended, whether it succeeded or not.
    void SetTargetProgress(float target) { _targetProgress = target; }
    // The bar creeps while the download runs, and then races to its end.
    void IncreaseProgress() {
        // With the target at 0 the speed is a tenth of what remains, so at 0.5 the bar gains 0.05
        // a second and slows down further on. With the target at 1 the speed is 2, which covers
        // even the whole bar in half a second.
        const float speed = _progress < _targetProgress ? 2 : (1 - _progress) * 0.1f;
        // The cap makes the bar land on 1 exactly, which is what Download waits for.
        _progress = std::min(1.f, _progress + Clock::deltaTime() * speed);
    }
    void RaiseUpdate() const { onUpdate.RaiseGuarded("patch progress", _contentPackName, _progress); }

    std::string _contentPackName;
    ActionList<std::string, float> onUpdate;
    float _progress = 0;
    float _targetProgress = 0;
};

// A group of packs that is being downloaded.
struct InProgressWithTag {
    // The mean of the members: 1, 0.5 and 0 give 0.5. A group without members counts as finished,
    // so that waiting for it ends.
    float progress() const {
        float sum = 0;
        for (const auto& [name, value] : _contentPackProgressDic) sum += value;
        return _contentPackProgressDic.empty() ? 1 : sum / static_cast<float>(_contentPackProgressDic.size());
    }
    // For a member only.
    void SetProgress(const std::string& name, float value) {
        // Uses find and not the index operator, which would add an unknown name as a member and
        // shift the mean.
        if (const auto member = _contentPackProgressDic.find(name); member != _contentPackProgressDic.end())
            member->second = std::clamp(value, 0.f, 1.f);
    }
    void RaiseUpdate() const { onUpdate.RaiseGuarded("patch progress", tag, progress()); }

    std::string tag;
    ActionList<std::string, float> onUpdate;
    std::map<std::string, float> _contentPackProgressDic;
};

struct PatchState {
    Handle<PatchSystem> instance;
    // Set at the end of Initialize, whereas instance is set near its start. Missing settings or a
    // missing address leave this false with an instance present, and the patch routines then
    // refuse to run.
    bool isInitialized = false;
    PatchSystemSettings settings;
    PatchSizeList sizeList;
    // Packs with a stored hash, whatever their version; an outdated one can be in autoPatchList at
    // the same time.
    Names patchedList;
    Names autoPatchList;
    // The downloads under way. While a pack has an entry here IsPatched is false for it, even if
    // an older version is stored.
    OrderedMap<std::string, Ref<InProgress>> inProgressDic;
    OrderedMap<std::string, Ref<InProgressWithTag>> inProgressWithTagDic;
};

PatchState& State() {
    return Immortal<PatchState>();
}

bool Has(const Names& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

std::string ManifestHash(const std::string& name) {
    const auto manifest = ContentPackManager::manifest();
    return manifest ? manifest->GetContentPackHash(name).ToString() : "";
}

// Each pack, with the packs that need it.
std::map<std::string, std::set<std::string>> GetReverseDependencies(const Names& packs) {
    std::map<std::string, std::set<std::string>> needers;
    for (const std::string& name : packs) {
        for (const std::string& needed : ResourceManager::GetAllDependencies(name))
            needers[needed].insert(name);
    }
    return needers;
}

// The ignored groups' packs with their dependencies, less those that some other pack needs.
std::set<std::string> GetIgnoreContentPacks(const Names& packs,
                                            const std::map<std::string, std::set<std::string>>& needers) {
    std::set<std::string> ignored;
    for (const std::string& name : State().settings.ignoreContentPacks()) {
        if (!PatchSystem::IsPatched({name})) ignored.insert(name);
    }
    for (const std::string& name : packs) {
        // The loop runs over all the packs and not over the ignored ones, because that set grows
        // inside it.
        if (!ignored.contains(name)) continue;
        for (const std::string& needed : ResourceManager::GetAllDependencies(name)) ignored.insert(needed);
    }
    // Names are erased from a copy while the test reads the full set, so the order of the names
    // does not matter. If ignored A and wanted B both need C, A stays ignored and C is taken out.
    std::set<std::string> kept = ignored;
    std::erase_if(kept, [&](const std::string& name) {
        const auto found = needers.find(name);
        return found != needers.end() && std::ranges::any_of(found->second, [&](const std::string& needer) {
                   return !ignored.contains(needer);
               });
    });
    return kept;
}

// A pack that is on the device in an older version is brought up to date even when its group is ignored.
bool NeedsPatch(const std::string& name, bool isIgnored) {
    // The stored hash is asked first and the built-in one second; only a pack found in neither
    // place depends on isIgnored.
    if (PatchSystem::IsPatched({name})) return PatchSystem::GetPatched(name) != ManifestHash(name);
    if (BuiltInContentPackManager::Contains(name)) {
        return BuiltInContentPackManager::GetContentPackHash(name) != ManifestHash(name);
    }
    return !isIgnored;
}

void UpdatePatchList(const Names& packs, const std::set<std::string>& ignore) {
    for (const std::string& name : packs) {
        if (NeedsPatch(name, ignore.contains(name)) && !Has(State().autoPatchList, name))
            State().autoPatchList.push_back(name);
    }
}

// Run by Initialize and possibly again by RetryManifest, so both lists take a name only if it is
// not there yet.
void InitializeInternal() {
    const Names packs = ResourceManager::GetAllContentPacks();
    for (const std::string& name : packs) {
        if (PatchSystem::IsPatched({name}) && !Has(State().patchedList, name))
            State().patchedList.push_back(name);
    }
    UpdatePatchList(packs, GetIgnoreContentPacks(packs, GetReverseDependencies(packs)));
    Debug::Log("====> InitializeInternal Done");
}

// Empty when neither the caller nor the settings name one.
std::string UpdateURL(const PatchSystemSettings& settings) {
    if (settings.patchServerURL.empty()) {
        Debug::LogError("Patch server url is null!");
    } else {
        Debug::LogFormat("Patch server url : {0}", settings.patchServerURL);
    }
    return settings.patchServerURL;
}

Routine FetchManifest() {
    const Ref<ManifestOperation> operation = ContentPackManager::Initialize();
    // No operation counts as done. Whether a manifest came of it has to be asked of
    // ContentPackManager::manifest().
    co_yield WaitUntil([&] { return !operation || operation->isDone; });
}

Routine InitializeResourceManager(std::string url) {
    // Added here and not in FetchManifest, which RetryManifest calls as well and which would then
    // add it a second time.
    ContentPackManager::overrideBaseDownloadingURL().push_back(
        &PatchSystem::OverrideDownloadingURLForLocalBundles);
    ContentPackManager::SetSourceContentPackURL(std::move(url));
    co_yield FetchManifest();
}

void LogLap(std::string_view stage, double& since) {
    Debug::LogFormat(
        " 11111111111111111111111111111111111111111111111111122222222222222    "
        "PatchSystem.Initialize {0} : {1} seconds",
        stage, Clock::realTime() - std::exchange(since, Clock::realTime()));
}

// A job, so that the download is seen through even if the routine that asked for it is stopped. It holds the
// pack itself: the player may leave the scene that started it, or log out and in again, before it is done.
Routine Download(Ref<InProgress> entry) {
    std::string error;
    const std::string name = entry->_contentPackName;
    co_yield ResourceManager::LoadContentPackAsync(name, nullptr, ResourceManager::Holder::Caller);
    // Set after a failure too; otherwise the bar would go on creeping and hold up the wait below.
    entry->SetTargetProgress(1);
    if (ContentPackManager::GetLoadedContentPack(name, error)) {
        // The stored hash is what IsPatched and NeedsPatch go by, so it is written only once the
        // pack has proved to be loaded.
        PatchSystem::SetPatched(name, ManifestHash(name));
    } else {
        Debug::LogErrorFormat("PatchAsync({0}) failed! | {1}", name, error);
    }
    // The pack is in the cache now, to be loaded by whoever uses it; holding it here would keep it, and all
    // that it needs, for the rest of the run.
    ResourceManager::ReleaseContentPack(name);
    // OnFrame advances only the entries in inProgressDic, so this one has to stay there until the
    // wait is over.
    co_yield WaitUntil([&] { return entry->progress() >= 1; });
    // The entry is still listed during this last report, so a listener that hears 1 and asks
    // IsPatched about the pack gets false.
    entry->RaiseUpdate();
    State().inProgressDic.erase(name);
}

Routine DownloadGroup(Ref<InProgressWithTag> group, Names names) {
    const PatchSystem::OnProgress onMember{NoOwner, [group](const std::string& name, float progress) {
                                               // With four packs, two done and one half way, the
                                               // group reports 0.625.
                                               group->SetProgress(name, progress);
                                               group->RaiseUpdate();
                                           }};
    for (const std::string& name : names) co_yield PatchSystem::PatchAsync(name, onMember);
    // PatchAsync returns at once for a pack that somebody else is downloading, so members may
    // still be short of 1 when the loop ends.
    co_yield WaitUntil([&] { return group->progress() >= 1; });
    // Off the list before the last report, so that those who hear it see the download over.
    State().inProgressWithTagDic.erase(group->tag);
    group->RaiseUpdate();
}

}  // namespace

Routine PatchSystem::Initialize(std::string patchServerURL) {
    // The instance is set before the first wait, so a second call returns at once even while the
    // first is still at work. Only isInitialized tells that the work is done.
    if (State().instance) co_return;
    const Handle<Node> node = Node::Create("PatchSystem");
    node->SurviveSceneLoads();
    State().instance = node->AddComponent<PatchSystem>();

    const auto settings = PatchSystemSettings::Load();
    if (!settings) {
        Debug::LogError("PatchSystemSettings is null!");
        co_return;
    }
    State().settings = *settings;
    if (patchServerURL.empty()) patchServerURL = UpdateURL(*settings);
    if (patchServerURL.empty()) co_return;
    // On other devices, or away from the live server, the list is not fetched here, so sizes read
    // 0 and no prompt is asked for.
    if (SystemInfo::Current().platform == DevicePlatform::IPhone && GameConfig::instance().liveServerIP) {
        co_yield State().sizeList.Fetch(patchServerURL);
    }

    double lap = Clock::realTime();
    // The order matters: the packs' names are asked for once the manifest step is over, and
    // InitializeInternal compares the hashes of both the manifest and the built-in index.
    co_yield InitializeResourceManager(patchServerURL);
    LogLap("InitializeResourceManager", lap);
    co_yield BuiltInContentPackManager::Initialize(ResourceManager::GetAllContentPacks());
    LogLap("Initialize", lap);
    InitializeInternal();
    LogLap("InitializeInternal", lap);
    State().isInitialized = true;
}

// For the case where Initialize ran to its end but no manifest came. The lists are then worked out
// with the new one.
Routine PatchSystem::RetryManifest() {
    if (!isInitialized() || ContentPackManager::manifest()) co_return;
    co_yield FetchManifest();
    InitializeInternal();
}

bool PatchSystem::isInitialized() {
    return State().isInitialized;
}

// Unlike isInitialized, this logs an error when the answer is no; the patch routines use it as
// their gate.
bool PatchSystem::IsInitialized() {
    if (State().instance && isInitialized()) return true;
    Debug::LogError("PatchSystem does not initialized!");
    return false;
}

const PatchSystemSettings& PatchSystem::settings() {
    return State().settings;
}

// Gives the list itself, so a caller's changes decide what the next patching of all packs
// downloads.
Names& PatchSystem::GetAutoPatchList() {
    return State().autoPatchList;
}

const Names& PatchSystem::patchedList() {
    return State().patchedList;
}

// True for an empty list. It says nothing of the version: a pack with an outdated stored hash
// counts as patched, and NeedsPatch makes the comparison.
bool PatchSystem::IsPatched(const Names& names) {
    return std::ranges::all_of(names, [](const std::string& name) {
        return !State().inProgressDic.contains(name) && !GetPatched(name).empty();
    });
}

std::string PatchSystem::GetPatched(const std::string& name) {
    return StoredSettings::GetString(Format(PATCHED_CONTENT_PACK_KEY, name));
}

void PatchSystem::SetPatched(const std::string& name, const std::string& hash) {
    StoredSettings::SetString(Format(PATCHED_CONTENT_PACK_KEY, name), hash);
    if (!Has(State().patchedList, name)) State().patchedList.push_back(name);
    // Leaving this list is also what ends the retries in PatchAllWithIgnoreContentPacksAsync2.
    std::erase(State().autoPatchList, name);
}

Routine PatchSystem::PatchAsync(std::string name, OnProgress onUpdate) {
    if (!IsInitialized() || name.empty()) co_return;
    // True only for the first caller. For a later one the new object is dropped and the entry
    // already there is used.
    const bool isNew = State().inProgressDic.TryAdd(name, New<InProgress>());
    const Ref<InProgress> entry = State().inProgressDic.at(name);
    entry->_contentPackName = name;
    entry->onUpdate.Add(std::move(onUpdate));
    // Reports the present progress at once, so a caller that joins does not have to wait for the
    // next frame.
    entry->RaiseUpdate();
    // Only the caller that started the download waits for it. One that joins returns at once with
    // its listener attached, and has to watch for the end itself.
    if (isNew) co_yield Job::Make(Download(entry))->routine();
}

Routine PatchSystem::PatchAsyncWithTag(std::string tag, OnProgress onUpdate, Names names) {
    if (!IsInitialized() || tag.empty()) co_return;
    const bool isNew = State().inProgressWithTagDic.TryAdd(tag, New<InProgressWithTag>());
    const Ref<InProgressWithTag> group = State().inProgressWithTagDic.at(tag);
    // The names count only for the call that starts the group. A later call with the same tag
    // joins the packs already chosen, whatever names it brings.
    if (isNew) {
        group->tag = tag;
        // An empty name would never report, and the group never end.
        std::erase(names, "");
        // The members are entered at 0 before the first report, since a group without any would
        // report 1. A name given twice shares one entry.
        for (const std::string& name : names) group->_contentPackProgressDic[name] = 0;
    }
    group->onUpdate.Add(std::move(onUpdate));
    group->RaiseUpdate();
    if (isNew) co_yield Job::Make(DownloadGroup(group, std::move(names)))->routine();
}

bool PatchSystem::IsInProgressByTag(const std::string& tag) {
    return State().inProgressWithTagDic.contains(tag);
}

float PatchSystem::GetProgressByTag(const std::string& tag) {
    const auto group = State().inProgressWithTagDic.GetOr(tag);
    // A tag that is not being downloaded reads 1, so a finished group and an unknown one look the
    // same.
    return group ? group->progress() : 1;
}

void PatchSystem::AddOnUpdateByTag(const std::string& tag, const OnProgress& onUpdate) {
    // Removed first, so that adding the same callback again does not have it called twice for each
    // report.
    RemoveOnUpdateByTag(tag, onUpdate);
    if (const auto group = State().inProgressWithTagDic.GetOr(tag)) group->onUpdate.Add(onUpdate);
}

void PatchSystem::RemoveOnUpdateByTag(const std::string& tag, const OnProgress& onUpdate) {
    if (const auto group = State().inProgressWithTagDic.GetOr(tag)) group->onUpdate.Remove(onUpdate);
}

Routine PatchSystem::PatchAllWithIgnoreContentPacksAsync(OnProgress onUpdate) {
    if (IsInitialized()) {
        // A copy, because each success erases its name from autoPatchList, which would upset a
        // loop over the list itself.
        const Names packs = State().autoPatchList;
        const auto count = static_cast<float>(packs.size());
        std::string listing = ToText(packs.size());
        for (const std::string& name : packs) listing += "\n" + name;
        Debug::Log("==========>  Auto Patch All With Ignore Content Packs Async -> Start : " + listing);

        float done = 0;
        for (const std::string& name : packs) {
            co_yield PatchAsync(name,
                                {NoOwner, [onUpdate, done, count](const std::string& pack, float progress) {
                                     // Each finished pack counts as 1: with four packs and the
                                     // second half way, (1 + 0.5) / 4 gives 0.375. The callback
                                     // holds the value of done from when its own pack was started.
                                     onUpdate(pack, (done + progress) / count);
                                 }});
            ++done;
        }
    }
    // Also called when the system is not initialized or packs have failed, so it marks the end and
    // not a success.
    onUpdate("Patch is done.", 1);
}

Routine PatchSystem::PatchAllWithIgnoreContentPacksAsync2(Action<int> onUpdate) {
    // Here onUpdate is not called at all when the system is not ready, unlike in the routine
    // above.
    if (!IsInitialized()) co_return;
    onUpdate(0);
    const Names packs = State().autoPatchList;
    Debug::LogWarningFormat("Content Pack Update Start - {0}", packs.size());
    int done = 0;
    for (const std::string& name : packs) {
        // SetPatched takes the name off the list on success, which ends the attempts; a name still
        // listed has failed and is tried again.
        for (int attempt = 0; attempt < kAttemptsPerPack && Has(State().autoPatchList, name); ++attempt) {
            Debug::LogWarning("Update - " + name);
            co_yield PatchAsync(name);
            // Somebody else's download of it makes PatchAsync end at once.
            co_yield WaitWhile([&] { return State().inProgressDic.contains(name); });
        }
        // Counts the packs gone through, including one that has used up its attempts.
        onUpdate(++done);
    }
    Debug::LogWarning("Content Pack Update Finish");
}

int64_t PatchSystem::GetPatchFileSize(const std::string& name) {
    return State().sizeList.SizeOf(name);
}

int64_t PatchSystem::GetPatchFileSize(const Names& names) {
    int64_t sum = 0;
    // A pack that is not listed adds 0, and the packs it depends on are not added unless they are
    // named too.
    for (const std::string& name : names) sum += GetPatchFileSize(name);
    return sum;
}

bool PatchSystem::IsPacthPopup() {
    return State().sizeList.asksForPrompt();
}

std::string PatchSystem::OverrideDownloadingURLForLocalBundles(const std::string& name) {
    const bool isCurrentInApp = BuiltInContentPackManager::Contains(name) &&
                                BuiltInContentPackManager::GetContentPackHash(name) == ManifestHash(name);
    // The built-in folder is given only while its copy matches the manifest and no download is
    // stored for the pack; otherwise the text is empty.
    return isCurrentInApp && !IsPatched({name}) ? BuiltInContentPackManager::contentPackManifestURL() : "";
}

void PatchSystem::OnFrame() {
    // Groups are not advanced here: they move when their members report.
    for (const Ref<InProgress>& entry : State().inProgressDic.Values()) {
        entry->IncreaseProgress();
        entry->RaiseUpdate();
    }
}
