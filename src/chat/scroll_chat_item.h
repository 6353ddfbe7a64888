#pragma once

#include <string_view>

#include "framework/jobs/job.h"
#include "ui/lists/recycle_scroll_item.h"

class ChatPanel;
class UxLabel;
struct ChatData;

// A cell of a ChatPanel. It grows downward with its text.
class Scroll_ChatItem final : public UI::RecycleScrollItem {
public:
    using RecycleScrollItem::Init;
    void Init() override;
    bool IsInData(int index) override;
    void OnUpdateData() override;
    void UpdateColliderSize() override;
    void OnTeardown() override { Job::Stop(ageJob_); }

    // Shows the text, and says how high that makes the cell.
    int GetViewSize(std::string_view message);

private:
    Handle<ChatPanel> chatPanel() const;
    void RefreshScrollItem();
    void ShowAge();
    Routine KeepShowingAge();

    Handle<UxLabel> player_;
    Handle<UxLabel> chat_;
    Handle<UxLabel> time_;
    Handle<Node> separator_;
    float separatorY_ = 0;
    int defaultTextHeight_ = 0;
    int _viewSize = 0;
    Ref<ChatData> line_;
    Ref<Job> ageJob_;
};
