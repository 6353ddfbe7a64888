/*
 * Brings the published tables onto the device and then into DB::Table(). Patching compares the
 * archive name in the version file with the stored setting, saves a new archive only once its
 * needed entries have parsed, and patches the pack of tables. LoadTables must come after it: it
 * stores the archive's tables first, because the machine lists are built from them, and then loads
 * the pack's tables as overlapping jobs that share one success counter. A failure in either half
 * ends as false, and LoadTables then drops the stored archive name.
 */
#include "flow/start/table_loader.h"

#include <algorithm>

#include "flow/content/content_pack_manager.h"
#include "flow/content/patch_system.h"
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/utils/friends.h"
#include "framework/utils/texts.h"
#include "framework/web/web_requests.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "model/define/slot_enums.h"
#include "model/tables/json_util.h"
#include "model/tables/proc_table.h"
#include "model/tables/table_files.h"
#include "platform/assets/text_asset.h"
#include "platform/core/answer.h"
#include "platform/core/incidents.h"
#include "platform/core/text.h"
#include "platform/io/files.h"
#include "platform/io/stored_settings.h"
#include "platform/io/zip_archive.h"
#include "shop/purchase/iapp_mgr.h"
#include "slot/engine/content_pack_names.h"

namespace {

// The loads of the pack's tables are spread over frames: each of these starts a new one.
constexpr std::string_view kBatchStarts[] = {"OfferInAppItem", "SpecialOfferTable", "SpecialOfferInAppItem",
                                             "FriendGiftShop"};

void ShowLoadingText() {
    MainScene::instance()->StartLoadingBarText(Utils::GetTableText(Localize::LOADING_TEXT_GAMEDATA));
}

// Drops a "v" that directly follows "/tables/": a base ending in "/tables/" with the client
// version "v12" gives "/tables/12.json". Without that "v" the address stays as joined.
std::string VersionFileUrl() {
    const GameConfig& config = GameConfig::instance();
    return Replace(config.tableURL() + config.clientVersion + ".json", "/tables/v", "/tables/");
}

// Why an archive cannot serve start-up: an entry it needs is missing, damaged or not JSON. None when it can.
std::optional<std::string> DamageIn(const Bytes& archive, const std::string& name) {
    try {
        const ZipArchive zip = ZipArchive::FromBytes(archive, name, ProcTable::kLargestTable);
        for (const TableFile& file : TableFiles::InArchive()) {
            const std::optional<Bytes> entry = ProcZip::FindEntry(zip, file.name);
            if (!entry) return std::string(file.name) + " is missing";
            // The parsed value is thrown away. The call is here for the Fault it raises on bad
            // JSON, which the handler below turns into the reason returned.
            static_cast<void>(Json::Parse(AsText(*entry), file.name));
        }
    } catch (const Fault& fault) {
        return fault.what();
    }
    return std::nullopt;
}

Routine UpdateArchive() {
    Answer<WebReply> versionFile;
    co_yield Utils::DownloadString(VersionFileUrl(), versionFile.Receiver());
    if (!versionFile.value()) co_return;
    const std::string name = TableLoader::ArchiveNameIn(*versionFile.value());
    if (name.empty()) Debug::LogError("The table version file names no archive");
    // A name equal to the stored one means the device already holds this archive, so nothing is
    // downloaded.
    if (name.empty() || name == StoredSettings::GetString(TableLoader::kArchiveSetting)) co_return;

    Answer<std::optional<Bytes>> download;
    co_yield Utils::DownloadData(GameConfig::instance().tableURL() + "table/" + name, download.Receiver());
    const std::optional<Bytes> archive = download.value();
    if (!archive) co_return;
    // A damaged download counts as a failed one: the stored archive and its name stay.
    if (const auto damage = DamageIn(*archive, name)) {
        Debug::LogErrorFormat("The table archive {0} was not stored: {1}", name, *damage);
        co_return;
    }
    try {
        // The file is saved before its name. If saving throws, the old name stays in the setting,
        // still differs from the published one, and the next start tries again.
        ProcTable::SaveTable(*archive);
        StoredSettings::SetString(TableLoader::kArchiveSetting, name);
    } catch (const FileError& error) {
        Debug::LogException(error);
    }
}

// A Fault from the parsing or from the table's own store function becomes a logged false, so one
// bad table does not throw through the routine that loads it.
bool Store(const TableFile& file, std::string_view text) {
    try {
        file.store(Json::Parse(text));
        return true;
    } catch (const Fault& fault) {
        Debug::LogErrorFormat("The table {0} did not load: {1}", file.name, fault.what());
        return false;
    }
}

bool StoreFromArchive(const TableFile& file) {
    const std::optional<Bytes> entry = ProcTable::LoadTable(file.name);
    return entry && Store(file, AsText(*entry));
}

void ListMachinesThatAreNotLive() {
    const auto buttons = New<std::vector<Ref<SlotButtonInfo>>>();
    for (const Ref<SlotButtonInfo>& button : DB::Table().slotButtonInfos.items()) {
        // A slot number without a name in SLOT_LIVE_GAME_ID counts as not live. The list shares
        // the buttons with slotButtonInfos, so `builtIn` is seen through both.
        if (IsNamed(static_cast<SLOT_LIVE_GAME_ID>(button->slotNumber))) continue;
        button->builtIn = true;
        buttons->push_back(button);
    }
    DB::Table().updateButtonInfos.set_list(buttons);
}

// The counter is shared by all the loads and goes up only on success. A missing asset or a bad
// table therefore shows as a count that falls short.
Routine StoreFromPack(TableFile file, Ref<size_t> storedCount) {
    Answer<Ref<TextAsset>> asset;
    co_yield ContentPackManager::LoadAssetAsync<TextAsset>(std::string(TableFiles::kPack),
                                                           std::string(file.name), asset.Receiver());
    if (asset.value() && Store(file, asset.value()->text)) ++*storedCount;
}

}  // namespace

// Expects a JSON array with the name first: ["t7.zip"] gives "t7.zip". A number is accepted and
// turned into text; unreadable JSON or another type of value gives an empty name.
std::string TableLoader::ArchiveNameIn(std::string_view versionFile) {
    const Json name = Json::TryParse(versionFile).value_or(nullptr)[0];
    return name.isString() || name.isNumber() ? *JsonUtil::get_string(name) : "";
}

Routine TableLoader::Patching() {
    ShowLoadingText();
    co_yield UpdateArchive();
    // The shell keeps the pack of tables for the run, which the rooms read from as they open, once it has
    // taken its own tables from it. A manifest that came too late for the shell leaves the keeping to here.
    const bool isManifestLate = !ContentPackManager::manifest();
    // Lateness has to be noted before this retry, because afterwards a manifest that has just
    // arrived looks like one that was there from the start.
    co_yield PatchSystem::RetryManifest();

    const std::string pack(TableFiles::kPack);
    if (std::ranges::count(PatchSystem::GetAutoPatchList(), pack) > 0) {
        co_yield PatchSystem::PatchAsync(pack);
        std::erase(PatchSystem::GetAutoPatchList(), pack);
    }
    if (isManifestLate && ContentPackManager::manifest())
        co_yield ContentPackManager::KeepContentPackAsync(pack);
}

Routine TableLoader::LoadTables(Action<bool> onDone) {
    Utils::BlockListLoad();
    ShowLoadingText();
    Answer<bool> loaded;
    co_yield LoadTablesInternal(loaded.Receiver());
    if (!loaded.value()) {
        // Without the stored name, UpdateArchive finds a difference even if the published name has
        // not changed, and so downloads the archive again.
        StoredSettings::DeleteKey(kArchiveSetting);
        MainScene::instance()->ShowReloadPopup();
    }
    onDone(loaded.value());
}

Routine TableLoader::LoadTablesInternal(Action<bool> onDone) {
    // Stops at the first table that fails. Those stored before it remain in DB::Table().
    if (!std::ranges::all_of(TableFiles::InArchive(), StoreFromArchive)) {
        onDone(false);
        co_return;
    }
    IAPPMgr::instance()->InitializePurchasing();
    if (!GameConfig::instance().versionCheck) isSelectUpdate = true;
    if (isSelectUpdate) ListMachinesThatAreNotLive();
    // Reads slotButtonInfos, so it has to follow the storing of the archive's tables.
    ContentPackNames::Init(DB::Table().slotButtonInfos.items());

    const auto storedCount = New<size_t>();
    std::vector<RoutineHandle> loads;
    for (const TableFile& file : TableFiles::InPack()) {
        // Waits a frame before each batch start, so the four names spread the loads over up to
        // five frames.
        if (std::ranges::count(kBatchStarts, file.name) > 0) co_yield NextFrame;
        loads.push_back(Job::Make(StoreFromPack(file, storedCount))->routine());
    }
    // The jobs are already running, so this waits only until the slowest has ended. Comparing the
    // count before that would report tables as failed that are still loading.
    for (const RoutineHandle& load : loads) co_yield load;
    onDone(*storedCount == loads.size());
}
