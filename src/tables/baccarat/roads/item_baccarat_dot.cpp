/*
 * Draws one cell of a road board from the record it is given. InitUI must run first, because
 * SetDot uses the sprites and the tie label it finds without testing for them. SetDot then picks a
 * sprite name, ShowWinType shows or hides the mark by it, and Pulse copies that mark for the
 * arrival effect, so the mark has to be set before the pulse. The marker and big roads choose by
 * result type, the derived roads by the colour in winnerType.
 */
#include "tables/baccarat/roads/item_baccarat_dot.h"

#include <array>

#include "framework/log/debug.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "ui/sprite_load_helper.h"
#include "ui/toolkit/ux_extensions.h"

REGISTER_COMPONENT(Item_BaccaratDot_MarkerRoad);
REGISTER_COMPONENT(Item_BaccaratDot_BigRoad);
REGISTER_COMPONENT(Item_BaccaratDot_BigRoad_Lite);
REGISTER_COMPONENT(Item_BaccaratDot_BigEyeRoad);
REGISTER_COMPONENT(Item_BaccaratDot_SmallRoad);
REGISTER_COMPONENT(Item_BaccaratDot_CockroachRoad);

namespace {

// The order follows the result type, four to a winner: plain, Player pair, Banker pair, both.
// ByResult reads type 6 from index 5, BankerP.
constexpr std::array<std::string_view, 12> kMarkerSprites{"Player", "PlayerP", "PlayerB", "PlayerBP",
                                                          "Banker", "BankerP", "BankerB", "BankerBP",
                                                          "TIE",    "TieP",    "TieB",    "TieBP"};
// There is no tie among these eight, so a result type of 9 to 12 falls outside the list and gets
// no mark.
constexpr std::array<std::string_view, 8> kBigRoadSprites{"PlayerCir",   "PlayerCirP", "PlayerCirB",
                                                          "PlayerCirBP", "BankerCir",  "BankerCirP",
                                                          "BankerCirB",  "BankerCirBP"};
// Same order as kBigRoadSprites, so one result type indexes either list; SetDot takes this one for
// a hand that ties followed.
constexpr std::array<std::string_view, 8> kBigRoadTieSprites{"PlayerCirT",   "PlayerCirTP", "PlayerCirTB",
                                                             "PlayerCirTBP", "BankerCirT",  "BankerCirTP",
                                                             "BankerCirTB",  "BankerCirTBP"};
constexpr std::string_view kCheckValue = "historyInfo is not null, but Error, Check Value";

// The sprite of a result type 1.. in the list, or none.
template <size_t N>
std::string_view ByResult(const std::array<std::string_view, N>& sprites, int32_t resultType) {
    return resultType >= 1 && resultType <= static_cast<int32_t>(N) ? sprites[resultType - 1]
                                                                    : std::string_view();
}

// A derived road's mark: red for 0, blue for 1.
std::string_view ByColour(int32_t winnerType, std::string_view red, std::string_view blue) {
    return winnerType == 0 ? red : winnerType == 1 ? blue : std::string_view();
}

}  // namespace

void Item_BaccaratDot::FindParts(Handle<Node> root, bool hasLine) {
    _winType = root->Get<Ux2DSprite>("WinType");
    _winType_effect = root->Get<Ux2DSprite>("WinType_Blend");
    // The marker road passes false and its _linkLine stays null, which ShowLink tests for.
    if (hasLine) _linkLine = root->Get("Line");
}

bool Item_BaccaratDot::ShowWinType(std::string_view sprite) {
    const bool isShown = !sprite.empty();
    // An empty name never reaches the atlas: the mark is hidden and keeps its last sprite.
    if (isShown)
        _winType->set_sprite2D(UI::SpriteLoadHelper::Get2DSpriteFromAtlas(
            UI::SpriteLoadHelper::SPRITE_ATLAS::BaccaratUI, sprite));
    _winType->node()->SetActive(isShown);
    return isShown;
}

void Item_BaccaratDot::ShowLink() {
    if (_linkLine) _linkLine->SetActive(_historyInfo && _historyInfo->bLinked());
}

void Item_BaccaratDot::Pulse(bool bShowEffect, bool showCopy) {
    const Handle<Node> copy = _winType_effect->node();
    if (!bShowEffect) return copy->SetActive(false);
    // Takes the sprite the mark has at this moment, so ShowWinType must already have run for the
    // record.
    _winType_effect->set_sprite2D(_winType->sprite2D());
    copy->SetActive(showCopy);
    for (const Handle<UxTween>& tween : {Handle<UxTween>(copy->GetComponent<UxTweenAlpha>()),
                                         Handle<UxTween>(copy->GetComponent<UxTweenScale>())}) {
        if (!tween) continue;
        // Rewound before it plays, so a second pulse on the same cell starts from the beginning
        // and not from where the last one ended.
        tween->ResetToBeginning();
        tween->set_enabled(true);
        tween->PlayForward();
    }
}

void Item_BaccaratDot_MarkerRoad::InitUI(Handle<Node> root) {
    FindParts(root, false);
    _winType->node()->SetActive(false);
}

void Item_BaccaratDot_MarkerRoad::SetDot(Ref<BaccaratEachWinInfo> historyInfo, bool bReset,
                                         bool bShowEffect) {
    // A reset needs no record: the cell is destroyed before historyInfo is looked at.
    if (bReset) return node()->Destroy();
    _historyInfo = historyInfo;
    if (!historyInfo) {
        Debug::LogWarning("[BACCARAT] _historyInfo is null");
        ShowWinType({});
        return Pulse(false, false);
    }
    const bool isShown = ShowWinType(ByResult(kMarkerSprites, historyInfo->resultType()));
    if (!isShown)
        Debug::LogFormat("[BACCARAT] no marker-road mark for result type {0}", historyInfo->resultType());
    if (!isShown || !bShowEffect) return Pulse(false, false);
    _winType_effect->set_sprite2D(_winType->sprite2D());
    _winType_effect->node()->SetActive(true);
    // The restart is given the whole cell's node here, where Pulse names two tweens on the copy.
    UxExtensions::ResetUxTweenAll(node());
}

void Item_BaccaratDot_BigRoad::InitUI(Handle<Node> root) {
    FindParts(root, true);
    // The other cells look up no tie label and leave _tieCount null, so code shared between the
    // roads must not touch it.
    _tieCount = root->Get<UxLabel>("TieLabel");
    _tieCount->set_text({});
    _tieCount->node()->SetActive(true);
    if (const auto fade = root->GetComponent<UxTweenAlpha>()) fade->ResetToBeginning();
    _winType->node()->SetActive(false);
    _linkLine->SetActive(false);
}

void Item_BaccaratDot_BigRoad::SetDot(Ref<BaccaratEachWinInfo> historyInfo, bool bReset, bool bShowEffect) {
    if (bReset) return node()->Destroy();
    _historyInfo = historyInfo;
    if (!historyInfo) {
        ShowWinType({});
        return Pulse(false, false);
    }
    const int32_t type = historyInfo->resultType();
    // A cell whose ties all came before its hand has bFirstTie without bTie, and so gets the plain
    // ring.
    const bool isShown = ShowWinType(historyInfo->bTie() ? ByResult(kBigRoadTieSprites, type)
                                                         : ByResult(kBigRoadSprites, type));
    if (!isShown) Debug::LogWarning(kCheckValue);
    // A single tie shows through the mark, or through the board's first-tie marker.
    const bool countsTies = (historyInfo->bTie() || historyInfo->bFirstTie()) && historyInfo->tieCount() > 1;
    // Two ties write 2. One tie or none writes an empty text, which also clears the count of a
    // record shown earlier.
    _tieCount->set_text(countsTies ? std::to_string(historyInfo->tieCount()) : std::string());
    ShowLink();
    Pulse(isShown && bShowEffect, true);
}

int32_t Item_BaccaratDot_BigRoad::ResultType() const {
    return _historyInfo ? _historyInfo->resultType() : static_cast<int32_t>(BACCARAT_RESULT_TYPE::END);
}

void Item_BaccaratDot_BigRoad_Lite::InitUI(Handle<Node> root) {
    FindParts(root, true);
    _winType->node()->SetActive(false);
    _linkLine->SetActive(false);
}

void Item_BaccaratDot_BigRoad_Lite::SetDot(Ref<BaccaratEachWinInfo> historyInfo, bool bReset,
                                           bool bShowEffect) {
    if (bReset) return node()->Destroy();
    _historyInfo = historyInfo;
    if (!historyInfo) {
        ShowWinType({});
        return Pulse(false, false);
    }
    // Type 6 gives (6 - 1) / 4 = 1, the Banker's ring, and its pair is dropped. Types 9 to 12 give
    // 2, which has no mark.
    const int32_t side = historyInfo->resultType() < 1 ? 0 : (historyInfo->resultType() - 1) / 4;
    const bool isShown = ShowWinType(side == 0 ? "PlayerCir" : side == 1 ? "BankerCir" : "");
    if (!isShown) Debug::LogWarning(kCheckValue);
    ShowLink();
    Pulse(isShown && bShowEffect, true);
}

void Item_BaccaratDot_BigEyeRoad::InitUI(Handle<Node> root) {
    FindParts(root, true);
    _linkLine->SetActive(false);
}

void Item_BaccaratDot_BigEyeRoad::SetDot(Ref<BaccaratEachWinInfo> historyInfo, bool bReset,
                                         bool bShowEffect) {
    if (bReset) return node()->Destroy();
    _historyInfo = historyInfo;
    // The colour is not the winner: a Banker win that was marked blue shows the Player's ring.
    // Without a record the empty name hides the mark, and the link and pulse go with it.
    const bool isShown =
        ShowWinType(historyInfo ? ByColour(historyInfo->winnerType(), "BankerCir", "PlayerCir") : "");
    if (historyInfo && !isShown) Debug::Log("historyInfo is not null, but Error");
    ShowLink();
    Pulse(isShown && bShowEffect, true);
}

void Item_BaccaratDot_SmallRoad::InitUI(Handle<Node> root) {
    FindParts(root, true);
    _linkLine->SetActive(false);
}

void Item_BaccaratDot_SmallRoad::SetDot(Ref<BaccaratEachWinInfo> historyInfo, bool bReset, bool bShowEffect) {
    if (bReset) return node()->Destroy();
    _historyInfo = historyInfo;
    // 0 is also the winnerType of a new record, so the dot means something only once the derived
    // road has marked the record.
    const bool isShown =
        ShowWinType(historyInfo ? ByColour(historyInfo->winnerType(), "BankerDot", "PlayerDot") : "");
    if (historyInfo && !isShown) Debug::Log("historyInfo is not null, but Error");
    ShowLink();
    Pulse(isShown && bShowEffect, true);
}

void Item_BaccaratDot_CockroachRoad::InitUI(Handle<Node> root) {
    FindParts(root, true);
    _linkLine->SetActive(false);
}

void Item_BaccaratDot_CockroachRoad::SetDot(Ref<BaccaratEachWinInfo> historyInfo, bool bReset,
                                            bool bShowEffect) {
    if (bReset) return node()->Destroy();
    _historyInfo = historyInfo;
    // Chosen by colour as on the two roads above, with a line for the mark.
    const bool isShown =
        ShowWinType(historyInfo ? ByColour(historyInfo->winnerType(), "BankerLine", "PlayerLine") : "");
    ShowLink();
    Pulse(isShown && bShowEffect, true);
}
