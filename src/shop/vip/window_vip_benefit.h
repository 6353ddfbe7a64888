#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/window_base.h"

class TierCardInfo;
class Ux2DSprite;
class UxLabel;

// What each VIP tier gives: the bonus on bought chips, the reserve reward, the star friends and the daily
// bonus. A column stands for a tier group; the player's own shows the player's values, highlighted, and the
// others the range of their group. It only shows: it sends nothing and changes nothing.
class WINDOW_VIPBenefit final : public WINDOWBase {
public:
    static constexpr float kCellSize = 218;

    // One column of the strip.
    class BenefitInfo_Cell {
    public:
        explicit BenefitInfo_Cell(Handle<Node> column);
        void SetBenefitInfo(const std::string& infoStr, int tierindex, bool myTier);
        void RemoveTierCard();

    private:
        void OnTierCard(Handle<TierCardInfo> card, int tierindex, bool myTier);

        Handle<Node> _tierCardTrans;
        Handle<Ux2DSprite> _cellTopBg;
        std::array<Handle<Ux2DSprite>, 4> _cellinfo_Bg;
        std::array<Handle<UxLabel>, 4> _info_txt;
    };

    static Handle<WINDOW_VIPBenefit> Register();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void SetDepth(int depth) override { WINDOWBase::SetDepth(depth); }
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override { OnButtonDown_Close(); }
    void OnLateFrame() override;

    void OnButtonDown_Close();
    void OnButtonDown_ChipnGemBuy();
    void OnButtonDown_ReserveReward();
    void OnButtonDown_StarFriends();
    void OnButtonDown_DailyBonus();

    // The benefits of the tier group of that column, from 1: "10%~18%,0.5%,3,20~36%".
    static std::string initVIPBenefitInfo(int index);
    // Where the strip goes so that column `myTier` shows: its x, with the clip offset the negative of the
    // shift. Nothing moves for the first two columns, nor beyond the last column.
    static float ScrollShift(int myTier, int columnCount, float viewWidth);

    int myTierColumn() const { return myTierIndex; }

private:
    void FillColumns();
    void ScrollToMyTier();

    Handle<Node> _scroll;
    float m_scrollStartPosY = 0;
    std::vector<BenefitInfo_Cell> infoCell;
    int myTierIndex = 0;
    Vector2 _originScrollVec;
    float _cellSize = kCellSize;
    Handle<Node> _arrowPanel;
};
