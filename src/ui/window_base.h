#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/define/window_key.h"
#include "platform/scene/node.h"

class Animator;
class Parameter;
class Sortable;
class Ux2DSprite;
class UxTexture;

// The base of every window, on the root node of its blueprint. GUIController drives it: game code opens and
// closes windows there, by key.
//
// The blueprint may have a child "Black" (the dim, which catches every touch behind the window), a child
// "Bg", and an animator with the states "POPUP_Open" and "POPUP_Close". An open window owns a band of 100
// depths. Opened by a tap, it takes no tap for as long as a double tap lasts, though it drags and scrolls at
// once; its dim stops every touch while it fades in. From the moment it begins to close, none of its
// colliders answers a touch, and what they cover gets none either.
class WINDOWBase : public Component {
public:
    // The plain window `dummy`: an empty layer over a room, which its emoticons and totals stand on.
    static Handle<WINDOWBase> RegistDummy();

    // Once, right after creation. An override calls this first and then finds its nodes and attaches its
    // buttons.
    virtual void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName);
    virtual void SetParameter(Ref<Parameter> parameter);
    virtual void OpenWindow();
    virtual void CloseWindow();
    virtual void DestroyWindow();

    // The back key. An override usually closes the window through the registry.
    virtual void OnEscape() { m_checkOpen = false; }

    // For the next close only. One that is already registered is not added again.
    void RegisterCloseCallback(Action<> callback);

    // Puts the i-th sortable node at depth + i.
    virtual void SetDepth(int depth);
    virtual void AddDepth(int add);
    // Shifts the sortable nodes from where they are, so repeated calls add up.
    void SetDepthOrderFree(int depth);

    // Adopts a node, and stacks its panel `depth` above the window's.
    virtual void AddChild(Handle<Node> child, int depth);
    // Moves a subtree to another sorting layer, and lists its sortable nodes once more.
    void ChangeSortChild(Handle<Node> parent, std::string_view layerName);

    virtual bool IsBackground() const { return isBg; }
    virtual void SetActiveBG(bool value, bool isSmooth);
    // A package window leaves the dim to the store while that is open.
    virtual bool IsPackage() const { return false; }

    // Fits the window's own cameras to the letterbox.
    virtual void ResolutionSetting();

    void WindObjActive(bool state);
    bool isActive() const { return node() && node()->activeInHierarchy(); }
    WINDOW_KEY key() const { return key_; }
    int currDepth() const { return currDepth_; }
    bool CheckOpen() const { return m_checkOpen; }

    // An override calls this, or UpdateMe, to keep the dim fading.
    void OnFrame() override { UpdateMe(); }

    std::string SortingLayerName;
    bool isClose = true;    // the back key and CloseWindowAll may close it
    bool isDestroy = true;  // it goes with its scene

protected:
    virtual void FindSortChild(Handle<Node> parent);
    // Where the walk of FindSortChild lists a node that sorts.
    virtual void AddSortChild(Handle<Node> node) { sortChilds.push_back(std::move(node)); }
    // Gives the node's panel and renderers that depth and order, as SetDepth does; its masks span the
    // window's band from `windowDepth`.
    static void PlaceSortChild(Node& child, int windowDepth, int depth);
    // Adds to the node's depth and orders.
    static void ShiftSortChild(Node& child, int by);
    void PlaceOwnPanel();
    void UpdateMe();

    // Closes this window through the registry: what a close button and OnEscape usually do.
    void CloseSelf();

    int currDepth_ = 0;
    bool m_checkOpen = false;
    bool isBg = false;
    Handle<Ux2DSprite> windowBg;
    Handle<UxTexture> windowBlack;
    std::vector<Handle<Node>> sortChilds;
    Ref<Parameter> m_windParameter;

private:
    Routine PlayOpen(Handle<Animator> animator);
    Routine PlayClose();
    void ShiftSortChilds(int by);

    WINDOW_KEY key_{};
    std::vector<Action<>> onEventCloseCallBack_;
    size_t nextCloseCallback_ = 0;
    RoutineHandle openAnimation_;
    RoutineHandle closeAnimation_;
    // The window closes on its own, as a pop-up that times out does, not at the player's touch or key.
    bool isClosingByItself_ = false;
    bool isActiveBG_ = false;
    bool isActiveSmooth_ = false;
};
