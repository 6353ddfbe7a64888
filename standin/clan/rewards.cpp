/*
 * Registers DescribeAccount as the handler answering requests for clan mission info.
 */
#include "net/lobby/clan_rewards.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

const Handlers kHandlers{
    On<CLLSGuildMissionInfoReq>(DescribeAccount<CLLSGuildMissionInfoAck>),
};

}  // namespace

}  // namespace standin
