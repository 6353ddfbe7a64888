/*
 * Plays a pick game on a field of pumpkins with a result known beforehand. InitAsync finds the
 * nodes in the background window and attaches the touches; StartAsync checks the result and starts
 * the state machine, whose playing state runs ChangeNextRound from the fade-in to the closing
 * display. Touches come in beside that routine through StartBonusAction, and both sides share the
 * remaining time, the opened flags and the counters. When the waiting ends, the entries left are
 * opened automatically in their order, and then the other pumpkins get their made-up values.
 */
#include <algorithm>
#include <array>

#include "framework/jobs/job.h"
#include "framework/log/base_log.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "model/db/game.h"
#include "model/define/localize.h"
#include "net/records/slot_records.h"
#include "platform/core/random.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/box_collider.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_widget.h"
#include "slot/room/slot_controller_with_bonus_game.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"
#include "ui/toolkit/ux_extensions.h"

namespace {

namespace BonusGameAnimationType {
constexpr std::string_view DEFAULT = "Bonus_Game_Default";
constexpr std::string_view OPEN_VALUE = "Bonus_Game_Value";
constexpr std::string_view OPEN_PICK = "Bonus_Game_Pick";
}  // namespace BonusGameAnimationType

// Also the key to the result: GetBonusGameRoundResultList gives a list for Round alone, so in Idle
// and in Result EntryCount is 0.
NAMED_ENUM(BonusGameRound, int32_t, Idle = -1, Round = 0, Result = 1, End = 2);

constexpr int kMorePicks = 2;  // the type of a +3 picks entry
// The pick that finds more picks is spent first, so the count rises by two: 3 becomes 2 and then
// 5.
constexpr int kPicksAdded = 3;
constexpr int kFirstPicks = 3;
// Scores are in line bets: a bet of 2500 gives 100 a line, and an entry of 50 then shows as 5000.
constexpr int kLines = 25;
// Put into the score label on its own, it stands for no score yet.
constexpr std::string_view kScoreColour = "[ec1484]";
// ChangeNextRound counts in whole seconds, so its waiting ends one to two seconds after the last
// entry was opened.
constexpr float kLastPickCountdown = 2;
// The values are distinct and none is 2, the number that OpenPumpkinResult uses as its marker for
// more picks. There are 14, so after a result of at most 12 entries has struck out its own scores
// at least 2 remain.
constexpr std::array<int, 14> kDecoys = {5, 10, 20, 30, 50, 75, 100, 125, 175, 250, 400, 500, 625, 1250};
constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1};

// One pumpkin of the field.
class BonusPumpkin {
public:
    BonusPumpkin() = default;
    // A missing node is logged and leaves the pumpkin empty. operator bool reports that, and has
    // to be asked before the other members are used.
    explicit BonusPumpkin(Handle<Node> go) : _go(go) {
        const Handle<Node> object = go ? go->Find("Bonus_object") : nullptr;
        if (!object) {
            BaseLog("BonusPumpkin").Log(LogTypeEx::Error, "null");
            return;
        }
        _animator = object->GetComponent<Animator>();
        _pumpkin = object->Get("Pumpkin");
        _pickAdd = object->Get("Pick_Add");
        _label_Pick = _pickAdd->Get<UxLabel>("Label_Pick");
        _value = object->Get<UxLabel>("Label_Value");
        _pick = object->Get<UxLabel>("Label_Pick_re");
        _pickShadow = object->Get<UxLabel>("Label_Pick_re (1)");
    }

    explicit operator bool() const { return static_cast<bool>(_animator); }

    // Scores and more picks have labels of their own; filling one kind blanks the other, so no old
    // text stays behind.
    void SetScoreValue(const std::string& text, bool isPick) const {
        _pick->set_text(isPick ? text : "");
        _pickShadow->set_text(isPick ? text : "");
        _value->set_text(isPick ? "" : text);
    }
    void EnableColider(bool on) const { _pumpkin->GetComponent<BoxCollider>()->set_enabled(on); }
    void SetColorTint(Color colour) const { _pumpkin->GetComponent<Ux2DSprite>()->set_color(colour); }
    void Play(std::string_view state) const { _animator->Play(state); }
    void ClearLabels() const {
        // An empty text blanks all three result labels, whichever way isPick is set.
        SetScoreValue("", true);
        _label_Pick->set_text("");
    }

    Handle<Node> _go;
    Handle<Node> _pumpkin;
    Handle<Animator> _animator;
    Handle<Node> _pickAdd;
    Handle<UxLabel> _label_Pick;
    Handle<UxLabel> _value;
    Handle<UxLabel> _pick;
    Handle<UxLabel> _pickShadow;
};

}  // namespace

// Twelve pumpkins in the machine's background. The player has three picks; each touched pumpkin shows the
// next entry of the server's result, a score in line bets or three more picks. When the player stops
// touching, a countdown picks for them; at the end the pumpkins left show made-up values, dimmed.
class BonusGamePumpkinFarm final : public BonusGameBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::PUMPKIN_FARM;
    static constexpr int TOTAL_BONUS_GAME_ROUND = 1;
    static constexpr int TOTAL_BONUS_GAME_PUMPKINS = 12;
    static constexpr float BONUS_GAME_PUMPKIN_OPEN_TIME = 3;
    static constexpr std::string_view BONUS_GAME_TAG = "BonusGame";
    static constexpr float COUNT_DOWN_TIME = 60;
    static constexpr float COUNT_DOWN_TIME_AUTOSPIN = 30;

    Handle<Node> GetBonusSceneNode() override {
        const auto window = GUIController::instance()->GetWindow(WINDOW_KEY::slot_background);
        if (window) return window->node();
        Log(LogTypeEx::Error, "GetBonusSceneNode() t is null!");
        return nullptr;
    }

    Routine InitAsync() override {
        const Handle<Node> node = GetBonusSceneNode();
        if (!node) {
            Log(LogTypeEx::Error, "go is null!!");
            // Raised on this path too, so that a listener is not kept waiting. _bg stays null,
            // which makes StartAsync end at once.
            onInited.Raise();
            co_return;
        }
        _bg = node->Get("BonusGame");
        _pumkinParent_container = _bg->Get<UxWidget>("Container");
        _bonusGameLabel = _bg->Get<UxLabel>("Container/MessageBonus/Label");
        _bgScoreLabel = _bg->Get<UxLabel>("Score");
        _pickLabel = _bg->Get<UxLabel>("Total_Pick/Pick (1)");
        _nextImg = _bg->Get("Next");
        _commonPickAdd = _bg->Get<Animator>("Pick_Add");
        _pickLeft = _bg->Get("Background/Txt_Pick");
        _picksLeft = _bg->Get("Background/Txt_Pick2");
        _autoSelecting = _bg->Get("AutoSelecting");
        _bonusGameLabel->set_text(Utils::GetTableText(Localize::SLOT_PUMPKINFARM_BONUSGAME_MESSAGEBONUS));
        _commonPickAdd->node()->SetActive(false);
        _autoSelecting->SetActive(false);

        // The pumpkins' nodes are named 1 to 12, one more than their index.
        const Handle<Node> set = _pumkinParent_container->node()->Get(Format("Bonus_{0}", 1));
        _containerSet = set;
        for (int i = 0; i < TOTAL_BONUS_GAME_PUMPKINS; ++i)
            _bonusPumpkins[i] = BonusPumpkin(set->Find(std::to_string(i + 1)));
        Initialize();
        AttachButton();
        co_yield Job::Make(BonusGameBase::InitAsync())->routine();
    }

    Routine StartAsync(Ref<RESULT_SLOT_BONUS> result, BigInteger betMoney, bool isSkip) override {
        co_yield Job::Make(BonusGameBase::StartAsync(result, betMoney, isSkip))->routine();
        // No background, no result, or a result that IsPlayable turns down: the bonus is over
        // before the state machine starts.
        if (!_bg || !result || !IsPlayable(*result)) co_return EndAtOnce();
        _bgScoreLabel->set_text(std::string(kScoreColour));
        _isSkip = isSkip;
        // Can be set this early because Initialize, which runs again in BonusGameInit, leaves the
        // line bet and _isSkip alone; SetBonusGameOver is what clears them.
        _lineBetMoney = betMoney / kLines;
        fsm->StartState(STATE_GAME_INIT);
    }

    void Reset() override {
        // SetBonusGameOver works on the nodes, so it is left out when there is no background.
        if (_bg) SetBonusGameOver();
        BonusGameBase::Reset();
    }

    void Terminate() override {
        // Routines started through Tagged are jobs of their own beside the state machine, so they
        // are stopped by their tag as well.
        Job::StopAllByTag(BONUS_GAME_TAG);
        fsm->Stop();
        BonusGameBase::Terminate();
    }

    void DestroyWindow() override {
        // With _bg gone, StartAsync ends at once and Reset leaves the nodes alone; the emptied
        // pumpkins are passed over by the loops.
        _bg = _nextImg = _pickLeft = _picksLeft = _autoSelecting = _containerSet = nullptr;
        _pumkinParent_container = nullptr;
        _bonusGameLabel = _bgScoreLabel = _pickLabel = nullptr;
        _commonPickAdd = nullptr;
        _bonusPumpkins = {};
        BonusGameBase::DestroyWindow();
    }

private:
    // At least one entry, one a pumpkin at most, and no score below nothing.
    bool IsPlayable(const RESULT_SLOT_BONUS& result) const {
        // The upper limit counts twice: a thirteenth entry would find no pumpkin, and
        // OpenPumpkinResult relies on it to have decoys left.
        const auto& entries = result.m_BonusResultList;
        if (entries.empty() || entries.size() > TOTAL_BONUS_GAME_PUMPKINS) {
            LogFormat(LogTypeEx::Error, "resultSlotBonus.m_BonusResultList.Count is {0}, not 1 to {1}",
                      entries.size(), TOTAL_BONUS_GAME_PUMPKINS);
            return false;
        }
        for (const SLOT_BONUSGAME_RESULT_INFO& entry : entries) {
            // The value of a more-picks entry does not matter, because UpdatePacketInfo sets it to
            // 0 when the entry is opened.
            if (entry.m_byType == kMorePicks || entry.m_nValue >= 0) continue;
            LogFormat(LogTypeEx::Error, "A pumpkin cannot score {0}", entry.m_nValue);
            return false;
        }
        return true;
    }

    // Points into the result itself and not to a copy, so what UpdatePacketInfo changes stays
    // changed for later readers of the list.
    std::vector<SLOT_BONUSGAME_RESULT_INFO>* GetBonusGameRoundResultList(int round) const {
        if (round != static_cast<int>(BonusGameRound::Round) || !resultSlotBonus) return nullptr;
        return &resultSlotBonus->m_BonusResultList;
    }

    int EntryCount() const {
        const auto* list = GetBonusGameRoundResultList(_currentRound);
        return list ? static_cast<int>(list->size()) : 0;
    }

    // Asked again at each touch that opens a pumpkin, so turning automatic spins on or off during
    // the bonus changes the next wait.
    float DecisionSeconds() const {
        return DB::Game().isSlotAutoSpin.value() ? COUNT_DOWN_TIME_AUTOSPIN : COUNT_DOWN_TIME;
    }

    // Runs when the nodes are found and again at the start of a run. The opened flags, the total
    // and the count of more-picks finds are cleared here and not in SetBonusGameOver. The decoys
    // are filled in afresh, because OpenPumpkinResult strikes some of them out.
    void Initialize() {
        _currentRound = static_cast<int>(BonusGameRound::Idle);
        _totalScore = 0;
        _pumpkinsIdx = {};
        _selectPick = 0;
        _myScoreResultIndex = 0;
        _selectPumpkinCount = 0;
        ShowPicks(kFirstPicks);
        _randomScoreList.assign(kDecoys.begin(), kDecoys.end());
        _commonPickAdd->node()->SetActive(false);
        _nextImg->SetActive(false);
        _bgScoreLabel->set_text(std::string(kScoreColour));
    }

    // Touches pass 0, the number of the one round that has a list, and the pumpkin's index: node 5
    // calls StartBonusAction(0, 4).
    void AttachButton() {
        for (int i = 0; i < TOTAL_BONUS_GAME_PUMPKINS; ++i) {
            if (_bonusPumpkins[i])
                UI::Button::Attach(_bonusPumpkins[i]._pumpkin, {this, [this, i] { StartBonusAction(0, i); }});
        }
    }

    void ShowPicks(int count) {
        _pickCount = count;
        _pickLabel->set_text(Format("{0}", count));
        ChangePickLeft(count);
    }

    // There is one caption for 0 and 1 and another for 2 and more.
    void ChangePickLeft(int count) {
        _pickLeft->SetActive(count < 2);
        _picksLeft->SetActive(count >= 2);
    }

    void ChangeAllAnimState(std::string_view state) {
        for (const BonusPumpkin& pumpkin : _bonusPumpkins) {
            if (pumpkin) pumpkin.Play(state);
        }
    }

    // Takes back what opening and dimming did to a pumpkin: its collider, colour, texts and
    // animation.
    void ResetObjects() {
        for (const BonusPumpkin& pumpkin : _bonusPumpkins) {
            if (!pumpkin) continue;
            pumpkin.EnableColider(true);
            pumpkin.SetColorTint(Color::White());
            pumpkin.ClearLabels();
            pumpkin.Play(BonusGameAnimationType::DEFAULT);
        }
    }

    void SetBonusGameAlpha(float alpha) { _pumkinParent_container->set_alpha(alpha); }

    // Two alphas go to 0, one inside the other: BonusGameInit brings back the outer container at
    // once, and FadeInPumpkin then fades in the set within it.
    void SetBonusGameOver() {
        ChangeAllAnimState(BonusGameAnimationType::DEFAULT);
        _containerSet->GetOrAddComponent<UxWidget>()->set_alpha(0);
        _bgScoreLabel->set_text(std::string(kScoreColour));
        _selectPumpkinCount = 0;
        _myScoreResultIndex = 0;
        _lineBetMoney = 0;
        _isSkip = false;
        _round_wait_time = COUNT_DOWN_TIME;
        _currentRound = static_cast<int>(BonusGameRound::Result);
        SetBonusGameAlpha(0);
        ResetObjects();
    }

    Routine BonusGameInit() override {
        co_yield NextFrame;
        Initialize();
        SetBonusGameAlpha(1);
        fsm->SetNextState(STATE_GAME_START);
    }

    Routine BonusGameStart() override {
        co_yield NextFrame;
        fsm->SetNextState(STATE_GAME_PLAYING);
    }

    Routine BonusGamePlaying() override {
        // Waits for the whole round, with its automatic picks and closing display, before the
        // result state may follow.
        co_yield Tagged(ChangeNextRound(static_cast<int>(BonusGameRound::Round), _isSkip));
        fsm->SetNextState(STATE_GAME_RESULT);
    }

    Routine BonusGameResult() override {
        RaiseBonusGameComplete();
        co_yield NextFrame;
    }

    Routine BonusGameOver() override {
        SetBonusGameOver();
        co_yield NextFrame;
    }

    // Makes the routine a job that Terminate can find. The caller can wait for the handle, or let
    // the job run beside it as ChangeNextRound does with the fade.
    static RoutineHandle Tagged(Routine routine) {
        return Job::Make(std::move(routine))->SetTag(std::string(BONUS_GAME_TAG))->routine();
    }

    Routine ChangeNextRound(int round, bool isSkip) {
        ShowPicks(kFirstPicks);
        _currentRound = round;
        Tagged(FadeInPumpkin(round, 0.1f));

        // A skipped run does not wait for touches and goes straight to the automatic picks.
        if (!isSkip) {
            _round_wait_time = DecisionSeconds();
            // The time is shared with the touches: one that opens a pumpkin puts it back to the
            // full time, and the last one cuts it to 2. With 60 seconds and no touch the countdown
            // starts after 50 and the loop ends after 60.
            for (;;) {
                co_yield Seconds(1);
                _round_wait_time -= 1;
                // Equality works on this float because it starts from whole numbers and falls by
                // 1. The shortened wait of 2 never meets 10, so it brings up no countdown.
                if (_round_wait_time == 10) OnCountDownStart();
                if (_round_wait_time <= 0) {
                    OnCountDownEnd();
                    break;
                }
            }
        }
        // Entries that the player left are opened for them, with the window blocked so that no
        // touch claims a pumpkin in between.
        if (_selectPumpkinCount < EntryCount()) {
            SystemUIManager::instance()->WindowBlock(true);
            UxExtensions::ResetUxTweenAll(_autoSelecting);
            _autoSelecting->SetActive(true);
            co_yield Seconds(2);
            co_yield Tagged(OpenRandomPumpkinScore(_currentRound));
        }
        _autoSelecting->SetActive(false);
        SystemUIManager::instance()->WindowBlock(false);
        co_yield Seconds(1);

        co_yield Tagged(OpenPumpkinResult(round));
        _selectPumpkinCount = 0;
        _myScoreResultIndex = 0;
        co_yield Seconds(1);
    }

    // The entry's score joins the total; a +3 picks entry is spent.
    void UpdatePacketInfo(SLOT_BONUSGAME_RESULT_INFO& entry) {
        // No decoy is 0, so a spent entry strikes out none of them in OpenPumpkinResult. The total
        // is kept in line bets and becomes money when it is shown.
        if (entry.m_byType == kMorePicks)
            entry.m_nValue = 0;
        else
            _totalScore += entry.m_nValue;
    }

    // Takes the next entry for the pumpkin, if it may be opened; its text, or none.
    std::optional<std::pair<SLOT_BONUSGAME_RESULT_INFO, std::string>> Open(int set, int i, int entryIndex) {
        // The range of i is tested before the pumpkin and its flag are looked up, since both
        // arrays end at 11. The picks left are not asked: the length of the list decides how many
        // pumpkins open.
        auto* list = GetBonusGameRoundResultList(set);
        if (set < 0 || set >= TOTAL_BONUS_GAME_ROUND || i < 0 || i >= TOTAL_BONUS_GAME_PUMPKINS || !list ||
            !_bonusPumpkins[i] || entryIndex >= static_cast<int>(list->size()) || _pumpkinsIdx.at(i))
            return std::nullopt;
        SLOT_BONUSGAME_RESULT_INFO& entry = list->at(static_cast<size_t>(entryIndex));
        const bool isPick = entry.m_byType == kMorePicks;
        ++_selectPumpkinCount;
        UpdatePacketInfo(entry);
        // The flag refuses a second opening, and keeps the pumpkin out of the automatic draw and
        // the closing display.
        _pumpkinsIdx.at(i) = true;
        const std::string text = isPick
                                     ? Utils::GetTableText(Localize::SLOT_PUMPKINFARM_BONUSGAME_PICKS)
                                     : Utils::GetMoneyStringWithColor(nullptr, _lineBetMoney * entry.m_nValue,
                                                                      INCREASETYPE::CHIP_SHORT);
        _bonusPumpkins[i].EnableColider(false);
        // A copy taken after UpdatePacketInfo: for more picks the value already reads 0, while the
        // type still tells what it was.
        return std::pair{entry, text};
    }

    void ShowTotal() {
        _bgScoreLabel->set_text(Utils::GetMoneyStringWithColor(_bgScoreLabel, _lineBetMoney * _totalScore,
                                                               INCREASETYPE::CHIP_SHORT));
    }

    // Does nothing while entries are left. After the last one the pumpkins stop taking touches,
    // and the wait in ChangeNextRound is cut short.
    void AllOpened() {
        if (_selectPumpkinCount < EntryCount()) return;
        for (const BonusPumpkin& pumpkin : _bonusPumpkins) {
            if (pumpkin) pumpkin.EnableColider(false);
        }
        _round_wait_time = kLastPickCountdown;
    }

    // Shows what the opened pumpkin holds, and counts its picks; true for more picks.
    bool Reveal(const BonusPumpkin& pumpkin, const SLOT_BONUSGAME_RESULT_INFO& entry,
                const std::string& text) {
        // Changes the count but not its label; the callers decide when the new number appears.
        --_pickCount;
        const bool isMorePicks = entry.m_byType == kMorePicks;
        SoundController::instance()->PlaySFX(isMorePicks ? "E_Slot_Pumpkin_Picknext"
                                                         : "E_Slot_Pumpkin_Choosepumpkin");
        pumpkin.Play(isMorePicks ? BonusGameAnimationType::OPEN_PICK : BonusGameAnimationType::OPEN_VALUE);
        pumpkin.SetScoreValue(text, isMorePicks);
        if (isMorePicks) {
            _pickCount += kPicksAdded;
            // Kept so that OpenPumpkinResult knows how many more-picks pumpkins are already on
            // view.
            ++_selectPick;
        }
        return isMorePicks;
    }

    // A touch.
    void StartBonusAction(int set, int i) {
        const auto opened = Open(set, i, _myScoreResultIndex);
        if (!opened) return;
        const auto& [entry, text] = *opened;
        if (Reveal(_bonusPumpkins[i], entry, text)) {
            _commonPickAdd->node()->SetActive(true);
            _commonPickAdd->Play("Bonus_game_scale");
            // The label keeps the old number until the effect has flown, 0.8 + 0.9 = 1.7 seconds
            // later; a score updates it right away.
            Job::Make(PlayPickEffect(set, i));
        } else {
            ShowPicks(_pickCount);
        }
        // Reached just by a touch that opened something, so a refused one uses up no entry.
        ++_myScoreResultIndex;
        ShowTotal();
        _round_wait_time = DecisionSeconds();
        OnCountDownEnd();
        // Has to follow the line that restores the full time, or its two seconds would be
        // overwritten.
        AllOpened();
    }

    // An automatic pick.
    void StartBonusAction(int set, int i, int entryIndex) {
        // The caller counts the entries here, so _myScoreResultIndex stays where the touches left
        // it. No effect flies, and the new count shows at once, also for more picks.
        const auto opened = Open(set, i, entryIndex);
        if (!opened) return;
        const auto& [entry, text] = *opened;
        Reveal(_bonusPumpkins[i], entry, text);
        ShowTotal();
        if (_selectPumpkinCount >= EntryCount()) {
            for (const BonusPumpkin& each : _bonusPumpkins) {
                if (each) each.EnableColider(false);
            }
        }
        ShowPicks(_pickCount);
    }

    Routine PlayPickEffect(int /*set*/, int i) {
        // Blocks the window until the added picks are on the label, so that the number catches up
        // before another touch can change it.
        SystemUIManager::instance()->WindowBlock(true);
        const BonusPumpkin& pumpkin = _bonusPumpkins.at(i);
        const Handle<Node> pickAdd = pumpkin._pickAdd;
        pumpkin._label_Pick->set_text(Utils::GetTableText(Localize::SLOT_PUMPKINFARM_BONUSGAME_PICKS));
        pickAdd->SetActive(true);
        co_yield Seconds(0.8f);
        pickAdd->SetActive(false);
        _commonPickAdd->node()->SetActive(true);
        _commonPickAdd->Play("Bonus_game_fly");
        pickAdd->set_localPosition({0, 0, 0});
        pumpkin._label_Pick->set_text("");
        UxExtensions::ResetUxTweenAll(pickAdd);
        co_yield Seconds(0.9f);
        ShowPicks(_pickCount);
        _commonPickAdd->node()->SetActive(false);
        SystemUIManager::instance()->WindowBlock(false);
    }

    Routine OpenRandomPumpkinScore(int round) {
        // Taken before the loop, because an opened pumpkin raises _selectPumpkinCount. Five
        // entries with two touched leave 3, which go in the order 2, 3, 4 to pumpkins drawn at
        // random, in 3 * 0.7 = 2.1 seconds.
        const int remaining = EntryCount() - _selectPumpkinCount;
        std::vector<int> candidates;
        for (int i = 0; i < TOTAL_BONUS_GAME_PUMPKINS; ++i) {
            if (!_pumpkinsIdx.at(i)) candidates.push_back(i);
        }
        int entry = _myScoreResultIndex;
        for (int pick = 0; pick < remaining && !candidates.empty(); ++pick) {
            const auto at = static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())));
            StartBonusAction(round, candidates[at], entry);
            // Taken out so that the same pumpkin is not drawn twice.
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
            ++entry;
            co_yield Seconds(0.7f);
        }
        ShowPicks(0);
    }

    Routine OpenPumpkinResult(int round) {
        const auto* list = GetBonusGameRoundResultList(round);
        // Scores of the server's result are struck from the decoys, so the pumpkins left do not
        // repeat them.
        if (list) {
            for (const SLOT_BONUSGAME_RESULT_INFO& entry : *list)
                std::erase(_randomScoreList, entry.m_nValue);
        }
        Random::Shuffle(_randomScoreList);

        std::vector<int> values;
        size_t decoy = 0;
        for (int i = 0; i < TOTAL_BONUS_GAME_PUMPKINS; ++i) {
            if (_pumpkinsIdx.at(i)) continue;
            // Makes up the more-picks pumpkins on view to three, as far as unopened ones remain:
            // with one already found, two get the marker. The markers land on the first ones in
            // line, which is why the values are shuffled afterwards.
            if (_selectPick < kFirstPicks) {
                values.push_back(kMorePicks);
                ++_selectPick;
            } else {
                // A result of n entries leaves at least 14 - n decoys for 12 - n pumpkins, so none
                // repeats once the entries have all been opened: 5 entries leave at least 9 for 7.
                // The size is never 0, so the modulo can be taken.
                values.push_back(_randomScoreList.at(decoy++ % _randomScoreList.size()));
            }
        }
        Random::Shuffle(values);

        size_t next = 0;
        for (int i = 0; i < TOTAL_BONUS_GAME_PUMPKINS; ++i) {
            // values holds a place for each unopened pumpkin, empty ones included. An empty one is
            // passed over without taking its value, so next cannot run past the end.
            if (_pumpkinsIdx.at(i) || !_bonusPumpkins[i]) continue;
            const BonusPumpkin& pumpkin = _bonusPumpkins[i];
            const int value = values.at(next++);
            if (value == kMorePicks) {
                pumpkin.Play(BonusGameAnimationType::OPEN_PICK);
                pumpkin.SetScoreValue(Utils::GetTableText(Localize::SLOT_PUMPKINFARM_BONUSGAME_PICKS), true);
            } else {
                pumpkin.Play(BonusGameAnimationType::OPEN_VALUE);
                pumpkin.SetScoreValue(
                    Utils::GetMoneyStringWithColor(nullptr, _lineBetMoney * value, INCREASETYPE::CHIP_SHORT),
                    false);
            }
            pumpkin.EnableColider(false);
            pumpkin.SetColorTint(kDimmed);
        }
        ShowPicks(0);
        SoundController::instance()->PlaySFX("E_Slot_Pumpkin_Bonusroundend");
        // With twelve entries there are no made-up values to look at, so one second will do
        // instead of three.
        co_yield Seconds(EntryCount() == TOTAL_BONUS_GAME_PUMPKINS ? 1 : BONUS_GAME_PUMPKIN_OPEN_TIME);
    }

    Routine FadeInPumpkin(int /*round*/, float step) {
        ChangeAllAnimState(BonusGameAnimationType::DEFAULT);
        const Handle<UxWidget> widget = _containerSet->GetOrAddComponent<UxWidget>();
        // step is both the alpha added and the seconds waited: 0.1 makes ten steps, about one
        // second from 0. A set that is already opaque skips the loop.
        for (float alpha = widget->alpha(); alpha < 1; alpha = widget->alpha()) {
            widget->set_alpha(alpha + step);
            co_yield Seconds(step);
        }
        // Adding up tenths may end slightly above 1, so the exact value is set here.
        widget->set_alpha(1);
    }

    std::array<BonusPumpkin, TOTAL_BONUS_GAME_PUMPKINS> _bonusPumpkins;
    std::array<bool, TOTAL_BONUS_GAME_PUMPKINS> _pumpkinsIdx{};  // opened
    bool _isSkip = false;
    int _currentRound = static_cast<int>(BonusGameRound::Idle);
    // The bet divided by kLines; it turns scores into money.
    BigInteger _lineBetMoney;
    // In line bets.
    int64_t _totalScore = 0;
    // Pumpkins opened so far, by touch or automatically; compared with EntryCount to see whether
    // entries are left.
    int _selectPumpkinCount = 0;
    // The entry that the next touch gets, and the one with which the automatic picks begin.
    int _myScoreResultIndex = 0;
    int _pickCount = 0;
    // More-picks pumpkins on view: those opened, and at the end the made-up ones too.
    int _selectPick = 0;
    // Seconds left to touch; ChangeNextRound counts it down, and the touches set it anew.
    float _round_wait_time = 0;
    std::vector<int> _randomScoreList;

    Handle<Node> _bg;
    Handle<UxWidget> _pumkinParent_container;
    Handle<Node> _containerSet;
    Handle<UxLabel> _bonusGameLabel;
    Handle<UxLabel> _bgScoreLabel;
    Handle<UxLabel> _pickLabel;
    Handle<Node> _nextImg;
    Handle<Animator> _commonPickAdd;
    Handle<Node> _pickLeft;
    Handle<Node> _picksLeft;
    Handle<Node> _autoSelecting;
};

REGISTER_BONUS_GAME(BonusGamePumpkinFarm);
