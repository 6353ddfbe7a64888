#include <gtest/gtest.h>

#include "model/db/table.h"
#include "model/tables/machine_records.h"
#include "model/tables/proc_table.h"
#include "platform/assets/content_pack.h"
#include "platform/assets/content_pack_manifest.h"
#include "platform/core/format.h"
#include "platform/core/immortal.h"
#include "platform/io/app_paths.h"
#include "platform/io/files.h"
#include "platform/scene/world.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/slot_tables.h"
#include "support/blueprints.h"
#include "support/frames.h"
#include "support/pictures.h"
#include "support/tables.h"

namespace {

Ref<ContentPack> OpenPack(const std::string& name) {
    static const auto folder = AppPaths::contentFolder() / "host/packs/Linux";
    static const ContentPackManifest manifest(ZipArchive::Open(folder / "Linux"));
    Ref<ContentPack>& pack = Immortal<OrderedMap<std::string, Ref<ContentPack>>>()[name];
    if (pack) return pack;
    pack = New<ContentPack>(ZipArchive::Open(folder / name));
    std::vector<Ref<ContentPack>> needed;
    for (const std::string& each : manifest.GetAllDependencies(name)) needed.push_back(OpenPack(each));
    pack->set_dependencies(std::move(needed));
    return pack;
}

Handle<Node> WindowWith(const Ref<ContentPack>& pack, std::string_view path) {
    for (const auto& blueprint : pack->LoadAllAssets<Blueprint>()) {
        const Handle<Node> window = blueprint->InstantiateInactive();
        if (window->Find(path)) return window;
        window->Destroy();
    }
    throw Fault(Format("No window of {0} has {1}", pack->name(), path));
}

// What a player would see standing still: each reel's symbols in turn, with blanks between where there are
// any.
void FillReels(uint8_t id, const Handle<Node>& game) {
    const SymbolInfos symbols = SlotTables::Symbols(id);
    SlotSymbolConfig config;
    SlotTables::DeriveSpecialKeys(symbols, config);
    const Ref<ContentPack> pack = OpenPack(ContentPackNames::Blueprint(id));
    const auto& reels = DB::Table().slotReelConfigTable[id]->usingSymbols;
    size_t turn = 0;
    for (size_t reel = 0; reel < reels.size(); ++reel) {
        for (const uint8_t key : reels[reel])
            EXPECT_TRUE(pack->LoadAsset<Blueprint>(symbols.at(key)->blueprintName));
        for (size_t row = 0; row < (config.EMPTY ? 5 : 3); ++row) {
            const Handle<Node> cell = game->Get(Format("Anchor/Root/Reels/Reel_{0}/Symbol_{1}", reel, row));
            if (config.EMPTY && (row + reel) % 2) continue;
            const bool isLong = config.LONG_SCATTER && reel == 4;
            const uint8_t key =
                isLong ? config.SCATTER : turn++ % (symbols.size() - 2 * config.LONG_SCATTER) + 1;
            const Handle<Node> view =
                pack->LoadAsset<Blueprint>(symbols.at(key)->blueprintName)->Instantiate(cell);
            for (size_t part = 0; isLong && part < 3; ++part)
                view->Get(Format("expanding_{0}", part))->SetActive(part == 2 - row);
            if (!isLong && (turn == 2 || turn == 14)) {
                view->Get("default")->SetActive(false);
                view->Get(turn == 2 ? "paybox" : "blur")->SetActive(true);
            }
        }
    }
}

TEST(Content, EveryMachineHasItsWindowsSymbolsAndRows) {
    LoadRealTables();
    ProcTable::SaveTable(Files::ReadBytes(RealTableArchive()));
    ContentPackNames::Init(DB::Table().slotButtonInfos.items());
    const auto stage = FixtureBlueprint(R"(<UiRoot name="Stage"/>)");

    for (const auto& [id, game] : *DB::Table().slotGames.dictionary()) {
        SCOPED_TRACE(game->name_ENG);
        EXPECT_EQ(SlotTables::ReelSpeeds(id).size(), 3);
        EXPECT_FALSE(SlotTables::Pays(id).empty());
        EXPECT_EQ(SlotTables::PayLines(id).size(), game->paylineCnt % 250);

        const Handle<Node> root = stage->Instantiate();
        const Ref<ContentPack> windows = OpenPack(ContentPackNames::Window(id));
        const Handle<Node> background = WindowWith(windows, "Background_Free");
        background->Get("Background")->SetParent(root);
        background->Get("Background_Free")->SetParent(root);
        // Without the machine's class, which would want a room around it.
        WindowWith(windows, "Anchor/Root/PaylinePanel/Black")->Get("Anchor")->SetParent(root);
        FillReels(id, root);
        RunSeconds(0.2);
        Shot(Format("machine_{0:00}", id));
        for (const Handle<Node>& each : World::roots()) each->Destroy();
        RunFrames();
    }
}

}  // namespace
