#pragma once

#include "framework/observables/subject_value.h"
#include "model/db.h"

// What the device has told us.
struct NativeSection {
    SubjectValue<std::string> uuid;  // a guest's only credential: never log it
    SubjectValue<std::string> udid;  // the advertising id
    SubjectValue<std::string> myAddress;
    SubjectValue<std::string> mContury;
};
