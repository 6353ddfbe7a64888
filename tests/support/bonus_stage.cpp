/*
 * Runs a single bonus game without the room around it. The constructor prepares the texts, a chat
 * window and the pack names; Enter then loads the packs and lets SetUpGame create the game and
 * hook its events. A run goes through Draw, Start and WaitForEnd, in that order. starts_ and ends_
 * count the runs begun and the ends reported, and the waits and checks rest on comparing the two.
 */
#include "support/bonus_stage.h"

#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/sound/sound_controller.h"
#include "model/game_config.h"
#include "model/tables/slot_records.h"
#include "platform/io/app_paths.h"
#include "platform/io/zip_archive.h"
#include "platform/scene/blueprint.h"
#include "slot/engine/content_pack_names.h"
#include "slot/room/bonus_rules.h"
#include "slot/room/machine_registry.h"
#include "standin/core/tables.h"
#include "standin/slot/bonus_results.h"
#include "support/blueprints.h"
#include "support/tables.h"
#include "ui/system/system_ui_manager.h"
#include "ui/window_base.h"

namespace {

// The packs that the machines of these games will name.
const std::map<SLOT_GAME_ID, std::string> kBlueprintPacks = {
    {SLOT_GAME_ID::CHRISTMAS_GIFTS, "slot/christmasgifts/blueprints"},
    {SLOT_GAME_ID::JACKPOT_STAR, "slot/jackpotstar/blueprints"},
    {SLOT_GAME_ID::LAMP_OF_GINIE, "slot/lampofginie/blueprints"},
};

}  // namespace

BonusStage::BonusStage() {
    GameConfig::instance().useReporter = true;  // which lets errors reach the log
    MainScene::LoadLocalize(ZipArchive::Open(RealTableArchive()).ReadText("LocalizeTable.json"));
    gui->RegistWindow2<WINDOWBase>(FixtureBlueprint(R"(<Window name="RoomChat"/>)")->InstantiateInactive(),
                                   WINDOW_KEY::chatwindow);
    std::vector<Ref<SlotButtonInfo>> buttons;
    for (const auto& [id, pack] : kBlueprintPacks) {
        auto& button = buttons.emplace_back(New<SlotButtonInfo>());
        button->slotNumber = static_cast<int>(id);
        button->contentPackNames = {pack};
    }
    ContentPackNames::Init(buttons);
}

void BonusStage::Enter(SLOT_GAME_ID game, std::initializer_list<std::string> packs, std::string soundPack) {
    this->game = game;
    soundPack_ = std::move(soundPack);
    // The name is read from the member, since the parameter has just been moved from.
    std::vector<std::string> all = {"tables", "resources/common", "ui/windows/window_countdown", soundPack_};
    all.insert(all.end(), packs);
    for (const std::string& pack : all) LoadPacks({pack});
    SoundController::instance()->PreLoadAllAudioClipFromContentPack(soundPack_);
    SetUpGame();
}

void BonusStage::SetUpGame() {
    bonus = MachineRegistry::CreateBonusGame(game);
    // On failure ASSERT_TRUE returns from this function, which keeps the lines below off a null
    // game.
    ASSERT_TRUE(bonus) << "no bonus game for " << static_cast<int>(game);
    bonus->onBonusGameEnd.Add(NoOwner, [this] { OnEnd(); });
    bonus->onCountDownStart.Add(NoOwner, [this] { ++countDowns; });
    // An end sets the count to 0 instead of lowering it by one, so two starts and one end leave 0.
    bonus->onCountDownEnd.Add(NoOwner, [this] { countDowns = 0; });
    bool isInited = false;
    bonus->onInited.Add(NoOwner, [&isInited] { isInited = true; });
    const Ref<Job> setUp = Job::Make(bonus->InitAsync());
    // The job can also stop without onInited having fired, so the flag is checked separately
    // below.
    WaitFor("the bonus game's set-up", [&] { return !setUp->isRunning(); });
    EXPECT_TRUE(isInited);
}

// Uses the game that Enter stored and loads no packs itself, so Enter has to come first.
void BonusStage::Reenter() {
    bonus->Terminate();
    bonus->DestroyWindow();
    gui->CloseWindowAll();
    RunFrames();
    SetUpGame();
}

Ref<RESULT_SLOT_BONUS> BonusStage::Draw(int variant, standin::Keys trigger) {
    standin::Tables tables(AppPaths::contentFolder() / "host");
    // The seed depends only on the runs started and the variant: after one start, variant 1 gives
    // 7919 + 1 + 1 = 7921. Two draws with no Start between them therefore use the same seed.
    RandomSource random(static_cast<uint32_t>(starts_ * 7919 + variant + 1));
    const std::optional<RESULT_SLOT_BONUS> drawn =
        standin::DrawBonusResult(tables, {static_cast<int>(game), bet, variant, std::move(trigger)}, random);
    EXPECT_TRUE(drawn) << "the stand-in draws no result for " << static_cast<int>(game);
    // EXPECT_TRUE lets the test go on, so a missing result comes back as null.
    return drawn ? New<RESULT_SLOT_BONUS>(*drawn) : nullptr;
}

void BonusStage::Start(Ref<RESULT_SLOT_BONUS> result, int variant, bool isSkip) {
    // Counted before the game starts, so that even an end reported at once is matched with this
    // run.
    ++starts_;
    result_ = result;
    bonus->BonusGame_Type = variant;
    Job::Make(bonus->StartAsync(result, bet, isSkip));
}

void BonusStage::OnEnd() {
    ++ends_;
}

void BonusStage::WaitForEnd(double limit) {
    // With >= an extra report, such as 2 ends for 1 start, passes the wait and fails the check
    // below.
    WaitFor("the bonus game's end", [this] { return ends_ >= starts_; }, limit);
    EXPECT_EQ(ends_, starts_) << "the end was reported more than once";

    // The room: a big win closes everything, and else the result window closes the games' own.
    const BigInteger win = result_ ? BonusRules::WinOf(*result_) : 0;
    if (BonusRules::Tier(win, bet)) gui->CloseWindowAll();
    Wait(1);
    if (BonusRules::HasResultWindow(game)) {
        for (const WINDOW_KEY key : bonus->ResultWindows()) gui->CloseWindow(key);
    }
    bonus->Reset();
    bonus->Terminate();
    RunFrames();
}

void BonusStage::ExpectSettled() {
    EXPECT_FALSE(SystemUIManager::instance()->isActiveSelf) << "the input is still blocked";
    EXPECT_EQ(countDowns, 0);
    EXPECT_EQ(ends_, starts_);
}
