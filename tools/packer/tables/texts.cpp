#include "packer/tables/texts.h"

#include <algorithm>
#include <array>
#include <map>

#include <fmt/format.h>

#include "packer/core/strings.h"
#include "packer/tables/cells.h"

namespace packer {
namespace {

constexpr std::array<std::string_view, 4> kLanguages = {"KOR", "ENG", "CHN", "JAP"};
constexpr std::string_view kEnglish = "ENG";

struct Wording {
    Origin origin;
    std::string key;
    std::string text;
};

// By lower-case key, then by language.
using Wordings = std::map<std::string, std::map<std::string_view, Wording>>;

std::string_view Unquote(std::string_view text) {
    bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

void ReadLine(const SourceLine& line, Wordings& wordings) {
    size_t equals = line.text.find('=');
    if (equals == line.text.npos || equals == 0) line.origin.Fail("expected KEY = text");
    std::string_view key = Trim(line.text.substr(0, equals));
    std::string_view language = kEnglish;
    if (size_t at = key.find('@'); at != key.npos) {
        language = key.substr(at + 1);
        key = key.substr(0, at);
        if (std::ranges::count(kLanguages, language) == 0)
            line.origin.Fail(fmt::format("the languages are {}", fmt::join(kLanguages, ", ")));
    }
    Wording wording{line.origin, std::string(key), std::string(Unquote(Trim(line.text.substr(equals + 1))))};
    auto [earlier, isNew] = wordings[Lower(key)].try_emplace(language, wording);
    if (!isNew)
        line.origin.Fail(fmt::format("{} already has a text at {}", key, earlier->second.origin.ToString()));
}

}  // namespace

std::string CompileTexts(const std::vector<SourceFile>& files) {
    Wordings wordings;
    for (const SourceFile& file : files) {
        if (!file.name.ends_with(".txt")) Origin{&file}.Fail("only .txt files belong in this folder");
        RequireUtf8(file);
        for (const SourceLine& line : ContentLines(file)) ReadLine(line, wordings);
    }

    Json rows = Json::array({Json::array({"KEY"})});
    for (std::string_view language : kLanguages) rows[0].push_back(language);
    for (const auto& [key, byLanguage] : wordings) {
        if (!byLanguage.contains(kEnglish))
            byLanguage.begin()->second.origin.Fail("this key has no English text");
        Json row = Json::array({byLanguage.at(kEnglish).key});
        for (std::string_view language : kLanguages)
            row.push_back(byLanguage.at(byLanguage.contains(language) ? language : kEnglish).text);
        rows.push_back(std::move(row));
    }
    return rows.dump();
}

}  // namespace packer
