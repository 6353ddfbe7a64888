#pragma once

#include <string>

#include "platform/core/json_record.h"

// A text or a tip in each language.
struct LocalizeInfo {
    std::string KOR;
    std::string ENG;
    std::string CHN;
    std::string JAP;
};

// Where a tip is shown.
struct TipShowCondition {
    int gametype = 0;  // a TIPS_TYPE_KEY
    int gameid = 0;
    int index = 0;  // among the tips, from 0
    JSON_FIELDS(gametype, gameid, index)
};

struct Slang {
    std::string strSlang;
    JSON_FIELDS(strSlang)

    const std::string& SlangWord() const { return strSlang; }
};

struct EmoticonTable {
    int EmoticonType = 0;
    std::string EmoticonNames;
    JSON_FIELDS(EmoticonType, EmoticonNames)
};
