#pragma once

#include <optional>

#include "platform/core/color.h"
#include "tables/common/go_animation.h"

class UxLabel;
class Ux2DSprite;

// The badge beside a hand: its total (two numbers while soft), coloured by the outcome, and the marks of a
// blackjack, a bust and the result. It follows a place on the table, drawn by the UI camera.
class BlackJackCardScore final : public GOAnimation {
public:
    void Describe(Fields& fields) override;
    void OnAnimate() override;

    void Init();
    void InitPath(Vector3 position, Quaternion rotation, float scale, int cardCnt, int cardSetIndex,
                  bool isDealer, bool isActive, float delayTime);
    void AddPath(Vector3 position, Quaternion rotation, float scale, float speed, float delayTime,
                 bool isActive, bool isSet);
    // Where a slanted hand at rest has its plates instead of beside the fan: the total's point and the
    // marks' point on the table. Any later path clears them.
    struct Slant {
        Vector3 total;
        Vector3 marks;
    };
    void AddSlantedPath(Slant slant, Vector3 position, Quaternion rotation, float scale, float speed,
                        bool isActive, bool isSet);
    void SetCardCount(int count, bool isSet);
    void SetCardSum(int number, int aceCnt, float dealay);
    void GameEnd();
    void AutoStand();
    void AutoSelectStand();
    void AutoSelectHit();
    void Surrender();
    void ResultGame();
    void Result(int number);

    // Follows the table's camera: the table manager calls it every frame while the display is shown.
    void UpdateAnimation();
    // The point of the UI that lies over a place of the table, beside a fan of `CardCount` cards.
    Vector3 ViewportToWorldPoint(Vector3 position, Quaternion rotation, float scale) const;

    Handle<Ux2DSprite> cardSumBg;
    Handle<Node> cardSumObj1, cardSumObj2;
    Handle<UxLabel> cardSum, cardSumF, cardSumS, cardSumB;
    Handle<Node> blackJack, autoStand, bust, push, win, lose, dealerBlackJack, autoSelectHit, autoSelectStand,
        par, surrender;
    bool isAutoStand = false;
    int CardCount = 0;
    int CardSum = 0;
    int AceCnt = 0;
    bool IsDealer = false;
    bool IsSplit = false;
    Vector3 originalPos;
    Quaternion originalRot;
    float originalScale = 1;
    std::optional<Slant> slant;

private:
    // Where the display itself stands: beside the fan, or where a slanted hand at rest has it.
    Vector3 TotalPoint() const;
    void Lay(Vector3 position, Quaternion rotation, float scale, float speed, float delayTime, bool isActive,
             bool isSet);
    void OnChangeSum(std::string msg);
    void OnChangeSumResult(std::string msg);
    void OnBlackJackJudgment(std::string msg);
    void Paint(Color color);
    Vector3 Project(Vector3 world) const;
};
