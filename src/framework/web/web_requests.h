#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/action.h"
#include "platform/core/bytes.h"
#include "platform/core/routine.h"

// One exchange with a web server each, without a retry. A failure is logged and gives the callback none.
//
//     Answer<WebReply> reply;
//     co_yield Utils::WebRequestDataForJson(url, body, reply.Receiver());
//     if (const WebReply text = reply.value()) ...
using WebReply = std::optional<std::string>;

namespace Utils {

// Posts a form, whose values the caller has percent-encoded. Unlike the others it does not call back on
// failure.
Routine WebRequestData(std::string strURL, std::optional<std::string> strPostData,
                       Action<std::string> strData = nullptr);

Routine WebRequestDataForJson(std::string strURL, std::string strPostData,
                              Action<WebReply> strData = nullptr);
Routine JsonWebRequestCors(std::string strURL, std::string strJSON, Action<WebReply> strData = nullptr);
// Gets JSON.
Routine WebRequest(std::string strURL, Action<WebReply> strData = nullptr);

Routine DownloadData(std::string url, Action<std::optional<Bytes>> cb = nullptr);
Routine DownloadString(std::string url, Action<WebReply> cb = nullptr);

// The link to a page that turns a picture's name and two texts into a post for sharing.
std::string GetFeedUrl(std::string_view img, std::string_view val_1, std::string_view val_2);

}  // namespace Utils
