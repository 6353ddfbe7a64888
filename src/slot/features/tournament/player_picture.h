#pragma once

#include <string>

#include "platform/scene/node.h"

class Texture;
class UxTexture;
struct CHARACTER_INFO;

// The portrait or social picture in a ranking's row: "IMG" below the frame, and "IMG_Blank" until that has
// arrived. One that arrives for an earlier player of the row is dropped.
class PlayerPicture final : public Object {
public:
    PlayerPicture(Handle<Node> frame, std::string thumbnailKey);

    void Load(int64_t usn, const CHARACTER_INFO& info);

private:
    void Show(const Ref<Texture>& picture);

    Handle<UxTexture> _utImg;
    Handle<Node> _goImgBlank;
    std::string _slotName;
    int64_t usn_ = 0;
    std::string platformId_;  // empty unless a social picture is wanted
};
