/*
 * Checks which tutorial steps have a text: steps 2 and 4 give their entries from the loaded
 * tables, while 1 and 5 have none and give M: followed by the step number.
 */
#include "slot/bonus/tutorial/zuzuvi_virev_tutorial.h"

#include <gtest/gtest.h>

#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "support/tables.h"

namespace {

TEST(ZuzuviVirevTutorial, KnowsTheTextsOfItsStepsAndMarksAnyOther) {
    LoadRealTables();
    const Handle<ZuzuviVirevTutorial> tutorial = ZuzuviVirevTutorial::Instance();
    EXPECT_EQ(tutorial->GetData(2), Utils::GetTableText(Localize::SLOT_TUTORIAL_GameSpeed));
    EXPECT_EQ(tutorial->GetData(4), Utils::GetTableText(Localize::SLOT_TUTORIAL_SpinClick2));
    EXPECT_EQ(tutorial->GetData(1), "M:1");
    EXPECT_EQ(tutorial->GetData(5), "M:5");
}

}  // namespace
