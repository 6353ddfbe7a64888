#pragma once

#include <string>

#include "platform/core/replaceable.h"

struct MailDraft {
    std::string to;
    std::string subject;
    std::string body;

    bool operator==(const MailDraft&) const = default;
};

struct SharedText {
    // May be empty.
    std::string title;
    std::string text;
    // The heading over the choice of apps.
    std::string chooserTitle;

    bool operator==(const SharedText&) const = default;
};

// Hands things over to the device's browser, mail app and share sheet. False means that nothing was opened.
class OtherApps : public Replaceable<OtherApps> {
public:
    static OtherApps& Default();

    // Opens only http, https, mailto and market addresses, since links come from servers too.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual bool ComposeMail(const MailDraft& mail) = 0;
    virtual bool Share(const SharedText& shared) = 0;
};
