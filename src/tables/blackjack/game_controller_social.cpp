#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "chat/bubbles/bubble_like.h"
#include "chat/bubbles/like_record.h"
#include "chat/emoticons/window_emoticon.h"
#include "chat/gestures/emoticon_chat_manager.h"
#include "flow/info/game_info_control.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/utils/texts.h"
#include "hud/missions/achievement_manager.h"
#include "hud/window_level_up.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/blackjack.h"
#include "model/db/game.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "model/tables/progress_records.h"
#include "net/game/chat.h"
#include "net/records/account_records.h"
#include "net/records/common.h"
#include "net/records/player_records.h"
#include "platform/core/format.h"
#include "platform/core/incidents.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_rect.h"
#include "tables/blackjack/blackjack_scene.h"
#include "tables/blackjack/card_score.h"
#include "tables/blackjack/game_controller.h"
#include "tables/blackjack/table_manager.h"
#include "tables/blackjack/window_game_ui.h"
#include "ui/gui_controller.h"

namespace {

constexpr float kDrinkLifeTime = 100;
constexpr int kBubbleDepth = 40;

}  // namespace

// The level-up of the player holds the table in LevelUp, which takes no snapshot, until the window, the
// experience bar and the tutorial or the mascot are through; then the table waits for the server again.

void BlackJackGameController::UserLevelUp(const TempUserLevelUp& packet) {
    if (packet.m_usn != DB::Account().usn.value()) {
        if (!gameUI) return;
        for (const int hole : HolesOf(packet.m_usn)) {
            gameUI->SetPlayerMoney(hole, gameUI->playerInfos[hole].money + packet.m_RewardMoney);
            gameUI->LevelUp(hole);
        }
        return;
    }
    ChangedState(eBlackJackState::LevelUp, 0);
    isLevelingUp = true;
    const bool rewarded = !packet.m_RewardItemList.empty();
    std::vector<Ref<LevelTable>> rows;
    for (int level = DB::Account().level.value() + 1; level <= packet.m_sLevel; ++level) {
        if (const Ref<LevelTable> row = DB::Table().levelTable.Find(level)) rows.push_back(row);
    }
    if (!window_levelUp) window_levelUp = WINDOW_LevelUp::Register();
    if (window_levelUp) {
        window_levelUp->Show();
        window_levelUp->RegisterCallbackAndStartToShow(rows, false,
                                                       {this, &BlackJackGameController::LevelUpEachCall},
                                                       {this, [this, rewarded] { LevelUpClose(rewarded); }});
    } else {
        // Without the window the levels are paid all the same.
        for (const Ref<LevelTable>& row : rows) LevelUpEachCall(row->levBonus);
        LevelUpClose(rewarded);
    }
    auto& inventory = DB::Account().inventoryInfos;
    for (const int32_t item : packet.m_RewardItemList)
        inventory.Add(New<INVENTORY_INFO>(INVENTORY_INFO{.m_nItemIndex = item, .m_byIsGift = 0}));
}

void BlackJackGameController::LevelUpEachCall(const BigInteger& reward) {
    totalMoney += reward;
    TotalMoney(DB::Account().balance.value() + reward);
}

void BlackJackGameController::LevelUpClose(bool bRewardedItem) {
    const int64_t addExp = DB::Blackjack().addExp.value();
    const Action<int> end{this, [this, bRewardedItem, addExp](int levelUpCount) {
                              LevelUpEnd(bRewardedItem, addExp, levelUpCount);
                          }};
    if (topBar) {
        topBar->LevelUpStart(addExp, nullptr, end, false, false);
    } else {
        end(0);
    }
    if (gameUI) gameUI->ResetMinMaxBet();
}

void BlackJackGameController::LevelUpEnd(bool bRewardedItem, int64_t addExp, int levelUpCount) {
    auto& account = DB::Account();
    account.exp.set_value(account.exp.value() + addExp);
    account.level.set_value(static_cast<int16_t>(account.level.value() + levelUpCount));
    if (bRewardedItem && gameUI && account.characterInfos.value()) {
        for (const int hole : HolesOf(account.usn.value()))
            gameUI->SetCharacterInfo(hole, *account.characterInfos.value());
    }
    // However the tutorial ends, the table goes back to waiting, once. It may end before it is known to have
    // taken over.
    levelUpTutorial = LevelUpTutorial::Asking;
    const Action<bool> afterTutorial{this, [this](bool) {
                                         if (levelUpTutorial == LevelUpTutorial::Asking) {
                                             levelUpTutorial = LevelUpTutorial::Ended;
                                         } else if (levelUpTutorial == LevelUpTutorial::Running) {
                                             LeaveLevelUp();
                                         }
                                     }};
    if (GameInfoControl::instance()->ItemBuyTutorialCheck(afterTutorial)) {
        if (levelUpTutorial == LevelUpTutorial::Ended) return LeaveLevelUp();
        levelUpTutorial = LevelUpTutorial::Running;
        return;
    }
    levelUpTutorial = LevelUpTutorial::None;
    const Action<bool> afterMascot{this, &BlackJackGameController::OnNaliaConditionCheckEnd};
    if (!GameInfoControl::instance()->NaliaConditionCheck(NALIA_POPUP_TYPE::NONE, afterMascot))
        LeaveLevelUp();
}

void BlackJackGameController::OnNaliaConditionCheckEnd(bool isGoToLobby) {
    if (isGoToLobby) {
        DB::Game().gameLeaveType.set_value(GAME_LEAVE_TYPE::RESERVE_TO_LOBBY);
        // The betting reads the top bar's reserve.
        if (topBar && !topBar->IsLeaveRoomReserve()) topBar->OnClickWait();
    }
    LeaveLevelUp();
}

void BlackJackGameController::LeaveLevelUp() {
    levelUpTutorial = LevelUpTutorial::None;
    if (!std::exchange(isLevelingUp, false)) return;
    ChangedState(eBlackJackState::Wait, 0);
}

void BlackJackGameController::CLGSEmoticonBr(Ref<::CLGSEmoticonBr> message) {
    const int seat = GetPlayerIndex(message->m_usn_Sender);
    if (seat < 0 || !emoticonChatMgr) return;
    const bool isMine = seat == myPlayerIndex && message->m_usn_Sender == DB::Account().usn.value();
    const Action<> end = isMine ? Action<>{this, &BlackJackGameController::OnEmoticonDelete}
                                : Action<>{this, [this] {
                                               if (gameUI && gameUI->window_Emoticon)
                                                   gameUI->window_Emoticon->isEmoticonUsing = false;
                                           }};
    emoticonChatMgr->FireEmoticon(seat, EMOTICONINDEX{message->m_sEmoticon}, EMOTICONCOLOR{message->m_sColor},
                                  end);
    if (isMine) AchievementManager::instance()->AddCount(MISSION_TYPE_1::EMOTICON, 0, 0, 0, 1, false);
}

void BlackJackGameController::OnEmoticonDelete() {
    if (!gameUI) return;
    if (gameUI->window_Emoticon) gameUI->window_Emoticon->isEmoticonUsing = false;
    gameUI->SetEmoticonDisable(false);
}

void BlackJackGameController::CLGSServeDrinkBJRoomBr(Ref<::CLGSServeDrinkBJRoomBr> message) {
    const int giver = GetPlayerIndex(message->m_usn_Sender);
    const int recipient = message->m_byType == Common::SERVE_DRINK_TYPE_ONE_USER
                              ? GetPlayerIndex(message->m_usn_Receiver)
                              : GiftFlight::kEverySeat;
    if (emoticonChatMgr) emoticonChatMgr->FireDrink(giver, recipient, message->m_sDrinkNo, kDrinkLifeTime);
    AchievementManager::instance()->CountDrink(message->m_usn_Sender, message->m_usn_Receiver);
}

// The cost is taken from the balance as it is shown; only bets that the server has not taken yet go back, and
// only when the balance would not cover it.
void BlackJackGameController::CLGSServeDrinkBJRoomAck(Ref<::CLGSServeDrinkBJRoomAck> message) {
    const BigInteger cost =
        message->m_iUseMoney.empty() ? BigInteger() : BigInteger::Parse(message->m_iUseMoney);
    if ((DB::Account().balance.value() - cost).sign() < 0 && !isBetSuccess) MyClearBet();
    totalMoney -= cost;
    TotalMoney(DB::Account().balance.value() - cost);
}

void BlackJackGameController::CLGSPushLikeBJRoomBr(Ref<::CLGSPushLikeBJRoomBr> message) {
    if (emoticonChatMgr)
        emoticonChatMgr->FireLike(GetPlayerIndex(message->m_usn_Sender),
                                  GetPlayerIndex(message->m_usn_receiver));
    const int64_t me = DB::Account().usn.value();
    if (message->m_usn_receiver == me && message->m_usn_Sender != me) SetBubbleLike(message->m_usn_Sender);
}

void BlackJackGameController::SetBubbleLike(int64_t senderUSN) {
    if (senderUSN < 1) return;
    _likeSenderList.push_back(senderUSN);
    CheckReceiveLike();
}

void BlackJackGameController::CheckReceiveLike() {
    if (!_likeSenderList.empty() && _bubbleLike && !_bubbleLike->bPlaying)
        ShowBubbleLike(_likeSenderList.front());
}

namespace {

// The offer's usual place at the player's own seat, moved in from a side of the screen just so far that all
// of it shows there, also while it grows a little beyond its size as it pops up.
Vector3 BlackjackBubbleBesideTheSeat(const Handle<Node>& seat, const Rect& background) {
    constexpr Vector3 kAtTheSeat{0, -25, -1};
    constexpr float kPopUpGrowth = 1.08f;
    const Handle<Camera> camera = GUIController::instance()->camera;
    if (!camera) return kAtTheSeat;
    const float left = seat->InverseTransformPoint(camera->ViewportToWorldPoint({0, 0.5f, 0})).x;
    const float right = seat->InverseTransformPoint(camera->ViewportToWorldPoint({1, 0.5f, 0})).x;
    const float x = std::min(std::max(kAtTheSeat.x, left - background.min.x * kPopUpGrowth),
                             right - background.max.x * kPopUpGrowth);
    return {x, kAtTheSeat.y, kAtTheSeat.z};
}

// The bottom offer would lie over DEAL and CLEAR while the betting clock runs, and just above them over the
// chat button, the seat's picture and its own No; it stands instead on the bare felt at the same side, under
// the table's limits, whole also while it grows a little beyond its size as it pops up.
Vector3 BlackjackBubbleUnderTheLimits(const Handle<Node>& hud, Vector3 at, const Rect& background) {
    constexpr float kPopUpGrowth = 1.08f;
    constexpr float kGap = 10;
    const Handle<UxRect> limits = hud->Get<UxRect>("Bet_Limit_P/Bet_Limit/Plate");
    if (!limits) return at;
    float below = std::numeric_limits<float>::infinity();
    for (const Vector3& corner : limits->worldCorners())
        below = std::min(below, hud->InverseTransformPoint(corner).y);
    return {at.x, below - kGap - background.max.y * kPopUpGrowth, at.z};
}

// During the round the place at the seat lies over what the player needs then: at the middle seat HIT, the
// chat and emoticon buttons, at a side seat the player's own cards. The offer is drawn smaller there and
// stands where it leaves clear the decision and insurance buttons, the chat and emoticon buttons, every
// seat's picture and plate and every hand's cards and total: above the seat's picture, else beside it above
// the buttons along the bottom. Where none of those is clear it keeps its place at the seat.
constexpr float kBlackjackBubbleRoundScale = 0.8f;

Rect BlackjackBoxIn(const Handle<Node>& space, const std::array<Vector3, 4>& worldCorners) {
    Rect box{space->InverseTransformPoint(worldCorners[0]).xy(),
             space->InverseTransformPoint(worldCorners[0]).xy()};
    for (const Vector3& corner : worldCorners) box = box.Including(space->InverseTransformPoint(corner).xy());
    return box;
}

bool BlackjackLeavesClear(const Rect& at, const std::vector<Rect>& taken) {
    return std::ranges::none_of(taken, [&](const Rect& box) { return !at.Intersection(box).isEmpty(); });
}

}  // namespace

// What the offer must leave in sight during the round, in the table screen's own space.
std::vector<Rect> BlackJackGameController::LikeOfferObstacles() const {
    std::vector<Rect> taken;
    const Handle<Node> hud = gameUI->node();
    const auto add = [&](const Handle<Node>& node) {
        const auto rect = node && node->activeInHierarchy() ? node->GetComponent<UxRect>() : nullptr;
        if (rect) taken.push_back(BlackjackBoxIn(hud, rect->worldCorners()));
    };
    if (const Handle<Node> buttons = hud->Find("Btn_Play_P/Btn_Play"))
        for (const Handle<Node>& button : buttons->children()) add(button);
    for (const char* part :
         {"BtnEmoticon_P/BtnEmoticon", "Total_P/Total/Plate", "Card-Count_P/Card-Count/Plate",
          "Bet_Limit_P/Bet_Limit/Plate", "LastCard_P/LastCard", "Btn_Another_P/Btn_Another",
          "BottomRight/EmoticonBJ/Bg/Plate", "Count_P/Count/Rim", "Pop_Insurance_P/Pop_Insurance/Ribbon",
          "Pop_PleaseWait_P/Ribbon", "MsgPlaying_P/Ribbon"})
        add(hud->Find(part));
    for (int seat = 1; seat <= kHoles; ++seat) {
        for (const char* part : {"BtnSeat", "InfoBgPlayer", "InfoBgPlayer/Container_Cover/Plate"})
            add(hud->Find(Format("InfoPlayer_P/InfoPlayer{0}/{1}", seat, part)));
        for (const char* part :
             {"Btn_Insurance", "SurrenderTouch", "SurrenderTouch/Caption", "AmountBet/Plate"})
            add(hud->Find(Format("Player{0}_P/Player{0}/{1}", seat, part)));
    }
    if (const auto chat = GUIController::instance()->GetWindow(WINDOW_KEY::chat))
        add(chat->node()->Find("Chat/Open"));
    const Handle<Camera> ui = GUIController::instance()->camera;
    if (!tableMgr || !mainCamera || !ui) return taken;
    // A picture on the cloth, as the table's camera shows it.
    const auto addOnTheCloth = [&](const Handle<SpriteRenderer>& sprite) {
        if (!sprite || !sprite->node()->activeInHierarchy()) return;
        const Vector2 half = sprite->size.value_or(Vector2{}) / 2;
        std::array<Vector3, 4> corners{Vector3{-half.x, -half.y, 0}, Vector3{-half.x, half.y, 0},
                                       Vector3{half.x, half.y, 0}, Vector3{half.x, -half.y, 0}};
        for (Vector3& corner : corners) {
            const Vector3 seen = mainCamera->WorldToScreenPoint(sprite->node()->TransformPoint(corner));
            corner = ui->ScreenToWorldPoint({seen.x, seen.y, 0});
        }
        taken.push_back(BlackjackBoxIn(hud, corners));
    };
    for (const char* fixture : {"Shoe", "Tray"})
        if (const Handle<Node> box = node()->Find(fixture))
            addOnTheCloth(box->GetComponent<SpriteRenderer>());
    for (const Handle<BlackJackChip>& chip : node()->GetComponentsInChildren<BlackJackChip>()) {
        if (chip->Delete) continue;
        for (const Handle<SpriteRenderer>& sprite : chip->node()->GetComponentsInChildren<SpriteRenderer>())
            addOnTheCloth(sprite);
    }
    for (const auto& hole : tableMgr->holeInfos) {
        for (const auto& hand : hole.playCardInfos) {
            for (const Handle<BlackJackCard>& card : hand) {
                const Handle<Node> face = card && card->node()->activeInHierarchy()
                                              ? card->node()->FindDescendant("Face")
                                              : nullptr;
                if (face) addOnTheCloth(face->GetComponent<SpriteRenderer>());
            }
        }
        for (const Handle<BlackJackCardScore>& score : hole.gameSetInfos)
            if (score && score->cardSumBg && score->cardSumBg->node()->activeInHierarchy())
                add(score->cardSumBg->node());
    }
    return taken;
}

// The background as drawn, smaller about its foot, and as far as it reaches while it pops up about the
// offer's own place, from a third of its size to a little beyond it; with a margin, about the offer's place.
Rect BlackJackGameController::LikeOfferReach() const {
    constexpr float kGap = 10;
    constexpr float kPopUpStart = 0.3f;
    constexpr float kPopUpGrowth = 1.08f;
    const Handle<Node> background = _bubbleLike->node()->Get("BgMessage");
    const Vector2 foot = background->localPosition().xy();
    const float scale = background->localScale().x;
    const Rect area = _bubbleLike->backgroundArea();
    const Rect drawn{foot + (area.min - foot) * scale, foot + (area.max - foot) * scale};
    const auto scaled = [&](float by) { return Rect{drawn.min * by, drawn.max * by}; };
    Rect reach = scaled(kPopUpStart);
    for (const Rect& size : {drawn, scaled(kPopUpGrowth)})
        reach = reach.Including(size.min).Including(size.max);
    return {reach.min - Vector2{kGap, kGap}, reach.max + Vector2{kGap, kGap}};
}

std::optional<Vector3> BlackJackGameController::LikeOfferPlace(const Handle<Node>& seat) const {
    constexpr float kStep = 8;
    constexpr float kTopBar = 70;
    const Handle<Node> hud = gameUI->node();
    const auto picture = seat ? seat->Get<UxRect>("InfoBgPlayer") : nullptr;
    const Handle<Camera> ui = GUIController::instance()->camera;
    if (!picture || !ui) return std::nullopt;
    const Vector2 own = BlackjackBoxIn(hud, picture->worldCorners()).center();
    const Rect screen{hud->InverseTransformPoint(ui->ViewportToWorldPoint({0, 0, 0})).xy(),
                      hud->InverseTransformPoint(ui->ViewportToWorldPoint({1, 1, 0})).xy()};
    const Rect reach = LikeOfferReach();
    const std::vector<Rect> taken = LikeOfferObstacles();
    // Of the places on the screen below the top bar that leave all of it clear, the nearest to the picture.
    std::optional<Vector2> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (float y = screen.min.y - reach.min.y; y + reach.max.y <= screen.max.y - kTopBar; y += kStep) {
        for (float x = screen.min.x - reach.min.x; x + reach.max.x <= screen.max.x; x += kStep) {
            const Rect at{reach.min + Vector2{x, y}, reach.max + Vector2{x, y}};
            const Vector2 offset = at.center() - own;
            const float distance = offset.x * offset.x + offset.y * offset.y;
            if (distance >= bestDistance || !BlackjackLeavesClear(at, taken)) continue;
            best = Vector2{x, y};
            bestDistance = distance;
        }
    }
    if (!best) return std::nullopt;
    return Vector3{best->x, best->y, -1};
}

void BlackJackGameController::ShowBubbleLike(int64_t senderUSN) {
    if (!_bubbleLike || !gameUI || GUIController::instance()->GetFinalWindow()) return;
    // Liked back within the hour: the next one is offered instead.
    if (!LikeRecord::MayLike(senderUSN)) {
        _likeSenderList.erase(_likeSenderList.begin());
        return CheckReceiveLike();
    }
    std::string name;
    if (const std::vector<int> holes = HolesOf(senderUSN); !holes.empty())
        name = gameUI->playerInfos[holes.front()].playerID->text();
    const bool isBetting = gameState() == eBlackJackState::BettingWait;
    if (isBetting) {
        _bubbleLike->SetPosition(gameUI->node());
        _bubbleLike->SetScreenPosition(
            BlackjackBubbleUnderTheLimits(gameUI->node(), likeBottomPlace_, _bubbleLike->backgroundArea()));
    }
    const Handle<Node> background = _bubbleLike->node()->Get("BgMessage");
    background->set_localScale(Vector3::All(isBetting ? 1 : kBlackjackBubbleRoundScale));
    bool isMoved = false;
    if (!isBetting) {
        const Handle<Node> seat =
            gameUI->node()->Get(Format("InfoPlayer_P/InfoPlayer{0}", myPlayerIndex + 1));
        const std::optional<Vector3> place = LikeOfferPlace(seat);
        isMoved = place.has_value();
        if (isMoved) {
            _bubbleLike->SetPosition(gameUI->node());
            _bubbleLike->SetScreenPosition(*place);
        } else {
            _bubbleLike->SetPosition(seat);
            _bubbleLike->SetPosition(BlackjackBubbleBesideTheSeat(seat, _bubbleLike->backgroundArea()));
        }
    }
    const Action<> answered{this, &BlackJackGameController::OnLikeAnswered};
    Job::Make(_bubbleLike->ShowUI(
        answered, answered, senderUSN,
        isBetting || isMoved ? BubbleLike::BUBBLETYPE::BLACKJACK_BOTTOM : BubbleLike::BUBBLETYPE::NORMAL,
        Format(Utils::GetTableText(Localize::BUBBLE_LIKE), UxText::Escape(name))));
    StartRoutine(KeepLikeOfferClear(isBetting), "KeepLikeOfferClear");
}

// The offer shows some seconds after it is placed, and the bets may close or open while it shows, and cards,
// totals and buttons come and go: while bets are open it stands where the betting offer does, and outside
// betting it moves whenever it would lie over one of them.
Routine BlackJackGameController::KeepLikeOfferClear(bool isPlacedForBetting) {
    const Handle<Node> offer = _bubbleLike ? _bubbleLike->node() : nullptr;
    while (offer && _bubbleLike->bPlaying && !offer->activeSelf()) co_yield NextFrame;
    const Handle<Node> seat = gameUI->node()->Get(Format("InfoPlayer_P/InfoPlayer{0}", myPlayerIndex + 1));
    // Where it stands: placed for betting, or for the round.
    bool isAtTheBettingPlace = isPlacedForBetting;
    bool isPlaced = false;
    while (offer && offer->activeSelf()) {
        if (gameState() == eBlackJackState::BettingWait) {
            if (!isAtTheBettingPlace) {
                // Placed for the round, over what betting brings: the seat's plates, the stake, its buttons.
                offer->Get("BgMessage")->set_localScale(Vector3::All(1));
                offer->SetParent(gameUI->node(), Keep::World);
                offer->set_localPosition(BlackjackBubbleUnderTheLimits(gameUI->node(), likeBottomPlace_,
                                                                       _bubbleLike->backgroundArea()));
                offer->Get("BgMessage/Tail")->SetActive(false);
                isAtTheBettingPlace = true;
            }
            isPlaced = false;
            co_yield NextFrame;
            continue;
        }
        if (isAtTheBettingPlace) {
            offer->Get("BgMessage")->set_localScale(Vector3::All(kBlackjackBubbleRoundScale));
            isAtTheBettingPlace = false;
        }
        const Rect reach = LikeOfferReach();
        const Vector2 at = isPlaced ? offer->localPosition().xy() : Vector2{};
        if (!isPlaced || !BlackjackLeavesClear({reach.min + at, reach.max + at}, LikeOfferObstacles())) {
            if (const std::optional<Vector3> place = LikeOfferPlace(seat)) {
                offer->SetParent(gameUI->node(), Keep::World);
                offer->set_localPosition(*place);
                offer->Get("BgMessage/Tail")->SetActive(false);
                isPlaced = true;
            }
        }
        co_yield NextFrame;
    }
}

void BlackJackGameController::OnLikeAnswered() {
    if (!_likeSenderList.empty()) _likeSenderList.erase(_likeSenderList.begin());
    CheckReceiveLike();
}

void BlackJackGameController::CreateBubbleLike() {
    if (!gameUI) return;
    _bubbleLike = BubbleLike::Create(gameUI->node());
    if (!_bubbleLike) return;
    Debug::Log(" Bubble Like Setting ");
    gameUI->AddChild(_bubbleLike->node(), kBubbleDepth);
    _bubbleLike->node()->set_localPosition({});
    _bubbleLike->node()->set_localScale(Vector3::All(1));
    _bubbleLike->originRoot = gameUI->node();
    likeBottomPlace_ = _bubbleLike->screenPosition();
    _bubbleLike->node()->SetActive(false);
}

void BlackJackGameController::OnClickProfile(int seat) {
    profileClickIndex = static_cast<uint8_t>(seat);
    if (scene && gameUI) scene->ShowProfile(gameUI->playerInfos.at(seat).USN);
}

void BlackJackGameController::CLGSUpdateCharacterInfoBr(Ref<::CLGSUpdateCharacterInfoBr> message) {
    const std::vector<int> holes = HolesOf(message->m_usn);
    if (!holes.empty() && gameUI) gameUI->SetCharacterInfo(holes.front(), message->m_CharInfo);
}

void BlackJackGameController::OnEditProfileImage() {
    // Every hole the player sits on shows the player's own picture, commanded or not.
    const Ref<CHARACTER_INFO> mine = DB::Account().characterInfos.value();
    if (!gameUI || !mine) return;
    for (const int hole : HolesOf(DB::Account().usn.value())) gameUI->SetCharacterInfo(hole, *mine);
}
