#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/device/other_apps.h"

// Mails and shared texts become "mailto:" links. Nothing really opens until `UseSystemOpener` is called,
// which only the game's own start-up does.
class DesktopApps final : public OtherApps {
public:
    static DesktopApps& Instance();

    // Is handed every address that passed the check.
    std::function<bool(const std::string& url)> opener = [](const std::string&) { return true; };

    std::vector<std::string> openedUrls;
    std::vector<std::string> refusedUrls;
    std::vector<MailDraft> mails;
    std::vector<SharedText> shares;

    void UseSystemOpener();

    bool OpenUrl(const std::string& url) override;
    bool ComposeMail(const MailDraft& mail) override;
    bool Share(const SharedText& shared) override;
};
