/*
 * Shows a hand's total and outcome marks in the UI, over cards that lie in the table camera's
 * world. The path methods store the hand's pose, and UpdateAnimation projects it again from there,
 * so the display follows the table's camera. While a path plays, the path moves the display and
 * UpdateAnimation places just the marks. SetCardSum stores a total at once and leaves the showing
 * to callbacks, which read the members when they run. InitPath zeroes the total, so SetCardSum has
 * to follow it before the blackjack check comes due.
 */
#include "tables/blackjack/card_score.h"

#include "framework/utils/scene_tree.h"
#include "platform/core/format.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_widget.h"
#include "tables/blackjack/blackjack_scene.h"
#include "tables/blackjack/game_controller.h"
#include "ui/gui_controller.h"

namespace {

constexpr Color kNormal{1, 1, 1, 1};
constexpr Color kBlackJack{0.968f, 0.956f, 0.125f, 1};
constexpr Color kBust{1, 0.235f, 0.235f, 1};
constexpr Color kPush{0.8f, 0.8f, 0.8f, 1};
constexpr Color kWin{0.784f, 0.96f, 0.352f, 1};
constexpr float kGrowSeconds = 0.25f;
// The plate sits just beyond the top edge of its hand's cards, over them, and moves along with the fan's
// growing edge by half a card step for each card. Both distances are those of this table's cards: a card lies
// 0.72 to 0.78 long, and the fan steps 0.2. The distance beyond the cards keeps the plate's foot above their
// edge even at the dealer's hand, which the camera sees most foreshortened.
constexpr float kScoreSideStep = 0.1f;
constexpr float kScoreBeyondCards = 0.64f;

// The table's node may be a root of the scene or lie below one, so both are tried. The first
// controller found decides, and its camera can still be null.
Handle<Camera> TableCamera() {
    for (const Handle<Node>& root : Scenes::RootsOf("BlackjackScene")) {
        const Handle<Node> table = root->name == "BlackJack" ? root : root->FindDescendant("BlackJack");
        if (!table) continue;
        if (const auto controller = table->GetComponent<BlackJackGameController>())
            return controller->mainCamera;
    }
    return nullptr;
}

}  // namespace

REGISTER_COMPONENT(BlackJackCardScore);

void BlackJackCardScore::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("cardSumBg", cardSumBg);
    fields.Add("cardSumObj1", cardSumObj1);
    fields.Add("cardSumObj2", cardSumObj2);
    fields.Add("cardSum", cardSum);
    fields.Add("cardSumF", cardSumF);
    fields.Add("cardSumS", cardSumS);
    fields.Add("cardSumB", cardSumB);
    fields.Add("blackJack", blackJack);
    fields.Add("autoStand", autoStand);
    fields.Add("bust", bust);
    fields.Add("push", push);
    fields.Add("win", win);
    fields.Add("lose", lose);
    fields.Add("dealerBlackJack", dealerBlackJack);
    fields.Add("autoSelectHit", autoSelectHit);
    fields.Add("autoSelectStand", autoSelectStand);
    fields.Add("par", par);
    fields.Add("surrender", surrender);
}

// Takes the point into the table camera's viewport and from there into the UI camera's world. The
// depth is replaced by 0: the place on the screen is all that counts. With either camera missing
// the display's own position comes back, which leaves it where it is.
Vector3 BlackJackCardScore::Project(Vector3 world) const {
    const Handle<Camera> table = TableCamera();
    const Handle<Camera> ui = GUIController::instance()->camera;
    if (!table || !ui) return node()->position();
    const Vector3 viewport = table->WorldToViewportPoint(world);
    return ui->ViewportToWorldPoint({viewport.x, viewport.y, 0});
}

// The side step counts the cards after the first: three cards at scale 1 give (0.2, 0, 0.64)
// before the rotation turns it with the hand.
Vector3 BlackJackCardScore::ViewportToWorldPoint(Vector3 position, Quaternion rotation, float scale) const {
    const Vector3 offset = rotation * Vector3{static_cast<float>(CardCount - 1) * kScoreSideStep * scale, 0,
                                              kScoreBeyondCards * scale};
    return Project(position + offset);
}

void BlackJackCardScore::OnAnimate() {
    GOAnimation::OnAnimate();
    UpdateAnimation();
}

Vector3 BlackJackCardScore::TotalPoint() const {
    return slant ? Project(slant->total) : ViewportToWorldPoint(originalPos, originalRot, originalScale);
}

void BlackJackCardScore::UpdateAnimation() {
    if (!node()->activeInHierarchy()) return;
    // Without a slant the marks stand 0.15 from the hand's position, turned by the display's own
    // rotation and not scaled.
    const Vector3 point =
        Project(slant ? slant->marks : originalPos + node()->rotation() * Vector3{0, 0, -0.15f});
    for (const Handle<Node>& mark : {autoSelectHit, autoSelectStand, win, blackJack, lose, push,
                                     dealerBlackJack, bust, autoStand, surrender, par}) {
        if (mark) mark->set_position(point);
    }
    // A playing path owns the node's position; writing the resting place here would override its
    // movement on every frame.
    if (!isPlay()) node()->set_position(TotalPoint());
}

void BlackJackCardScore::Paint(Color color) {
    for (const Handle<UxLabel>& label : {cardSum, cardSumF, cardSumS, cardSumB}) {
        if (label) label->set_color(color);
    }
}

// Turns the total's parent on again, which Surrender switches off. The two flags have to go as
// well: a leftover `IsSplit` would suppress the next deal's blackjack, and a leftover
// `isAutoStand` would bring its mark up with the next total.
void BlackJackCardScore::Init() {
    for (const Handle<Node>& mark : {blackJack, autoStand, surrender, dealerBlackJack, bust, push, win, lose,
                                     autoSelectHit, autoSelectStand})
        Utils::SetActiveIfAny(mark, false);
    if (cardSum) Utils::SetActiveIfAny(cardSum->node()->parent(), true);
    node()->SetActive(true);
    Paint(kNormal);
    Utils::SetActiveIfAny(par, false);
    IsSplit = false;
    isAutoStand = false;
    Clear();
}

// `scale` sets only the distance from the cards here: the display itself grows to 1, whereas Lay
// takes it to `scale`.
void BlackJackCardScore::InitPath(Vector3 position, Quaternion rotation, float scale, int cardCnt,
                                  int cardSetIndex, bool isDealer, bool isActive, float delayTime) {
    CardCount = cardCnt;
    CardSum = 0;
    // Later hands draw over earlier ones, and every number over its own plate, soft totals' two included.
    if (cardSumBg) cardSumBg->set_depth(2 * cardSetIndex + 10);
    for (const Handle<UxLabel>& label : {cardSum, cardSumF, cardSumS, cardSumB}) {
        if (label) label->set_depth(2 * cardSetIndex + 11);
    }
    originalPos = position;
    originalRot = rotation;
    originalScale = scale;
    // A slant left from an earlier path would send UpdateAnimation to the old place.
    slant.reset();
    node()->set_position(ViewportToWorldPoint(position, rotation, scale));
    node()->set_rotation({});
    IsDealer = isDealer;
    UpdateAnimation();
    // It grows in as the cards land.
    node()->set_localScale(Vector3::All(0));
    node()->SetActive(isActive);
    // A hidden hand gets no path, and so no blackjack check either.
    if (!isActive) return;
    // With a delay of 1 the display stays at scale zero for 0.75 seconds and is full size at 1,
    // when the blackjack check runs. A delay below 0.25 gives no wait, and the growth ends at
    // 0.25.
    const float grow = std::max(delayTime - kGrowSeconds, 0.0f);
    AddTransform(node()->position(), Quaternion(), Vector3::All(0), grow);
    AddTransform(node()->position(), Quaternion(), Vector3::All(1), kGrowSeconds);
    AddCallbackEvent(grow + kGrowSeconds, {this, &BlackJackCardScore::OnBlackJackJudgment}, "");
    Play(0);
}

void BlackJackCardScore::AddPath(Vector3 position, Quaternion rotation, float scale, float speed,
                                 float delayTime, bool isActive, bool isSet) {
    // Dropped before Lay, which asks TotalPoint for its target and would otherwise get the slanted
    // place.
    slant.reset();
    Lay(position, rotation, scale, speed, delayTime, isActive, isSet);
}

void BlackJackCardScore::AddSlantedPath(Slant at, Vector3 position, Quaternion rotation, float scale,
                                        float speed, bool isActive, bool isSet) {
    slant = at;
    Lay(position, rotation, scale, speed, 0, isActive, isSet);
}

// The pose is stored first because TotalPoint and UpdateAnimation work from it. A hidden or
// `isSet` display jumps to its place; otherwise it travels for 1 / speed seconds, 0.25 at a speed
// of 4, so the speed must be above zero there.
void BlackJackCardScore::Lay(Vector3 position, Quaternion rotation, float scale, float speed, float delayTime,
                             bool isActive, bool isSet) {
    originalPos = position;
    originalRot = rotation;
    originalScale = scale;
    const Vector3 target = TotalPoint();
    if (!isActive || isSet) {
        node()->set_position(target);
        node()->set_rotation({});
        node()->set_localScale(Vector3::All(scale));
        UpdateAnimation();
    } else {
        AddTransform(target, Quaternion(), Vector3::All(scale), 1 / speed);
        Play(delayTime);
    }
    node()->SetActive(isActive);
}

// With `isSet` the count is just stored, and a later UpdateAnimation moves the display; otherwise
// it slides to the new edge of the fan at its present size.
void BlackJackCardScore::SetCardCount(int count, bool isSet) {
    CardCount = count;
    if (!isSet) {
        AddTransform(TotalPoint(), Quaternion(), node()->localScale(), 0.25f);
        Play(0);
    }
    if (count == 2) node()->SetActive(true);
}

// The outcome follows the number by 0.2 seconds. Both callbacks read `CardSum` when they run, so a
// total stored in the meantime is the one they show.
void BlackJackCardScore::SetCardSum(int number, int aceCnt, float dealay) {
    CardSum = number;
    AceCnt = aceCnt;
    if (dealay >= 0.001f) {
        AddCallbackEvent(dealay, {this, &BlackJackCardScore::OnChangeSum}, "");
    } else {
        OnChangeSum("");
    }
    AddCallbackEvent(dealay + 0.2f, {this, &BlackJackCardScore::OnChangeSumResult}, "");
    Play(0);
}

void BlackJackCardScore::OnChangeSum(std::string /*msg*/) {
    Utils::SetActiveIfAny(cardSumObj1, false);
    Utils::SetActiveIfAny(cardSumObj2, false);
    if (AceCnt == 0) {
        cardSum->set_text(Format("{0}", CardSum));
        return Utils::SetActiveIfAny(cardSumObj1, true);
    }
    // A soft total has one ace counted as eleven, so 17 shows as 7 and 17.
    if (CardSum >= 12 && CardSum <= 20) {
        cardSumF->set_text(Format("{0}", CardSum - 10));
        cardSumB->set_text(Format("{0}", CardSum));
        return Utils::SetActiveIfAny(cardSumObj2, true);
    }
    if (CardSum == 21) {
        cardSum->set_text("21");
        return Utils::SetActiveIfAny(cardSumObj1, true);
    }
    Utils::SetActiveIfAny(cardSumObj2, true);
}

// Only 21 on the first two cards of an unsplit hand counts. The dealer's gets the colour without
// the mark; a player's mark also makes Result leave the hand alone.
void BlackJackCardScore::OnBlackJackJudgment(std::string /*msg*/) {
    if (CardSum != 21 || CardCount != 2 || IsSplit) return;
    if (!IsDealer) Utils::SetActiveIfAny(blackJack, true);
    Paint(kBlackJack);
}

void BlackJackCardScore::OnChangeSumResult(std::string /*msg*/) {
    if (CardSum > 21) {
        Utils::SetActiveIfAny(bust, true);
        Paint(kBust);
    }
    if (isAutoStand) Utils::SetActiveIfAny(autoStand, true);
    // A player's 20 or 21 gets `par` from the third card on, and a split hand's 21 already on two.
    // An unsplit two-card 21 is left to OnBlackJackJudgment.
    if ((CardSum == 20 || CardSum == 21) && !IsDealer && (CardCount > 2 || (CardSum == 21 && IsSplit)))
        Utils::SetActiveIfAny(par, true);
}

// The hand ends on a single number: a soft 7 and 17 becomes 17.
void BlackJackCardScore::GameEnd() {
    cardSum->set_text(Format("{0}", CardSum));
    Utils::SetActiveIfAny(cardSumObj1, true);
    Utils::SetActiveIfAny(cardSumObj2, false);
    isAutoStand = false;
    Utils::SetActiveIfAny(par, false);
}

// Sets just the flag: the mark comes up when OnChangeSumResult next runs, so this must be called
// before then.
void BlackJackCardScore::AutoStand() {
    isAutoStand = true;
}

void BlackJackCardScore::AutoSelectStand() {
    Utils::SetActiveIfAny(autoSelectStand, true);
    Utils::SetActiveIfAny(autoSelectHit, false);
}

void BlackJackCardScore::AutoSelectHit() {
    Utils::SetActiveIfAny(autoSelectHit, true);
}

void BlackJackCardScore::Surrender() {
    Utils::SetActiveIfAny(surrender, true);
    if (cardSum) Utils::SetActiveIfAny(cardSum->node()->parent(), false);
}

void BlackJackCardScore::ResultGame() {
    Utils::SetActiveIfAny(autoSelectStand, false);
    Utils::SetActiveIfAny(autoSelectHit, false);
    Utils::SetActiveIfAny(surrender, false);
}

// `number` is the total to compare with. An 18 pushes against 18 and wins against 17 or 22, but a
// 23 loses even to another 23, since both a push and a win need at most 21.
void BlackJackCardScore::Result(int number) {
    if (blackJack && blackJack->activeSelf()) return;
    const int t = CardSum;
    if (t == number && t <= 21) {
        Paint(kPush);
        return Utils::SetActiveIfAny(push, true);
    }
    if (t <= 21 && (number > 21 || number < t)) {
        Paint(kWin);
        return Utils::SetActiveIfAny(win, true);
    }
    Paint(kBust);
    Utils::SetActiveIfAny(lose, true);
}
