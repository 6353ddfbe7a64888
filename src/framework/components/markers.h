#pragma once

#include <string>

#include "platform/scene/component.h"

// A note on a node, for whoever edits the blueprint. Fields: comment.
class DevComment : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override { set_enabled(false); }

    std::string comment;
};

// Marks its node, and does nothing else.
class street_load : public Component {};
