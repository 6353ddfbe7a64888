#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

class QZPacketBase;

// What Serialize shows its fields to: the writer, the reader, the log. The items of a sequence have no name.
class FieldVisitor {
public:
    using Scalar =
        std::variant<bool*, uint8_t*, int16_t*, uint16_t*, int32_t*, uint32_t*, int64_t*, uint64_t*, float*>;

    enum class Encoding { Utf8, Utf16 };

    struct Text {
        std::string& value;
        Encoding encoding;
        int limit;  // The text must have fewer UTF-16 units than this.
        bool isSecret = false;
        bool isMoney = false;
    };

    // A list, which travels behind its count, or an array, whose size both sides know.
    class Sequence {
    public:
        const bool isList;
        const size_t itemWidth;  // 0 for records.

        virtual size_t size() const = 0;
        // Replaces the items with new ones. An array keeps its size.
        virtual void Reset(size_t count) = 0;
        virtual void VisitItems(FieldVisitor& visitor) = 0;

    protected:
        Sequence(bool isList, size_t itemWidth) : isList(isList), itemWidth(itemWidth) {}
        ~Sequence() = default;
    };

    // The field's C++ type decides its form on the wire.
    template <class T>
    void Visit(std::string_view name, T& field) {
        if constexpr (std::is_enum_v<T>) {
            static_assert(sizeof(T) == 1, "an enumeration travels as one byte");
            OnScalar(name, reinterpret_cast<uint8_t*>(&field));
        } else if constexpr (std::is_arithmetic_v<T>) {
            OnScalar(name, &field);
        } else if constexpr (requires { field.Serialize(*this); }) {
            OnRecordStart(name);
            field.Serialize(*this);
            OnRecordEnd();
        } else {
            static_assert(!std::is_same_v<T, std::string>, "a text needs an encoding and a limit");
            SequenceOf<T> items(field);
            OnSequence(name, items);
        }
    }

    virtual void OnScalar(std::string_view name, Scalar value) = 0;
    virtual void OnText(std::string_view name, const Text& text) = 0;
    virtual void OnSequence(std::string_view name, Sequence& items) = 0;
    virtual void OnRecordStart(std::string_view /*name*/) {}
    virtual void OnRecordEnd() {}

protected:
    ~FieldVisitor() = default;

private:
    template <class Container>
    class SequenceOf final : public Sequence {
    public:
        explicit SequenceOf(Container& items)
            : Sequence(kIsList, std::is_class_v<Item> ? 0 : sizeof(Item)), items_(items) {}

        size_t size() const override { return items_.size(); }

        void Reset([[maybe_unused]] size_t count) override {
            if constexpr (kIsList) {
                items_ = Container(count);
            } else {
                items_ = {};
            }
        }

        void VisitItems(FieldVisitor& visitor) override {
            for (Item& item : items_) visitor.Visit({}, item);
        }

    private:
        using Item = Container::value_type;
        static constexpr bool kIsList = std::is_same_v<Container, std::vector<Item>>;

        Container& items_;
    };
};

// A visitor that changes no field, and so may be shown a constant message.
class FieldInspector : public FieldVisitor {
public:
    void Inspect(const QZPacketBase& message);

protected:
    ~FieldInspector() = default;
};
