#pragma once

#include "platform/core/action.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"

class UxLabel;

// Shows the time until the current tournament ends, for as long as it runs. After the end it asks the server
// for the next one every second, and `onAsked` follows each request.
Routine CountDownTournament(Handle<UxLabel> time, Action<> onAsked);
