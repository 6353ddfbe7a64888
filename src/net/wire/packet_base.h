#pragma once

#include <string_view>

#include "net/wire/record.h"
#include "platform/core/bytes.h"

struct MessageClass;

// The base of every lobby and game message.
class QZPacketBase {
public:
    virtual ~QZPacketBase() = default;

    virtual const MessageClass& messageClass() const = 0;
    // Shows the visitor every field, in wire order.
    virtual void Serialize(FieldVisitor& fields) = 0;

    int16_t GetPacketType() const;
    std::string_view className() const;

    // Builds the unscrambled frame. False, and logged, when it is too long to send; a body that is far too
    // long throws a Fault.
    [[nodiscard]] bool WritePacket(Bytes& frame, int32_t sendCount) const;

    // Never fails: a field that the body does not reach keeps its value, and such a list is emptied.
    void ReadPacket(ByteView frame);

    // False for a reply that never came. Its fields are then all zero, which would read as a success.
    bool answered() const { return answered_; }
    void set_answered(bool answered) { answered_ = answered; }

protected:
    QZPacketBase() = default;
    QZPacketBase(const QZPacketBase&) = default;
    QZPacketBase& operator=(const QZPacketBase&) = default;

private:
    bool answered_ = false;
};

// Gives a message class its packet type. CLIENT_SENDS or SERVER_SENDS, in the .cpp file, gives its layout.
#define MESSAGE_OF_TYPE(type)                                          \
    static constexpr int16_t kPacketType = static_cast<int16_t>(type); \
    const MessageClass& messageClass() const override;                 \
    void Serialize(FieldVisitor& fields) override
