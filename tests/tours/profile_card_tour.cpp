/*
 * Drives the profile card with hand-made player records, to check what one opening may leave
 * behind for the next and when a long name slides. The fixture logs in and registers a small
 * subclass of the window; Open puts a record into DB::Server(), and the card's OpenWindow reads it
 * from there. A record must therefore be stored before the window opens.
 */
#include "lobby/window_profile.h"
#include "model/db/server.h"
#include "net/records/player_records.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_texture.h"
#include "support/game_tour.h"
#include "ui/gui_controller.h"

namespace {

// The least that a card adds to the base.
class PlainCard final : public WINDOW_Profile {
public:
    using WINDOW_Profile::StartSlidingLabel;

    // The base opens first and the texts go in after it. Sliding starts last, when both labels
    // already hold the texts of the new record.
    void OpenWindow() override {
        WINDOW_Profile::OpenWindow();
        const Ref<USER_PROFILE_INFO> profile = DB::Server().userProfileInfo.value();
        labelName->set_text(profile->m_szNickName);
        labelAddressLv1->set_text(profile->m_szArea);
        updateTierCard(profile->m_nTierLevel);
        StartSlidingLabel();
    }

    void CloseWindow() override {
        WINDOW_Profile::CloseWindow();
        StopSlidingLabel();
    }
};

class ProfileCardTour : public GameTour {
protected:
    ProfileCardTour() {
        LoginAs(Veteran());
        card = GUIController::instance()->RegistWindow<PlainCard>("ui/windows/window_profile",
                                                                  "WINDOW_Profile", WINDOW_KEY::giftshop);
    }

    // Closing first makes a card that is still open go through CloseWindow and OpenWindow again,
    // so that the new record is read.
    void Open(const USER_PROFILE_INFO& profile) {
        GUIController::instance()->CloseWindow(card->key());
        DB::Server().userProfileInfo.set_value(New<USER_PROFILE_INFO>(profile));
        GUIController::instance()->OpenWindow(card->key());
    }

    bool HasPicture() { return card->node()->Get<UxTexture>("Bg/BgIMG/IMG")->enabled(); }
    float X(std::string_view label) { return card->node()->Get("Bg/Panel")->Get(label)->localPosition().x; }

    Handle<PlainCard> card;
};

TEST_F(ProfileCardTour, EachOpeningShowsOnlyItsOwnPlayer) {
    // Raised by hand, so that the check after the opening proves that the opening itself takes it
    // down.
    WINDOW_Profile::s_Refresh_UI = true;
    Open({.m_nTierLevel = 12,
          .m_usn = 4711,
          .m_szArea = "Monte Carlo",
          .m_szPlatformID = "1234",
          .m_szNickName = "Ruby Rose",
          .m_nGuildIndex = 3,
          .m_wszGuildName = "[b]High Rollers"});
    EXPECT_FALSE(WINDOW_Profile::s_Refresh_UI);
    EXPECT_TRUE(IsShown("WINDOW_Profile/Bg/LoadingCircle"));
    WaitUntilGone("WINDOW_Profile/Bg/LoadingCircle");
    EXPECT_TRUE(HasPicture() && !IsShown("WINDOW_Profile/Bg/BgIMG/Blank"));
    EXPECT_EQ(TextOf("WINDOW_Profile/Bg/USN"), "USN : 4711");
    EXPECT_EQ(TextOf("WINDOW_Profile/Bg/Club/BgClub/Label"), "[b]High Rollers");
    EXPECT_EQ(TextOf("WINDOW_Profile/Bg/TierCard/.../Label_Level"), "P-2");
    Wait(1);
    Shot("profile_card");

    const auto frame = card->node()->Get<Ux2DSprite>("Bg/BgIMG");
    card->OnButtonDown_Close();
    Wait(0.2);
    EXPECT_LT(frame->alpha(), 0.2f);

    // The first one's picture arrives while the second is shown.
    Open({.m_szPlatformID = "5678"});
    // Neither platform ID nor guild is given: a picture seen now would be the earlier player's,
    // and the club part must fall back to Not.
    Open({.m_usn = 5});
    Wait(2);
    EXPECT_EQ(frame->alpha(), 1);
    EXPECT_FALSE(HasPicture() || IsShown("WINDOW_Profile/Bg/LoadingCircle"));
    EXPECT_TRUE(IsShown("WINDOW_Profile/Bg/Club/Not") && !IsShown("WINDOW_Profile/Bg/Club/BgClub"));
}

TEST_F(ProfileCardTour, OnlyATextThatIsTooLongSlides) {
    const float home = X("Label_name");
    Open({.m_szArea = "Macau", .m_szNickName = std::string(16, 'W')});
    card->StartSlidingLabel();
    // Still at home after 1.9 seconds and 30 units to the left after 3.0: that fits a pause of two
    // seconds, then 30 units a second.
    Wait(1.9);
    EXPECT_EQ(X("Label_name"), home);
    Wait(1.1);
    EXPECT_NEAR(X("Label_name"), home - 30, 2);
    EXPECT_EQ(X("Label_addressLv"), home);
    WaitFor("the name to return", [&] { return X("Label_name") == home; }, 20);
    WaitFor("the next slide", [&] { return X("Label_name") < home - 10; });

    Open({.m_szNickName = "Mina"});
    // Four seconds outlast that pause, so a slide carried over from the long name would show.
    Wait(4);
    EXPECT_EQ(X("Label_name"), home);
}

}  // namespace
