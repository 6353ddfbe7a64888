/*
 * Prints a message, or whatever fields a function visits, as one line of JSON. The printer is
 * itself the visitor: each callback appends to one string, and PrintFields opens and closes the
 * outer object around them.
 */
#include "net/wire/message_json.h"

#include <fmt/format.h>

#include "net/wire/field_visitor.h"
#include "platform/core/json.h"

namespace {

constexpr std::string_view kMask = "***";

enum class Secrets { Masked, Shown };

// Writes the text itself, as a Json value cannot hold every unsigned 64-bit number.
class JsonPrinter final : public FieldInspector {
public:
    explicit JsonPrinter(Secrets secrets) : secrets_(secrets) {}

    // Can only be called on a temporary, because PrintFields moves the text out and leaves the
    // printer spent.
    std::string Print(const QZPacketBase& message) && {
        // The visitor handed to the lambda is this same printer, so it can be ignored.
        return PrintFields([&](FieldVisitor&) { Inspect(message); });
    }

    std::string PrintFields(const std::function<void(FieldVisitor&)>& serialize) {
        OnRecordStart({});
        serialize(*this);
        OnRecordEnd();
        return std::move(json_);
    }

    void OnScalar(std::string_view name, Scalar value) override {
        Put(name, std::visit([](const auto* field) { return fmt::format("{}", *field); }, value));
    }

    void OnText(std::string_view name, const Text& text) override {
        const bool isMasked = text.isSecret && secrets_ == Secrets::Masked;
        Put(name, Json(isMasked ? kMask : std::string_view(text.value)).Dump());
    }

    void OnSequence(std::string_view name, Sequence& items) override {
        Put(name, "[");
        items.VisitItems(*this);
        json_ += ']';
    }

    void OnRecordStart(std::string_view name) override { Put(name, "{"); }
    void OnRecordEnd() override { json_ += '}'; }

private:
    // The last character tells whether a comma is due: none at the very start or just after an
    // opening bracket. Fields a = 1 and b = 2 give {"a": 1, "b": 2}. An empty name, as the outer
    // object has, writes the value alone.
    void Put(std::string_view name, std::string_view value) {
        if (!json_.empty() && json_.back() != '{' && json_.back() != '[') json_ += ", ";
        if (!name.empty()) json_.append("\"").append(name).append("\": ");
        json_ += value;
    }

    Secrets secrets_;
    std::string json_;
};

}  // namespace

std::string LogJson(const QZPacketBase& message) {
    return JsonPrinter(Secrets::Masked).Print(message);
}

std::string FullJson(const QZPacketBase& message) {
    return JsonPrinter(Secrets::Shown).Print(message);
}

std::string FieldsJson(const std::function<void(FieldVisitor&)>& serialize) {
    return JsonPrinter(Secrets::Masked).PrintFields(serialize);
}
