#pragma once

#include <array>
#include <vector>

#include "model/define/const_value.h"
#include "ui/window_base.h"

class EndlessWrapContents;
class UxScrollView;
struct GetBaccaratRoomListAck;

// The rooms of a baccarat channel, as an endless row of sections that show each table's results. It asks for
// them again and again while it is shown. The first list fixes the number of sections.
class WINDOW_Baccarat : public WINDOWBase {
public:
    static Handle<WINDOW_Baccarat> Regist();
    // For each table of a room, the score byte of every hand, oldest first.
    using Boards = std::array<std::vector<uint8_t>, Define::ConstValue::BACCARAT_TABLE_MAX>;

    // What a section and a mark on its boards are copied from.
    static inline Handle<Node> sectionCell, markerMarking;
    // The room of the lesson's list that it leads the player to, and whose number its room then has.
    static constexpr int16_t kTutorialRoom = 1;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnFrame() override;

    // Before the window is opened. The callback follows every list, and every refusal until the first list.
    void RequestSectionInfo(Action<> callback);
    void SetActive(bool isShown) { WindObjActive(isShown); }

    // By section.
    const std::vector<Boards>& history() const { return history_; }
    Handle<UxScrollView> scrollView() const { return scrollView_; }
    // The section in the middle of the view.
    Handle<Node> centerItem() const;

protected:
    // Whether the tutorial is waiting for the player to scroll to the second section.
    virtual bool IsTutorialAtSectionScroll() const;

private:
    Handle<Node> MakeTemplate(std::string_view pack, std::string_view blueprint);
    void ShowChannel();

    void RefreshBaccaratRoomList();
    void OnGetBaccaratRoomListAck(Ref<GetBaccaratRoomListAck> reply);
    void RestartTimer();
    Routine BaccaratRoomListRefreshTimer();
    void BaccaratSectionSetData(Ref<GetBaccaratRoomListAck> list);
    void RefreshUI();
    void AddSection();
    void OnEventScrollMove(int index);

    void TutorialBaccaratRoomList();
    void GuideFirstScroll();
    bool IsTutorialSection(Handle<Node> section) const;
    void CenterObj(Handle<Node> section);
    void OnEventScrollDragFinish();

    Handle<UxScrollView> scrollView_;
    Handle<EndlessWrapContents> wrapList_;
    std::vector<Handle<Node>> _sectionItem;
    Handle<Node> _centerItem;
    std::vector<Boards> history_;
    bool hasList_ = false;
    bool _bReqRoomList = false;
    Action<> _endCallback;
    RoutineHandle timer_;
    float dragStartX = 0;
};
