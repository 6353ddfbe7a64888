/*
 * Takes fields off the front of a body, with rest_ as the part still unread. Reading does not
 * report errors: a field that does not fit keeps its value, and the next one tries at the same
 * place.
 */
#include "net/wire/field_reader.h"

#include <algorithm>

#include "net/wire/little_endian.h"
#include "platform/core/text.h"

namespace {

std::string DecodeUtf8(ByteView bytes) {
    return ToUtf8(CodePoints(AsText(bytes)));
}

std::string DecodeUtf16(ByteView bytes) {
    std::u16string units;
    for (; bytes.size() >= sizeof(char16_t); bytes = bytes.subspan(sizeof(char16_t))) {
        units += LoadLittleEndian<char16_t>(bytes);
    }
    // An odd last byte becomes a replacement character: 5 bytes give two units and that one.
    if (!bytes.empty()) units += static_cast<char16_t>(kReplacementCharacter);
    return ToUtf8(units);
}

}  // namespace

template <class T>
bool FieldReader::Read(T& value) {
    if (rest_.size() < sizeof value) return false;
    // A bool is loaded as a byte, so that any non-zero value becomes true.
    value = LoadLittleEndian<std::conditional_t<std::is_same_v<T, bool>, uint8_t, T>>(rest_);
    rest_ = rest_.subspan(sizeof value);
    return true;
}

void FieldReader::OnScalar(std::string_view, Scalar value) {
    std::visit([this](auto* field) { Read(*field); }, value);
}

void FieldReader::OnText(std::string_view, const Text& text) {
    int16_t count = 0;
    // The count is in bytes, not characters, and stays consumed even if the text does not fit. A
    // negative one passes this test and empties the text.
    if (!Read(count) || count > std::ssize(rest_)) return;
    const ByteView bytes = rest_.first(std::max<int>(count, 0));
    rest_ = rest_.subspan(bytes.size());
    text.value = text.encoding == Encoding::Utf8 ? DecodeUtf8(bytes) : DecodeUtf16(bytes);
}

void FieldReader::OnSequence(std::string_view, Sequence& items) {
    // An array needs room for all its items or is left as it was. A list takes its count from the
    // body, and a missing or negative count empties it. If 10 four-byte items are claimed with 12
    // bytes left, 3 are read.
    size_t count = items.size();
    if (items.isList) {
        int16_t claimed = 0;
        Read(claimed);
        count = std::max<int>(claimed, 0);
        // Scalars stop where the body does, but records are made up to their count.
        if (items.itemWidth > 0) count = std::min(count, rest_.size() / items.itemWidth);
    } else if (count * items.itemWidth > rest_.size()) {
        return;
    }
    items.Reset(count);
    items.VisitItems(*this);
}
