#pragma once

#include <vector>

#include "framework/logger/log_type.h"
#include "platform/core/color.h"

namespace StageExtend {

struct LogColorInfo {
    eLogType type = eLogType::None;
    Color color;
};

// From the app's resource "LoggerSettings", if it has one:
//     {"LogOn": ["Warning", "Error"], "LogColor": {"Error": "ff0000"}}
struct LoggerSettings {
    static constexpr const char* kAssetName = "LoggerSettings";

    static LoggerSettings& Inst();

    void AddLogOnTag(eLogType type);

    // In ascending order.
    std::vector<eLogType> LogOn;
    std::vector<LogColorInfo> LogColor;
};

}  // namespace StageExtend
