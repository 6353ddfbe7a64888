/*
 * Plays the part of Facebook with one made-up user, whose id and name derive from the
 * installation. Init must succeed before a log-in can; it also reopens the session that an earlier
 * run stored. A log-in stores the user's id and opens a session with a new token, and LogOut
 * undoes both at once, without a script. Queries are answered from that token and the drawn
 * portraits.
 */
#include "platform/device/desktop/desktop_facebook.h"

#include <array>

#include <fmt/format.h>

#include "platform/device/desktop/installation.h"
#include "platform/device/desktop/portrait.h"
#include "platform/io/stored_settings.h"

namespace {

// Only the user's id is kept; each run issues a new token, so no secret lies on disk.
constexpr std::string_view kSessionKey = "Device.FacebookUser";
constexpr int kPictureSize = 200;
constexpr std::array kFirstNames{"Alex", "Casey", "Dana", "Jamie", "Jordan", "Morgan", "Riley", "Robin"};
constexpr std::array kLastNames{"Adler", "Brook", "Frost", "Hale", "Lane", "Reed", "Vale"};

}  // namespace

Facebook& Facebook::Default() {
    return DesktopFacebook::Instance();
}

DesktopFacebook& DesktopFacebook::Instance() {
    return Immortal<DesktopFacebook>();
}

DesktopFacebook::DesktopFacebook() {
    // Ten hexadecimal digits are 40 bits, at most 1099511627775, which is 13 decimal digits.
    // Padded to 13 after "10", the id thus has 15 digits whatever the number: 255 gives
    // "100000000000255".
    const uint64_t number = std::stoull(Installation::Id("facebook").substr(0, 10), nullptr, 16);
    userId = fmt::format("10{:013}", number);
    // The list sizes, 8 and 7, share no factor, so every pairing can occur. 10 picks index 2 and
    // index 3, "Dana Hale".
    userName = fmt::format("{} {}", kFirstNames[number % kFirstNames.size()],
                           kLastNames[number % kLastNames.size()]);
}

void DesktopFacebook::Init(Action<> onDone) {
    initScript.Answer([this, onDone](Outcome outcome) {
        // Only the first success restores a session, so a repeated Init leaves the current token
        // alone. `onDone` runs after a failure too; `isInitialized` tells the two apart.
        if (outcome == Outcome::Succeed && !isInitialized_) {
            isInitialized_ = true;
            if (StoredSettings::HasKey(kSessionKey)) OpenSession(StoredSettings::GetString(kSessionKey));
        }
        onDone();
    });
}

void DesktopFacebook::LogIn(std::vector<std::string> readPermissions, Action<LogInResult> onResult) {
    askedPermissions = std::move(readPermissions);
    logInScript.Answer([this, onResult](Outcome outcome) { onResult(FinishLogIn(outcome)); });
}

Facebook::LogInResult DesktopFacebook::FinishLogIn(Outcome outcome) {
    // Comes before the outcome is looked at, so even a scripted success fails without Init.
    if (!isInitialized_) return {.error = "Facebook is not initialised"};
    if (outcome == Outcome::Cancel) return {.cancelled = true};
    if (outcome == Outcome::Refuse) return {.error = "The log-in was refused"};
    if (outcome != Outcome::Succeed) return {.error = "Facebook cannot be reached"};
    StoredSettings::SetString(kSessionKey, userId);
    OpenSession(userId);
    return {};
}

void DesktopFacebook::OpenSession(const std::string& user) {
    token_ = AccessToken{.userId = user, .text = Installation::FreshId()};
}

void DesktopFacebook::LogOut() {
    StoredSettings::DeleteKey(kSessionKey);
    token_.reset();
}

void DesktopFacebook::Query(std::string path, Action<GraphResult> onResult) {
    queries.push_back(path);
    // Look runs when the answer comes, so a log-out in the meantime counts.
    queryScript.Answer([this, path, onResult](Outcome outcome) {
        onResult(outcome == Outcome::Succeed ? Look(path) : GraphResult{.error = "The query failed"});
    });
}

// Pictures are public, so a guest sees those of other players too.
Facebook::GraphResult DesktopFacebook::Look(std::string_view path) const {
    if (path.starts_with('/')) path.remove_prefix(1);
    // "/me/picture?type=large" is cut down to "me/picture", which splits into the subject "me" and
    // the edge "/picture", slash included.
    path = path.substr(0, path.find('?'));
    const std::string_view subject = path.substr(0, path.find('/'));
    const std::string_view edge = path.substr(subject.size());

    // Guards the uses of `token_` below, which are reached only for "me".
    if (subject == "me" && !token_) return {.error = "Nobody is logged in"};
    if (!subject.empty() && edge == "/picture") {
        return {.picture = DrawPortrait(subject == "me" ? token_->userId : subject, kPictureSize)};
    }
    if (path == "me") return {.fields = Json::Object({{"id", token_->userId}, {"name", userName}})};
    return {.error = fmt::format("Unknown path \"{}\"", path)};
}
