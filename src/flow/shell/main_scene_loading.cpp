/*
 * Runs the loading screen: its background, tips, login buttons, progress bar and status line. Show
 * and Hide frame a scene change and lock and unlock touch, while CheckLoadingBGType decides from
 * the scene being left what is seen. The bar and the status line are each driven by a coroutine,
 * held in percentJob_ and statusJob_, and a new request replaces the running one. _loadingPercent
 * outlives these jobs, so the bar goes on from where it stood. SetUpLoadingScreen has to come
 * before the rest, which uses the nodes it finds.
 */
#include <array>

#include "flow/content/patch_system.h"
#include "flow/lobby/lobby_scene.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/scenes/scene_management_system.h"
#include "framework/utils/texts.h"
#include "model/db.h"
#include "model/db/scene.h"
#include "model/db/table.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/device/system_info.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/ux_basic_sprite.h"
#include "platform/widgets/ux_button.h"
#include "platform/widgets/ux_camera.h"
#include "platform/widgets/ux_label.h"

namespace {

// Both the point where the creeping stops and the highest figure the text shows.
constexpr float kMostShown = 0.99f;
constexpr float kDotSeconds = 0.3f;
// Padded to three characters, so the text keeps its length. The blank stands at both ends, so it
// lasts two steps, 0.6 of the 1.5 seconds in a round.
constexpr std::array<std::string_view, 5> kDots = {"   ", ".  ", ".. ", "...", "   "};

// Per second. Beyond its target the bar creeps, ever more slowly, so that a long wait does not look frozen.
float BarSpeed(float value, float target) {
    // With a target of 0.5, an empty bar gets there in a third of a second, then creeps for 12
    // seconds to 0.8, 20 more to 0.9 and 90 more to 0.99, where it stops.
    if (value < target) return 1.5f;
    if (value < 0.8f) return 0.025f;
    if (value < 0.9f) return 0.005f;
    return value < kMostShown ? 0.001f : 0;
}

void Fade(Handle<Node> group, float alpha, float delay, float duration) {
    // An earlier fade of the same group, perhaps still in its delay, would otherwise work against
    // this one.
    Tweens::Kill(group);
    Tweens::Alpha(group, alpha, duration).SetDelay(delay);
}

// The tips for everywhere, and those for that place and game.
std::vector<int> TipsFor(TIPS_TYPE_KEY type, int gameID) {
    const auto& conditions = DB::Table().TipCondition;
    std::vector<int> tips;
    if (const auto general = conditions.Find(static_cast<int>(TIPS_TYPE_KEY::ALL))) {
        for (const auto& [game, row] : *general) tips.push_back(row->index);
    } else if (type == TIPS_TYPE_KEY::ALL) {
        // Without a general group, a request for ALL is answered with the lobby's tips.
        type = TIPS_TYPE_KEY::LOBBY;
    }
    if (const auto group = conditions.Find(static_cast<int>(type))) {
        // Adds at most one tip; a game without a row of its own is left with the general ones.
        if (const auto row = group->GetOr(gameID)) tips.push_back(row->index);
    }
    return tips;
}

}  // namespace

void MainScene::SetUpLoadingScreen() {
    loading_ = root_->Get("Loading");
    tipText_ = loading_->Get<UxLabel>("Tip/Text");
    loadingIndicator_ = root_->Get("NewLoading");
    percentText_ = loadingIndicator_->Get<UxLabel>("Bg/Text");
    percentFill_ = loadingIndicator_->Get<UxBasicSprite>("Bg/Bar/Fill");
    txt_bundle_update = loadingIndicator_->Get<UxLabel>("Bg/Text2");
}

// Needs loading_, so it comes after SetUpLoadingScreen. The buttons just raise the scene's own
// events, to which others subscribe.
void MainScene::SetUpLoginButtons() {
    facebook_ = loading_->Get<UxButton>("Buttons/Bg/Facebook");
    later_ = loading_->Get<UxButton>("Buttons/Later");
    facebook_->onClick->Add(this, [this] { onClickFacebook.Raise(); });
    later_->onClick->Add(this, [this] { onClickLater.Raise(); });
    loading_->Get<UxButton>("Buttons/Bg/Apple")->onClick->Add(this, [this] { onClickApple.Raise(); });
}

void MainScene::Show() {
    splash_->SetActive(false);
    HideButtons();
    SetTouchState(false);
    // Has the last word on whether the screen is seen: at the start of the game or after a
    // disconnect it switches loading_ off.
    CheckLoadingBGType();
}

void MainScene::Hide() {
    HideInputUUID();
    loading_->SetActive(false);
    SetTouchState(true);
}

bool MainScene::IsLoading() const {
    return loading_->activeSelf();
}

void MainScene::CheckLoadingBGType() {
    const Ref<BaseScene> left = SceneManagementSystem::instance()->subScene();
    if (NETWORK_DISCONNECT_STATE != 0 || !left) {
        for (const Handle<Node>& node :
             {loading_, loading_->Get("BG_TO_LOBBY"), loading_->Get("BG_TO_GAME"), loadingIndicator_}) {
            node->SetActive(false);
        }
        // No delay and no duration, so that the tip is gone at once.
        HideTip(0, 0);
        Debug::Log("The game is starting, or was sent back to the intro");
        return;
    }
    if (DB::Scene().curSceneType.value() == SCENE_NAME::LobbyScene) ShowTip(0, 0);
    loading_->SetActive(true);
    // Leaving the lobby means heading for a game; from any other scene the way leads to the lobby.
    ShowBackground(left->assetName == "LobbyScene");
    if (left->assetName == "IntroScene") AnnouncePackUpdates();
}

void MainScene::ShowBackground(bool isTowardsGame) {
    loading_->Get("BG_TO_GAME")->SetActive(isTowardsGame);
    loading_->Get("BG_TO_LOBBY")->SetActive(!isTowardsGame);
}

// The lobby patches them while it loads.
void MainScene::AnnouncePackUpdates() {
    const int waiting = PatchSystem::NumIgnoreUpdate();
    if (const Handle<LobbyScene> lobby = LobbyScene::instance(); lobby && waiting > 0) {
        lobby->num_patch = waiting;
        lobby->OnPatchProgress(0);
    }
    txt_bundle_update->node()->SetActive(waiting > 0 &&
                                         SystemInfo::Current().platform != DevicePlatform::IPhone);
}

void MainScene::ShowLoadingBar(bool show) {
    // Before the intro has ended the bar stays hidden, though its progress is still reset and
    // started below.
    const bool isSeen = show && _isIntroEnd;
    loadingIndicator_->SetActive(isSeen);
    nalia_->SetActive(isSeen);
    // Has to follow the activation above, since it may switch the indicator off again.
    if (isSeen) CheckLoadingBGType();
    if (show) {
        SetLoadingValue(0);
    } else {
        Job::Stop(percentJob_);
    }
}

// Replaces the running job, so that two never move the bar at once. The returned job ends by
// itself only for an amount of 1; with less it runs until it is replaced or stopped, so waiting
// for it would not end.
Ref<Job> MainScene::SetLoadingValue(float amount) {
    return Job::StopAndMake(percentJob_, CoUpdateOfLoadingBarPer(Clamp01(amount)));
}

Routine MainScene::CoUpdateOfLoadingBarPer(float target) {
    // Only a target of exactly 0 empties the bar. Any other target below the present value leaves
    // the bar where it is, to creep on from there.
    if (target == 0) _loadingPercent = 0;
    while (target < 1 || _loadingPercent < 1) {
        _loadingPercent = Clamp01(_loadingPercent + BarSpeed(_loadingPercent, target) * Clock::deltaTime());
        // The text stops at 99% while the fill below goes on to the full width.
        percentText_->set_text(Format("{0:N0}%", std::min(_loadingPercent, kMostShown) * 100));
        percentFill_->set_fillAmount(_loadingPercent);
        co_yield NextFrame;
    }
}

void MainScene::StartLoadingBarText(std::string text) {
    Job::StopAndMake(statusJob_, CoProgressingText(std::move(text)));
}

Routine MainScene::CoProgressingText(std::string text) {
    const Handle<UxLabel> line = root_->Get<UxLabel>("LoadingMessage/BG/Message/Lable");
    for (size_t step = 0;; step = (step + 1) % kDots.size()) {
        // The splash is checked at each step, so the text appears by itself within 0.3 seconds of
        // the splash going away.
        line->set_text(splash_->activeSelf() ? "" : text + std::string(kDots[step]));
        co_yield Seconds(kDotSeconds);
    }
}

void MainScene::ShowLoadingBarText(bool show) {
    // Switches just the node; the coroutine that writes the dots is not stopped here.
    root_->Get("LoadingMessage")->SetActive(show);
}

void MainScene::ShuffleTips(TIPS_TYPE_KEY type, int gameID) {
    if (!DB::Table().TipCondition.value()) {
        tipText_->set_text("");
        return;
    }
    const std::vector<int> tips = TipsFor(type, gameID);
    // With nothing to choose from, the tip already on the screen stays. Only a missing table,
    // above, clears it.
    if (tips.empty()) return;
    const std::string tip = Utils::GetTipTableText(tips[Random::Range(0, static_cast<int>(tips.size()))]);
    if (!tip.empty()) tipText_->set_text(tip);
}

void MainScene::ShowTip(float delay, float duration) {
    // A tip is drawn only when there is none, so showing the group again does not change the text
    // under the player's eyes.
    if (tipText_->text().empty()) ShuffleTips(TIPS_TYPE_KEY::LOBBY);
    Fade(loading_->Get("Tip"), 1, delay, duration);
}

void MainScene::HideTip(float delay, float duration) {
    Fade(loading_->Get("Tip"), 0, delay, duration);
}

void MainScene::ShowButtons(float delay, float duration) {
    // The buttons are children of this node and could not be seen without it.
    loading_->SetActive(true);
    facebook_->set_isEnabled(true);
    later_->set_isEnabled(true);
    UxCamera::set_selectedObject(later_->node());
    Fade(loading_->Get("Buttons"), 1, delay, duration);
}

void MainScene::HideButtons(float delay, float duration) {
    // Disabled before the fade begins, so that they cannot be pressed during the delay or while
    // fading out.
    facebook_->set_isEnabled(false);
    later_->set_isEnabled(false);
    Fade(loading_->Get("Buttons"), 0, delay, duration);
}
