/*
 * Checks the catalogue of message classes: that each class can be created, filled, written and
 * read back, and that lookups by number and by sender give the right class.
 */
#include "net/wire/catalogue.h"

#include <gmock/gmock.h>

#include "net/wire/message_filler.h"
#include "net/wire/message_json.h"
#include "net/wire/wire_support.h"

using testing::ElementsAre;

namespace {

std::vector<std::string_view> NamesWithType(int packetType) {
    std::vector<std::string_view> names;
    for (const MessageClass* found : MessageCatalogue::WithType(packetType)) names.push_back(found->name);
    return names;
}

TEST(MessageCatalogue, EveryClassSurvivesARoundTrip) {
    // This count has to change together with the catalogue.
    ASSERT_EQ(MessageCatalogue::All().size(), 393u);
    for (const MessageClass* messageClass : MessageCatalogue::All()) {
        const Ref<QZPacketBase> sent = messageClass->Create();
        MessageFiller filler;
        sent->Serialize(filler);

        const Ref<QZPacketBase> received = MessageCatalogue::Find(sent->className())->Create();
        received->ReadPacket(FrameOf(*sent));
        // Compares the full JSON because the log form masks credentials and would hide a
        // difference in them.
        EXPECT_EQ(FullJson(*received), FullJson(*sent)) << messageClass->name;
    }
}

TEST(MessageCatalogue, OnlyFourNumbersAreShared) {
    std::vector<int> shared;
    for (int type = 0; type <= 4138; ++type) {
        if (NamesWithType(type).size() > 1) shared.push_back(type);
    }
    EXPECT_THAT(shared, ElementsAre(124, 159, 250, 251));
    EXPECT_THAT(NamesWithType(159), ElementsAre("CLLSGuildMemberListAck", "CLLSGuildSearchAck"));
    EXPECT_THAT(NamesWithType(157), ElementsAre());
    // Where two classes share a number, the sender decides. The suffix does not tell the
    // direction: CLLSKeepAliveAck goes out from the client.
    EXPECT_EQ(MessageCatalogue::SentByClient(250)->name, "CLLSRefreshExpBoostReq");
    EXPECT_EQ(MessageCatalogue::SentByClient(3)->name, "CLLSKeepAliveAck");
    EXPECT_EQ(MessageCatalogue::SentByClient(2), nullptr);
}

}  // namespace
