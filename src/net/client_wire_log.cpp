#include "framework/log/base_log.h"
#include "net/wire/wire_log.h"

namespace {

// In the game, the serializer's errors obey the log switch like all others.
class ClientWireLog final : public WireLog {
public:
    void Error(std::string_view name, std::string_view message) override {
        LogMaker::Log(LogTypeEx::Error, name, message);
    }
};

const bool kInstalled = (WireLog::Replace(std::make_shared<ClientWireLog>()), true);

}  // namespace
