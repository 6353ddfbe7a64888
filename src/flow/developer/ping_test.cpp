/*
 * Pings the configured server in an endless routine and shows a rolling log in a label. Each round
 * waits frame by frame for the reply, adds a line to lines_ and rebuilds the label's whole text
 * from it.
 */
#include "flow/developer/ping_test.h"

#include "model/game_config.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/io/network.h"
#include "platform/scene/fields.h"
#include "platform/widgets/ux_label.h"

REGISTER_COMPONENT(PingTest);

namespace {

constexpr size_t kLineCount = 18;

}  // namespace

void PingTest::Describe(Fields& fields) {
    fields.Add("label", label_);
    fields.Add("maxTime", maxTime);
}

void PingTest::OnCreated() {
    label_->set_text("");
    StartRoutine(TestStart(), "TestStart");
}

Routine PingTest::TestStart() {
    for (;;) {
        const std::shared_ptr<const Ping> ping =
            Network::Current().StartPing(GameConfig::instance().pingServerURL());
        float taken = 0;
        for (; !ping->isDone() && taken <= maxTime; taken += Clock::deltaTime()) co_yield NextFrame;

        // A timeout wipes the earlier lines, so the notice and the line pushed next are all that
        // remains.
        if (!ping->isDone()) lines_ = {"Time Out\n"};
        lines_.push_back(Format("IP : {0}, time : {1}, taken : {2}\n", ping->address(), ping->time(), taken));
        if (lines_.size() > kLineCount) lines_.pop_front();

        std::string text;
        for (const std::string& line : lines_) text += line;
        label_->set_text(text);
        // A ping that is already done skips the waiting loop, so without this yield the endless
        // loop could keep the frame from ever ending.
        co_yield NextFrame;
    }
}
