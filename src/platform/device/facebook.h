#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/action.h"
#include "platform/core/json.h"
#include "platform/core/ref.h"
#include "platform/core/replaceable.h"
#include "platform/render/texture.h"

// Facebook sign-in and Graph queries. Answers come on a later frame.
class Facebook : public Replaceable<Facebook> {
public:
    struct AccessToken {
        std::string userId;
        // A secret: never log it.
        std::string text;
    };

    struct LogInResult {
        // Empty on success and on a cancel.
        std::string error;
        bool cancelled = false;
    };

    struct GraphResult {
        std::string error;
        Json fields;
        // Set by a picture query.
        Ref<Texture> picture;
    };

    static Facebook& Default();

    // Resumes the session of an earlier run. `isInitialized` tells whether it worked.
    virtual void Init(Action<> onDone) = 0;
    virtual bool isInitialized() const = 0;
    // Reports that the app has come to the front.
    virtual void ActivateApp() = 0;

    virtual void LogIn(std::vector<std::string> readPermissions, Action<LogInResult> onResult) = 0;
    virtual void LogOut() = 0;
    // None while nobody is logged in.
    virtual std::optional<AccessToken> accessToken() const = 0;
    bool isLoggedIn() const { return accessToken().has_value(); }

    // A GET, such as "me?fields=name" or "/me/picture?width=200&height=200".
    virtual void Query(std::string path, Action<GraphResult> onResult) = 0;
};
