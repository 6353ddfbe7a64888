#pragma once

#include "model/define/slot_enums.h"
#include "slot/features/pay_table/pay_table_pager.h"
#include "ui/window_base.h"

// Nine Jackpot's four pages, from a blueprint of its own. It always opens on the first.
class WINDOW_SlotNineJackpot_PayTable final : public WINDOWBase {
public:
    static constexpr int kPageCount = 4;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void OnEscape() override { OnButtonDown_Close(); }
    void OnButtonDown_Close();

    void SetPage(int p);
    int page() const { return pager_ ? pager_->index() : 0; }

    // Whose rules it tells, before it opens.
    SLOT_GAME_ID game = SLOT_GAME_ID::NONE;

private:
    Ref<PayTablePager> pager_;
};
