/*
 * Tries out content patching by hand: clicks start routines of PatchSystem, and the outcome is
 * polled each frame. OnCreated settles the server address and wires the buttons. The progress
 * callbacks only store what they are told in a member and log it; OnFrame turns those members,
 * PatchSystem's state and the stored settings into labels and visibility. Whether a button is on
 * offer lives in StoredSettings, where the click handlers write it and OnFrame reads it back. The
 * counts and both rows are filled only once PatchSystem is initialized.
 */
#include <array>

#include "flow/content/built_in_content_pack_manager.h"
#include "flow/content/content_pack_manager.h"
#include "flow/content/patch_system.h"
#include "framework/log/debug.h"
#include "model/game_config.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/fields.h"
#include "platform/widgets/ux_button.h"
#include "platform/widgets/ux_label.h"

// A developer's screen for trying out content patching. Nothing in the game leads to its scene.
class PatchSystemTest final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;

private:
    // What a row shows of the patch that its button starts.
    struct Progress {
        std::string name;
        float value = 0;
    };

    void OfferOnce(std::string_view path, std::string_view setting, Action<> action);
    void PatchAutomatically();
    void PatchContent();
    void ShowCounts();
    void ShowRow(std::string_view path, std::string_view setting, bool isPatched, const Progress& progress);

    std::string PATCH_SERVER_URL;  // the development host, unless the scene names another
    size_t spinnerStep_ = 0;
    Progress autoPatch_{"auto patch"};
    // The name stays the tag for good, since OnFrame looks up the group's packs by it every frame.
    Progress contentPatch_{"cleopatra"};  // by its tag
};

REGISTER_COMPONENT(PatchSystemTest);

namespace {

// Each is 1 while its button is on offer.
constexpr std::string_view kInit = "INIT";
constexpr std::string_view kAutoPatch = "START AUTO PATCH";
constexpr std::string_view kContentPatch = "START CONTENT PATCH";

constexpr std::array<std::string_view, 4> kSpinner = {"-", "/", "|", "\\"};

bool IsOffered(std::string_view setting) {
    return StoredSettings::GetInt(setting) == 1;
}

// A tag without a group gives an empty list. The list is returned by value, so it does not depend
// on the temporary group it is taken from.
PatchSystem::Names PacksOf(std::string_view tag) {
    return PatchSystem::settings().GetContent(tag).value_or(PatchSystemSettings::Content()).contentPacks;
}

}  // namespace

void PatchSystemTest::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("PATCH_SERVER_URL", PATCH_SERVER_URL);
}

void PatchSystemTest::OnCreated() {
    if (PATCH_SERVER_URL.empty()) {
        // This is a copy, so switching it to the development host leaves the shared configuration
        // as it was.
        GameConfig development = GameConfig::instance();
        development.liveServerIP = false;
        PATCH_SERVER_URL = development.patchURL();
    }
    node()->Get<UxLabel>("Url")->set_text(Format("PatchServer URL : {0}", PATCH_SERVER_URL));
    node()->Get<UxButton>("Delete")->onClick->Add(&StoredSettings::DeleteAll);
    OfferOnce("Init", kInit, {this, [this] { StartRoutine(PatchSystem::Initialize(PATCH_SERVER_URL)); }});
    OfferOnce("Ready/Auto/Start", kAutoPatch, {this, &PatchSystemTest::PatchAutomatically});
    OfferOnce("Ready/Content/Start", kContentPatch, {this, &PatchSystemTest::PatchContent});
}

// Each creation of the screen sets the setting back to 1, so a button used on an earlier visit is
// offered again.
void PatchSystemTest::OfferOnce(std::string_view path, std::string_view setting, Action<> action) {
    StoredSettings::SetInt(setting, 1);
    // The handler outlives this call, so it keeps a string of its own rather than the view. It
    // withdraws the offer before it acts, and OnFrame then hides the button however soon the
    // action ends.
    node()->Get<UxButton>(path)->onClick->Add(this, [setting = std::string(setting), action] {
        StoredSettings::SetInt(setting, 0);
        action();
    });
}

void PatchSystemTest::PatchAutomatically() {
    const auto onUpdate = [this](const std::string& pack, float progress) {
        // The name is replaced along with the value, so the row goes from "auto patch" to the pack
        // that is under way.
        autoPatch_ = {pack, progress};
        Debug::LogFormat("OnUpdateForAutoPatchProgress {0}", progress);
    };
    StartRoutine(PatchSystem::PatchAllWithIgnoreContentPacksAsync({this, onUpdate}));
}

void PatchSystemTest::PatchContent() {
    const auto onUpdate = [this](const std::string&, float progress) {
        contentPatch_.value = progress;
        Debug::LogFormat("OnUpdateForContentPatchProgress {0}", progress);
    };
    StartRoutine(
        PatchSystem::PatchAsyncWithTag(contentPatch_.name, {this, onUpdate}, PacksOf(contentPatch_.name)));
}

void PatchSystemTest::OnFrame() {
    const bool isReady = PatchSystem::isInitialized();
    // Waiting means that Init was clicked but PatchSystem is not initialized yet. Before the click
    // the setting is 1, and there is no spinner.
    const bool isWaiting = !isReady && !IsOffered(kInit);
    node()->Get("Init")->SetActive(IsOffered(kInit));
    // The step advances only while waiting. With four signs, steps 0 to 3 show each in turn, and
    // step 4 gives 4 % 4 = 0, the first again.
    node()->Get<UxLabel>("Spinner")->set_text(isWaiting ? kSpinner[spinnerStep_++ % kSpinner.size()] : "");
    node()->Get("Ready")->SetActive(isReady);
    if (!isReady) return;
    ShowCounts();
    ShowRow("Ready/Auto", kAutoPatch, PatchSystem::GetAutoPatchList().empty(), autoPatch_);
    ShowRow("Ready/Content", kContentPatch, PatchSystem::IsPatched(PacksOf(contentPatch_.name)),
            contentPatch_);
}

// The first two content counts are of groups and tags, not packs. "Ignored packs" counts a pack
// twice if two ignored groups list it. NumIgnoreUpdate is the length of the auto-patch list, hence
// its place beside "Packs to patch".
void PatchSystemTest::ShowCounts() {
    const PatchSystemSettings& settings = PatchSystem::settings();
    node()
        ->Get<UxLabel>("Ready/Counts")
        ->set_text(Format("ResourceManager URL : {0}\nPacks in the manifest : {1}\nBuilt-in packs : {2}\n"
                          "Count of Contents : {3}\nCount of IgnoreContents : {4}\nIgnored packs : {5}\n"
                          "Patched packs : {6}\nPacks to patch : {7}",
                          ContentPackManager::baseDownloadingURL(),
                          ResourceManager::GetAllContentPacks().size(),
                          BuiltInContentPackManager::GetAllContentPacksCount(), settings.contents.size(),
                          settings.ignoreContents.size(), settings.ignoreContentPacks().size(),
                          PatchSystem::patchedList().size(), PatchSystem::NumIgnoreUpdate()));
}

void PatchSystemTest::ShowRow(std::string_view path, std::string_view setting, bool isPatched,
                              const Progress& progress) {
    const Handle<Node> row = node()->Get(path);
    row->Get("Patched")->SetActive(isPatched);
    row->Get("Start")->SetActive(!isPatched && IsOffered(setting));
    row->Get<UxLabel>("Name")->set_text(progress.name);
    row->Get<UxLabel>("Percent")->set_text(ToText(isPatched ? 1 : progress.value, "P0"));
}
