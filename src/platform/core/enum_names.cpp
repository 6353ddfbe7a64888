/*
 * Builds the name table of an enumeration from the source text of its enumerator list, and looks
 * entries up by value or by name. The entries are views into that text, so it must outlive the
 * table.
 */
#include "platform/core/enum_names.h"

#include <algorithm>

#include "platform/core/names.h"

namespace {

std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

}  // namespace

// Counts as the language does: "CLUBS = 1, HEARTS" gives 1 and 2.
EnumTable::EnumTable(std::string_view enumeratorList) {
    int64_t next = 0;
    while (!enumeratorList.empty()) {
        const std::string_view item = enumeratorList.substr(0, enumeratorList.find(','));
        // The last item has no comma after it, hence the min.
        enumeratorList.remove_prefix(std::min(item.size() + 1, enumeratorList.size()));

        const size_t equals = item.find('=');
        if (equals != std::string_view::npos) {
            const std::string_view given = Trimmed(item.substr(equals + 1));
            // Finds names declared earlier, as those entries are already in the table. Otherwise
            // base 0 lets stoll read hexadecimal too.
            const Entry* alias = Find(given, false);
            next = alias ? alias->value : std::stoll(std::string(given), nullptr, 0);
        }
        // emplace keeps an existing key, so the first of several names for one value wins.
        indexByValue_.emplace(next, entries_.size());
        entries_.push_back({Trimmed(item.substr(0, equals)), next++});
    }
}

const EnumTable::Entry* EnumTable::Find(int64_t value) const {
    const auto found = indexByValue_.find(value);
    return found == indexByValue_.end() ? nullptr : &entries_[found->second];
}

const EnumTable::Entry* EnumTable::Find(std::string_view name, bool ignoreCase) const {
    const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) {
        return ignoreCase ? SameName(entry.name, name) : entry.name == name;
    });
    return found == entries_.end() ? nullptr : &*found;
}

std::string EnumTable::NameOf(int64_t value) const {
    const Entry* entry = Find(value);
    return entry ? std::string(entry->name) : std::to_string(value);
}
