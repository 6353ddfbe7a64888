/*
 * Moves one bat node and switches its child effects on and off: Init finds the parts, MoveBat
 * starts a tween and a countdown of the same length, and OnLateFrame shows the cloud once that
 * countdown has run out. Init has to run first, since until then m_mainObj is null and the other
 * calls do nothing or only log an error.
 */
#include "slot/machines/slot_vampire_bat_obj.h"

#include "framework/log/debug.h"
#include "framework/utils/sorting.h"
#include "platform/core/clock.h"
#include "platform/scene/node.h"
#include "platform/scene/tweens/tweens.h"
#include "ui/parameter.h"

void SlotVampireBatObj::Init(const Parameter& parameters) {
    m_mainObj = node();
    if (!m_mainObj) return;
    // The parent is set before the scale and the position, because both of those are local to it.
    m_mainObj->SetParent(parameters.Get<Handle<Node>>("Parent"));
    m_mainObj->set_localScale(Vector3::All(1));
    InitPos = parameters.Get<Vector3>("InitPos");
    m_mainObj->set_localPosition(InitPos);
    m_moveBatBoxObj = m_mainObj->Get("bat_move");
    m_nomalBatBoxObj = m_mainObj->Get("bat_nomal");
    m_swooBackObj = m_mainObj->Get("bg_cloud_fx");
    m_cloudBackObj = m_mainObj->Get("bg_cloud_nomal_fx");
    for (const Handle<Node>& part : {m_moveBatBoxObj, m_nomalBatBoxObj, m_swooBackObj})
        part->set_localPosition({});
    m_moveBatBoxObj->SetActive(true);
    for (const Handle<Node>& part : {m_nomalBatBoxObj, m_swooBackObj, m_cloudBackObj}) part->SetActive(false);
    Utils::SetDepth2(m_mainObj, parameters.Get<int>("SetDepth"), "UI");
}

void SlotVampireBatObj::ObjActive(bool isMoveBat, bool isCloud) {
    if (m_moveBatBoxObj) m_moveBatBoxObj->SetActive(isMoveBat);
    if (m_swooBackObj) m_swooBackObj->SetActive(isCloud);
}

void SlotVampireBatObj::BatMoveStartPos(Vector3 position) {
    if (m_mainObj) m_mainObj->set_position(position);
}

void SlotVampireBatObj::MoveBat(Vector3 endPosition, float arrivalTime) {
    if (!m_mainObj) return Debug::LogError("__ !! Err SlotVampireBatObj m_mainObj Null !!");
    Tweens::Move(m_mainObj, endPosition, arrivalTime);
    m_arrivalTime = arrivalTime;
    m_moveState = MoveState::Move;
}

void SlotVampireBatObj::BatBombEft() {
    if (!m_mainObj) return;
    m_moveBatBoxObj->SetActive(false);
    m_swooBackObj->SetActive(true);
}

void SlotVampireBatObj::BatPosInit() {
    if (!m_mainObj) return;
    m_moveBatBoxObj->SetActive(true);
    m_swooBackObj->SetActive(false);
    m_mainObj->set_localPosition(InitPos);
}

// The countdown is tested before it is reduced, so the cloud appears on the frame after it runs
// out: 0.05 s at 0.02 s a frame is used up in three frames, and the fourth shows the cloud. A
// cloud left from an earlier flight is hidden on the first frame of the next.
void SlotVampireBatObj::OnLateFrame() {
    if (m_moveState != MoveState::Move || !m_cloudBackObj) return;
    if (m_arrivalTime > 0) {
        m_arrivalTime -= Clock::deltaTime();
        if (m_cloudBackObj->activeSelf()) m_cloudBackObj->SetActive(false);
        return;
    }
    if (!m_cloudBackObj->activeSelf()) m_cloudBackObj->SetActive(true);
    m_moveState = MoveState::End;
}

void SlotVampireBatObj::OnTeardown() {
    m_mainObj = nullptr;
    m_moveBatBoxObj = nullptr;
    m_nomalBatBoxObj = nullptr;
    m_swooBackObj = nullptr;
    m_cloudBackObj = nullptr;
}
