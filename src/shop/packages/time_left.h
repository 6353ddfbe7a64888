#pragma once

#include "platform/core/handle.h"

class UxLabel;

// The count-down of a package that is sold until `until`, in server time, shown as hh:mm:ss. Once the time
// has run out the label shows zeros and the answer is false: the window is to close.
bool ShowTimeLeft(Handle<UxLabel> label, int until);
