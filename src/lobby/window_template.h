#pragma once

#include "ui/window_base.h"

class Texture;
class Ux2DSprite;
class UxToggle;
struct Web_NoticeList_JsonWebData;

// A notice from the web lobby: a picture to look at, a gift to claim or a link to follow.
class WINDOW_Template final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

    // Both come before it is opened. It counts a link's readings in the notice itself.
    void setData(Ref<Web_NoticeList_JsonWebData> notice, Action<> closeCallback);
    void saveTexture2D(const Ref<Texture>& texture);

private:
    bool Is(std::string_view type) const;
    void LayOutButtons();
    void onClickOk();
    Routine ClaimGift();
    Routine ReportReading(bool isFollowed);

    Handle<Ux2DSprite> picture_;
    Handle<Node> buttonBar_;
    Handle<UxToggle> hideAfterwards_;

    Ref<Web_NoticeList_JsonWebData> notice_;
    Action<> closeCallback_;
    // An opening takes one answer.
    bool isAnswered_ = false;
};
