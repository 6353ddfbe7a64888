/*
 * Parses JSON text into Json values and prints them again, with the nlohmann library doing the
 * reading and writing of characters. When parsing, the library's events drive a Builder, which
 * keeps the containers still open on a stack and hands each finished value to the one around it.
 * When printing, the value is first copied into a library document. The message of a failed parse
 * travels through Builder::error to TryParse, and from there into the Fault that Parse throws.
 */
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/fault.h"
#include "platform/core/json.h"

namespace {

using Document = nlohmann::ordered_json;

// Builds the value straight from the parser's events, which is also where nesting can be limited.
class Builder final : public nlohmann::json_sax<Document> {
public:
    Json result;
    std::string error;

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_unsigned(uint64_t value) override {
        // A whole number past the int64 range, such as 9223372036854775808, becomes a double and
        // may lose its last digits.
        return std::in_range<int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    // JSON text has no binary values; the library raises this event for its binary formats.
    bool binary(binary_t&) override { return false; }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool end_array() override { return Close(); }
    bool end_object() override { return Close(); }

    bool key(std::string& name) override {
        // The name waits in its own container until Put uses it, so names inside a nested object
        // do not overwrite it.
        open_.back().nextName = std::move(name);
        return true;
    }

    bool parse_error(size_t, const std::string&, const Document::exception& exception) override {
        const std::string_view message = exception.what();
        // The library's message opens with a tag in square brackets, which is cut off here.
        error = message.substr(message.find("] ") + 2);
        return false;
    }

private:
    struct Container {
        Json value;
        std::string nextName;
    };

    // Places a finished value: as the result when nothing is open, else in the innermost open
    // container.
    bool Put(Json value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (Container& parent = open_.back(); parent.value.isArray()) {
            parent.value.Add(std::move(value));
        } else {
            parent.value.Set(parent.nextName, std::move(value));
        }
        return true;
    }

    bool Open(Json container) {
        // Checked before the push, so the stack never holds more than kMaxDepth containers.
        // Returning false stops the parser without a parse_error event, so the message set here
        // stays.
        if (open_.size() == Json::kMaxDepth) {
            error = fmt::format("values are nested more than {} deep", Json::kMaxDepth);
            return false;
        }
        open_.push_back({.value = std::move(container)});
        return true;
    }

    bool Close() {
        // The container must leave the stack before Put looks at the top, or it would be added to
        // itself instead of to its parent.
        Json finished = std::move(open_.back().value);
        open_.pop_back();
        return Put(std::move(finished));
    }

    std::vector<Container> open_;
};

Document ToDocument(const Json& value) {
    switch (value.kind()) {
        case Json::Kind::Null: return nullptr;
        case Json::Kind::Bool: return value.AsBool();
        case Json::Kind::Int32:
        case Json::Kind::Int64: return value.AsInt64();
        case Json::Kind::Double: return value.AsDouble();
        case Json::Kind::String: return value.AsString();
        case Json::Kind::Array: {
            Document::array_t items;
            for (const Json& item : value.items()) items.push_back(ToDocument(item));
            return items;
        }
        case Json::Kind::Object: {
            Document::object_t members;
            members.reserve(value.size());
            // emplace_back appends without looking for an equal name, so the members stay in order
            // and a large object is not searched again for each one.
            for (const auto& [name, member] : value.members()) members.emplace_back(name, ToDocument(member));
            return members;
        }
    }
}

}  // namespace

Json Json::Parse(std::string_view text, std::string_view source) {
    std::string error;
    if (auto value = TryParse(text, &error)) return std::move(*value);
    throw Fault(fmt::format("{}: {}", source.empty() ? "JSON" : source, error));
}

std::optional<Json> Json::TryParse(std::string_view text, std::string* error) {
    Builder builder;
    // The text must hold one value and nothing after it but white space, as sax_parse is strict by
    // default.
    if (Document::sax_parse(text, &builder)) return std::move(builder.result);
    if (error) *error = builder.error;
    return std::nullopt;
}

std::string Json::Dump(int indent) const {
    // Bytes that are not valid UTF-8 come out as the replacement character; the library's default
    // would throw. A negative indent puts everything on one line.
    return ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}
