/*
 * Fills labels with translated text in two ways. At each layout it has the toolkit translate its
 * labels, once the locale table has rows; Translate instead reads a JSON table of its own and
 * writes to the labels under this node.
 */
#include "ui/components/translate_manager.h"

#include "framework/log/debug.h"
#include "framework/utils/texts.h"
#include "model/db/table.h"
#include "platform/assets/text_asset.h"
#include "platform/core/json.h"
#include "platform/core/text.h"
#include "platform/scene/fields.h"
#include "platform/widgets/ux_label.h"

REGISTER_COMPONENT(TranslateManager);

namespace {

// Column 0 of a row holds the key. A language without a column gives none, and Translate then logs
// an error and changes nothing.
std::optional<int> ColumnOf(SELECT_LANGUAGE language) {
    switch (language) {
        case SELECT_LANGUAGE::KOREA: return 1;
        case SELECT_LANGUAGE::ENGLISH: return 2;
        case SELECT_LANGUAGE::CHINA: return 3;
        case SELECT_LANGUAGE::JAPAN: return 4;
        default: return std::nullopt;
    }
}

// Table keys and label keys both pass through here, so " Title " finds "title".
std::string KeyOf(std::string_view text) {
    return ToLower(Trim(text));
}

}  // namespace

void TranslateManager::OnLayout() {
    if (!DB::Table().backup_locale.empty()) UxLabel::Translate();
}

void TranslateManager::Translate() {
    const std::optional<int> column = ColumnOf(language);
    if (!column) return Debug::LogError("Choose Possible Translate Options");

    const Json rows = Json::Parse(locale_json->text);
    std::unordered_map<std::string, std::string> texts;
    // Starts at 1, so row 0 is not read, and ends at the first row without a key. If a key comes
    // twice, the later row wins.
    for (int i = 1; !rows[i][0].isNull(); ++i)
        texts[KeyOf(Utils::CvtString(rows[i][0]))] = Utils::CvtString(rows[i][*column]);

    for (const Handle<UxLabel>& label : node()->GetComponentsInChildren<UxLabel>(Search::All)) {
        if (const auto text = texts.find(KeyOf(label->mLocale));
            !label->mLocale.empty() && text != texts.end())
            label->set_text(text->second);
    }
}

void TranslateManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("locale_json", locale_json);
    fields.Add("language", language);
    fields.Method("Translate", this, &TranslateManager::Translate);
}
