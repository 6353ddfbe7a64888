/*
 * Hear queues log lines and OnFrame joins them into the label, on frames after something new has
 * come. The mutex guards the queue and the flag they share.
 */
#include "platform/widgets/log_viewer.h"

#include "platform/core/text.h"
#include "platform/scene/fields.h"
#include "platform/widgets/ux_label.h"

REGISTER_COMPONENT(LogViewer);

namespace {

constexpr size_t kLineCount = 17;
constexpr int kLineLength = 150;

}  // namespace

void LogViewer::Describe(Fields& fields) {
    fields.Add("label", label_);
}

void LogViewer::OnFrame() {
    std::vector<std::string> lines;
    {
        const std::lock_guard lock(mutex_);
        if (!std::exchange(hasNewLines_, false)) return;
        // Copied so that set_text runs unlocked: a line logged meanwhile would enter Hear, which
        // takes this mutex.
        lines.assign(lines_.begin(), lines_.end());
    }
    label_->set_text(Join(lines, "\n"));
}

void LogViewer::Hear(std::string_view text) {
    const std::lock_guard lock(mutex_);
    lines_.push_back(Utf16Cut(Replace(text, "\n", " "), kLineLength));
    if (lines_.size() > kLineCount) lines_.pop_front();
    hasNewLines_ = true;
}
