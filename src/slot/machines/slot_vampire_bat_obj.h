#pragma once

#include "platform/core/enum_names.h"
#include "platform/core/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"

class Parameter;

// One bat of the vampire machine, which flies from its roost to a cell that turns wild, and bursts there.
class SlotVampireBatObj final : public Component {
public:
    NAMED_MEMBER_ENUM(MoveState, uint8_t, None, Move, End);

    // "Parent", "SetDepth" and "InitPos": the panel that it flies in, its depth there, and its roost in it.
    void Init(const Parameter& parameters);
    // Shows or hides the flying bat and its burst.
    void ObjActive(bool isMoveBat, bool isCloud);
    void BatMoveStartPos(Vector3 position);
    void MoveBat(Vector3 endPosition, float arrivalTime);
    void BatBombEft();
    // Back to the roost, ready to fly.
    void BatPosInit();

    void OnLateFrame() override;
    void OnTeardown() override;

    Vector3 InitPos{2, 364, -70};
    Handle<Node> m_mainObj;
    Handle<Node> m_moveBatBoxObj;
    Handle<Node> m_nomalBatBoxObj;
    Handle<Node> m_swooBackObj;
    Handle<Node> m_cloudBackObj;
    float m_arrivalTime = 0;
    MoveState m_moveState = MoveState::None;
};
