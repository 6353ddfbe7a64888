#pragma once

#include <string>

#include "platform/core/action.h"
#include "platform/core/enum_names.h"
#include "platform/core/replaceable.h"

// Sign in with Apple. Answers come on a later frame.
class AppleSignIn : public Replaceable<AppleSignIn> {
public:
    NAMED_MEMBER_ENUM(CredentialState, int, Revoked, Authorized, NotFound);
    NAMED_MEMBER_ENUM(UserDetectionStatus, int, LikelyReal, Unknown, Unsupported);

    struct Result {
        CredentialState credentialState = CredentialState::NotFound;
        // Empty on success. A cancelled log-in is an error too.
        std::string error;
        std::string userId;
        UserDetectionStatus userDetectionStatus = UserDetectionStatus::Unsupported;
    };

    static AppleSignIn& Default();

    virtual void LogIn(Action<Result> onResult) = 0;
    virtual void GetCredentialState(std::string userId, Action<Result> onResult) = 0;
};
