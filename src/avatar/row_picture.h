#pragma once

#include <optional>
#include <string>

#include "net/records/player_records.h"
#include "platform/core/handle.h"
#include "platform/core/ref.h"

class Node;
class UxTexture;

// A player's picture on a list row: the placeholder until the avatar thumbnail or the social picture has
// arrived. The row asks again only when it shows another player or another look, and a picture that
// arrives for a player whom the row no longer shows is dropped.
class RowPicture {
public:
    // `key` names the row's thumbnail requests, so that a newer one replaces the row's pending one.
    void Bind(Handle<Node> blank, Handle<Node> picture, std::string key);
    void Show(const CHARACTER_INFO& info, int64_t usn);
    // Asks again even for the same player and look.
    void Load(const CHARACTER_INFO& info, int64_t usn);

    int64_t usn() const { return *waitingFor_; }

private:
    Handle<Node> blank_;
    Handle<Node> picture_;
    Handle<UxTexture> texture_;
    std::string key_;
    std::optional<CHARACTER_INFO> shown_;
    Ref<int64_t> waitingFor_ = New<int64_t>(0);
};
