#include "tables/blackjack/window_game_ui.h"

#include <algorithm>
#include <charconv>

#include "flow/content/content_pack_manager.h"
#include "framework/utils/money.h"
#include "framework/utils/sorting.h"
#include "platform/core/format.h"
#include "platform/core/incidents.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/fields.h"
#include "platform/widgets/ux_label.h"
#include "tables/blackjack/game_controller.h"
#include "ui/button.h"

namespace {

constexpr std::string_view kEffectPack = "ui/effect/minieffect";
constexpr float kLevelUpScale = 0.2f;
constexpr float kLevelUpSeconds = 5;
constexpr int kMarkDepthAbove = 10;

int ReadCount(const Handle<UxLabel>& label) {
    if (!label) return 0;
    int value = 0;
    const std::string& text = label->text();
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

bool WINDOW_BlackJackGameUI::IsSeat(int hole) {
    return hole >= 0 && hole < 3;
}

REGISTER_COMPONENT(WINDOW_BlackJackGameUI);

void WINDOW_BlackJackGameUI::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    // Neither the back key nor a window that closes the others takes the table's HUD away.
    isClose = false;
    const Handle<Node> root = node();
    butDeal = root->Get("Bets/butDeal");
    butClearBet = root->Get("Bets/butClearBet");
    butRebetl2 = root->Get("Bets/butRebetl2");
    butRebetX2 = root->Get("Bets/butRebetX2");
    butMaxBet = root->Get("Bets/butMaxBet");
    warningButGlow = root->Get("Bets/warningButGlow");
    butDone = root->Get("Insurance/butDone");
    butSkip = root->Get("Insurance/butSkip");
    butAnother = root->Get("butAnother");
    for (int level = 0; level < kLevels; ++level) {
        butHits.at(level) = root->Get(Format("Decisions/butHit{0}", level));
        butStands.at(level) = root->Get(Format("Decisions/butStand{0}", level));
        butDoubles.at(level) = root->Get(Format("Decisions/butDouble{0}", level));
        butSplits.at(level) = root->Get(Format("Decisions/butSplit{0}", level));
        labelHits.at(level) = butHits[level]->Get<UxLabel>("Percent");
        labelStands.at(level) = butStands[level]->Get<UxLabel>("Percent");
        labelDoubles.at(level) = butDoubles[level]->Get<UxLabel>("Percent");
        labelSplits.at(level) = butSplits[level]->Get<UxLabel>("Percent");
    }
    labelTotalBetorWinMoney = root->Get<UxLabel>("TotalBet/labelTotalBetorWinMoney");
    titleTotalBet = root->Get("TotalBet/TitleTotalBet");
    titleWinMoney = root->Get("TotalBet/TitleWinMoney");
    cardCount = root->Get("CardCount");
    labelCardRemain = root->Get<UxLabel>("CardCount/labelCardRemain");
    labelCardUse = root->Get<UxLabel>("CardCount/labelCardUse");
    shuffle = root->Get("shuffle");
    lastCard = root->Get("LastCard");
    pleaseWait = root->Get("PleaseWait");
    for (int hole = 0; hole < 3; ++hole) {
        PlayerInfo& info = playerInfos.at(hole);
        info.panel = root->Get(Format("InfoPlayer_P/InfoPlayer{0}", hole + 1));
        info.nickName = info.panel->Get<UxLabel>("InfoBgPlayer/Name");
        info.moneyLabel = info.panel->Get<UxLabel>("InfoBgPlayer/Money");
        info.panel->SetActive(false);
    }
    HideActionControls();
    for (const Handle<Node>& node : {shuffle, lastCard, pleaseWait, butAnother, titleWinMoney})
        node->SetActive(false);
}

void WINDOW_BlackJackGameUI::Bind(Handle<Node> button, Action<> action) {
    UI::Button::Attach(button, std::move(action), UI::kCommonButton);
}

void WINDOW_BlackJackGameUI::Notify(Handle<BlackJackGameController> controller) {
    BlackJackGameController* table = controller.get();
    Bind(butDeal, {table, &BlackJackGameController::StartGame});
    Bind(butClearBet, {table, &BlackJackGameController::MyClearBet});
    Bind(butRebetl2, {table, &BlackJackGameController::Rebetl2});
    Bind(butRebetX2, {table, &BlackJackGameController::RebetX2});
    Bind(butMaxBet, {table, &BlackJackGameController::MaxBet});
    Bind(butDone, {table, &BlackJackGameController::Done});
    Bind(butSkip, {table, &BlackJackGameController::Done});
    Bind(butAnother, {table, &BlackJackGameController::OnClickAnotherTable});
    // A seat's plate opens its player's profile.
    Bind(playerInfos[0].panel->Get("InfoBgPlayer"), {table, &BlackJackGameController::OnClickProfile0});
    Bind(playerInfos[1].panel->Get("InfoBgPlayer"), {table, &BlackJackGameController::OnClickProfile1});
    Bind(playerInfos[2].panel->Get("InfoBgPlayer"), {table, &BlackJackGameController::OnClickProfile2});
    for (int level = 0; level < kLevels; ++level) {
        Bind(butHits.at(level), {table, &BlackJackGameController::Hit});
        Bind(butStands.at(level), {table, &BlackJackGameController::Stand});
        Bind(butDoubles.at(level), {table, &BlackJackGameController::DoubleDown});
        Bind(butSplits.at(level), {table, &BlackJackGameController::Split});
    }
}

void WINDOW_BlackJackGameUI::InitPlayerInfo(int hole, int64_t usn, std::string_view nickName) {
    if (!IsSeat(hole)) return;
    PlayerInfo& info = playerInfos.at(hole);
    info.USN = usn;
    info.nickName->set_text(nickName);
    info.panel->SetActive(true);
}

void WINDOW_BlackJackGameUI::SetPlayerMoney(int hole, const BigInteger& money) {
    if (!IsSeat(hole)) return;
    PlayerInfo& info = playerInfos.at(hole);
    info.money = money;
    info.moneyLabel->set_text(Utils::GetMoneyCommaString(money));
}

void WINDOW_BlackJackGameUI::PlayerInfoActive(int hole, bool active) {
    if (!IsSeat(hole)) return;
    PlayerInfo& info = playerInfos.at(hole);
    info.panel->SetActive(active && info.USN != 0);
}

void WINDOW_BlackJackGameUI::Close(int hole, bool isBetting) {
    if (!IsSeat(hole)) return;
    PlayerInfo& info = playerInfos.at(hole);
    info = PlayerInfo{.panel = info.panel, .nickName = info.nickName, .moneyLabel = info.moneyLabel};
    info.panel->SetActive(false);
    if (isBetting) NotBuilt("WINDOW_BlackJackGameUI: the seat button of an empty hole");
}

void WINDOW_BlackJackGameUI::LevelUp(int hole) {
    if (!IsSeat(hole)) return;
    const auto blueprint = ContentPackManager::LoadAsset<Blueprint>(kEffectPack, "mini_LevelUp");
    if (!blueprint) return;
    const Handle<Node> mark = blueprint->Instantiate(playerInfos.at(hole).panel);
    Utils::SetDepth(mark, currDepth() + kMarkDepthAbove, SortingLayerName);
    mark->set_localScale(Vector3::All(kLevelUpScale));
    mark->set_localPosition({});
    mark->SetActive(true);
    mark->DestroyAfter(kLevelUpSeconds);
}

void WINDOW_BlackJackGameUI::TotalBetorWinMoney(const BigInteger& money) {
    labelTotalBetorWinMoney->set_text(Utils::GetMoneyCommaString(money));
}

void WINDOW_BlackJackGameUI::TitleTotalbetActive(bool active) {
    titleTotalBet->SetActive(active);
}

void WINDOW_BlackJackGameUI::TitleWinMoneyActive(bool active) {
    titleWinMoney->SetActive(active);
}

void WINDOW_BlackJackGameUI::CardCountActive(bool active) {
    cardCount->SetActive(active);
}

void WINDOW_BlackJackGameUI::SetCardCounters(int remain, int used) {
    SetCardRemain(remain);
    SetCardUse(used);
}

int WINDOW_BlackJackGameUI::CardRemain() const {
    return ReadCount(labelCardRemain);
}

int WINDOW_BlackJackGameUI::CardUse() const {
    return ReadCount(labelCardUse);
}

void WINDOW_BlackJackGameUI::SetCardRemain(int count) {
    labelCardRemain->set_text(Format("{0}", count));
}

void WINDOW_BlackJackGameUI::SetCardUse(int count) {
    labelCardUse->set_text(Format("{0}", count));
}

void WINDOW_BlackJackGameUI::LastCard(float delay) {
    if (delay <= 0) return LastCardActive(true);
    // Shown when the cut card reaches the table.
    CallAfter(delay, {this, [this] { LastCardActive(true); }});
}

void WINDOW_BlackJackGameUI::LastCardActive(bool active) {
    lastCard->SetActive(active);
}

void WINDOW_BlackJackGameUI::ShuffleActive(bool active) {
    shuffle->SetActive(active);
}

void WINDOW_BlackJackGameUI::PleaseWaitOpen() {
    pleaseWait->SetActive(true);
}

void WINDOW_BlackJackGameUI::PleaseWaitClose() {
    pleaseWait->SetActive(false);
}

void WINDOW_BlackJackGameUI::DealActive(bool active) {
    butDeal->SetActive(active);
}

void WINDOW_BlackJackGameUI::ClearBetActive(bool active) {
    butClearBet->SetActive(active);
}

void WINDOW_BlackJackGameUI::AnotherActive(bool active) {
    butAnother->SetActive(active);
}

void WINDOW_BlackJackGameUI::HideActionControls() {
    for (const Handle<Node>& button :
         {butDone, butSkip, butRebetX2, butMaxBet, butRebetl2, butDeal, warningButGlow, butClearBet})
        button->SetActive(false);
    for (const auto* row : {&butHits, &butStands, &butDoubles, &butSplits}) {
        for (const Handle<Node>& button : *row) button->SetActive(false);
    }
}

void WINDOW_BlackJackGameUI::ShowDecision(Decision decision, int level, float percent) {
    const auto& [buttons, labels] = [&]() -> std::pair<decltype(butHits)&, decltype(labelHits)&> {
        switch (decision) {
            case Decision::Hit: return {butHits, labelHits};
            case Decision::Stand: return {butStands, labelStands};
            case Decision::Double: return {butDoubles, labelDoubles};
            default: return {butSplits, labelSplits};
        }
    }();
    const int shown = std::clamp(level, 0, kLevels - 1);
    labels.at(shown)->set_text(Format("{0} %", static_cast<int>(percent)));
    buttons.at(shown)->SetActive(true);
}
