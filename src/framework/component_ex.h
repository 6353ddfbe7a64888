/*
 * Gives a component a log of its own, named after its node.
 */
#pragma once

#include "framework/log/base_log.h"
#include "platform/scene/node.h"

// A component that logs under its node's name.
class ComponentEx : public Component {
public:
    // An override must call this one, or the log keeps the name "ComponentEx". A later renaming of
    // the node is not followed.
    void OnCreated() override { baseLog.SetName(node()->name); }

    void Log(LogTypeEx logType, std::string_view message) const { baseLog.Log(logType, message); }

    template <class... Args>
    void LogFormat(LogTypeEx logType, std::string_view format, const Args&... args) const {
        baseLog.LogFormat(logType, format, args...);
    }

protected:
    BaseLog baseLog{"ComponentEx"};
};
