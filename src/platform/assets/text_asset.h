#pragma once

#include <string>

#include "platform/assets/asset.h"

// A .txt or .json file.
class TextAsset : public Asset {
public:
    std::string text;
};
