/*
 * Declares the desktop's Facebook, whose answers are steered through its scripts and whose public
 * records show what was asked of it. The session lives in `token_`, and being logged in means that
 * it is set.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/device/desktop/script.h"
#include "platform/device/facebook.h"

// Logs in a made-up user without a dialog or a network.
class DesktopFacebook final : public Facebook {
public:
    static DesktopFacebook& Instance();

    DesktopFacebook();

    // Who the next log-in signs in; stable for a data folder.
    std::string userId;
    std::string userName;

    // Any outcome but success leaves the service uninitialized, though the caller is still told
    // that Init is done.
    Script initScript;
    Script logInScript;
    Script queryScript;

    // Holds the permissions of the latest log-in only, whereas `queries` keeps growing.
    std::vector<std::string> askedPermissions;
    std::vector<std::string> queries;
    int activationCount = 0;

    void Init(Action<> onDone) override;
    bool isInitialized() const override { return isInitialized_; }
    void ActivateApp() override { ++activationCount; }
    void LogIn(std::vector<std::string> readPermissions, Action<LogInResult> onResult) override;
    void LogOut() override;
    std::optional<AccessToken> accessToken() const override { return token_; }
    void Query(std::string path, Action<GraphResult> onResult) override;

private:
    LogInResult FinishLogIn(Outcome outcome);
    void OpenSession(const std::string& user);
    GraphResult Look(std::string_view path) const;

    bool isInitialized_ = false;
    // Empty until a log-in or a restored session, and again after LogOut.
    std::optional<AccessToken> token_;
};
