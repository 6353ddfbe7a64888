/*
 * Sets up the shell, loads its text tables and runs the touch lock, the overlays and the back key.
 * Each table comes from the content pack, or else from the built-in one, and goes through
 * StoreTable into its TableFiles loader; the localised texts try the stored archive first. The
 * loading circle and the veil lock touch through SetTouchState, and OnSceneUpdate reads the
 * resulting flag to route the back key. LoadingCircleShown ties the circle to the life of an
 * object.
 */
#include "flow/shell/main_scene.h"

#include "flow/access/game_access_control.h"
#include "flow/content/built_in_content_pack_manager.h"
#include "flow/content/content_pack_manager.h"
#include "framework/log/debug.h"
#include "framework/notifications/push_mgr.h"
#include "framework/utils/scene_tree.h"
#include "model/db.h"
#include "model/db/scene.h"
#include "model/game_config.h"
#include "model/tables/proc_table.h"
#include "model/tables/table_files.h"
#include "net/connections/server_connection.h"
#include "platform/assets/locations.h"
#include "platform/assets/text_asset.h"
#include "platform/core/answer.h"
#include "platform/core/clock.h"
#include "platform/core/immortal.h"
#include "platform/core/incidents.h"
#include "platform/core/json.h"
#include "platform/core/waits.h"
#include "platform/io/stored_settings.h"
#include "platform/io/zip_archive.h"
#include "platform/render/camera.h"
#include "platform/scene/input.h"
#include "platform/widgets/ux_camera.h"
#include "platform/widgets/ux_widget.h"
#include "ui/system/system_ui_manager.h"

REGISTER_SCENE(MainScene);

namespace {

// Where `node` shows on the screen, in the shell's `parent`: the two are seen by different cameras.
Vector3 ShellPointOver(Handle<Node> parent, Handle<Node> node) {
    // Goes from world to screen with the node's camera, and from screen to the parent's local
    // space with the shell's. Without one of the cameras the result is zero, the middle. z is set
    // to 0 to stay in the parent's plane.
    const Handle<UxCamera> seen = UxCamera::ForLayer(node->layer);
    const Handle<UxCamera> shell = UxCamera::ForLayer(parent->layer);
    if (!seen || !shell || !seen->camera() || !shell->camera()) return {};
    const Vector3 screen = seen->camera()->WorldToScreenPoint(node->position());
    Vector3 point =
        parent->InverseTransformPoint(shell->camera()->ScreenToWorldPoint({screen.x, screen.y, 0}));
    point.z = 0;
    return point;
}

using TableLoader = Action<Json>;

// Start-up goes on without a table that is missing or damaged.
bool StoreTable(std::string_view name, std::string_view text, const TableLoader& store) {
    // Covers the loader as well as the parser, so valid JSON of the wrong shape is logged and
    // skipped too. The false lets LoadArchivedTexts fall back to the pack.
    try {
        store(Json::Parse(text, name));
        return true;
    } catch (const std::exception& error) {
        Debug::LogException(error);
        return false;
    }
}

// No pack loads while the content host is out of reach, and just then the player needs the texts that say so.
Ref<TextAsset> ReadBuiltInTable(const std::string& name) {
    const std::string location = BuiltInContentPackManager::GetContentPackPath(TableFiles::kPack);
    const Ref<HttpRequest> file = Locations::Read(location);
    if (file->failed()) return nullptr;
    const auto pack = New<ContentPack>(ZipArchive::FromBytes(ToBytes(file->body()), location));
    const Ref<TextAsset> table = pack->TryLoadAsset<TextAsset>(name);
    // The pack was opened for this one table. The caller goes on reading the table through its
    // Ref.
    pack->Unload();
    return table;
}

// Takes both by value, as the coroutine uses them after it has been suspended.
Routine LoadPackTable(std::string name, TableLoader store) {
    const Answer<Ref<TextAsset>> asset;
    co_yield ContentPackManager::LoadAssetAsync<TextAsset>(std::string(TableFiles::kPack), name,
                                                           asset.Receiver());
    // A table found in neither pack is passed over, and start-up continues.
    const Ref<TextAsset> table = asset.value() ? asset.value() : ReadBuiltInTable(name);
    if (table) StoreTable(name, table->text, store);
}

bool LoadArchivedTexts() {
    constexpr std::string_view kEntry = "LocalizeTable.json";
    if (!StoredSettings::HasKey("GameTable")) return false;
    const std::optional<Bytes> bytes = ProcTable::LoadTable(kEntry);
    // An entry that is absent or damaged gives false, and the caller then loads the texts from the
    // pack.
    return bytes && StoreTable(kEntry, std::string(bytes->begin(), bytes->end()), &TableFiles::LoadLocalize);
}

}  // namespace

Handle<MainScene> MainScene::instance() {
    return Immortal<Handle<MainScene>>();
}

MainScene::MainScene() : BaseScene("scenes/mainscene", "MainScene", SCENE_NAME::MainScene) {
    GameConfig::instance().LoadSelectLanguage();
    canvas = Utils::Find("Canvas");
    canvas->SurviveSceneLoads();
    root_ = canvas->Get("Root");
    nalia_ = canvas->Get("Nalia");
    splash_ = root_->Get("Splash");
    SetUpLoadingScreen();
    SetUpLoginButtons();
    SetUpMessageBox();
    SetUpDeveloperTools();
    // Set last, so instance() does not return this shell yet while the SetUp calls run.
    Immortal<Handle<MainScene>>() = this;
}

// Unlike StoreTable, this and LoadTips catch nothing: an error in the text reaches the caller.
void MainScene::LoadLocalize(std::string_view json) {
    TableFiles::LoadLocalize(Json::Parse(json));
}

void MainScene::LoadTips(std::string_view json) {
    TableFiles::LoadTips(Json::Parse(json));
}

Routine MainScene::OnSceneLoadingAsync() {
    HideMessageBox();
    HideInputUUID();
    ShowUrgentMessage(true);
    SetActiveLoadingCircle(false);

    if (!LoadArchivedTexts()) co_yield LoadPackTable("LocalizeTable", &TableFiles::LoadLocalize);
    co_yield LoadPackTable("Tips", &TableFiles::LoadTips);
    co_yield LoadPackTable("slang", &TableFiles::LoadSlang);
    co_yield LoadPackTable("TipShowCondition", &TableFiles::LoadTipCondition);
    // Comes after the tips and their conditions, which the choice draws on.
    ShuffleTips(TIPS_TYPE_KEY::ALL);
}

bool MainScene::OnSceneStart() {
    PushMgr::instance()->InitPush();
    if (const Handle<Camera> camera = Camera::Main()) camera->node()->Destroy();
    GameAccessControl::instance()->SceneChange_Intro();
    return true;
}

void MainScene::OnSceneUpdate() {
    if (Input::GetKeyUp(Key::Escape)) {
        // A box that locks touch still takes the back key, as its cancel button: all that a tap on it could
        // do.
        if (_isTouchable) {
            onEscape.Raise();
        } else if (isMsgBoxShown()) {
            isCancelLeft_ ? OnClickMessageBoxButtonLeft() : OnClickMessageBoxButtonRight();
        }
    }
    // Wipes the GameTable key too, so the next start takes its texts from the pack.
    if (Input::GetKeyDown(Key::F10) && GameConfig::instance().useReporter) StoredSettings::DeleteAll();
}

void MainScene::OnSceneEnd() {
    Log(LogTypeEx::Log, "!!!!! OnSceneEnd()");
}

void MainScene::GotoIntroScene() {
    NETWORK_DISCONNECT_STATE = 1;
    INTRO_EFFECT_STATE = 0;
    _isIntroEnd = false;
    // Drops a reload offer that still waits behind a box, since the player is on the way to the
    // intro already.
    isReloadPending_ = false;
    nalia_->SetActive(false);
    Debug::Log("!!!  MainScene.instance.GotoIntroScene()");
}

void MainScene::SetTouchState(bool isTouchable) {
    // Under a box both locking and freeing are ignored. During loading only freeing is, so a lock
    // asked for then still takes effect.
    if (IsActiveMessageBox() || (isTouchable && IsLoading())) return;
    _isTouchable = isTouchable;
    // Relies on the order of SCENE_NAME: scenes listed before LobbyScene do not use the window
    // block. The camera's event mask below is set in any scene.
    if (DB::Scene().curSceneType.value() >= SCENE_NAME::LobbyScene)
        SystemUIManager::instance()->WindowBlock(!isTouchable);
    if (const Handle<UxCamera> camera = UxCamera::ForLayer(Layers::kUI)) {
        camera->eventMask = isTouchable ? Layers::MaskOf(Layers::kUI) : 0;
    }
}

void MainScene::SetActiveLoadingCircle(bool enable, Handle<Node> over) {
    SetTouchState(!enable);
    const Handle<Node> circle = root_->Get("LoadingCircle");
    // Placed before it is shown, so it does not flash at its last spot. Hiding puts it back in the
    // middle.
    circle->set_localPosition(enable && over ? ShellPointOver(circle->parent(), over) : Vector3{});
    circle->SetActive(enable);
    Debug::LogFormat("_loadingCircle : {0}", enable);
}

LoadingCircleShown::LoadingCircleShown(Handle<Node> over) : shell_(MainScene::instance()) {
    if (shell_) shell_->SetActiveLoadingCircle(true, std::move(over));
}

LoadingCircleShown::~LoadingCircleShown() {
    if (shell_) shell_->SetActiveLoadingCircle(false);
}

Routine LoadingCircleShown::Until(std::function<bool()> isAnswered, Handle<Node> over) {
    // Has to be a named local: a temporary would end at once and take the circle down before the
    // wait.
    const LoadingCircleShown waiting(std::move(over));
    const double giveUpAt = Clock::time() + ServerConnection::TIMEOUT_RECV_SEC;
    co_yield WaitUntil([&] { return isAnswered() || Clock::time() >= giveUpAt; });
}

void MainScene::SetGray(bool show) {
    // The veil changes even when SetTouchState refuses, as it does under a message box.
    root_->Get<UxWidget>("Gray")->set_enabled(show);
    SetTouchState(!show);
}

// Unlike the circle and the veil, this sign leaves touch as it is.
void MainScene::ShowWifi() {
    root_->Get("Wifi")->SetActive(true);
}

void MainScene::HideWifi() {
    root_->Get("Wifi")->SetActive(false);
}
