#pragma once

#include <string>
#include <vector>

#include "platform/core/action_list.h"
#include "platform/scene/node.h"

class BoxCollider;
class Ux2DSprite;
struct SlotButtonInfo;

namespace UI {
class Button;
}

namespace Define::StructValue {

// What the buttons of games share: the game's packs may have to be downloaded first. The node has the
// children "BtnDownload" and "Download", the latter with "Graph" and "Label".
//
// Its owner refreshes a view in the order picture, stickers, download, button.
class PackButton : public Object {
public:
    virtual void OnClickButton() = 0;

    void setActive(bool active) { node_->SetActive(active); }
    void SetDownloadValue(float progress);
    // Looks afresh at whether the game has to be downloaded.
    void UpdateDownloadProgress(float /*progress*/) { RefreshDownload(); }

protected:
    struct Game {
        int number = 0;  // 0 for an empty place
        bool builtIn = false;
        bool open = false;
        std::vector<std::string> packs;
    };
    static Game GameOf(const SlotButtonInfo& info);

    // For the constructor of the final class.
    void Bind(Handle<Node> node);

    // Raised with a game's number when a view of the same class has seen its download end, and also when one
    // starts it, so that every view of that game shows the same: a game may have a view in more than one
    // list.
    virtual ActionList<int>& onPatchCompleted() const = 0;
    virtual void RefreshDownload() = 0;
    virtual void OnDownloadChanged() { RefreshDownload(); }
    virtual void OnProgress(std::string tag, float progress);

    bool IsInstalled() const;
    bool IsDownloading() const;
    bool NeedsDownload() const { return game_.number != 0 && game_.open && !IsInstalled(); }
    // With `isDue`, the progress of a download that is running, else the download button if `showsButton`.
    void ShowDownload(bool isDue, bool showsButton);
    void StartDownload();

    // For a child that the blueprint may leave out.
    void ShowPart(std::string_view path, bool isShown);
    void HideLockParts();
    // Says whether the row names a picture.
    static bool ShowPicture(const Ref<SlotButtonInfo>& info, Handle<Ux2DSprite> picture);

    Handle<Node> node_;
    Handle<UI::Button> button_;
    Game game_;

private:
    std::string Tag() const { return std::to_string(game_.number); }
    void OnPatchCompleted(int number);

    Handle<BoxCollider> liveness_;
};

}  // namespace Define::StructValue
