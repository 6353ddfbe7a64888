#pragma once

#include "shop/packages/window_season_package.h"

// The Halloween sale: a make-up item, shown by its icon, and a set of clothes, shown piece by piece. The
// set's close button may tell the opener that the player left without buying.
class WINDOW_Halloween final : public WINDOW_SeasonPackage {
public:
    std::string_view PRODUCT_NAME() const override { return "halloween_special_package_2"; }

protected:
    int GiftValue(const VIPCharacterItem& item) const override;
    void InitOwn() override;
    void OnOpened() override;

private:
    std::map<eParts, Handle<Node>> _itemThumbnail;
};

class WINDOW_HalloweenSet final : public WINDOW_SeasonPackageWithFail {
public:
    std::string_view PRODUCT_NAME() const override { return "halloween_special_package_1"; }

protected:
    int GiftValue(const VIPCharacterItem& item) const override;
    void InitOwn() override;
    void UPDATE_THUMBNAIL() override;

private:
    std::map<eParts, Handle<Node>> _itemThumbnail;
};
