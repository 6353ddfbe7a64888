#pragma once

#include <cstdint>
#include <string>

#include "net/records/player_records.h"
#include "platform/core/handle.h"

class UxTexture;

// A player's portrait of a clan result into the texture: the avatar's thumbnail under `key` when the player
// has an avatar and no social picture, else the social picture, uncached. What does not come leaves the
// texture as it was.
void LoadClanPortrait(const CHARACTER_INFO& info, int64_t usn, const std::string& key,
                      Handle<UxTexture> texture);
