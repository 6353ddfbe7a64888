#include <string_view>

#include "fuzz/fuzz_check.h"
#include "model/web_records.h"
#include "net/web/guild_web.h"
#include "platform/core/json.h"

namespace {

void CheckText(const Json& value) {
    const std::string text = value.Dump();
    const std::optional<Json> again = Json::TryParse(text);
    Check(again.has_value(), "written JSON reads");
    Check(*again == value, "written JSON reads back the same");
    Check(again->Dump() == text, "JSON read back is written the same");
}

// A reply of the kind T, as its caller finds it in the data: taken whole or refused, and what is taken is
// written and read back the same.
template <class T>
void CheckKind(const std::optional<Json>& data) {
    if (!data) return;
    const std::optional<T> read = ReadWebRecord<T>(*data);
    if (!read) return;
    const Json written = ToJson(*read);
    const std::optional<T> again = ReadWebRecord<T>(Json::Parse(written.Dump()));
    Check(again.has_value(), "a written reply reads");
    Check(ToJson(*again) == written, "a written reply reads back the same");
}

}  // namespace

// The input is a reply's body. Every kind is read from it, each from where its caller looks.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<Json> json = Json::TryParse(text)) CheckText(*json);

    const std::optional<WebData> reply = ReadWebData(text);
    if (!reply) return 0;
    const Json envelope = ToJson(*reply);
    const std::optional<WebData> again = ReadWebData(envelope.Dump());
    Check(again.has_value(), "a written envelope reads");
    Check(ToJson(*again) == envelope, "a written envelope reads back the same");

    CheckKind<Web_ConfigVersion_JsonWebData>(reply->Part("ResultData"));
    CheckKind<std::vector<Web_ServerList_JsonWebData>>(reply->Part("Servers"));
    CheckKind<std::vector<Web_IntroFacebook_JsonWebData>>(reply->Part("Users"));
    CheckKind<std::vector<Web_NoticeList_JsonWebData>>(reply->Part("Notices"));
    CheckKind<std::vector<Ref<Web_EventShopList_JsonWebData>>>(reply->Part("EventShop"));
    CheckKind<Web_InviteLink_JsonWebData>(reply->Part("ResultData"));
    CheckKind<GuildRankInfoAck>(reply->Part("ResultData"));
    CheckKind<std::vector<GuildRankAck>>(reply->Part("GuildRankList"));
    return 0;
}
