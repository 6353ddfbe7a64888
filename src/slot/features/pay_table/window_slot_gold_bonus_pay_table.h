#pragma once

#include "slot/features/pay_table/pay_table_pager.h"
#include "slot/features/pay_table/pay_texts.h"
#include "ui/window_base.h"

// Gold Bonus's five pages, from a blueprint of its own. Its pays are bare multiples, whatever the bet.
class WINDOW_SlotGoldBonus_PayTable final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void OnEscape() override { OnButtonDown_Close(); }
    void OnButtonDown_Close();

    void SetGameInfo(const PayInfos& payinfo);

private:
    Ref<PayTablePager> pager_;
};
