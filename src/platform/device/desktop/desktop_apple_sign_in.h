#pragma once

#include <string>

#include "platform/device/apple_sign_in.h"
#include "platform/device/desktop/script.h"

// Signs in a made-up user without a dialog or a network.
class DesktopAppleSignIn final : public AppleSignIn {
public:
    static DesktopAppleSignIn& Instance();

    DesktopAppleSignIn();

    // Stable for a data folder. Any other id is not found.
    std::string userId;

    Script logInScript;
    // A refusal is a revoked credential.
    Script credentialScript;

    void LogIn(Action<Result> onResult) override;
    void GetCredentialState(std::string askedId, Action<Result> onResult) override;

private:
    Result Authorized() const;
};
