#pragma once

#include "platform/scene/blueprint.h"
#include "platform/scene/component.h"

// Puts a skinned hand on the figure it sits on: a copy of `hand` whose bones are the figure's own nodes of
// the same names, so that the hand moves with the figure.
class CombineHandMesh final : public Component {
public:
    Ref<Blueprint> hand;

    void Describe(Fields& fields) override;
    void Init();
};
