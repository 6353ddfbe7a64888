/*
 * Tells the season package which index of a granted item its gift window gets, and lets the third
 * package show the figure for the player's gender.
 */
#include "shop/packages/window_christmas.h"

#include "model/db/account.h"
#include "model/tables/avatar_records.h"

int WINDOW_Christmas_1::GiftValue(const VIPCharacterItem& item) const {
    return item.itemIndex;
}

int WINDOW_Christmas_2::GiftValue(const VIPCharacterItem& item) const {
    return item.itemIndex;
}

int WINDOW_Christmas_3::GiftValue(const VIPCharacterItem& item) const {
    return item.setitemindex;
}

void WINDOW_Christmas_3::InitOwn() {
    go_man = node()->Get("Bg/Contents/Item/Man");
    go_woman = node()->Get("Bg/Contents/Item/Woman");
}

void WINDOW_Christmas_3::OnOpened() {
    // Read at each opening; a gender other than 1 shows the woman.
    const bool isMan = DB::Account().gender.value() == 1;
    go_man->SetActive(isMan);
    go_woman->SetActive(!isMan);
}
