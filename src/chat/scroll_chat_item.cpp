/*
 * Fills a reused list cell with the chat line at its data index and fits the cell to the text.
 * OnUpdateData fetches the line and refreshes the labels; on the way GetViewSize works out the
 * height, which UpdateColliderSize relies on and so has to follow. One job per cell renews the age
 * every second.
 */
#include "chat/scroll_chat_item.h"

#include "chat/chat_panel.h"
#include "framework/log/debug.h"
#include "framework/utc_timer.h"
#include "framework/utils/time_text.h"
#include "model/db.h"
#include "model/db/account.h"
#include "platform/scene/box_collider.h"
#include "platform/widgets/ux_label.h"

namespace {

constexpr Color kOwnNameColor = Color::Bytes(61, 66, 143);
constexpr int kAgeShownAfter = 60;

}  // namespace

void Scroll_ChatItem::Init() {
    player_ = node()->Get<UxLabel>("Label_Player");
    chat_ = node()->Get<UxLabel>("Chat");
    time_ = node()->Get<UxLabel>("Time");
    for (const Handle<UxLabel>& label : {player_, chat_}) {
        label->set_supportEncoding(false);
        label->is_no_bold = true;
    }
    separator_ = node()->Get("Line");
    // This and the text height are the base from which GetViewSize measures growth, so they are
    // read before any line is shown.
    separatorY_ = separator_->localPosition().y;
    defaultTextHeight_ = chat_->height();
}

Handle<ChatPanel> Scroll_ChatItem::chatPanel() const {
    if (!scroll_) Debug::Log("_scroll == null");
    return scroll_ && scroll_->ListBaseParent ? scroll_->ListBaseParent->GetComponent<ChatPanel>() : nullptr;
}

bool Scroll_ChatItem::IsInData(int index) {
    const Handle<ChatPanel> panel = chatPanel();
    return panel && panel->LineAt(index);
}

void Scroll_ChatItem::OnUpdateData() {
    const Handle<ChatPanel> panel = chatPanel();
    line_ = panel ? panel->LineAt(indexOfData()) : nullptr;
    if (!line_) return Job::Stop(ageJob_);
    RefreshScrollItem();
    // A cell can be filled while it is outside the panel or the list is hidden, and its line does
    // not count as shown then.
    if (panel->isListShown() && scroll_->Check_isCellEnterPanel(indexOfData())) line_->_bshowed = true;
}

void Scroll_ChatItem::RefreshScrollItem() {
    player_->set_text(line_->_usn == ChatData::kServer ? "Server" : line_->_name);
    player_->set_color(line_->_usn == DB::Account().usn.value() ? kOwnNameColor : Color::Black());
    GetViewSize(line_->_message);
    ShowAge();
    // One job is enough for all the lines a cell shows in turn, because ShowAge reads `line_` anew
    // each time.
    if (!ageJob_) ageJob_ = Job::Make(KeepShowingAge());
}

int Scroll_ChatItem::GetViewSize(std::string_view message) {
    chat_->set_text(message);
    // With a default of 20, a text 60 high gives a growth of 40: a cell of 50 becomes 90 and the
    // separator moves down by 40.
    const int growth = chat_->height() - defaultTextHeight_;
    _viewSize = static_cast<int>(originViewSize_.y) + growth;
    separator_->set_localPosition(separator_->localPosition().WithY(separatorY_ - growth));
    Debug::LogFormat("{0} ] cell : {1}, msg H : {2}, default : {3}, origin : {4}", node()->name, _viewSize,
                     chat_->height(), defaultTextHeight_, originViewSize_.y);
    return _viewSize;
}

void Scroll_ChatItem::UpdateColliderSize() {
    colliderSize_ = {originViewSize_.x, static_cast<float>(_viewSize)};
    const auto collider = node()->GetOrAddComponent<BoxCollider>();
    collider->set_size(Vector3::From(colliderSize_));
    // Keeps the top edge in place: when a cell of 50 grows to 90, the centre moves to -20 and the
    // box reaches from 25 down to -65.
    collider->set_center({0, (originViewSize_.y - _viewSize) / 2, -1});
}

void Scroll_ChatItem::ShowAge() {
    const int age = line_ ? UTCTimer::instance().serverTime() - line_->_receivedTime : 0;
    // An age of exactly 60 still shows nothing, and neither does a cell without a line, whose age
    // counts as 0.
    time_->set_text(age > kAgeShownAfter ? Utils::ToStringTime(age) : "");
}

Routine Scroll_ChatItem::KeepShowingAge() {
    for (;;) {
        co_yield Seconds(1);
        ShowAge();
    }
}
