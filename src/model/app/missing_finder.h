#pragma once

#include "platform/scene/node.h"

// A developer's tool. Put on a node, it shows a button that logs every sprite below it that has no picture.
class MissingFinder : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

    void OnButtonDown() { MissiongFinder(node()); }
    static void MissiongFinder(Handle<Node> trans);

private:
    Handle<Node> button_;
};
