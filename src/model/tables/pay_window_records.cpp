/*
 * Looks up a machine's pay window, falling back to defaults that carry its id.
 */
#include "model/tables/pay_window_records.h"

#include "model/db/table.h"

SlotPayWindow SlotPayWindow::Of(SLOT_GAME_ID game) {
    const Ref<SlotPayWindow> window = DB::Table().slotPayWindows.Find(static_cast<int>(game));
    return window ? *window : SlotPayWindow{.gameID = static_cast<int>(game)};
}
