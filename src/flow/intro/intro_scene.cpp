/*
 * Sets up the intro scene and runs the states that dress it and load the tables. The constructor
 * binds every state name to a method, and OnSceneStart sets the machine going at SELECT_BLUEPRINT.
 * Each state's routine does its work and then names its successor, so the path lies in the
 * SetNextState calls and not in the order of the list. SelectBlueprint reads the seasonal tables
 * to choose the intro art and the loading backgrounds, and falls back to what the scene already
 * has when no season applies. The shell's login buttons are connected while the scene loads and
 * disconnected when it ends.
 */
#include "flow/intro/intro_scene.h"

#include "flow/content/content_pack_manager.h"
#include "flow/shell/main_scene.h"
#include "flow/start/table_loader.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/time_text.h"
#include "hud/window_top_bar.h"
#include "model/game_config.h"
#include "model/image_cache_helper.h"
#include "model/tables/proc_table.h"
#include "platform/core/answer.h"
#include "platform/core/calendar.h"
#include "platform/core/json.h"
#include "platform/render/sprite.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/world.h"
#include "platform/widgets/ux_2d_sprite.h"

REGISTER_SCENE(IntroScene);

namespace {

// A cell that is not a string reads as empty, which the routines below take as "no seasonal art".
std::string CellText(const Json& cell) {
    return cell.isString() ? cell.AsString() : "";
}

// The rows of a seasonal table are [first day, last day, names...]. This is the last that holds today.
Json SeasonOf(std::string_view table) {
    // A missing file, broken JSON or a top level that is not an array gives an empty result, just
    // like a day outside all seasons.
    const std::optional<Bytes> file = ProcTable::LoadTable(table);
    const std::optional<Json> rows = file ? Json::TryParse(AsText(*file)) : std::nullopt;
    if (!rows || !rows->isArray()) return {};

    const std::string today = Calendar::LocalNow().ToString("yyyy-MM-dd");
    Json season;
    // The loop does not stop at the first match, so a narrow season belongs below a broad one:
    // with a row for the whole year followed by one for December, a December day gets the second.
    for (const Json& row : rows->items()) {
        if (Utils::DayIncludeDays(today, CellText(row[0]), CellText(row[1]))) season = row;
    }
    return season;
}

Routine ShowIntroArt(std::string name) {
    // No name means the art built into the scene, which is switched on here. The name is a
    // parameter by value so that it lasts while the pack loads.
    if (name.empty()) co_return World::Find("intro")->Get("Intro")->SetActive(true);
    co_yield ContentPackManager::LoadContentPackAsync("intro");
    // A name the pack does not have adds nothing, and the built-in art is not switched on in its
    // place.
    if (const auto art = ContentPackManager::TryLoadAsset<Blueprint>("intro", name)) {
        art->Instantiate(World::Find("intro"));
    }
}

Routine DressLoadingScreen(std::string toLobby, std::string toGame) {
    // The two backgrounds come as a pair: if either name is empty, both stay as they are.
    if (toLobby.empty() || toGame.empty()) co_return;
    co_yield ContentPackManager::LoadContentPackAsync("loading");
    // Each image is replaced on its own, so a sprite that fails to load leaves only that one
    // unchanged.
    const auto dress = [](std::string_view image, const std::string& name) {
        if (const auto sprite = ContentPackManager::LoadAsset<Sprite>("loading", name)) {
            MainScene::instance()->canvas->Get("Root/Loading")->Get<Ux2DSprite>(image)->set_sprite2D(sprite);
        }
    };
    dress("BG_TO_LOBBY", toLobby);
    dress("BG_TO_GAME", toGame);
}

}  // namespace

IntroScene::IntroScene() : BaseScene("", "IntroScene", SCENE_NAME::IntroScene) {
    // A new state needs an entry here as well as its name in State. The names are compared as
    // text, and the text of LOAD_TABLES differs from its identifier.
    const std::pair<State::Name, Routine (IntroScene::*)()> states[] = {
        {State::SELECT_BLUEPRINT, &IntroScene::SelectBlueprint},
        {State::SHOW_INTRO_TIPS, &IntroScene::ShowIntroTips},
        {State::GET_SERVER_LIST, &IntroScene::GetServerList},
        {State::LOBBY_SERVER_CONNECT, &IntroScene::LobbyServerConnect},
        {State::VERSION_CHECK, &IntroScene::VersionCheck},
        {State::SHOW_MARKET, &IntroScene::ShowMarket},
        {State::SHOW_SELECT_MARKET, &IntroScene::showSelectMarket},
        {State::SHOW_SERVER_NOTIFY, &IntroScene::ShowServerNotify},
        {State::SHOW_SERVER_VERSION_NOTIFY, &IntroScene::ShowServerVersionNotify},
        {State::INPUT_UUID, &IntroScene::InputUUID},
        {State::UPDATE_UUID, &IntroScene::UpdateUUID},
        {State::PATCHING, &IntroScene::Patching},
        {State::LOAD_TABLES, &IntroScene::LoadTables},
        {State::WAIT_INTRO_EFFECT, &IntroScene::WaitIntroEffect},
        {State::AUTO_LOGIN, &IntroScene::AutoLogin},
        {State::SHOW_INTRO_BUTTONS, &IntroScene::ShowIntroButtons},
        {State::PREPARE_GUEST, &IntroScene::PrepareGuest},
        {State::PREPARE_FACEBOOK, &IntroScene::PrepareFacebook},
        {State::PREPARE_APPLE, &IntroScene::PrepareApple},
        {State::LOGIN, &IntroScene::Login},
        {State::GET_PURCHASE_ONETIME_PACKAGE, &IntroScene::GetPurchaseOnTimePackage},
        {State::UPDATE_ADDRESS, &IntroScene::UpdateAddress},
        {State::UPDATE_FRIENDS, &IntroScene::UpdateFriends},
        {State::UPDATE_TOURNAMENT_INFO, &IntroScene::UpdateTournamentInfo},
        {State::GET_USER_DAILYINFO, &IntroScene::GetUserDailyInfo},
        {State::GET_NOTICE_INFO, &IntroScene::GetNoticeInfoList},
        {State::GET_MATCH_INFO, &IntroScene::GetSlotMatchingInfoReq},
    };
    for (const auto& [name, body] : states) fsm.AddState(name, {this, body});
}

Routine IntroScene::OnSceneLoadingAsync() {
    WINDOW_TopBar::s_Is_Tournament_Alarm_Enable = false;
    SoundController::instance()->StopBGM();
    if (!SoundController::IsMuteBGM()) PlayIntroMusic();

    // Must match the number of times hasDoneTaskCount is raised below: once after the buttons are
    // connected, once after the image cache call.
    allTaskCount = 2;
    const Handle<MainScene> shell = MainScene::instance();
    shell->onClickFacebook.Add(this, &IntroScene::OnClickFacebook);
    shell->onClickApple.Add(this, &IntroScene::OnClickApple);
    shell->onClickLater.Add(this, &IntroScene::OnClickLater);
    ++hasDoneTaskCount;
    ImageCacheHelper::instance().SetFollowUserCachingInfo();
    ++hasDoneTaskCount;
    co_yield NextFrame;
}

bool IntroScene::OnSceneStart() {
    fsm.StartState(State::SELECT_BLUEPRINT);
    return true;
}

void IntroScene::OnSceneEnd() {
    // The machine stops before the buttons are disconnected. Each Remove pairs with an Add in
    // OnSceneLoadingAsync; without it, a later entry would leave the handler connected more than
    // once.
    fsm.Stop();
    const Handle<MainScene> shell = MainScene::instance();
    shell->onClickFacebook.Remove(this, &IntroScene::OnClickFacebook);
    shell->onClickApple.Remove(this, &IntroScene::OnClickApple);
    shell->onClickLater.Remove(this, &IntroScene::OnClickLater);
    Log(LogTypeEx::Log, "The intro has ended.");
}

Routine IntroScene::SelectBlueprint() {
    // Columns 0 and 1 hold the days, so names start at 2. The loading table has two: the
    // background to the lobby, then the one to the game.
    co_yield ShowIntroArt(CellText(SeasonOf("intro.json")[2]));
    const Json loading = SeasonOf("loading.json");
    co_yield DressLoadingScreen(CellText(loading[2]), CellText(loading[3]));
    fsm.SetNextState(State::SHOW_INTRO_TIPS);
}

Routine IntroScene::ShowIntroTips() {
    MainScene::instance()->HideInputUUID();
    MainScene::instance()->ShowLoadingBar(true);
    // Without the version check this run does not fetch versionInfo, so later states cannot count
    // on it.
    fsm.SetNextState(GameConfig::instance().versionCheck ? State::VERSION_CHECK : State::GET_SERVER_LIST);
    co_yield NextFrame;
}

Routine IntroScene::Patching() {
    co_yield TableLoader::Patching();
    fsm.SetNextState(State::LOAD_TABLES);
}

Routine IntroScene::LoadTables() {
    const Answer<bool> loaded;
    co_yield TableLoader::LoadTables(loaded.Receiver());
    // Only a successful load names a next state; after a failure the machine does not go on to the
    // login from here.
    if (loaded.value()) fsm.SetNextState(State::WAIT_INTRO_EFFECT);
}

Routine IntroScene::WaitIntroEffect() {
    // Goes straight on without waiting for anything. The co_return is what makes this a coroutine,
    // as the state list requires.
    co_return fsm.SetNextState(State::AUTO_LOGIN);
}
