#include "model/db/account.h"
#include "net/game/chat.h"
#include "net/game/slot.h"
#include "platform/widgets/ux_label.h"
#include "standin/account/profile.h"
#include "support/pictures.h"
#include "support/slot_tour.h"

namespace {

// A name as long as the rename field takes, and a balance of twenty digits.
constexpr std::string_view kLongestName = "Maximiliana Wolf";
const BigInteger kHugeBalance = BigInteger::Parse("98765432109876543210");
// The top bar shows ten digits and the unit of such an amount.
constexpr std::string_view kHugeBalanceShown = "98.76543210bb";

class ExtremesTour : public SlotTour {
protected:
    void Enter() {
        LoginAs(Veteran().Named(std::string(kLongestName)).WithChips(kHugeBalance).AtLevel(799));
        DeclineSocialInvitation();
    }

    // The label's text is not cut and stays inside its box.
    void ExpectWhole(std::string_view path, std::string_view text) {
        const Handle<UxLabel> label = WaitUntilShown(path)->GetComponent<UxLabel>();
        EXPECT_EQ(label->processedText(), text) << path;
        EXPECT_LE(label->printedSize().x, label->width() + 1) << path;
        EXPECT_GE(label->printedFontSize(), label->fontSize() * 0.8f)
            << path << " is shrunk to be read hardly";
    }
};

TEST_F(ExtremesTour, TheLongestNameAndATwentyDigitBalanceFitEveryScreen) {
    Enter();
    ExpectWhole("WINDOW_UI/Chip/Label", kHugeBalanceShown);
    Shot("extremes_lobby");

    Tap("WINDOW_UI/Btn_Menu");
    Wait(0.6);
    Shot("extremes_settings");
    PressBack();
    Wait(0.6);

    // The bots who will sit beside the player.
    for (standin::Account* account : servers.casino().accounts.All()) {
        if (account->usn == servers.playerUsn) continue;
        account->State<standin::Profile>().nickname = kLongestName;
        account->SetBalance(standin::Currency::Chips, kHugeBalance, "test");
    }
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    ExpectWhole("WINDOW_UI/Chip/Label", kHugeBalanceShown);
    ExpectWhole("Character_01/.../Label_name", kLongestName);
    ExpectWhole("Character_01/.../Label_value", "98.76bb");
    WaitFor("a name card",
            [] { return FindShown("Character_01")->Get<UxWidget>("Character_profile")->alpha() == 1; });
    Shot("extremes_slot_room");

    RoomChattingBr line;
    line.m_usn_Sender = 777;
    line.m_szNickName_Sender = std::string(kLongestName);
    line.m_szChatMessage = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
    servers.Push(line);
    Tap("WINDOW_Chat/Chat/Open");
    Wait(0.6);
    Shot("extremes_chat");
}

}  // namespace
