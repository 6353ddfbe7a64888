/*
 * Checks which slot machines need an update, by the list in the shared tables, and which addresses
 * the store button opens, as DesktopApps records them.
 */
#include "framework/utils/updates.h"

#include <gtest/gtest.h>

#include "model/db.h"
#include "model/db/table.h"
#include "platform/device/desktop/desktop_apps.h"

namespace {

TEST(Updates, OnlyListedMachinesNeedOne) {
    EXPECT_FALSE(Utils::isUpdateSlots(7, true));
    const auto row = New<SlotButtonInfo>();
    row->slotNumber = 7;
    // The list now holds machine 7 alone, so 8 still needs no update.
    DB::Table().updateButtonInfos.Set(New<std::vector<Ref<SlotButtonInfo>>>(1, row));
    EXPECT_TRUE(Utils::isUpdateSlots(7));
    EXPECT_FALSE(Utils::isUpdateSlots(8, true));
}

TEST(Updates, TheStoreOpensAtTheLinkOrAtTheApp) {
    Utils::moveToMarket("https://store.example/app");
    // Without a link, the app's own store page is opened.
    Utils::moveToMarket();
    EXPECT_EQ(DesktopApps::Instance().openedUrls,
              (std::vector<std::string>{"https://store.example/app",
                                        "market://details?id=com.holvenrit.viduvedizu"}));
}

}  // namespace
