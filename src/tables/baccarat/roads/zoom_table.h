#pragma once

#include <array>

#include "platform/core/action.h"
#include "platform/core/routine.h"
#include "platform/core/vector.h"
#include "platform/scene/component.h"
#include "tables/baccarat/roads/item_baccarat_dot.h"
#include "tables/baccarat/roads/marker_helper.h"

class BaccaratRoadBoards;
class Ux2DSprite;
class UxLabel;
class UxTweenAlpha;
class UxTweenScale;

// A table's countdown as the room screen keeps it: the seconds left and whether the cards are out.
struct BaccaratTimer {
    float curTime = 0;
    bool isPlaying = false;  // no more bets
};

// The enlarged score board of the room screen, on its node "Zoom": the five roads of the table in focus, its
// name and counts, its countdown with a banner, and beside a Banker and a Player icon the mark that each side
// would add to each derived road. The node is inactive while the board is closed.
class Baccarat_ZoomTable final : public Component {
public:
    // Once, after the component is added. `callback` follows every closing.
    void SetZoomTable(Handle<BaccaratRoadBoards> boards, Action<> callback);
    // Opens the board for table 1..3 of the room whose letter is `section`, or closes it. The caller shows
    // the node first.
    Routine SetActive(bool bEnable, int mainNum, std::string section = {});
    // Draws what is missing on every road; with bMarkOnce the new cells pulse and the derived roads add only
    // the newest hand.
    Routine DrawNewMarking(bool bMarkOnce);
    void ResetTable();
    // Draws the board again once the tutorial has taken back the last hand, then lets the tutorial go on.
    Routine TutorialUndoResult();
    void RefreshMarkCount();
    void SetGameTimer(Ref<BaccaratTimer> timer);
    // The board's panel goes just below `depth`, its roads at it; the room screen passes its own depth + 210.
    void SetPanelDepth(int depth);
    void OnButtonDown_ZoomOut();

    // New cells of the derived roads blink.
    bool isTutorialDot = false;

    Handle<Node> bigEyeRoadTrans() const { return _bigEyeRoadTrans; }
    Handle<Node> smallRoadTrans() const { return _smallRoadTrans; }
    Handle<Node> cockroachRoadTrans() const { return _cockroachRoadTrans; }
    Handle<Node> markRoadTrans() const { return _markRoadTrans; }
    Handle<Node> bigRoadTrans() const { return _bigRoadTrans; }

    void OnCreated() override;

private:
    enum Road { Marker, Big, BigEye, Small, Cockroach, kRoads };

    struct RoadView {
        Handle<Node> trans;
        Handle<Node> marking;
        Vector2 start;
        Vector3 origin;
        Vector2 clipOrigin;
        std::vector<std::vector<Handle<Item_BaccaratDot>>> cells;
    };

    Routine DrawRoad(Road road, bool bMarkOnce);
    Ref<BaccaratRoadGrid> SourceOf(Road road, bool bMarkOnce);
    Vector2 CellPosition(Road road, int i, int j) const;
    void ScrollRoad(Road road, int last);
    void ShowForecasts();
    void Close();
    Routine SetActiveTimer();
    Routine RunningTimer();

    std::array<RoadView, kRoads> roads_;
    Handle<Node> _markRoadTrans, _bigRoadTrans, _bigEyeRoadTrans, _smallRoadTrans, _cockroachRoadTrans;
    Handle<Ux2DSprite> bgSprite;
    std::array<Handle<Ux2DSprite>, 3> bankerRecommend_, playerRecommend_;  // big eye, small, cockroach
    Handle<Node> _tieObj;
    Handle<UxTweenScale> _tScaleZoomOut;
    Handle<UxLabel> _table_name_label;
    std::array<Handle<UxLabel>, 5> countLabels_;  // Banker, Player, Tie, Banker pair, Player pair
    BaccaratHistoryInfo temphistoryList;

    Ref<BaccaratMarkerHelper> _baccaratMarkHelper;
    Handle<BaccaratRoadBoards> _baccaratUI;

    Handle<UxLabel> _tableTime;
    Handle<Node> _timerSpriteObj;
    Handle<Ux2DSprite> _timerSprite;
    Handle<Node> _timerSpriteBG;
    Handle<Node> bettingWait_, play_;  // the place-your-bet and no-more-bet banners
    int _drawTableCount = 0;
    bool _bTimerRunning = false;
    Ref<BaccaratTimer> maintimer;
    Action<> closeCallback;
    bool isMade_ = false;
};
