/*
 * Fills a picker with one hidden slot per emoticon, puts a one-row table naming them all in place
 * of the real one, and checks that the loader reports every name and shows an emoticon in its
 * slot.
 */
#include "framework/utils/emoticons.h"
#include "model/db.h"
#include "model/db/table.h"
#include "model/define/emoticon_enums.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/scene/node.h"
#include "support/pictures.h"
#include "support/ui_tour.h"

namespace {

class EmoticonButtonsTour : public UiTour {};

TEST_F(EmoticonButtonsTour, EveryEmoticonOfASetGetsItsSlot) {
    const auto picker = Node::Create("Picker", gui->node());
    std::vector<std::string> names;
    for (int i = 0; i < static_cast<int>(EMOTICONINDEX::END); ++i) {
        names.push_back(EnumName(EMOTICONINDEX{i}));
        const auto slot = Node::Create(Format("Slot_{0}", i), picker);
        // Seven slots to a row, 90 apart: slot 20 is in column 6 of row 2, at x = 270 and y = -90.
        slot->set_localPosition({i % 7 * 90.f - 270, 90.f - i / 7 * 90});
        slot->SetActive(false);
    }
    const auto rows = New<KeyedTable<EmoticonTable>::Rows>();
    rows->Add(1, New<EmoticonTable>(1, Join(names, ",")));
    DB::Table().EmoticonTable.set_value(rows);
    EXPECT_FALSE(Utils::GetTableEmoticon(EMOTICONTYPE::MEETING));

    LoadPacks({"ui/emoticon"});
    size_t loaded = 0;
    Utils::LoadEmoticon_Object(picker, Utils::GetTableEmoticon(EMOTICONTYPE::COMMON).value(), nullptr,
                               {NoOwner, [&] { ++loaded; }});
    // The callback counts into a local variable, so the test must not end before every load has
    // reported.
    WaitFor("the emoticons", [&] { return loaded == names.size(); });
    EXPECT_TRUE(IsShown("Picker/Slot_20/Emo_hurry"));
    Shot("emoticon_buttons");
}

}  // namespace
