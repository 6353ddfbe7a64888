#include <string_view>

#include "flow/content/patch_size_list.h"
#include "flow/start/table_loader.h"
#include "fuzz/fuzz_check.h"
#include "model/web_records.h"
#include "net/web/guild_web.h"
#include "platform/core/json.h"
#include "platform/device/desktop/desktop_store.h"
#include "shop/purchase/store_receipt.h"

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

// The store server's reply to a payment: the purchase that it makes is kept until it is confirmed, and its
// receipt is what the lobby server is sent.
void CheckStoreReply(std::string_view text) {
    const std::optional<StorePurchase> purchase = DesktopStore::PurchaseIn("product", text);
    if (!purchase) return;
    const Json reply = Json::Parse(text);
    Check(purchase->transactionId == reply["orderId"].AsString(), "a purchase keeps its order");
    const auto kept =
        ReadWebRecord<std::vector<StorePurchase>>(Json::Parse(ToJson(std::vector{*purchase}).Dump()));
    Check(kept && kept->size() == 1 && kept->front() == *purchase, "a kept purchase reads back the same");

    const std::optional<StoreReceipt> receipt = ReadStoreReceipt(purchase->receipt);
    const Json& json = reply["payload"]["json"];
    const std::optional<Json> order = json.isString() ? Json::TryParse(json.AsString()) : std::nullopt;
    const bool hasOrder = order && (*order)["orderId"].isString();
    Check(receipt.has_value() == hasOrder, "a receipt is read when the store's order has an id");
    if (!receipt) return;
    Check(receipt->orderId == (*order)["orderId"].AsString(), "a receipt gives the store's order id");
    Check(Json::Parse(receipt->payload) == reply["payload"], "a receipt gives the store's payload");
}

// The content host's replies: the version file that names the table archive, and the packs' download sizes.
void CheckContentHost(std::string_view text) {
    if (const std::string name = TableLoader::ArchiveNameIn(text); !name.empty()) {
        const std::string written = Json::Array({name}).Dump();
        Check(TableLoader::ArchiveNameIn(written) == name, "a written version file names the same archive");
    }
    std::optional<PatchSizeList::Listing> listing;
    try {
        listing = PatchSizeList::Read(text);
    } catch (const Fault&) {
        return;
    }
    Json names = Json::Array();
    Json sizes = Json::Array();
    for (const auto& [name, size] : listing->file_sizes) {
        names.Add(name);
        sizes.Add(size);
    }
    const Json written = Json::Object({{"is_popup", listing->is_popup}, {"names", names}, {"sizes", sizes}});
    const PatchSizeList::Listing again = PatchSizeList::Read(written.Dump());
    Check(again.file_sizes == listing->file_sizes && again.is_popup == listing->is_popup,
          "a written size list reads back the same");
}

}  // namespace

// The input is a reply's body. Every kind is read from it, each from where its caller looks.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<Json> json = Json::TryParse(text)) CheckText(*json);
    CheckStoreReply(text);
    CheckContentHost(text);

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
