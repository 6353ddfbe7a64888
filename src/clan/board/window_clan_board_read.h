#pragma once

#include <cstdint>

#include "ui/window_base.h"

namespace UI {
class Button;
}
class UxLabel;
class UxScrollView;

// One post in full. Its writer may edit it; the clan's officers may delete any post.
class WINDOW_Clan_BoardRead final : public WINDOWBase {
public:
    static Handle<WINDOW_Clan_BoardRead> Regist();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void CloseWindow() override;
    void OnEscape() override;

    // A post that the board does not hold changes only the id kept.
    void SetData(int64_t nBoardIndex);
    int64_t GetData() const { return m_nBoardIndex; }

    void OnButtonDown_Close();
    void OnButtonDown_Modify();
    void OnButtonDown_Delete();

private:
    void Delete();

    int64_t m_nBoardIndex = 0;
    Handle<Node> m_goNoticeTitleGroup;
    Handle<UxLabel> m_lblTitle;
    Handle<UI::Button> m_btnModify;
    Handle<UI::Button> m_btnDelete;
    Handle<UxScrollView> m_scrollView;
    Handle<UxLabel> m_lblContentTitle;
    Handle<UxLabel> m_lblContent;
};
