#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/clan_records.h"
#include "platform/core/action.h"
#include "platform/core/big_integer.h"
#include "platform/core/rect.h"
#include "platform/core/routine.h"
#include "ui/window_base.h"

namespace UI {
class Button;
}
class BoxCollider;
class ScrollItem_Bonus;
class UxLabel;
class UxScrollView;
class WINDOW_Clan_Donate;
struct CLLSGuildBonusRecvAck;

// The clan bonuses that wait for the player, a row each, gifts gathered in one row, each received alone or
// all at once; with the bonus rate of the clan's level and the ways to the donation and the missions.
class WINDOW_Clan_Bonus final : public WINDOWBase {
public:
    static constexpr float kRowHidesBeyond = 1.4f;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

    void UpdateBankPoint();
    void AddScrollItem(const PGUILD_BONUS_INFO& data);
    void DelteScrollItem(Handle<ScrollItem_Bonus> item);
    void ResetItemPosition();
    void ChangeItemState();
    void OnMove();

    void OnButtonDown_Donate();
    void OnButtonDown_Mission();
    void OnButtonDown_RecieveAll();
    void OnButtonDown_Close();

    const std::vector<Handle<ScrollItem_Bonus>>& rows() const { return m_scrollItem; }

    // A collection that the lobby answered after its wait gave up. The bonuses that a paid one asked for
    // are gone from the clan's list, and from this window's rows when it is open; its chips are the
    // caller's to credit.
    static void TakeLateCollection(const CLLSGuildBonusRecvAck& reply);

private:
    Routine coSendRecieveAllBonus();
    void ClearRows();

    Handle<UxLabel> m_lblTitle;
    Handle<UxLabel> m_lblBankPoint;
    Handle<UI::Button> m_btnDonate;
    Handle<UxLabel> m_lblDonateCaption;
    Handle<UI::Button> m_btnMission;
    Handle<UxLabel> m_lblMissionCaption;
    Handle<UI::Button> m_btnRecieveAll;
    Handle<UxLabel> m_lblRecieveAllCaption;
    Handle<Node> m_scrollview;
    std::vector<Handle<ScrollItem_Bonus>> m_scrollItem;
    Handle<ScrollItem_Bonus> m_BonusItem;
    Handle<WINDOW_Clan_Donate> m_windowDonate;
};

// One bonus, or all the gifts: what it is, when it lapses, what it pays, and its receive button.
class ScrollItem_Bonus final : public Component {
public:
    void Init(const PGUILD_BONUS_INFO& data);
    void UpdateTitle();
    void UpdateMessage();
    void UpdateDetail();
    void UpdateBase();
    void GatherGiftItem(int nBonusID, const std::string& strUserName, const std::string& strMoney);
    Rect GetSize() const { return m_Bounds; }
    int16_t GetBonusType() const { return m_data.m_sBonusType; }
    const std::vector<int32_t>& bonusIds() const { return m_BonusIDList; }

    void OnButtonDown_Detail();
    void OnButtonDown_Recieve();

    Action<> resetPostion;
    Action<Handle<ScrollItem_Bonus>> deleteItem;

private:
    Routine coUpdateTime();
    void Measure();
    void ShowReward(const BigInteger& amount);

    Handle<Node> m_sprCompetition;
    Handle<Node> m_sprGift;
    Handle<Node> m_sprJackpot;
    Handle<UxLabel> m_lblTitle;
    Handle<UxLabel> m_lblExpireDays;
    Handle<UxLabel> m_lblMessage;
    Handle<Node> m_btnDetail;
    Handle<Node> m_goContentGroup;
    Handle<UxLabel> m_lblContent;
    Handle<Node> m_btnRecieve;
    Handle<UxLabel> m_lblRecieveCaption;
    Handle<Node> m_goRewardChipGroup;
    Handle<UxLabel> m_lblRewardChip;
    Handle<Node> m_goRewardGemGroup;
    Handle<UxLabel> m_lblRewardGem;
    Handle<Node> m_transform;
    Handle<BoxCollider> m_Collider;
    Rect m_Bounds;
    PGUILD_BONUS_INFO m_data;
    std::vector<int32_t> m_BonusIDList;
    BigInteger m_giftTotal;
};
