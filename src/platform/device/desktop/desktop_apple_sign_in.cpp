/*
 * Answers sign-in requests for the desktop from two scripts, one for logging in and one for
 * checking a credential. Each script supplies an outcome, which is translated here into the Result
 * the caller gets.
 */
#include "platform/device/desktop/desktop_apple_sign_in.h"

#include "platform/device/desktop/installation.h"

AppleSignIn& AppleSignIn::Default() {
    return DesktopAppleSignIn::Instance();
}

DesktopAppleSignIn& DesktopAppleSignIn::Instance() {
    return Immortal<DesktopAppleSignIn>();
}

DesktopAppleSignIn::DesktopAppleSignIn() : userId(Installation::Id("apple")) {}

void DesktopAppleSignIn::LogIn(Action<Result> onResult) {
    logInScript.Answer([this, onResult](Outcome outcome) {
        if (outcome == Outcome::Succeed) return onResult(Authorized());
        onResult(
            Result{.error = outcome == Outcome::Cancel ? "The sign-in was cancelled" : "The sign-in failed"});
    });
}

void DesktopAppleSignIn::GetCredentialState(std::string askedId, Action<Result> onResult) {
    credentialScript.Answer([this, askedId, onResult](Outcome outcome) {
        // A revoked credential is a proper answer, so `error` stays empty.
        if (outcome == Outcome::Refuse) return onResult(Result{.credentialState = CredentialState::Revoked});
        if (outcome != Outcome::Succeed)
            return onResult(Result{.error = "The credential could not be checked"});
        // An unknown id gets the default Result, which says NotFound without an error. `userId` is
        // compared when the answer comes, not when it was asked for.
        onResult(askedId == userId ? Authorized() : Result{});
    });
}

AppleSignIn::Result DesktopAppleSignIn::Authorized() const {
    return {.credentialState = CredentialState::Authorized,
            .userId = userId,
            .userDetectionStatus = UserDetectionStatus::LikelyReal};
}
