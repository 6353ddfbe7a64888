#pragma once

#include "shop/packages/window_season_package.h"

// The Christmas sale's three packages. The gift window puts on the last item granted, or its set: always for
// the third, and for the others where their package sells the set. The third shows a man or a woman by the
// player's gender.
class WINDOW_Christmas_1 final : public WINDOW_SeasonPackage {
public:
    std::string_view PRODUCT_NAME() const override { return "viduvedizu_inapp_christmas_1"; }

protected:
    int GiftValue(const VIPCharacterItem& item) const override;
};

class WINDOW_Christmas_2 final : public WINDOW_SeasonPackage {
public:
    std::string_view PRODUCT_NAME() const override { return "viduvedizu_inapp_christmas_2"; }

protected:
    int GiftValue(const VIPCharacterItem& item) const override;
};

class WINDOW_Christmas_3 final : public WINDOW_SeasonPackage {
public:
    std::string_view PRODUCT_NAME() const override { return "viduvedizu_inapp_christmas_3"; }

protected:
    int GiftValue(const VIPCharacterItem& item) const override;
    void InitOwn() override;
    void OnOpened() override;

private:
    Handle<Node> go_man;
    Handle<Node> go_woman;
};
