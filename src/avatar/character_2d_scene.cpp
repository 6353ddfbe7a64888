/*
 * Loads the tables character2d and character2d_pos as text assets from the tables' content pack.
 * OnStarted starts both loads; as each one arrives, Store looks up the table file of that name and
 * lets it store the parsed JSON.
 */
#include "avatar/character_2d_scene.h"

#include "flow/content/content_pack_manager.h"
#include "model/tables/table_files.h"
#include "platform/assets/text_asset.h"
#include "platform/core/json.h"

REGISTER_COMPONENT(character_2d_scene);

namespace {

// The pack's copy of a table is read as the archive's is.
void Store(const std::string& name, const Ref<TextAsset>& asset) {
    for (const TableFile& file : TableFiles::InArchive()) {
        // A null asset stores nothing, so the table stays as it is.
        if (asset && file.name == name + ".json") file.store(Json::Parse(asset->text, name));
    }
}

}  // namespace

void character_2d_scene::OnStarted() {
    for (const std::string name : {"character2d", "character2d_pos"}) {
        StartRoutine(ContentPackManager::LoadAssetAsync<TextAsset>(
            std::string(TableFiles::kPack), name,
            {this, [name](const Ref<TextAsset>& asset) { Store(name, asset); }}));
    }
}
