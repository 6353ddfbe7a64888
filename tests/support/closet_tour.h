/*
 * Gives tests of the closet and its shops a player, a way in and a check of the client against the
 * servers. Shopper describes the account to log in with, EnterCloset leads from the lobby into the
 * closet scene, and ExpectAccountsAgree compares both sides after a purchase. Worn reads the
 * client's model, while ServersAvatar gives access to the server's record.
 */
#pragma once

#include "flow/shell/main_scene.h"
#include "model/db/account.h"
#include "model/db/scene.h"
#include "net/records/player_records.h"
#include "standin/account/profile.h"
#include "standin/avatar/avatar.h"
#include "support/slot_tour.h"

// A tour of the closet, the VIP mall and the windows that sell an item. The items are the men's.
class ClosetTour : public SlotTour {
protected:
    static constexpr std::string_view kConfirm = "WINDOW_BuyItem/Bg/BtnConfirm";
    static constexpr std::string_view kGiftOk = "WINDOW_FreeGift/Bg/BtnOK";
    static constexpr double kReplyLimit = 35;

    // A veteran man who owns these on top of the basic items.
    static Player Shopper(std::vector<int> items = {}, int tierLevel = 0) {
        return Veteran().Then([=](standin::Account& account) {
            // The assignment replaces the whole stored avatar, and the reference is bound to that
            // stored state, so the insert below adds to the account itself.
            auto& avatar = account.State<standin::Avatar>() = standin::Avatar::Basic(1, 1);
            avatar.ownedItems.insert(avatar.ownedItems.end(), items.begin(), items.end());
            account.State<standin::Profile>().tier = tierLevel;
        });
    }

    void WaitForScene(SCENE_NAME scene) {
        WaitFor(
            ToText(scene),
            [=] { return DB::Scene().curSceneType.value() == scene && !MainScene::instance()->IsLoading(); },
            kLoadingLimit);
    }

    void EnterCloset() {
        Tap("WINDOW_Lobby/.../BtnCloset");
        WaitForScene(SCENE_NAME::CharacterScene);
    }

    // Rows count from 1.
    static std::string InShopRow(int row, std::string_view path) {
        return Format("WINDOW_Closet/Shop/Scroll View/Object{0}/{1}", row, path);
    }

    static const CHARACTER_INFO& Worn() { return *DB::Account().characterInfos.value(); }
    standin::Avatar& ServersAvatar() { return servers.player().State<standin::Avatar>(); }

    void ExpectAccountsAgree() {
        // Time for late replies to arrive; the checks below look once and don't retry.
        Wait(2);
        EXPECT_EQ(ShownBalance(), servers.Balance());
        EXPECT_EQ(DB::Account().gem.value(), servers.Balance(standin::Currency::Gems));
        EXPECT_EQ(DB::Account().tierlevel.value(), servers.player().State<standin::Profile>().tier);
        // Compares how many items there are, not which ones.
        EXPECT_EQ(DB::Account().inventoryInfos.count(), std::ssize(ServersAvatar().ownedItems));
    }
};
