/*
 * Derives three ids from the installation and hands each out through its own script.
 */
#include "platform/device/desktop/desktop_identity.h"

#include "platform/device/desktop/installation.h"

namespace {

// The positions count the dashes already put in, so they must rise: 32 digits become groups of 8,
// 4, 4, 4 and 12. Fewer than 20 digits would make an insert throw.
std::string AsUuid(std::string digits) {
    for (const size_t dash : {8, 13, 18, 23}) digits.insert(dash, "-");
    return digits;
}

// The id is copied at the request, so a later change to the field does not affect this answer. Any
// outcome but success gives an empty string.
void Answer(Script& script, std::string id, Action<std::string> onAnswer) {
    script.Answer([id, onAnswer](Outcome outcome) { onAnswer(outcome == Outcome::Succeed ? id : ""); });
}

}  // namespace

DeviceIdentity& DeviceIdentity::Default() {
    return DesktopIdentity::Instance();
}

DesktopIdentity& DesktopIdentity::Instance() {
    return Immortal<DesktopIdentity>();
}

DesktopIdentity::DesktopIdentity()
    : uuid(AsUuid(Installation::Id("uuid"))),
      advertisingId(AsUuid(Installation::Id("advertising"))),
      pushToken(Installation::Id("push")) {}

void DesktopIdentity::RequestUuid(Action<std::string> onAnswer) {
    Answer(uuidScript, uuid, onAnswer);
}

void DesktopIdentity::RequestAdvertisingId(Action<std::string> onAnswer) {
    Answer(advertisingIdScript, advertisingId, onAnswer);
}

void DesktopIdentity::RequestPushToken(Action<std::string> onAnswer) {
    Answer(pushTokenScript, pushToken, onAnswer);
}
