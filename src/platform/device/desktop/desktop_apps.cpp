/*
 * Passes web addresses, mails and shared texts to a replaceable opener and keeps a record of each
 * request. Addresses from callers must pass a check first, while mail links are built here from
 * percent-encoded parts.
 */
#include "platform/device/desktop/desktop_apps.h"

#include <algorithm>

#include <SDL_misc.h>
#include <fmt/format.h>

#include "platform/core/console.h"
#include "platform/core/encoding.h"
#include "platform/io/url.h"

namespace {

bool MayOpen(const std::string& url) {
    // Bytes are taken as unsigned, or the bytes of non-ASCII characters could count as negative
    // and so as control characters.
    const bool hasControlCharacter = std::ranges::any_of(url, [](unsigned char byte) { return byte < ' '; });
    const std::string scheme = Url::Scheme(url);
    return !hasControlCharacter && (Url::IsWeb(url) || scheme == "mailto" || scheme == "market");
}

std::string MailLink(const MailDraft& mail) {
    std::string to = PercentEncode(mail.to);
    if (const size_t at = to.rfind("%40"); at != to.npos) to.replace(at, 3, "@");
    return fmt::format("mailto:{}?subject={}&body={}", to, PercentEncode(mail.subject),
                       PercentEncode(mail.body));
}

}  // namespace

OtherApps& OtherApps::Default() {
    return DesktopApps::Instance();
}

DesktopApps& DesktopApps::Instance() {
    return Immortal<DesktopApps>();
}

// The address reaches the desktop's opener as one argument, never as part of a command line.
void DesktopApps::UseSystemOpener() {
    opener = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
}

bool DesktopApps::OpenUrl(const std::string& url) {
    if (!MayOpen(url)) {
        refusedUrls.push_back(url);
        // `{:?}` quotes the address and escapes control characters, so it stays on one line of the
        // log.
        Console::Warning(fmt::format("Not opening {:?}: only web and mail addresses are opened", url));
        return false;
    }
    openedUrls.push_back(url);
    return opener(url);
}

bool DesktopApps::ComposeMail(const MailDraft& mail) {
    mails.push_back(mail);
    // Goes straight to the opener, so the link does not show up in `openedUrls`.
    return opener(MailLink(mail));
}

bool DesktopApps::Share(const SharedText& shared) {
    shares.push_back(shared);
    return opener(MailLink({.subject = shared.title, .body = shared.text}));
}
