#pragma once

#include <vector>

#include "net/records/clan_records.h"
#include "platform/core/routine.h"
#include "ui/lists/scroll_item.h"
#include "ui/window_base.h"

namespace UI {
class Scroll;
}
class Ux2DSprite;
class UxLabel;

// The player's requests to join invite-only clans: one still waiting can be withdrawn, a refused one
// acknowledged. Either way the clan may be asked again.
class WINDOW_Clan_InviteRequest final : public WINDOWBase {
public:
    // The last fetched requests; the join window fills it before it opens this one.
    static std::vector<PGUILD_INVITE_REQUEST>& m_lstInviteInfo();
    // Redraws the requests, and lets the join window's list offer that clan again.
    static void RefreshInviteScroll(int nIndex);

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void SetDepth(int depth) override;
    void OpenWindow() override;
    void OnEscape() override;

    class Scroll_Message;

private:
    static Handle<UI::Scroll>& m_scrollMessage();

    Handle<UxLabel> m_lblTitle;
    Handle<UxLabel> m_lblNoMessage;
};

class WINDOW_Clan_InviteRequest::Scroll_Message final : public UI::ScrollItem {
public:
    void Init(int index) override;
    bool IsInData(int index) override;
    void OnUpdateData() override;

private:
    Routine coSendRecieveInvitePacket(bool bOk);

    Handle<UxLabel> m_lblMessage;
    Handle<Node> m_btnConfirm;
    Handle<UxLabel> m_lblConfirm;
    Handle<Node> m_btnCancel;
    Handle<UxLabel> m_lblCancel;
    Handle<Ux2DSprite> m_sprClanClass;
    Handle<Ux2DSprite> m_sprClanSymbol;
    Action<int> OnCallBackRefreshScroll;
};
