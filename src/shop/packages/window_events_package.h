#pragma once

#include <array>
#include <string_view>

#include "ui/window_base_package.h"

class TierCardInfo;
class Texture;
class Ux2DSprite;
class UxLabel;
class UxWidget;

// The event shop's packages: a banner from the web behind one or two products, each with its chips raised by
// the player's bonus rates, its gems, the tier card and the price, and in the lobby's variants an add-on
// product below. The lobby shows them one after the other, and the store's hot-sale tab the one that it
// picks.
//
//     const auto popup = WINDOW_Events_1_Package::Register(WINDOW_KEY::event_3_addon);
//     popup->package = row;             // before each opening, with the add-on
//     popup->saveTexture2D(banner);
//     GUIController::instance()->OpenWindow(WINDOW_KEY::event_3_addon);
class WINDOW_Events_Package : public WINDOWBase_Package {
public:
    // The window of this key, registered from the event shop's pack: a one-product or a two-product popup.
    static Handle<WINDOW_Events_Package> RegisterKey(WINDOW_KEY key);
    // The keys for an entry in the lobby and in the store, by its products (the second may be none).
    static WINDOW_KEY LobbyKey(const InAppPackageInfo& first, const InAppPackageInfo* second);
    static WINDOW_KEY StoreKey(const InAppPackageInfo& first, const InAppPackageInfo* second);
    static bool IsOneProductKey(WINDOW_KEY key);

    void OnEscape() override { OnButtonDown_Close(); }

    // The banner becomes the background, at its own size.
    void saveTexture2D(const Ref<Texture>& texture);
    virtual void UPDATE_UI() = 0;
    void OnButtonDown_Close();

    bool isProcessing() const { return buying_ != nullptr; }

protected:
    void InitCommon(Handle<Node> bg);
    void ShowProduct(const InAppPackageInfo& product, Handle<UxLabel> chips, Handle<UxLabel> gems,
                     Handle<UxLabel> price);

    Handle<Node> bg_trans;
    Handle<Ux2DSprite> _downloadImg;
    Handle<UxWidget> _widgets;
    int INDEX_CURRENT_TIER_LVEL = -1;
};

class WINDOW_Events_1_Package final : public WINDOW_Events_Package {
public:
    static constexpr int LABEL_CHIP = 0;
    static constexpr int LABEL_GEM = 1;
    static constexpr int LABEL_MAX = 2;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override { WINDOWBase_Package::CloseWindow(); }
    void UPDATE_UI() override;
    void OnButtonDown_Buy();

    Ref<InAppPackageInfo> package;

private:
    void OnTierCard(Handle<TierCardInfo> card);

    std::array<Handle<UxLabel>, LABEL_MAX> _RewordLabels;
    Handle<UxLabel> _PricesLabel;
    Handle<Node> _tierCardRoot;
    Handle<TierCardInfo> _tierCardInfo;
};

class WINDOW_Events_2_Package final : public WINDOW_Events_Package {
public:
    static constexpr int ITEM_1 = 0;
    static constexpr int ITEM_2 = 1;
    static constexpr int ITEM_MAX = 2;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override { WINDOWBase_Package::CloseWindow(); }
    void UPDATE_UI() override;
    void OnButtonDown_Buy(int item);

    std::array<Ref<InAppPackageInfo>, ITEM_MAX> package;

private:
    std::array<Handle<TierCardInfo>, ITEM_MAX> _tierCardInfo;
    std::array<Handle<UxLabel>, ITEM_MAX> _RewordChipLabels;
    std::array<Handle<UxLabel>, ITEM_MAX> _RewordGemLabels;
    std::array<Handle<UxLabel>, ITEM_MAX> _PricesLabel;
    std::array<Handle<Node>, ITEM_MAX> _tierCardRoot;
    std::array<Handle<Node>, ITEM_MAX> _tfContent;
};
