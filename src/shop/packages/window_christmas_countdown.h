#pragma once

#include "shop/packages/window_season_package.h"

// The Christmas packages again, with the time left of their sale: each closes itself when the sale ends, or
// at once when it has ended or has no time of its own. The first two show the pieces of their set.
class WINDOW_ChristmasCountdown : public WINDOW_SeasonPackage {
public:
    void OpenWindow() override;
    void CloseWindow() override;

    void LimitTime();
    // The end of the product's sale, or 0.
    static int findLimitTimeItem(std::string_view sku);

protected:
    void InitOwn() override;
    void ShowSetOfGender() const { ShowSet(ItemForGender(), _itemThumbnail); }

    std::map<eParts, Handle<Node>> _itemThumbnail;

private:
    Handle<UxLabel> _ulLabelLimitSec;
    int limitTime = 0;
};

class WINDOW_ChristmasG final : public WINDOW_ChristmasCountdown {
public:
    std::string_view PRODUCT_NAME() const override { return "viduvedizu_inapp_christmas_1"; }
    void SetCloseFailCallback(Action<> action) { _failCallback = std::move(action); }

protected:
    int GiftValue(const VIPCharacterItem& item) const override;
    void UPDATE_THUMBNAIL() override { ShowSetOfGender(); }
    void BeforeClose() override;

private:
    Action<> _failCallback;
};

class WINDOW_ChristmasR final : public WINDOW_ChristmasCountdown {
public:
    std::string_view PRODUCT_NAME() const override { return "viduvedizu_inapp_christmas_2"; }
    void SetCloseFailCallback(Action<> action) { _failCallback = std::move(action); }

protected:
    int GiftValue(const VIPCharacterItem& item) const override;
    void UPDATE_THUMBNAIL() override { ShowSetOfGender(); }
    void BeforeClose() override;

private:
    Action<> _failCallback;
};

class WINDOW_ChristmasB final : public WINDOW_ChristmasCountdown {
public:
    std::string_view PRODUCT_NAME() const override { return "viduvedizu_inapp_christmas_3"; }

protected:
    int GiftValue(const VIPCharacterItem& item) const override;
};
