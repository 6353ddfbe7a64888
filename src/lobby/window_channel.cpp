/*
 * Runs a window of four channel cards, from filling it to entering a room. An Update method stores
 * the action for a tap in enter_, sets the title and picture, and writes each card's bet range and
 * level lock; Open then shows the result. A tap goes to OnClickChannel, which turns away locked
 * cards, records the channel in ChannelChoice and calls enter_. Cards sit at index 0 to 3 and
 * channels are numbered 1 to 4, so every crossing between the two adds or takes away one.
 */
#include "lobby/window_channel.h"

#include "flow/access/game_access_control.h"
#include "flow/content/content_pack_manager.h"
#include "flow/info/game_info_control.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/bets.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "model/channel_choice.h"
#include "model/db/account.h"
#include "model/db/blackjack.h"
#include "model/db/game.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "platform/render/sprite.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/sprite_load_helper.h"

using Utils::GetTableText;

namespace {

constexpr std::string_view kPack = "ui/windows/window_channel";
// The animator is switched off this long after each opening, so a deal animation that ran longer
// would be cut short.
constexpr float kAnimatorSeconds = 1.2f;

constexpr int kStandard = 1;
// Sub types under which the table games look up their lock rows. A slot machine passes its
// BettingRangeType instead.
constexpr int kSharedBlackjack = 2;
constexpr int kBaccaratTables = 1;

struct ChannelNodes {
    std::string_view card;
    std::string_view light;
};
// In channel order. A card's second light has the same name with a 2 added, so "SLight" is joined
// by "SLight2".
constexpr std::array<ChannelNodes, 4> kChannelNodes{
    {{"Standard", "SLight"}, {"HighLimit", "HLight"}, {"VIP", "VLight"}, {"VVIP", "VVLight"}}};
// Indexed by Title, so the order must follow that enum: Title::Slot is 1 and picks "LabelSlot".
constexpr std::array kTitleNodes{"Label", "LabelSlot", "LabelBlackjack", "LabelBacarrat"};

// The standard channel's limits follow the player's level.
std::pair<BigInteger, BigInteger> StandardBets(int gametype, int subType) {
    // The table games return before the level is looked up and ignore the sub type. Blackjack's
    // sub type of 2 therefore never reaches the second pair of slot limits below.
    if (gametype == GameAccessControl::kBaccarat)
        return {Utils::GetBaccaratMinBet(kStandard), Utils::GetBaccaratMaxBet(kStandard)};
    if (gametype == GameAccessControl::kBlackjack)
        return {Utils::GetBlackJackMinBet(kStandard), Utils::GetBlackJackMaxBet(kStandard)};

    const Ref<LevelTable> level = DB::Table().levelTable.Find(DB::Account().level.value());
    if (subType == 1) return {level->slot_MinBetting, level->slot_MaxBetting};
    if (subType == 2) return {level->slot_MinBetting2, level->slot_MaxBetting2};
    return {};
}

}  // namespace

void WINDOW_Channel::TChannel::ShowBets(const BigInteger& min, const BigInteger& max) const {
    minBet->set_text(Utils::GetMoneyStringWithColor(minBet, min, INCREASETYPE::CHIP_SHORT));
    maxBet->set_text(Utils::GetMoneyStringWithColor(maxBet, max, INCREASETYPE::CHIP_SHORT));
}

// The lights are the reverse of the lock: both are on when the card is open. The text is written
// even when the lock is hidden.
void WINDOW_Channel::TChannel::ShowLock(bool isLocked, std::string_view text) const {
    lock->SetActive(isLocked);
    lock->GetComponentInChildren<UxLabel>(Search::All)->set_text(text);
    for (const Handle<Node>& light : lights) light->SetActive(!isLocked);
}

// Takes a text key, where ShowLock takes finished text. The two locks are independent and either
// one blocks a tap, but this one leaves the lights as they are.
void WINDOW_Channel::TChannel::ShowEntryLock(bool isLocked, std::string_view textKey) const {
    enterLock->SetActive(isLocked);
    enterLock->Get<UxLabel>("Lable")->set_text(GetTableText(textKey));
}

Handle<WINDOW_Channel> WINDOW_Channel::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_Channel>(kPack, "WINDOW_Channel",
                                                                   WINDOW_KEY::channel);
}

// Same class and pack as the ordinary picker. Only the prefab name and the key differ, so both
// windows share all the code here.
Handle<WINDOW_Channel> WINDOW_Channel::RegisterTournament() {
    return GUIController::instance()->RegistWindow<WINDOW_Channel>(kPack, "WINDOW_TChannel",
                                                                   WINDOW_KEY::tchannel);
}

void WINDOW_Channel::OpenForMachine(const Ref<SlotButtonInfo>& info, WINDOW_GEM gemPlace) {
    const Handle<WINDOW_Channel> picker = Register();
    // Filling comes before opening, so the cards already show this machine when they are dealt.
    picker->UpdateSlotChannel(info);
    picker->Open(gemPlace);
    SoundController::instance()->PlaySFX(UI::kButtonSound);
}

void WINDOW_Channel::OpenForTournament(const Ref<SlotButtonInfo>& info) {
    const Handle<WINDOW_Channel> picker = RegisterTournament();
    // This starts a job. The entry locks are set only once the server has replied, which may be
    // after the window has opened.
    picker->UpdateSlotTChannel(info);
    picker->Open();
    SoundController::instance()->PlaySFX(UI::kButtonSound);
}

void WINDOW_Channel::Open(WINDOW_GEM gemPlace) {
    // Set before the window opens, because CheckDailyGem reads it to decide whether a gem is
    // wanted.
    dailyGemIndex = gemPlace;
    GUIController::instance()->OpenWindow(key());
}

void WINDOW_Channel::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase_Gem::Init(key, parent, sortingLayerName);
    animator_ = node()->Get<Animator>("Bg");
    DeactivateWindowAnimator();
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_Channel::OnClickClose}, {.addScaleAni = false});
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_Channel::OnClickClose});

    for (int index = 0; index < kChannelCount; ++index) {
        const auto& [name, light] = kChannelNodes[index];
        const Handle<Node> card = node()->Get("Bg/Channel")->Get(name);
        channels_[index] = {
            .minBet = card->Get<UxLabel>("MinMax/Min"),
            .maxBet = card->Get<UxLabel>("MinMax/Max"),
            .lock = card->Get("IcoLock"),
            .enterLock = card->Get("EnterLock"),
            .lights = {card->Get(light), card->Get(Format("{0}2", light))},
        };
        // Only the tournament methods show entry locks. Hidden here, they stay out of the way in
        // the ordinary picker, where OnClickChannel tests them too.
        channels_[index].enterLock->SetActive(false);
        // The index is captured by value, so each card keeps its own number: the first reports
        // channel 1 and the last channel 4.
        UI::Button::Attach(card, {this, [this, index] { OnClickChannel(index + 1); }});
    }
}

void WINDOW_Channel::OpenWindow() {
    WINDOWBase_Gem::OpenWindow();
    animator_->set_enabled(true);
    animator_->Play("Deal");
    // A call left from an earlier opening would stop the new deal early. Opened at 0 s and again
    // at 1.0 s, the old call would fire at 1.2 s, only 0.2 s into the animation; now the stop
    // comes at 2.2 s.
    CancelCalls({this, &WINDOW_Channel::DeactivateWindowAnimator});
    CallAfter(kAnimatorSeconds, {this, &WINDOW_Channel::DeactivateWindowAnimator});
}

void WINDOW_Channel::DeactivateWindowAnimator() {
    animator_->set_enabled(false);
}

void WINDOW_Channel::CloseWindow() {
    WINDOWBase_Gem::CloseWindow();
    // The gem's place lasts for one opening. With this value CheckDailyGem stops before placing
    // anything.
    dailyGemIndex = WINDOW_GEM::end;
    GameInfoControl::instance()->NaliaConditionCheck(NALIA_POPUP_TYPE::NONE);
}

void WINDOW_Channel::OnEscape() {
    // Only the escape key is held back during the tutorial. The close button and the backdrop call
    // OnClickClose directly.
    if (!DB::Game().isTutorialEnter.value()) OnClickClose();
}

void WINDOW_Channel::OnClickClose() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    // Both keys are closed, so the handler need not know which of the two windows it belongs to.
    GUIController::instance()->CloseWindow(WINDOW_KEY::channel);
    GUIController::instance()->CloseWindow(WINDOW_KEY::tchannel);
}

void WINDOW_Channel::CheckDailyGem() {
    // The reset comes before the early return, so an opening without a gem does not keep the
    // object of an earlier one.
    SetOffGem();
    rewardGemObj = nullptr;
    if (dailyGemIndex == WINDOW_GEM::end) return;
    WINDOWBase_Gem::CheckDailyGem();
    PlaceGem(node()->Get("Bg/Gem"));
}

void WINDOW_Channel::UpdateSlotChannel(const Ref<SlotButtonInfo>& info) {
    const int machine = info->slotNumber;
    // Only the machine number is captured, so the tap does not depend on `info` staying unchanged.
    enter_ = {this, [machine](int channel) {
                  GameAccessControl::instance()->QuickEnter(GameAccessControl::kSlot, machine, channel,
                                                            SLOT_ENTER_TYPE::NONE);
              }};
    ShowMachine(Title::Slot, info, Utils::GetGameName(GameAccessControl::kSlot, machine));
    UpdateMinMaxBetAndLock(GameAccessControl::kSlot, DB::Table().slotGames[machine]->BettingRangeType);
}

void WINDOW_Channel::UpdateBlackjack() {
    enter_ = {this, &WINDOW_Channel::OnClickBlackjack};
    ShowTable(Title::Blackjack, "Blackjack", GetTableText(Localize::BLACKJACK_EXPLAIN));
    UpdateMinMaxBetAndLock(GameAccessControl::kBlackjack, kSharedBlackjack);
}

void WINDOW_Channel::UpdateBaccarat() {
    enter_ = {this, &WINDOW_Channel::OnClickBaccarat};
    ShowTable(Title::Baccarat, "Baccarat", GetTableText(Localize::BACCARAT_EXPLAIN));
    UpdateMinMaxBetAndLock(GameAccessControl::kBaccarat, kBaccaratTables);
}

Handle<UxLabel> WINDOW_Channel::ShowTitle(Title title) {
    const Handle<Node> titles = node()->Get("Bg/Channel");
    const Handle<Node> shown = titles->Get(kTitleNodes[static_cast<size_t>(title)]);
    // The same window is filled for different games, so the other titles are hidden each time. The
    // label is returned for ShowMachine to write the name into; ShowTable leaves its text alone.
    for (const char* name : kTitleNodes) titles->Get(name)->SetActive(titles->Get(name) == shown);
    return shown->GetComponent<UxLabel>();
}

void WINDOW_Channel::ShowMachine(Title title, const Ref<SlotButtonInfo>& info, std::string_view name) {
    ShowTitle(title)->set_text(Format(GetTableText(Localize::SLOT_CHANNEL_TITLE), name));
    const Handle<Node> about = node()->Get("Bg/SlotInfo");
    UI::SpriteLoadHelper::SlotUpdateImage(info, about->Get("Middle/SlotIcon"));
    // The machine's and the table's picture are separate nodes. Each of the two Show methods hides
    // the other's, since the window may have shown the other kind before.
    about->Get("Middle/TableIcon")->SetActive(false);
    about->Get<UxLabel>("Top/Label")
        ->set_text(GetTableText(DB::Table().slotGames[info->slotNumber]->explain));
}

void WINDOW_Channel::ShowTable(Title title, std::string_view icon, std::string_view description) {
    ShowTitle(title);
    const Handle<Node> about = node()->Get("Bg/SlotInfo");
    const auto picture = about->Get<Ux2DSprite>("Middle/TableIcon");
    picture->set_sprite2D(ContentPackManager::LoadAsset<Sprite>("atlases/sloticon", icon));
    picture->node()->SetActive(true);
    about->Get("Middle/SlotIcon")->SetActive(false);
    about->Get<UxLabel>("Top/Label")->set_text(description);
}

void WINDOW_Channel::UpdateMinMaxBetAndLock(int gametype, int subType) {
    const auto [min, max] = StandardBets(gametype, subType);
    channels_[0].ShowBets(min, max);
    // The first channel's limits come from StandardBets, and the rest from the lock table: index 1
    // reads the row of channel 2. The rows are used directly, so the table must hold one for each
    // channel.
    for (int index = 1; index < kChannelCount; ++index) {
        const Ref<GameLockTable> row = Utils::GetGameLockData(gametype, subType, index + 1);
        channels_[index].ShowBets(row->minBet, row->maxBet);
    }
    UpdateLock(gametype, subType);
}

void WINDOW_Channel::UpdateLock(int gametype, int subType) {
    for (int index = 0; index < kChannelCount; ++index) {
        const int level = Utils::GetGameLockData(gametype, subType, index + 1)->unlockLevel;
        // Reaching the level is enough: with an unlock level of 20, a player at 19 sees the lock
        // and one at 20 does not.
        channels_[index].ShowLock(DB::Account().level.value() < level,
                                  Format("[b]REQUIRES LEVEL {0}", level));
    }
}

void WINDOW_Channel::OnClickChannel(int channel) {
    // Channels outside 1 to 4 make at() throw.
    const TChannel& picked = channels_.at(channel - 1);
    if (picked.lock->activeSelf() || picked.enterLock->activeSelf()) return;
    // Stored before enter_ runs, so that whatever it reaches can already read the choice.
    ChannelChoice::ClickChannel = channel;
    enter_(channel);
}

void WINDOW_Channel::OnClickBlackjack(int channel) {
    if (GameInfoControl::instance()->NaliaConditionCheck(NALIA_POPUP_TYPE::BLACKJACK_TUTORIAL_START))
        return DB::Blackjack().enterBJTutorialChannel.set_value(kStandard);
    if (!Utils::BlackJackBetLimitCheck()) return;
    // Cleared before QuickEnter is called, so that a value left from an earlier entry is not in
    // force for this one.
    DB::Blackjack().quickEnterSingleRoom.set_value(false);
    GameAccessControl::instance()->QuickEnter(GameAccessControl::kBlackjack, 0, channel,
                                              SLOT_ENTER_TYPE::NONE);
}

void WINDOW_Channel::OnClickBaccarat(int channel) {
    const Handle<GameAccessControl> access = GameAccessControl::instance();
    const Action<bool> startTutorial(access.get(), &GameAccessControl::MoveBaccaratTutorial);
    // The tutorial's start is handed to the check as a callback. If the check declines, the player
    // goes straight to the tapped channel.
    if (!GameInfoControl::instance()->NaliaConditionCheck(NALIA_POPUP_TYPE::BACCARAT_TUTO_START,
                                                          startTutorial))
        return access->QuickEnter(GameAccessControl::kBaccarat, 1, channel, SLOT_ENTER_TYPE::NONE);

    // On the tutorial path QuickEnter is not called. The game and the tapped channel are kept here
    // instead, so the choice is not lost.
    GameSection& game = DB::Game();
    game.directGameEnterGameType.set_value(GameAccessControl::kBaccarat);
    game.directGameEnterGameID.set_value(0);
    game.directGameEnterGameChannel.set_value(channel);
}
