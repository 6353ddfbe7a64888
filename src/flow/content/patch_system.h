#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "flow/content/patch_system_settings.h"
#include "platform/core/action.h"
#include "platform/core/routine.h"
#include "platform/scene/component.h"

// Knows which content packs are out of date, downloads them, and remembers the version of each that was last
// installed. Its one component only eases the progress that is reported.
class PatchSystem final : public Component {
public:
    using Names = std::vector<std::string>;
    // A pack's name or a group's tag, and its progress from 0 to 1.
    using OnProgress = Action<std::string, float>;

    static constexpr std::string_view PATCHED_CONTENT_PACK_KEY = "PATCHED_CONTENT_PACK_{0}";

    // Loads the manifest, and lists the packs to patch. An empty URL stands for that of the settings. Only
    // the first call does anything, and until it has succeeded every patch routine ends at once.
    static Routine Initialize(std::string patchServerURL);
    // Makes up for a manifest that Initialize could not get; otherwise does nothing.
    static Routine RetryManifest();
    static bool isInitialized();
    // The same, with an error line when it is false.
    static bool IsInitialized();
    static const PatchSystemSettings& settings();

    // The packs that are out of date and not left for later, in the manifest's order.
    static Names& GetAutoPatchList();
    static int NumIgnoreUpdate() { return static_cast<int>(GetAutoPatchList().size()); }
    static const Names& patchedList();

    // Whether each has been installed in some version, and none is being downloaded.
    static bool IsPatched(const Names& names);
    // The hash that was installed; empty for none.
    static std::string GetPatched(const std::string& name);
    static void SetPatched(const std::string& name, const std::string& hash);

    // These two end normally also when a download fails. For a pack or tag that is under way they end at
    // once, and `onUpdate` joins the running download.
    static Routine PatchAsync(std::string name, OnProgress onUpdate = nullptr);
    static Routine PatchAsyncWithTag(std::string tag, OnProgress onUpdate, Names names);

    static bool IsInProgressByTag(const std::string& tag);
    // 1 for a tag that is not under way.
    static float GetProgressByTag(const std::string& tag);
    static void AddOnUpdateByTag(const std::string& tag, const OnProgress& onUpdate);
    static void RemoveOnUpdateByTag(const std::string& tag, const OnProgress& onUpdate);

    // Both patch the auto-patch list. The first reports the fraction done. The second reports the number of
    // packs, and tries each up to three times; one that keeps failing stays in the list.
    static Routine PatchAllWithIgnoreContentPacksAsync(OnProgress onUpdate);
    static Routine PatchAllWithIgnoreContentPacksAsync2(Action<int> onUpdate);

    // Only live builds for Apple devices fetch the size list. Without it every size is 0 and there is no
    // prompt.
    static int64_t GetPatchFileSize(const std::string& name);
    static int64_t GetPatchFileSize(const Names& names);
    static bool IsPacthPopup();

    // The built-in folder for a pack that is current there, else nothing.
    static std::string OverrideDownloadingURLForLocalBundles(const std::string& name);

    void OnFrame() override;
};
