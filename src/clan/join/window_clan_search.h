#pragma once

#include <string>

#include "platform/core/action.h"
#include "ui/window_base.h"

class UxLabel;
class UxToggle;

// The conditions of a clan search: who may join, the class, and whether full clans are left out.
class WINDOW_Clan_Search final : public WINDOWBase {
public:
    using Delegate_RecieveClanList =
        Action<uint8_t, uint8_t, uint8_t, bool, std::string>;  // type, class, join type, full clans too, name

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void OnEscape() override;

    // The first one stays.
    void RegisterChangeSearchCondition(Delegate_RecieveClanList onChange);

private:
    void StepType(int by);
    void StepClass(int by);
    void ShowConditions();
    void OnClickSearch();

    int m_nSearchConditionType = 1;
    int m_nSearchConditionClass = 1;
    int m_nSearchConditionTypeNum = 0;
    int m_nSearchConditionClassNum = 0;
    Handle<UxToggle> m_chkClanFull;
    Handle<UxLabel> m_lblClanFullDesc;
    Delegate_RecieveClanList OnChangeCondition;
    Handle<UxLabel> m_lblConditionType;
    Handle<UxLabel> m_lblConditionClass;
};
