/*
 * Builds just enough of the shell for code that calls it, the canvas first, then the texts, then
 * the scene, and reads its message box.
 */
#include "support/shell.h"

#include "platform/assets/resources.h"
#include "platform/core/immortal.h"
#include "platform/io/zip_archive.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_label.h"
#include "support/tables.h"

Handle<MainScene> MakeBareShell() {
    Resources::Load<Blueprint>("Canvas")->Instantiate()->name = "Canvas";
    MainScene::LoadLocalize(ZipArchive::Open(RealTableArchive()).ReadText("LocalizeTable.json"));
    // `Immortal` keeps the owning reference, as the caller gets only a handle.
    return Immortal<Ref<MainScene>>() = New<MainScene>();
}

std::string MessageBoxText() {
    const Handle<MainScene> shell = MainScene::instance();
    return shell->IsActiveMessageBox() ? shell->messageBox->Get<UxLabel>("BG/Text")->text() : "";
}
