/*
 * Registers CLLSVipMallEnterNt through Accepts, with no function of its own attached.
 */
#include "net/lobby/store.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

const Handlers kHandlers{Accepts<CLLSVipMallEnterNt>()};

}  // namespace

}  // namespace standin
