#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/log/base_log.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_view.h"

// One cell of a reel. It holds a view for every key that it can show, and shows one of them at a time. Its
// node stands at a stored position plus an offset, so that one tween can move all the cells of a reel.
class SymbolBase final : public Object, public BaseLog {
public:
    explicit SymbolBase(Handle<Node> node);

    Handle<Node> root;
    Vector2 symbolSize;
    Vector2 symbolHalfSize;
    uint8_t expandingIndex = 0;  // the part of a long symbol that it shows, from 0 for the lowest

    // Adopts the view, unless the cell has one of that key already. Returns the one that it has now.
    Handle<SymbolView> AddView(uint8_t key, Handle<SymbolView> view, int startDepth,
                               std::string_view sortingLayerName);
    Handle<SymbolView> GetSymbolView(uint8_t key) const;
    uint8_t keyOfCurrentView() const { return keyOfCurrentView_; }
    Handle<SymbolView> currentView() const { return GetSymbolView(keyOfCurrentView_); }
    bool hasCurrentView() const { return static_cast<bool>(currentView()); }

    // False, and nothing plays, when the key is shown already or has no view.
    bool SetViewByKey(uint8_t key, std::string_view animationType = {});
    // Also for the key that is shown already.
    void CoercionSetViewByKey(uint8_t key, std::string_view animationType = {});
    void HideAll();
    void ShowAll();

    // PAYLINE does not restart until another type has been started, and stopping does not count as one.
    // `defaultOn` keeps the default frame on beside the pay box.
    void StartAnimation(std::string_view type, bool defaultOn = false);
    void StopAllAnimation();

    // Lifts the current view to another panel and back, without moving it on the screen.
    void SetParentOfCurrentView(Handle<Node> parent);
    void ResetParentOfCurrentView() { SetParentOfCurrentView(root); }

    void SetVisibleNudgeWildBg(bool visible, bool play = false);
    void SetAllSymbolSortingLayerName(std::string_view layerName);
    // The picture of the key's default frame; the frontmost, if it is made of several.
    Handle<Ux2DSprite> GetDefaultUx2DSprite(uint8_t key) const;

    Vector3 localPosition() const { return localPosition_; }
    Vector3 localPositionWithOffset() const { return localPosition_ + localOffset_; }
    void MoveLocalPositionX(float delta);
    void MoveLocalPositionY(float delta) { SetLocalPositionY(localPosition_.y + delta); }
    void SetLocalPositionX(float x);  // places the node without the offset
    void SetLocalPositionY(float y);
    void SetLocalOffset(float y);
    void AddToPositionAndResetOffset();
    // Puts the node where the blueprint had it. The stored position stays.
    void MoveDefault() { root->set_localPosition(localPositionDefault_); }

    // A point of the cell, in the world and on the screen.
    Vector3 GetPosition(int x = 0, int y = 0) const;
    Vector2 GetPoint(int x = 0, int y = 0) const;

    // In the reel's space, moved by (x, y).
    Vector3 GetLocalPosition(int x = 0, int y = 0) const { return LocalPoint({0, 0}, x, y); }
    Vector3 GetLeftLocalPosition(int x = 0, int y = 0) const { return LocalPoint({-1, 0}, x, y); }
    Vector3 GetRightLocalPosition(int x = 0, int y = 0) const { return LocalPoint({1, 0}, x, y); }
    Vector3 GetBottomLeftLocalPosition(int x = 0, int y = 0) const { return LocalPoint({-1, -1}, x, y); }
    Vector3 GetTopLeftLocalPosition(int x = 0, int y = 0) const { return LocalPoint({-1, 1}, x, y); }
    Vector3 GetTopRightLocalPosition(int x = 0, int y = 0) const { return LocalPoint({1, 1}, x, y); }
    Vector3 GetBottomRightLocalPosition(int x = 0, int y = 0) const { return LocalPoint({1, -1}, x, y); }

    // Destroys the view components, and cancels what was still to play.
    void DestroySceneNode();

private:
    void Place() { root->set_localPosition(localPositionWithOffset()); }
    Vector3 LocalPoint(Vector2 side, int x, int y) const;

    void Show(std::string_view type, bool defaultOn);
    void ShowSymbolAnimation(const SymbolView& view, std::string_view type, bool defaultOn);
    void ShowExpandingSymbolAnimation(const SymbolView& view, std::string_view type);
    void ShowPayBox(const SymbolView& view, const SymbolFrames& frames, bool defaultOn);
    void ShowClip(const SymbolFrames& frames, bool defaultOn);
    void ShowLongBomb(const SymbolFrames& frames);

    Vector3 localPositionDefault_;
    Vector3 localPosition_;
    Vector3 localOffset_;
    std::map<uint8_t, Handle<SymbolView>> views_;
    uint8_t keyOfCurrentView_ = 0;
    std::string currentAnimationType_;
    std::vector<uint8_t> hiddenKeys_;
};
