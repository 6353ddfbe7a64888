/*
 * Plays a pick bonus over a row of combs, from the server's list to the totals handed to the
 * machine. LateInit must run first, then SetResult stores the list and sets how many picks are
 * due. Touches and ForcedOpening both go through OpenHoneyComb, which takes the list in order by
 * openCount. When pickableCount reaches zero, touchBlock shuts out further picks, RevealRest fills
 * the closed combs, and ClosingBanner shows and reports the result. Closing the window resets this
 * shared state for the next round.
 */
#include "slot/bonus/free_spin_picks/window_honey_bee_freespin.h"

#include <algorithm>

#include "framework/jobs/job.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/animation.h"
#include "model/define/slot_enums.h"
#include "net/records/slot_records.h"
#include "platform/core/random.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_panel.h"
#include "slot/engine/win_animation_type.h"
#include "slot/room/window_count_down.h"
#include "slot/room/window_slot_win.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

constexpr int kFirstMultiplier = 10;  // 10 and 11 multiply by 2 and 3
// 10 - 8 = 2 and 11 - 8 = 3.
constexpr int kMultiplierShift = 8;
// Looks lie in one row: 1 to 5 at their own index, then 10 - 4 = 6 and 11 - 4 = 7.
constexpr int kLookOfMultiplierShift = 4;
constexpr int kOpenEffectChild = 6;
constexpr Color kGreyed = Color::Bytes(103, 103, 103);

// CountDown waits this long twice, once idle and once with the countdown on screen, so picks are
// forced after 20 seconds without a touch.
constexpr float kCountDownShown = 10;
constexpr float kSkipDelay = 1;
constexpr float kForcedEvery = 0.2f;
constexpr float kBeforeDisabling = 0.8f;
constexpr float kFillerEvery = 0.15f;
constexpr float kFillerFade = 0.8f;
constexpr float kBeforeBanner = 2.3f;
constexpr float kBannerShown = 2.4f;
constexpr float kBannerFade = 0.4f;
constexpr int kOverCelebrationDim = 2;

void PlaySFX(std::string_view name) {
    SoundController::instance()->PlaySFX(name);
}

}  // namespace

Numbers::Numbers(Handle<Node> node) {
    // A group that is not found leaves its list empty, which SetNumbers allows for.
    for (const auto& [group, digits] : {std::pair{"Num", &numbersX1}, {"Numx10", &numbersX10}}) {
        if (const Handle<Node> found = node->Find(group)) *digits = found->children();
    }
}

void Numbers::ResetNumbers() const {
    for (const auto* digits : {&numbersX1, &numbersX10}) {
        for (const Handle<Node>& digit : *digits) digit->SetActive(false);
    }
}

// Clamps to two digits, so 120 shows as 99. 37 lights picture 3 of the tens and 7 of the ones. A
// digit with no picture of its own is left undrawn.
void Numbers::SetNumbers(int value) const {
    ResetNumbers();
    value = std::clamp(value, 0, 99);
    const auto show = [](const std::vector<Handle<Node>>& digits, int digit) {
        if (digit < std::ssize(digits)) digits[static_cast<size_t>(digit)]->SetActive(true);
    };
    if (value >= 10) {
        show(numbersX10, value / 10);
        show(numbersX1, value % 10);
    } else {
        // A single digit uses the tens pictures alone, without a zero beside it. The ones serve
        // only where there is no tens group.
        show(numbersX10.empty() ? numbersX1 : numbersX10, value);
    }
}

// Fills numbers and sprites in step, so one index serves both. It appends, so it must run once for
// a comb. Skipping the effect's child closes the gap it would leave: child 7 becomes look 6, as
// Look expects. The first child, the closed comb, carries the button.
void HoneyCombSlot::Init(Handle<Node> root, Action<> clickEvent) {
    this->root = root;
    const std::vector<Handle<Node>> children = root->children();
    for (int i = 0; i < std::ssize(children); ++i) {
        if (i == kOpenEffectChild) continue;
        numbers.push_back(children[i]);
        sprites.push_back(children[i]->GetComponent<Ux2DSprite>());
    }
    openEffect = root->Get("Fx_selet");
    opend = false;
    collider = numbers.at(0);
    UI::Button::Attach(collider, std::move(clickEvent));
}

// Turns a pick into its picture: 3 gives look 3, 11 gives look 7. Index 0 is the closed comb and
// is refused, so a value of 0 or one past the row gives null.
Handle<Node> HoneyCombSlot::Look(int value) const {
    const int look = value < kFirstMultiplier ? value : value - kLookOfMultiplierShift;
    return look > 0 && look < std::ssize(numbers) ? numbers[static_cast<size_t>(look)] : nullptr;
}

void HoneyCombSlot::EnabledOpen(int value) {
    numbers.at(0)->SetActive(false);
    if (const Handle<Node> look = Look(value)) look->SetActive(true);
    openEffect->SetActive(true);
    // Set even when the value has no look: it makes ForcedOpening and RevealRest pass over this
    // comb.
    opend = true;
}

// Shows a filler without setting opend, since the comb was not picked. The closed picture stays on
// underneath.
void HoneyCombSlot::DisabledOpen(int value) {
    const Handle<Node> look = Look(value);
    if (!look) return;
    look->GetComponent<Ux2DSprite>()->set_color(kGreyed);
    look->SetActive(true);
    const Handle<UxTweenAlpha> fade = look->GetOrAddComponent<UxTweenAlpha>();
    Utils::SetAlphaTween(true, fade, root, 0, 1, nullptr, nullptr, kFillerFade);
    fade->set_enabled(true);
    // The tween may be one kept from an earlier round, so it is wound back before it plays.
    fade->ResetToBeginning();
    fade->PlayForward();
}

// Undoes both ways of opening: the grey and the faded alpha of a filler, and the hidden closed
// comb of a pick. A look may have no sprite, hence the test.
void HoneyCombSlot::Reset() {
    numbers.at(0)->SetActive(true);
    collider->GetComponent<BoxCollider>()->set_enabled(true);
    for (size_t i = 1; i < numbers.size(); ++i) {
        numbers[i]->SetActive(false);
        if (sprites[i]) {
            sprites[i]->set_color(Color::White());
            sprites[i]->set_alpha(1);
        }
    }
    openEffect->SetActive(false);
    opend = false;
}

void HoneyCombSlot::DisableButtonClick() {
    collider->GetComponent<BoxCollider>()->set_enabled(false);
}

void WINDOW_HoneyBee_Freespin::LateInit(MachineHook<HoneyBeeStage> slot) {
    this->slot = slot;
    isClose = false;
    pickNumbers = Numbers(node()->Get("Honey"));
    freespinNumbers = Numbers(node()->Get("Freespins"));
    multiplierNumbers = Numbers(node()->Get("Allwins"));
    winMultiplier = node()->Get("WINDOW_HoneyBee_Allwins");
    winMultiplierNumbers = Numbers(winMultiplier->Get("Allwins"));
    // The machine may be absent, so each use of slot is tested. On a first call without it these
    // digits stay empty and SetMultiplier draws nothing.
    if (slot) slotMultiplierNumbers = Numbers(slot->MultiplierLabel()->Get("Allwins"));
    freespinUpdateEffect = node()->Get("Freespins/Fx_start");
    multiplierUpdateEffect = node()->Get("Allwins/Fx_start");
    // Once: the combs' buttons keep their clicks.
    if (honeyCombSlots.empty()) {
        const std::vector<Handle<Node>> combs = node()->Get("Pick")->children();
        honeyCombSlots.assign(combs.size(), {});
        for (int i = 0; i < std::ssize(combs); ++i)
            honeyCombSlots[i].Init(combs[i], {this, [this, i] { OpenHoneyComb(i, false); }});
    }
    const auto gui = GUIController::instance();
    countDownWindow = WINDOW_CountDown::Regist();
    countDownWindow->ChangeSortChild(countDownWindow->node(), "POPUP");
    countDown = countDownWindow->node()->Get("Event");
    uiPanelWin = winMultiplier->GetComponent<UxPanel>();
    tweenAlphaWin = winMultiplier->GetComponent<UxTweenAlpha>();
    winEffect = WINDOW_Slot_Win::Regist();
    freeValues = {1, 2, 3, 4, 5};
    multiplierValues = {10, 11};
    winMultiplier->SetActive(false);
}

void WINDOW_HoneyBee_Freespin::OpenWindow() {
    WINDOWBase::OpenWindow();
    // The handle is kept so that a pick can stop this count and start a new one.
    countDownRoutine = StartRoutine(CountDown());
    PlaySFX("E_Slot_VurivOzaz_PickFreespin");
    SoundController::instance()->StopBGM();
    SoundController::instance()->PlayBGM("B_Slot_VurivOzaz_Pick", true, 1);
}

void WINDOW_HoneyBee_Freespin::CloseWindow() {
    Reset();
    WINDOWBase::CloseWindow();
}

void WINDOW_HoneyBee_Freespin::DestroyWindow() {
    resultList = nullptr;
    honeyCombSlots.clear();
    countDownWindow = nullptr;
    countDown = winMultiplier = freespinUpdateEffect = multiplierUpdateEffect = nullptr;
    uiPanelWin = nullptr;
    tweenAlphaWin = nullptr;
    winEffect = nullptr;
    WINDOWBase::DestroyWindow();
}

// Dereferences resultList without a test, so a result must have been set. The reference is to the
// record's own list, not to a copy.
std::vector<int32_t>& WINDOW_HoneyBee_Freespin::Picks() const {
    return resultList->m_SymbolMultiplyList;
}

// Adds to pickableCount, which Reset brings back to zero between rounds. A list of 4 allows 4
// picks, one of 12 allows 9. With isSkip the combs open by themselves after a second.
void WINDOW_HoneyBee_Freespin::SetResult(Ref<RESULT_SLOT_REEL> result, bool isSkip) {
    resultList = std::move(result);
    // One pick a comb: what the list holds beyond them is left alone.
    pickableCount += std::min(static_cast<int>(Picks().size()), kCombs);
    pickNumbers.SetNumbers(pickableCount);
    if (isSkip) StartRoutine(ForcedOpening(kSkipDelay));
}

void WINDOW_HoneyBee_Freespin::SetMultiplier(int value) {
    slotMultiplierNumbers.SetNumbers(value);
}

void WINDOW_HoneyBee_Freespin::Restart(Handle<Node> effect) {
    // The effect may still be active from the last pick, so it is switched off first to get a
    // fresh activation.
    effect->SetActive(false);
    effect->SetActive(true);
}

// The index decides only which comb opens; the value is the next one in the list. With {3, 11} the
// first comb touched shows 3 and the second 11, wherever they lie.
void WINDOW_HoneyBee_Freespin::OpenHoneyComb(int index, bool byCountdown) {
    if (touchBlock || !resultList || index < 0 || index >= std::ssize(honeyCombSlots)) return;
    // A pick beyond the list has nothing to show.
    if (openCount >= std::ssize(Picks())) return;
    PlaySFX("E_Slot_VurivOzaz_PickBotton");
    const int value = Picks()[static_cast<size_t>(openCount)];
    honeyCombSlots[static_cast<size_t>(index)].EnabledOpen(value);
    --pickableCount;
    ++openCount;
    pickNumbers.SetNumbers(pickableCount);
    if (value < kFirstMultiplier) {
        freespinCount += value;
        freespinNumbers.SetNumbers(freespinCount);
        Restart(freespinUpdateEffect);
    } else {
        // Multipliers multiply each other, starting from 1: picking both 10 and 11 gives 1 * 2 * 3
        // = 6.
        multiplier *= value - kMultiplierShift;
        multiplierNumbers.SetNumbers(multiplier);
        Restart(multiplierUpdateEffect);
        if (slot) slot->SetPickedMultiplier(multiplier);
    }
    PlaySFX("E_Slot_VurivOzaz_Pcikmove");
    // Only a player's touch earns a new idle wait; forced picks leave the countdown as it is.
    if (!byCountdown) RestartCountDown();
    if (pickableCount <= 0) {
        SoundController::instance()->PlayBGM("E_Slot_VurivOzaz_PickFreespin", true, 1);
        // Set before the reveal starts, so no further pick gets in and the loop in ForcedOpening
        // ends.
        touchBlock = true;
        Job::Make(RevealRest());
    }
}

void WINDOW_HoneyBee_Freespin::StopCountDown() {
    if (countDownRoutine) countDownRoutine.Stop();
    countDownRoutine = nullptr;
}

void WINDOW_HoneyBee_Freespin::RestartCountDown() {
    countDown->SetActive(false);
    StopCountDown();
    countDownRoutine = StartRoutine(CountDown());
}

Routine WINDOW_HoneyBee_Freespin::CountDown() {
    co_yield Seconds(kCountDownShown);
    GUIController::instance()->OpenWindow(WINDOW_KEY::slot_countdown);
    countDown->SetActive(true);
    co_yield Seconds(kCountDownShown);
    countDown->SetActive(false);
    StartRoutine(ForcedOpening(0));
    // The routine drops its own handle as it ends, so StopCountDown finds nothing left to stop.
    countDownRoutine = nullptr;
}

// Opens the closed combs in order, one every 0.2 seconds, until touchBlock is set. Clicks are
// turned off first so that touches don't mix with the forced picks.
Routine WINDOW_HoneyBee_Freespin::ForcedOpening(float delay) {
    co_yield Seconds(delay);
    for (HoneyCombSlot& comb : honeyCombSlots) comb.DisableButtonClick();
    while (!touchBlock) {
        const auto closed =
            std::ranges::find_if(honeyCombSlots, [](const HoneyCombSlot& comb) { return !comb.opend; });
        const int index =
            closed == honeyCombSlots.end() ? 0 : static_cast<int>(closed - honeyCombSlots.begin());
        // OpenHoneyComb returns nothing, so an unchanged openCount is the sign that it refused the
        // pick. Without this check the loop would keep trying without end.
        const int before = openCount;
        OpenHoneyComb(index, true);
        // A list that runs out before the picks do ends them.
        if (openCount == before && !touchBlock) {
            pickableCount = 0;
            touchBlock = true;
            Job::Make(RevealRest());
            co_return;
        }
        co_yield Seconds(kForcedEvery);
    }
}

// Gives the unpicked combs values that look like a full board. Say the picks are {3, 10, 2} and
// shownMultipliers is 2: one multiplier is picked, so k is 1 and 11 is added. That leaves 9 - 3 -
// 1 = 5 fillers: the unseen 1, 4 and 5, then two random ones. The six results match the six closed
// combs.
Routine WINDOW_HoneyBee_Freespin::RevealRest() {
    StopCountDown();
    co_yield Seconds(kBeforeDisabling);
    for (HoneyCombSlot& comb : honeyCombSlots) comb.DisableButtonClick();

    const std::vector<int32_t>& picks = Picks();
    const int shownMultipliers = Random::Range(1, 3);
    const int pickedMultipliers =
        static_cast<int>(std::ranges::count_if(picks, [](int value) { return value >= kFirstMultiplier; }));
    const int k = shownMultipliers - pickedMultipliers;
    std::vector<int> notAppearNumbers;
    std::vector<int> notAppearMultiples;
    for (const int value : freeValues) {
        if (std::ranges::find(picks, value) == picks.end()) notAppearNumbers.push_back(value);
    }
    for (const int value : multiplierValues) {
        if (std::ranges::find(picks, value) == picks.end()) notAppearMultiples.push_back(value);
    }
    std::vector<int> randomResults;
    for (int i = 0; i < k; ++i) {
        randomResults.push_back(i < std::ssize(notAppearMultiples)
                                    ? notAppearMultiples[static_cast<size_t>(i)]
                                    : kFirstMultiplier + Random::Range(0, 2));
    }
    // k is negative when more multipliers were picked than are to be shown. Counting it as 0 keeps
    // the fillers equal to the closed combs: three picks with k at -1 leave 6, not 7.
    const int fillers = kCombs - static_cast<int>(picks.size()) - std::max(k, 0);
    for (int i = 0; i < fillers; ++i) {
        randomResults.push_back(i < std::ssize(notAppearNumbers) ? notAppearNumbers[static_cast<size_t>(i)]
                                                                 : Random::Range(1, 6));
    }
    // Multipliers were added first and would otherwise all land on the first closed combs.
    Random::Shuffle(randomResults);

    size_t next = 0;
    for (HoneyCombSlot& comb : honeyCombSlots) {
        if (comb.opend || next >= randomResults.size()) continue;
        comb.DisabledOpen(randomResults[next++]);
        co_yield Seconds(kFillerEvery);
    }
    Job::Make(ClosingBanner());
}

Routine WINDOW_HoneyBee_Freespin::ClosingBanner() {
    co_yield Seconds(kBeforeBanner);
    SoundController::instance()->StopBGM("E_Slot_VurivOzaz_PickFreespin");
    winEffect->Play(WIN_ANIMATION_TYPE::FREESPIN, freespinCount,
                    static_cast<uint8_t>(SLOT_GAME_ID::HONEY_BEE), !(slot && slot->IsSocialSlot()), nullptr);
    // Over the celebration's dim, which lies a step above the window itself, and under its picture.
    uiPanelWin->set_depth(winEffect->currDepth() + kOverCelebrationDim);
    uiPanelWin->set_sortingOrder(winEffect->currDepth() + kOverCelebrationDim);
    winMultiplierNumbers.SetNumbers(multiplier);
    winMultiplier->SetActive(true);
    co_yield Seconds(kBannerShown);
    tweenAlphaWin->ResetToBeginning();
    tweenAlphaWin->set_enabled(true);
    tweenAlphaWin->PlayForward();
    co_yield Seconds(kBannerFade);
    // Alpha goes back to 1 and the tween is turned off, so the next banner starts fully visible.
    uiPanelWin->set_alpha(1);
    tweenAlphaWin->set_enabled(false);
    winMultiplier->SetActive(false);
    // The free spins are handed over only after the banner, while the multiplier went to the
    // machine with each pick that changed it.
    if (slot) slot->SetPickedFreeSpins(freespinCount);
}

void WINDOW_HoneyBee_Freespin::Reset() {
    if (resultList) resultList->m_SymbolMultiplyList.clear();
    countDownRoutine = nullptr;
    freespinCount = 0;
    // The multiplier is a running product, so it starts at 1 where the other counts start at 0.
    multiplier = 1;
    pickableCount = 0;
    openCount = 0;
    touchBlock = false;
    for (HoneyCombSlot& comb : honeyCombSlots) comb.Reset();
    pickNumbers.SetNumbers(0);
    freespinNumbers.SetNumbers(0);
    multiplierNumbers.SetNumbers(1);
    winMultiplierNumbers.SetNumbers(1);
}
