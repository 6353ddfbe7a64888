/*
 * Turns visited fields into little-endian bytes at the end of the caller's frame. Texts and lists
 * go behind an int16_t count. An overlong text is logged and sent empty, while too many items or
 * an overfull frame throw a Fault, leaving what was already appended in place.
 */
#include "net/wire/field_writer.h"

#include <limits>

#include <fmt/format.h>

#include "net/wire/frame.h"
#include "net/wire/wire_log.h"
#include "platform/core/fault.h"
#include "platform/core/text.h"

namespace {

constexpr size_t kMaxBuildSize = PacketDefine::MAX_PACKET_SIZE + 1000;
// The largest count that the two-byte prefix can hold; for UTF-16 text that means 16383 units.
constexpr size_t kMaxCount = std::numeric_limits<int16_t>::max();

Bytes EncodeUtf16(std::string_view text) {
    Bytes bytes;
    for (const char16_t unit : ToUtf16(text)) AppendLittleEndian(bytes, unit);
    return bytes;
}

}  // namespace

void FieldWriter::OnScalar(std::string_view, Scalar value) {
    std::visit([this](const auto* field) { Append(*field); }, value);
}

void FieldWriter::OnText(std::string_view, const Text& text) {
    const bool isUtf8 = text.encoding == Encoding::Utf8;
    Bytes bytes = isUtf8 ? ToBytes(text.value) : EncodeUtf16(text.value);
    // The limit counts UTF-16 units in both encodings, whereas the second test counts encoded
    // bytes.
    if (Utf16Length(text.value) >= text.limit || bytes.size() > kMaxCount) {
        LogError(isUtf8 ? "WriteString MaxSize over!!!" : "WriteWStringArray MaxSize over!!!");
        // Emptying the text still writes a count of 0, so the fields behind it stay readable.
        bytes.clear();
    }
    Append(static_cast<int16_t>(bytes.size()));
    // Append checks only its own bytes, so the raw insert needs its own check.
    RequireRoom(bytes.size());
    frame_.insert(frame_.end(), bytes.begin(), bytes.end());
}

void FieldWriter::OnSequence(std::string_view name, Sequence& items) {
    // Tested before the count is written, since the cast below would otherwise overflow. Arrays
    // are held to it too, though they write no count.
    if (items.size() > kMaxCount) {
        throw Fault(fmt::format("{} of packet type {} has more than {} items", name, packetType_, kMaxCount));
    }
    if (items.isList) Append(static_cast<int16_t>(items.size()));
    items.VisitItems(*this);
}

void FieldWriter::LogError(std::string_view error) const {
    WireLog::Current().Error(fmt::format("QZPacketBase {}", packetType_), error);
}

void FieldWriter::RequireRoom(size_t bytes) const {
    // Counts what the frame held before this writer as well; exactly kMaxBuildSize bytes still
    // pass.
    if (frame_.size() + bytes > kMaxBuildSize) {
        throw Fault(fmt::format("a frame of packet type {} runs past {} bytes", packetType_, kMaxBuildSize));
    }
}
