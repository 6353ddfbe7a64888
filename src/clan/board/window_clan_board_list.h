#pragma once

#include <cstdint>

#include "platform/core/routine.h"
#include "ui/lists/scroll_item.h"
#include "ui/window_base.h"

namespace UI {
class Scroll;
}
class UxLabel;

// The clan's board: notices first, then the members' posts, newest first. Older posts are asked for at the
// end of the list and every ten seconds while it is open.
class WINDOW_Clan_BoardList final : public WINDOWBase {
public:
    static constexpr float kPollSeconds = 10;
    static constexpr int kRows = 6;
    static constexpr int64_t kNoneLoaded = INT64_MAX;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;
    void SetDepth(int depth) override;

    void RefreshScrollView();
    void OnEndScroll();
    Routine coEndScroll();

    void OnButtonDown_Close();
    void OnButtonDown_Write();

private:
    Routine coUpdateScroll();
    Routine coLoadOlder(uint8_t writeType);

    Handle<UI::Scroll> m_scrollBoardList;
    bool m_isLoading = false;
};

// One post: a notice with its title, or a member's post with its writer; with its age either way.
class Scroll_Board final : public UI::ScrollItem {
public:
    bool IsInData(int index) override;
    void Init(int index) override;
    void OnUpdateData() override;
    void OnButtonDown_Read();

private:
    Handle<Node> m_goNoticeGroup;
    Handle<Node> m_goGroup;
};
