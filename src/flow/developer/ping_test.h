#pragma once

#include <deque>
#include <string>

#include "platform/scene/component.h"

class UxLabel;

// A developer's screen that pings the configured test host without pause, and lists the latest round trips.
//
// Fields: label, maxTime.
class PingTest final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    Routine TestStart();

    Handle<UxLabel> label_;
    float maxTime = 1;
    std::deque<std::string> lines_;
};
