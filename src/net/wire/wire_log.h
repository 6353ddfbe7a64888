#pragma once

#include <string_view>

#include "platform/core/replaceable.h"

// Where the serializer reports what it could not write: the engine's log, unless the program has its own.
class WireLog : public Replaceable<WireLog> {
public:
    static WireLog& Default();

    virtual void Error(std::string_view name, std::string_view message);
};
