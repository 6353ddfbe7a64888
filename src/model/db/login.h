#pragma once

#include "framework/observables/subject_value.h"
#include "model/db.h"

struct LoginSection {
    // Values of platformType.
    static constexpr int kGuest = 0;
    static constexpr int kFacebook = 1;
    static constexpr int kApple = 2;

    SubjectValue<int> platformType;
    SubjectValue<std::string> platformID;  // a guest's is the device UUID
    SubjectValue<std::string> platformAccessToken;
    SubjectValue<bool> facebookFirstLogin;
};
