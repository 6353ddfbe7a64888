/*
 * Raises the update message for one slot machine in both wordings, answers the first with the left
 * button and the second with the right, then checks which links were opened.
 */
#include "framework/utils/texts.h"
#include "framework/utils/updates.h"
#include "model/db/server.h"
#include "model/db/table.h"
#include "model/web_records.h"
#include "platform/device/desktop/desktop_apps.h"
#include "support/pictures.h"
#include "support/shell.h"
#include "support/ui_tour.h"

namespace {

class UpdateOfferTour : public UiTour {};

TEST_F(UpdateOfferTour, OnlyItsUpdateButtonOpensTheStore) {
    MakeBareShell();
    const auto machine = New<SlotButtonInfo>();
    // Must equal the 7 passed to both calls below.
    machine->slotNumber = 7;
    DB::Table().updateButtonInfos.Set(New<std::vector<Ref<SlotButtonInfo>>>(1, machine));
    const auto version = New<Web_ConfigVersion_JsonWebData>();
    version->UpdateLink = "https://store.example/app";
    DB::Server().versionInfo.set_value(version);

    Utils::isUpdateSlots(7, true, true);
    EXPECT_EQ(MessageBoxText(), Utils::GetTableText("NEW_UPDATE_SLELCT_TEXT"));
    Wait(0.5);
    Tap("MessageBox/.../ButtonLeft");

    // Only the last flag changes, and with it the expected text.
    Utils::isUpdateSlots(7, true, false);
    EXPECT_EQ(MessageBoxText(), Utils::GetTableText("NEW_UPDATE_GAMEPLAYING_TEXT"));
    Wait(0.5);
    Shot("update_offer");
    Tap("MessageBox/.../ButtonRight");
    // Comparing the whole list also covers the earlier ButtonLeft tap: a link opened there would
    // make two entries.
    EXPECT_EQ(DesktopApps::Instance().openedUrls, std::vector{version->UpdateLink});
}

}  // namespace
