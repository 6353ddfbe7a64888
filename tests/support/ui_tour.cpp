/*
 * Builds a small UI root from markup for tests of single windows, and loads content packs through
 * the game's own manager from a local folder. LoadPacks runs frames until each pack has arrived.
 */
#include "support/ui_tour.h"

#include "flow/content/content_pack_manager.h"
#include "framework/jobs/job.h"
#include "platform/core/answer.h"
#include "platform/io/app_paths.h"
#include "platform/scene/blueprint.h"
#include "support/blueprints.h"

UiTour::UiTour() {
    PrepareShots();
    FixtureBlueprint(R"(<UiRoot name="UI Root" with="GUIController TranslateManager"><Backdrop/></UiRoot>)")
        ->Instantiate()
        ->name = "UI Root";
    // The controller comes with the root, so it can be read only after Instantiate.
    gui = GUIController::instance();
    RunFrames();
}

void UiTour::LoadPacks(std::initializer_list<std::string> names) {
    // A manifest that is already there is kept, so later calls go straight to the packs.
    if (!ContentPackManager::manifest()) {
        ContentPackManager::SetSourceContentPackURL("file://" +
                                                    (AppPaths::contentFolder() / "host/packs").string());
        ContentPackManager::Initialize();
        WaitFor("the manifest", [] { return ContentPackManager::manifest() != nullptr; });
    }
    for (const std::string& name : names) {
        const Answer<bool> loaded;
        Job::Make(ContentPackManager::LoadContentPackAsync(name, loaded.Receiver()));
        // Each pack is awaited before the next one starts.
        WaitFor("the pack " + name, [&] { return loaded.value(); });
    }
}
