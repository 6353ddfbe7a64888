/*
 * Plays a picking game whose outcome is fixed before the first touch. StartAsync reads the number
 * of rewards from the result, and Initialize turns it into a shuffled list of coins and ghosts
 * with exactly as many entries as there are picks. A click or the automatic picker goes through
 * OnClickItem, which takes the next outcome and sends a coin or ghost flying; when it lands, a
 * callback lights a rung or a ghost mark. Touched and landed pieces are counted apart, and only
 * the landed ones end the game, which CoBonusGamePlay checks once a second.
 */
#include <algorithm>
#include <array>

#include "flow/content/content_pack_manager.h"
#include "framework/jobs/job.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "model/db/game.h"
#include "net/records/slot_records.h"
#include "platform/core/random.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/particles/particle_system.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "slot/engine/content_pack_names.h"
#include "slot/room/slot_controller_with_bonus_game.h"
#include "slot/room/window_slot_bonus_game.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

namespace TreeAnimationType {
constexpr std::string_view HIT = "christmas_tree_hit";
constexpr std::string_view HIT_ALL = "christmas_tree_hitAll";
constexpr std::string_view BACKGROUND = "christmas_tree_come_back";
}  // namespace TreeAnimationType

namespace ItemAnimationType {
// The number is padded to two digits after a fixed zero, so gift 3 plays christmas_gift003_come
// and gift 13 plays christmas_gift013_come.
constexpr std::string_view OPEN = "christmas_gift0{0:D2}_come";
constexpr std::string_view DEAD = "christmas_gift0{0:D2}_dead";
}  // namespace ItemAnimationType

namespace RewardUIAnimationType {
constexpr std::string_view LINE_IN = "RightRewardLineIn";
constexpr std::string_view LINE_OUT = "RightRewardLineOut";
constexpr std::string_view HitNum = "RightRewardHit";
constexpr std::string_view IdleNum = "RightRewardIdle";
}  // namespace RewardUIAnimationType

namespace WindowAnimationType {
constexpr std::string_view START = "bonusPanelStart";
constexpr std::string_view IDLE = "bonusPanelIdle";
}  // namespace WindowAnimationType

// Added to the depth and sorting order of the bonus window's panel. The coin's particle sprite
// gets 55 instead of 50 and so draws over the other parts of the copy.
constexpr int kAboveWindow = 50;
constexpr int kCoinSpriteAboveWindow = 55;
// Taken off the y of a coin's destination, in the local units of the copy's parent. Ghosts fly to
// the exact spot.
constexpr float kCoinFlyLowered = 60;

void PlaySFX(std::string_view name) {
    SoundController::instance()->PlaySFX(name);
}

}  // namespace

// Thirteen gifts on a Christmas tree. A touched gift gives a coin, which climbs the reward ladder, or a
// ghost; the third ghost or the eighth coin ends the game. The server decides only how many coins there are;
// which gift gives what, and in which order, is drawn here.
class BonusGameChristmasGifts final : public BonusGameBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::CHRISTMAS_GIFTS;
    static constexpr float COUNT_DOWN_TIME = 60;
    static constexpr float COUNT_DOWN_TIME_AUTOSPIN = 30;
    // Multiples of the bet, one for each rung from the bottom up: a bet of 1000 shows 3000 on the
    // first rung and 100000 on the eighth. Its length must match REWARD_MAX, because Initialize
    // indexes it by rung.
    static constexpr std::array<int32_t, 8> REWARD_RATE = {3, 5, 10, 15, 30, 50, 75, 100};
    static constexpr std::string_view BONUS_GAME_TAG = "ChristmasGiftsBonusGame";
    // A game has at most ten picks, so at least three gifts stay closed and the automatic picker
    // cannot run out of them.
    static constexpr int ITEM_MAX = 13;
    static constexpr int GHOST_MAX = 3;
    static constexpr int REWARD_MAX = 8;

    Handle<Node> GetBonusSceneNode() override {
        const auto window = GUIController::instance()->RegistWindow<WINDOW_Slot_BonusGame>(
            ContentPackNames::Blueprint(kGame), "WINDOW_SlotChristmasGifts_Bonusgame",
            WINDOW_KEY::slot_bonusgame);
        if (window) return window->node();
        Log(LogTypeEx::Error, "GetBonusSceneNode() t is null!");
        return nullptr;
    }

    Routine InitAsync() override {
        root_ = GetBonusSceneNode();
        const auto background = GUIController::instance()->GetWindow<WINDOWBase>(WINDOW_KEY::slot_background);
        // Leaving here keeps tree_ null, which StartAsync takes as the sign that the game cannot
        // be played.
        if (!root_ || !background) {
            co_yield Job::Make(BonusGameBase::InitAsync())->routine();
            co_return;
        }
        rootAnimator_ = root_->GetComponent<Animator>();
        // Node names count from 001 while the arrays count from 0, hence n - 1 here and in the
        // loops below.
        for (int n = 1; n <= GHOST_MAX; ++n)
            ghostMarks_[n - 1] = root_->Get(Format("Left_ui/Ghost/Ghost{0:D3}/GhostOn", n));
        const Handle<Node> panel = root_->Get("Right_ui/RewardPanel");
        for (int n = 1; n <= REWARD_MAX; ++n) {
            Rung& rung = rungs_[n - 1];
            const Handle<Node> effect = panel->Get(Format("GetCoinEffect{0:D3}", n));
            rung.hit = effect->Get<Animator>("Hit");
            rung.cover = effect->Get("Cover");
            rung.coverAnimator = rung.cover->Get<Animator>("RewardLineCover");
            rung.coinTarget = panel->Get(Format("LeftCoinText/Coin{0:D3}", n));
            rung.baseLabel = panel->Get<UxLabel>(Format("RightRewardNum/Num{0:D3}", n));
            rung.hitLabel = rung.hit->node()->Get<UxLabel>("Num");
        }
        const std::string pack = ContentPackNames::Blueprint(kGame);
        ghostBlueprint_ = ContentPackManager::LoadAsset<Blueprint>(pack, "GhostVanishAni");
        coinBlueprint_ = ContentPackManager::LoadAsset<Blueprint>(pack, "SantaCoinGetAni");

        tree_ = background->node()->Get("SlotChristmasGifts_bonus");
        treeAnimator_ = tree_->GetComponent<Animator>();
        for (int n = 1; n <= ITEM_MAX; ++n) {
            const Handle<Node> gift = tree_->Get(Format("sel_{0:D2}", n));
            const auto item = New<ItemObject>();
            item->Init(n, gift, ghostBlueprint_, coinBlueprint_);
            _ItemObjectList[n - 1] = item;
            // The handler captures the gift's number from 1 to 13, the same numbering that
            // _AutoHitList and _ItemOpenIndex hold.
            UI::Button::Attach(gift, {this, [this, n] { OnButtonClickItem(n); }});
        }
        GUIController::instance()->RegistWindow<WINDOW_Slot_BonusGame>(pack, "WINDOW_SlotChristmasGifts_tree",
                                                                       WINDOW_KEY::slot_bonusgameOpen);
        background_ = background->node()->Get("Background");
        bonusBackground_ = background->node()->Get("Background_Bonusgame");
        co_yield Job::Make(BonusGameBase::InitAsync())->routine();
    }

    Routine StartAsync(Ref<RESULT_SLOT_BONUS> result, BigInteger betMoney, bool isSkip) override {
        _isSkip = isSkip;
        _result = result;
        _betMoney = betMoney;
        // RewardsOf is reached only with a result and a tree, so a null result or an unfinished
        // InitAsync ends in the same branch as a malformed result.
        const std::optional<int> rewards = result && tree_ ? RewardsOf(*result) : std::nullopt;
        if (!rewards) {
            co_yield Job::Make(BonusGameBase::StartAsync(result, betMoney, isSkip))->routine();
            co_return EndAtOnce();
        }
        _resultItemCount = *rewards;

        // Holds off the player during the opening. BonusGameStart lifts the block, except in a
        // resumed run.
        SystemUIManager::instance()->WindowBlock(true);
        if (const auto dummy = GUIController::instance()->GetWindow<WINDOWBase>(WINDOW_KEY::dummy))
            dummy->ChangeSortChild(dummy->node(), "GAME");
        tree_->SetActive(true);
        // Needs _resultItemCount and _betMoney, set above, and must come before ItemOpen, since it
        // resets the gifts and their copies.
        Initialize();
        if (!isSkip) {
            PlaySFX("E_Slot_ChristmasGifts_bonusgamestart");
            GUIController::instance()->OpenWindow(WINDOW_KEY::slot_bonusgameOpen);
            treeAnimator_->Play(TreeAnimationType::BACKGROUND);
            for (const Ref<ItemObject>& item : _ItemObjectList) item->ItemOpen();
        }
        // The tag lets Terminate stop this job together with the tagged play routines.
        co_yield Job::Make(BonusGameBase::StartAsync(result, betMoney, isSkip))
            ->SetTag(std::string(BONUS_GAME_TAG))
            ->routine();
        fsm->StartState(STATE_GAME_INIT);
    }

    void Terminate() override {
        Job::StopAllByTag(BONUS_GAME_TAG);
        fsm->Stop();
        BonusGameBase::Terminate();
    }

    void DestroyWindow() override {
        // Copies are destroyed while the items that own them are still held. An entry is null when
        // InitAsync left early, hence the test.
        for (const Ref<ItemObject>& item : _ItemObjectList) {
            if (item) item->ObjectDelete();
        }
        _ItemObjectList = {};
        rungs_ = {};
        ghostMarks_ = {};
        root_ = tree_ = background_ = bonusBackground_ = nullptr;
        rootAnimator_ = treeAnimator_ = nullptr;
        _result = nullptr;
        BonusGameBase::DestroyWindow();
    }

private:
    // One gift, and the coin or ghost that flies out of it.
    class ItemObject final : public Object {
    public:
        void Init(int index, Handle<Node> gift, Ref<Blueprint> ghost, Ref<Blueprint> coin) {
            _index = index;
            _goItem = gift;
            _aniItem = gift->GetComponent<Animator>();
            // The glow is a child named after its gift: sel_03 has sel_03glow.
            _goGlow = gift->Get(Format("{0}glow", gift->name));
            _goGlow->SetActive(false);
            ghostBlueprint_ = std::move(ghost);
            coinBlueprint_ = std::move(coin);
        }

        // Fresh copies, hidden, in place of any that an earlier game left.
        void ObjectCreate() {
            ObjectDelete();
            // Copies are made as siblings of the gift, so its local position can be given to them
            // without conversion.
            const Handle<Node> parent = _goItem->parent();
            _goItemCoin = coinBlueprint_->Instantiate(parent);
            _goItemCoin->set_localPosition(_goItem->localPosition());
            _aniCoin = _goItemCoin->Get<Animator>("CoinAni");
            _coinParticle = _goItemCoin->Get<ParticleSystem>("CoinAni/Particle System");
            _coinSprite = _goItemCoin->Get<Ux2DSprite>("CoinparticlePanel/CoinParticle");
            tpCoin = TweenOf(_goItemCoin, 0.3f);

            _goItemVanish = ghostBlueprint_->Instantiate(parent);
            _goItemVanish->set_localPosition(_goItem->localPosition());
            _aniGhost = _goItemVanish->Get<Animator>("VanishAni");
            tpGhost = TweenOf(_goItemVanish, 0.8f);

            _goItemCoin->SetActive(false);
            _goItemVanish->SetActive(false);
            _goGlow->SetActive(false);
            _isOpen = false;
        }

        void ObjectDelete() {
            // Goes through pointers to the members, so that they are cleared themselves. A second
            // call finds nulls and does nothing, which ObjectCreate relies on.
            for (Handle<Node>* copy : {&_goItemCoin, &_goItemVanish}) {
                if (*copy) (*copy)->Destroy();
                *copy = nullptr;
            }
        }

        void ShowGlow(bool isShown) { _goGlow->SetActive(isShown); }

        void ItemOpen() {
            _goItem->SetActive(true);
            _aniItem->Play(Format(ItemAnimationType::OPEN, _index));
        }

        // Above the bonus window, which lies over the tree.
        void SetDepth() {
            const auto window =
                GUIController::instance()->GetWindow<WINDOW_Slot_BonusGame>(WINDOW_KEY::slot_bonusgame);
            // Read at each touch, so the copies follow the window's present sorting. Without a
            // window or panel they keep their own.
            const Handle<UxPanel> panel = window ? window->node()->GetComponent<UxPanel>() : nullptr;
            if (!panel) return;
            for (const Handle<Node>& copy : {_goItemCoin, _goItemVanish}) {
                const Handle<UxPanel> own = copy->GetComponent<UxPanel>();
                own->set_depth(panel->depth() + kAboveWindow);
                own->set_sortingOrder(panel->sortingOrder() + kAboveWindow);
                own->set_sortingLayer(panel->sortingLayer());
            }
            _coinParticle->sortingOrder = panel->sortingOrder() + kAboveWindow;
            _coinParticle->sortingLayer = panel->sortingLayer();
            _coinSprite->set_depth(panel->sortingOrder() + kCoinSpriteAboveWindow);
        }

        // Needs the copies from ObjectCreate. The target, callback and kind are stored before
        // TouchAni starts, because that routine reads them from the members.
        void Touch(bool isReward, Action<bool> callback, Handle<Node> target) {
            SetDepth();
            (isReward ? _tsCoinDest : _tsGhostDest) = std::move(target);
            callback_ = std::move(callback);
            _isItem = isReward;
            _isOpen = true;
            // On the last pick, GameEnd has just started the closing animation on this gift too,
            // as it was not yet open. Stopping the animator and hiding the gift undo that.
            _aniItem->set_enabled(false);
            _goItem->SetActive(false);
            Job::Make(TouchAni());
        }

        // With the game over: every gift not opened closes.
        void ItemDead() {
            // _isOpen is set at the touch and not at the landing, so a gift whose coin is still in
            // flight is not brought back.
            if (_isOpen) return;
            _goItem->SetActive(true);
            _aniItem->set_enabled(true);
            _aniItem->Play(Format(ItemAnimationType::DEAD, _index));
        }

        bool isOpen() const { return _isOpen; }

    private:
        static Handle<UxTweenPosition> TweenOf(Handle<Node> copy, float seconds) {
            Handle<UxTweenPosition> tween = copy->GetComponent<UxTweenPosition>();
            if (!tween) {
                tween = copy->AddComponent<UxTweenPosition>();
                tween->style = UxTween::Style::Once;
                tween->duration = seconds;
            }
            // Returned disabled so that nothing moves until TouchAni has set both ends of the
            // path.
            tween->set_enabled(false);
            return tween;
        }

        Routine TouchAni() {
            const Handle<Node> copy = _isItem ? _goItemCoin : _goItemVanish;
            const Handle<Animator> animator = _isItem ? _aniCoin : _aniGhost;
            const Handle<UxTweenPosition> tween = _isItem ? tpCoin : tpGhost;
            const float seconds = _isItem ? 0.3f : 0.8f;
            // The target lies in another window: its place as the copy's parent sees it.
            const Handle<Node> target = _isItem ? _tsCoinDest : _tsGhostDest;
            // Converts the target's world position into the space of the copy's parent, the space
            // in which the tween's ends are given. Both z values are then set to 0 to keep the
            // flight flat.
            Vector3 to = copy->parent()->InverseTransformPoint(target->position());
            if (_isItem) to.y -= kCoinFlyLowered;
            to.z = 0;
            Vector3 from = _goItem->localPosition();
            from.z = 0;
            tween->from = from;
            tween->to = to;
            copy->set_localPosition(from);
            copy->SetActive(true);
            animator->Play(_isItem ? "SantaCoinEntrance" : "GhostVanish");
            // The entrance animation has to reach this state before the copy may move, so the loop
            // polls for it every hundredth of a second. The flight time counts from there, not
            // from the touch.
            const std::string_view flying = _isItem ? "SantaCoinAni1" : "GhostVanishMove";
            while (!animator->IsInState(flying)) co_yield Seconds(0.01f);
            tween->duration = seconds;
            tween->ResetToBeginning();
            tween->set_enabled(true);
            tween->PlayForward();
            // Waits exactly as long as the tween runs, 0.3 seconds for a coin and 0.8 for a ghost,
            // and then counts the piece as landed.
            co_yield Seconds(seconds);
            EffectEnd();
        }

        void EffectEnd() {
            _goItem->SetActive(false);
            _goItemCoin->SetActive(false);
            _goItemVanish->SetActive(false);
            // The owner's counters go up here. A coin touched after a ghost can land before it,
            // which is why each kind has its own landing counter.
            callback_(_isItem);
            ObjectDelete();
        }

        int _index = 0;
        Handle<Node> _goItem;
        Handle<Animator> _aniItem;
        Handle<Node> _goGlow;
        Ref<Blueprint> ghostBlueprint_;
        Ref<Blueprint> coinBlueprint_;
        Handle<Node> _goItemVanish;
        Handle<Animator> _aniGhost;
        Handle<UxTweenPosition> tpGhost;
        Handle<Node> _goItemCoin;
        Handle<Animator> _aniCoin;
        Handle<ParticleSystem> _coinParticle;
        Handle<Ux2DSprite> _coinSprite;
        Handle<UxTweenPosition> tpCoin;
        Handle<Node> _tsCoinDest;
        Handle<Node> _tsGhostDest;
        Action<bool> callback_;
        bool _isItem = false;
        bool _isOpen = false;
    };

    // One step of the reward ladder, with its nodes looked up once in InitAsync. Both labels carry
    // the same amount: one is the plain number, the other belongs to the hit animation.
    struct Rung {
        Handle<Animator> hit;
        Handle<Node> cover;
        Handle<Animator> coverAnimator;
        Handle<Node> coinTarget;
        Handle<UxLabel> baseLabel;
        Handle<UxLabel> hitLabel;
    };

    // The rewards that the player will collect: the value of the first entry of type 1 in the first two.
    std::optional<int> RewardsOf(const RESULT_SLOT_BONUS& result) const {
        const auto& entries = result.m_BonusResultList;
        if (entries.empty() || entries.size() > 2) {
            LogFormat(LogTypeEx::Error, "resultSlotBonus.m_BonusResultList.Count is {0}", entries.size());
            return std::nullopt;
        }
        // With two entries, the first wins if it is of type 1, otherwise the second is taken:
        // types 0 and 1 with values 4 and 5 give 5. A single entry is taken whatever its type and
        // checked below.
        const SLOT_BONUSGAME_RESULT_INFO& entry =
            entries[0].m_byType == 1 || entries.size() == 1 ? entries[0] : entries[1];
        if (entry.m_byType != 1) {
            Log(LogTypeEx::Error, "The result has no entry of rewards");
            return std::nullopt;
        }
        // The count later sizes the bag and chooses rungs, so a negative value or one above 8 is
        // refused. Zero is allowed and gives a game of three ghosts.
        if (entry.m_nValue < 0 || entry.m_nValue > REWARD_MAX) {
            LogFormat(LogTypeEx::Error, "{0} rewards are not on the ladder", entry.m_nValue);
            return std::nullopt;
        }
        return entry.m_nValue;
    }

    void Initialize() {
        background_->SetActive(false);
        bonusBackground_->SetActive(true);
        for (int n = 1; n <= REWARD_MAX; ++n) {
            Rung& rung = rungs_[n - 1];
            rung.hit->node()->SetActive(false);
            rung.cover->SetActive(false);
            const BigInteger amount = _betMoney * REWARD_RATE[n - 1];
            for (const Handle<UxLabel>& label : {rung.baseLabel, rung.hitLabel})
                label->set_text(Utils::GetMoneyStringWithColor(label, amount, INCREASETYPE::CHIP_LONG));
        }
        _AutoHitList.clear();
        for (int n = 1; n <= ITEM_MAX; ++n) _AutoHitList.push_back(n);
        for (const Ref<ItemObject>& item : _ItemObjectList) item->ObjectCreate();
        _ItemOpenIndex.clear();
        _resultPosItemIndex = _resultPosGhostIndex = _itemHitIndex = _ghostHitIndex = 0;
        // Five rewards need 5 + 3 = 8 picks, as the third ghost ends the game. All eight rewards
        // end it by themselves, so only two ghosts join them and there are 10 picks.
        _retultHitCount = _resultItemCount == REWARD_MAX ? 10 : _resultItemCount + 3;
        for (const Handle<Node>& mark : ghostMarks_) mark->SetActive(false);

        // Picks take their outcomes from the end: with fewer than eight rewards the last is the third ghost.
        _ItemHitList.clear();
        // For five rewards the list is this ghost followed by two ghosts and five coins in random
        // order: 8 entries, the same as the picks. For eight rewards it is just the 10 from the
        // bag. The two sizes must stay equal, because the picks left serve as the index.
        if (_resultItemCount != REWARD_MAX) _ItemHitList.push_back(false);
        std::vector<bool> bag(2, false);
        bag.insert(bag.end(), static_cast<size_t>(_resultItemCount), true);
        while (!bag.empty()) {
            // Draws without putting back, so the order is random but the number of coins and
            // ghosts is not. Each index must be below the bag's present size.
            const auto at = static_cast<size_t>(Random::Range(0, static_cast<int>(bag.size())));
            _ItemHitList.push_back(bag[at]);
            bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }

    Routine BonusGameInit() override {
        co_yield NextFrame;
        // A fresh game waits for the tree's opening animation to run out; a resumed one did not
        // play it and waits a second.
        co_yield Seconds(_isSkip ? 1 : treeAnimator_->stateLength());
        const auto gui = GUIController::instance();
        gui->CloseWindow(WINDOW_KEY::slot_bonusgameOpen);
        for (const Ref<ItemObject>& item : _ItemObjectList) item->ShowGlow(true);
        gui->OpenWindow(WINDOW_KEY::slot_bonusgame);
        rootAnimator_->Play(_isSkip ? WindowAnimationType::IDLE : WindowAnimationType::START);
        fsm->SetNextState(STATE_GAME_START);
        co_yield Seconds(1);
        SoundController::instance()->PlayBGM2("B_Slot_ChristmasGifts_bonusgame", true, 1, 1);
    }

    Routine BonusGameStart() override {
        // A resumed run makes its picks by itself, so the block from StartAsync stays on.
        if (!_isSkip) SystemUIManager::instance()->WindowBlock(false);
        fsm->SetNextState(STATE_GAME_PLAYING);
        co_return;
    }

    Routine BonusGamePlaying() override {
        co_yield Job::Make(CoBonusGamePlay(_isSkip))->SetTag(std::string(BONUS_GAME_TAG))->routine();
        // Blocks clicks after the game has been decided, until BonusGameResult has shown the
        // outcome for two seconds.
        SystemUIManager::instance()->WindowBlock(true);
        fsm->SetNextState(STATE_GAME_RESULT);
    }

    Routine BonusGameResult() override {
        co_yield Seconds(2);
        // Lifted before completion is raised, so that the block does not outlast the round.
        SystemUIManager::instance()->WindowBlock(false);
        RaiseBonusGameComplete();
    }

    // Looks at pieces that have landed, so the game goes on until the deciding coin or ghost has
    // finished its flight, even with no picks left.
    bool IsOver() const { return _ghostHitIndex >= GHOST_MAX || _itemHitIndex >= REWARD_MAX; }

    void SetTimer() {
        _GameTime = DB::Game().isSlotAutoSpin.value() ? COUNT_DOWN_TIME_AUTOSPIN : COUNT_DOWN_TIME;
    }

    Routine CoBonusGamePlay(bool isSkip) {
        // Here the picks are made before the loop starts. SkipAutoSelect returns only once the
        // game is over, so the first pass of the loop then ends the routine.
        if (isSkip) {
            co_yield Seconds(0.5f);
            co_yield Job::Make(SkipAutoSelect())->SetTag(std::string(BONUS_GAME_TAG))->routine();
            co_yield Seconds(1.5f);
        }
        SetTimer();
        for (;;) {
            co_yield Seconds(1);
            _GameTime -= 1;
            // The equality is reliable because the time starts at a whole number and drops by 1:
            // from 60 it is met after 50 ticks, from 30 after 20. A click resets the time, so it
            // can be met again.
            if (_GameTime == 10) OnCountDownStart();
            if (IsOver()) {
                OnCountDownEnd();
                GameEnd();
                co_return;
            }
            // Comes after the IsOver test, so a game that finishes on the last tick gets no
            // automatic picks. Once the picker returns, the next pass finds the game over.
            if (_GameTime <= 0) {
                co_yield Seconds(0.5f);
                co_yield Job::Make(SkipAutoSelect())->SetTag(std::string(BONUS_GAME_TAG))->routine();
                co_yield Seconds(1.5f);
            }
        }
    }

    // Every pick that is left, for the player.
    Routine SkipAutoSelect() {
        SystemUIManager::instance()->WindowBlock(true);
        for (;;) {
            // Picks run out before the last piece lands. Until then the loop keeps turning, and
            // OnClickItem ignores the extra calls because no picks are left.
            if (IsOver()) {
                OnCountDownEnd();
                GameEnd();
                co_return;
            }
            if (!_AutoHitList.empty())
                OnClickItem(_AutoHitList.at(
                                static_cast<size_t>(Random::Range(0, static_cast<int>(_AutoHitList.size())))),
                            true);
            // Picks follow one another faster than the pieces fly, so several can be in the air at
            // once.
            co_yield Seconds(0.1f);
        }
    }

    void OnButtonClickItem(int number) {
        // Any click on a gift restarts the full countdown, even one that OnClickItem then ignores.
        SetTimer();
        GUIController::instance()->CloseWindow(WINDOW_KEY::slot_countdown);
        OnClickItem(number, false);
    }

    void OnClickItem(int number, bool /*isSkip*/) {
        // Turns away clicks beyond the last pick and second clicks on the same gift, either of
        // which would use up or overrun the list of outcomes.
        if (_retultHitCount <= 0 || std::ranges::find(_ItemOpenIndex, number) != _ItemOpenIndex.end()) return;
        std::erase(_AutoHitList, number);
        _ItemOpenIndex.push_back(number);
        // Lowered before it is used as an index: with 8 picks the first reads entry 7 and the last
        // reads entry 0, which is the ghost kept for the end.
        --_retultHitCount;
        if (_retultHitCount == 0) GameEnd();

        const Ref<ItemObject> item = _ItemObjectList.at(static_cast<size_t>(number - 1));
        if (_ItemHitList.at(static_cast<size_t>(_retultHitCount))) {
            // The touched counter picks the rung, because earlier coins may still be flying and
            // the landed counter would send two to the same place.
            const Handle<Node> target = rungs_.at(static_cast<size_t>(_resultPosItemIndex)).coinTarget;
            item->Touch(true, {this, [this](bool) { CoinShow(); }}, target);
            ++_resultPosItemIndex;
            // The counter has already gone up, so the sounds run from bonuscoin1 to bonuscoin8 as
            // the coins climb.
            PlaySFX(Format("E_Slot_ChristmasGifts_bonuscoin{0}", _resultPosItemIndex));
        } else {
            const Handle<Node> target = ghostMarks_.at(static_cast<size_t>(_resultPosGhostIndex));
            item->Touch(false, {this, [this](bool) { GhostShow(); }}, target);
            ++_resultPosGhostIndex;
            PlaySFX("E_Slot_ChristmasGifts_bonusghost");
        }
    }

    void CoinShow() {
        // _itemHitIndex still counts the coins landed before this one: at 7 this is the eighth,
        // and the whole tree lights up.
        const bool isLast = _itemHitIndex + 1 == REWARD_MAX;
        treeAnimator_->Play(isLast ? TreeAnimationType::HIT_ALL : TreeAnimationType::HIT);
        if (isLast) PlaySFX("E_Slot_ChristmasGifts_bonusfinal");
        const Rung& rung = rungs_.at(static_cast<size_t>(_itemHitIndex));
        rung.hit->node()->SetActive(true);
        // Only the newest rung stays highlighted, so the one below goes back to idle. The first
        // coin has none below it.
        if (_itemHitIndex > 0) {
            const Rung& below = rungs_[static_cast<size_t>(_itemHitIndex - 1)];
            below.coverAnimator->Play(RewardUIAnimationType::LINE_OUT);
            below.hit->Play(RewardUIAnimationType::IdleNum);
        }
        rung.cover->SetActive(true);
        rung.coverAnimator->Play(RewardUIAnimationType::LINE_IN);
        rung.hit->Play(RewardUIAnimationType::HitNum);
        ++_itemHitIndex;
    }

    void GhostShow() {
        ghostMarks_.at(static_cast<size_t>(_ghostHitIndex))->SetActive(true);
        // The third ghost brings this to GHOST_MAX, which makes IsOver true.
        ++_ghostHitIndex;
    }

    // Can run more than once in a game: at the last touch and again when the game is found to be
    // over. The later call matters when the eighth coin lands with ghosts still undrawn, as the
    // last pick was then never made.
    void GameEnd() {
        for (const Ref<ItemObject>& item : _ItemObjectList) item->ItemDead();
    }

    bool _isSkip = false;
    BigInteger _betMoney;
    Ref<RESULT_SLOT_BONUS> _result;
    // From 0 to REWARD_MAX, as checked by RewardsOf.
    int _resultItemCount = 0;
    std::vector<bool> _ItemHitList;  // true for a reward, taken from the end
    int _retultHitCount = 0;         // picks left
    int _resultPosItemIndex = 0;     // rewards and ghosts touched, which choose where the next flies
    int _resultPosGhostIndex = 0;
    int _itemHitIndex = 0;  // rewards and ghosts that have landed, which end the game
    int _ghostHitIndex = 0;
    std::vector<int> _ItemOpenIndex;
    // Numbers of the gifts not yet touched, from which the automatic picker draws.
    std::vector<int> _AutoHitList;
    float _GameTime = 0;
    std::array<Ref<ItemObject>, ITEM_MAX> _ItemObjectList;

    Handle<Node> root_;
    Handle<Animator> rootAnimator_;
    Handle<Node> tree_;
    Handle<Animator> treeAnimator_;
    Handle<Node> background_;
    Handle<Node> bonusBackground_;
    Ref<Blueprint> ghostBlueprint_;
    Ref<Blueprint> coinBlueprint_;
    std::array<Handle<Node>, GHOST_MAX> ghostMarks_;
    std::array<Rung, REWARD_MAX> rungs_;
};

REGISTER_BONUS_GAME(BonusGameChristmasGifts);
