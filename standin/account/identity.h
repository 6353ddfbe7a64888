#pragma once

#include "standin/core/accounts.h"

struct CLLSLoginReq;

namespace standin {

// The account that a login leads to, or null when the request proves nothing. The first login with a Facebook
// or Apple identity takes over the device's guest account, if it has one.
Account* Identify(Accounts& accounts, const CLLSLoginReq& request);

}  // namespace standin
