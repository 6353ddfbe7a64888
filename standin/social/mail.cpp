/*
 * Keeps the mailbox of each account and pays out what its mails hold. Deliver puts a mail in, and
 * requests from the lobby list mails, mark or delete them, and take or return their contents. A
 * slot holds an item number, or 0 when empty, and the item table tells whether that number is
 * money or an avatar item. Taking and returning both clear the slot, so its contents can be had
 * once.
 */
#include "standin/social/mail.h"

#include <algorithm>

#include "net/lobby/inbox.h"
#include "net/records/friend_codes.h"
#include "standin/account/bots.h"
#include "standin/account/profile.h"
#include "standin/avatar/avatar.h"
#include "standin/core/casino.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

constexpr int32_t kKeepSeconds = 30 * 24 * 3600;
constexpr int kMarkRead = 0;
constexpr int kDelete = 1;
constexpr int kWelcomeJacket = 103200102;
// Comps for each gem that a returned item cost.
constexpr int kCompsPerGem = 10000;

struct MailItemRow {
    static constexpr std::string_view kTable = "VIPCharacterItemDB";

    int itemIndex = 0;
    int moneyType = 0;
    // For money, the amount that the slot pays out; for an avatar item, the figure from which the
    // comps for its return are reckoned.
    BigInteger price;
    std::string shopName_ENG;

    JSON_FIELDS(itemIndex, moneyType, price, shopName_ENG)
};

// What a slot holds, as the client tells it apart: money by its name, anything else is an avatar item.
std::optional<Currency> MoneyOf(const MailItemRow& row) {
    // A row with another money type is an avatar item whatever its name. A name that matches none
    // of the three below makes it one as well.
    if (row.moneyType != 0) return std::nullopt;
    if (row.shopName_ENG == "Chip") return Currency::Chips;
    if (row.shopName_ENG == "Reserve Reward") return Currency::Comps;
    if (row.shopName_ENG == "Gem") return Currency::Gems;
    return std::nullopt;
}

const MailItemRow* RowOf(Casino& casino, int item) {
    // 0 marks an empty slot and is not looked up. A number without a row gives null too, and
    // callers treat such a slot as holding nothing.
    if (item == 0) return nullptr;
    return casino.tables.Find<MailItemRow>([&](const MailItemRow& row) { return row.itemIndex == item; });
}

// A mail whose time is up is gone, though a list given before then still shows it.
Mail* FindMail(Account& account, int32_t index) {
    auto& mails = account.State<Mailbox>().mails;
    const auto found = std::ranges::find(mails, index, &Mail::index);
    // A mail is already gone in the second at which it expires. The pointer leads into the mailbox
    // and holds only until mails are added or erased.
    return found == mails.end() || found->expiresAt <= account.casino.now() ? nullptr : &*found;
}

void Season(const AccountSeasoned& event) {
    Account& player = event.account;
    Deliver(player, {.type = static_cast<int>(MAIL_TYPE::eMAIL_TYPE_REWARD),
                     .sender = Mailbox::kHouse,
                     .senderName = Mailbox::kHouseName,
                     .text = "[b]Welcome back![/b] Here are [ffd040]500,000[-] chips to play with.",
                     .reward = 500000});
    const std::vector<Account*> bots = Bots(player.casino);
    // With no bots there is nobody to send the second mail, and the first bot does not send one to
    // itself.
    if (bots.empty() || bots.front() == &player) return;
    Account& bot = *bots.front();
    Deliver(player, {.type = static_cast<int>(MAIL_TYPE::eMAIL_TYPE_ATTACHED),
                     .sender = bot.usn,
                     .senderName = bot.State<Profile>().nickname,
                     .text = "A little something for the tables. Good luck!",
                     .items = {Mailbox::kChips, Mailbox::kComps, Mailbox::kGems, kWelcomeJacket, 0}});
}

void FillInbox(Account& account, CLLSGetInboxAck& inbox) {
    // This is where expired mails really leave the mailbox; until then FindMail merely hides them.
    std::erase_if(account.State<Mailbox>().mails,
                  [&](const Mail& mail) { return mail.expiresAt <= account.casino.now(); });
    for (const Mail& stored : account.State<Mailbox>().mails) {
        MAIL_INFO& mail = inbox.m_MailList.emplace_back();
        mail.m_nIndex = stored.index;
        mail.m_sType = static_cast<int16_t>(stored.type);
        mail.m_ContentType = static_cast<int16_t>(eMAIL_CONTENT_TYPE::eMAIL_CONTENT_TYPE_NORMAL);
        mail.m_usn_Sender = stored.sender;
        mail.m_szSenderNickName = stored.senderName;
        mail.m_szContent = stored.text;
        mail.m_tRecvTime = stored.sentAt;
        mail.m_tConfirmTime = stored.readAt;
        mail.m_tDestroyTime = stored.expiresAt;
        // At most five slots are copied, the number that Deliver gives each mail.
        std::ranges::copy_n(stored.items.begin(), std::min<size_t>(stored.items.size(), 5),
                            mail.m_arrItemList.begin());
        mail.m_iRewardValue = stored.reward.ToString();
    }
}

void ChangeStatus(Session& session, const CLLSChangeStatusInboxReq& request) {
    Account& account = session.account();
    for (const int32_t index : request.m_MailIndexList) {
        // Looked up afresh for each index, because a deletion in an earlier pass may have moved
        // the mails.
        Mail* mail = FindMail(account, index);
        if (!mail) continue;
        // The time of the first reading is kept; 0 means that the mail is unread.
        if (request.nChangeStatusType == kMarkRead && mail->readAt == 0) mail->readAt = session.casino.now();
        // Erasing makes the pointer invalid, so nothing after this may use it in the same pass.
        if (request.nChangeStatusType == kDelete)
            std::erase_if(account.State<Mailbox>().mails,
                          [&](const Mail& each) { return each.index == index; });
    }
}

// Adds up what one request has paid out, so that the reply can report it.
struct Takings {
    BigInteger chips, comps, gems;
    std::vector<int32_t> items;

    // Credits the account and adds the same amount to the total, so the two agree. Whatever is
    // neither chips nor comps is counted as gems, which fits because MoneyOf knows just these
    // three.
    void Pay(Account& account, Currency currency, const BigInteger& amount) {
        if (amount == 0) return;
        account.Credit(currency, amount, "mail");
        (currency == Currency::Chips ? chips : currency == Currency::Comps ? comps : gems) += amount;
    }
};

// Empties the slot, paying its money or handing over its item; an item the player has is only taken away.
void TakeSlot(Account& account, int& slot, Takings& takings) {
    const MailItemRow* row = RowOf(account.casino, slot);
    if (!row) return;
    if (const auto currency = MoneyOf(*row)) {
        takings.Pay(account, *currency, row->price);
    } else if (Avatar& avatar = account.State<Avatar>(); !avatar.Owns(row->itemIndex)) {
        // An item is added to the avatar and reported in the reply only if it is new to the
        // player.
        avatar.ownedItems.push_back(row->itemIndex);
        takings.items.push_back(row->itemIndex);
    }
    // Reached in all three cases, money, new item and item already owned, so the slot cannot be
    // taken a second time.
    slot = 0;
}

CLLSGetItemInInboxAck Receive(Session& session, const CLLSGetItemInInboxReq& request) {
    using enum CLLSGetItemInInboxAck::ResultType;
    Account& account = session.account();
    Mail* mail = FindMail(account, request.m_nMailIndex);
    // A mail of the return type gives out nothing here; its items go through Return.
    if (!mail || mail->type == static_cast<int>(MAIL_TYPE::eMAIL_TYPE_RETURN))
        return Refusal<CLLSGetItemInInboxAck>(RET_GET_ITEM_IN_INBOX_ACK_ERR_INVAILD);

    Takings takings;
    if (request.m_bIsAll) {
        // A mail with neither a reward nor a known item is refused before anything is paid.
        const bool hasAny = mail->reward != 0 || std::ranges::any_of(mail->items, [&](int item) {
                                return RowOf(session.casino, item) != nullptr;
                            });
        if (!hasAny) return Refusal<CLLSGetItemInInboxAck>(RET_GET_ITEM_IN_INBOX_ACK_ERR_INVAILD);
        // The reward is set to 0 as it is read, so taking everything again does not pay it twice.
        // Taking a single item leaves the reward where it is.
        takings.Pay(account, Currency::Chips, std::exchange(mail->reward, 0));
        for (int& slot : mail->items) TakeSlot(account, slot, takings);
    } else {
        const auto slot = std::ranges::find(mail->items, request.m_nItemIndex);
        // 0 has to be refused by itself, because the search would find it in any empty slot. If an
        // item lies in two slots, each request empties the first that is left.
        if (request.m_nItemIndex == 0 || slot == mail->items.end() || !RowOf(session.casino, *slot))
            return Refusal<CLLSGetItemInInboxAck>(RET_GET_ITEM_IN_INBOX_ACK_ERR_INVAILD);
        TakeSlot(account, *slot, takings);
    }

    CLLSGetItemInInboxAck reply;
    reply.m_AddItemList = takings.items;
    reply.m_iAddMoney = takings.chips.ToString();
    reply.m_iAddComp = takings.comps.ToString();
    reply.m_iAddGem = static_cast<int64_t>(takings.gems.ToInt64());
    return reply;
}

// An avatar item goes back for comps; money cannot be returned and is only taken away.
BigInteger ReturnSlot(Account& account, int& slot) {
    const MailItemRow* row = RowOf(account.casino, slot);
    if (!row) return 0;
    // The row belongs to the table and not to the slot, so its price can still be read afterwards.
    // An avatar item with a price of 30 brings 30 * 10000 = 300000 comps.
    slot = 0;
    return MoneyOf(*row) ? BigInteger(0) : row->price * kCompsPerGem;
}

CLLSGetReturnItemInInboxAck Return(Session& session, const CLLSGetReturnItemInInboxReq& request) {
    using enum CLLSGetReturnItemInInboxAck::ResultType;
    Account& account = session.account();
    Mail* mail = FindMail(account, request.m_nMailIndex);
    if (!mail) return Refusal<CLLSGetReturnItemInInboxAck>(RET_GET_RETURN_ITEM_IN_INBOX_ACK_ERR_INVAILD);

    BigInteger comps;
    if (request.m_bIsAll) {
        // The mail's reward does not count here and is not touched, since only slots can be
        // returned.
        const bool hasAny = std::ranges::any_of(
            mail->items, [&](int item) { return RowOf(session.casino, item) != nullptr; });
        if (!hasAny)
            return Refusal<CLLSGetReturnItemInInboxAck>(RET_GET_RETURN_ITEM_IN_INBOX_ACK_ERR_INVAILD);
        for (int& slot : mail->items) comps += ReturnSlot(account, slot);
    } else {
        const auto slot = std::ranges::find(mail->items, request.m_nItemIndex);
        if (request.m_nItemIndex == 0 || slot == mail->items.end() || !RowOf(session.casino, *slot))
            return Refusal<CLLSGetReturnItemInInboxAck>(RET_GET_RETURN_ITEM_IN_INBOX_ACK_ERR_INVAILD);
        comps = ReturnSlot(account, *slot);
    }
    // The sum is credited once for the whole request. If there was nothing but money in the slots
    // it is 0, and they are emptied without any credit.
    if (comps != 0) account.Credit(Currency::Comps, comps, "returned mail items");

    CLLSGetReturnItemInInboxAck reply;
    reply.m_iAddComp = comps.ToString();
    return reply;
}

const Handlers kMailHandlers{
    When<AccountSeasoned>(Season),
    Fills<CLLSGetInboxAck>(FillInbox),
    On<CLLSChangeStatusInboxReq>(ChangeStatus),
    On<CLLSGetItemInInboxReq>(Receive),
    On<CLLSGetReturnItemInInboxReq>(Return),
};

}  // namespace

// Sets the index and both times itself, whatever the caller put there. The reference returned
// holds only until the mailbox changes again.
Mail& Deliver(Account& receiver, Mail mail) {
    Mailbox& box = receiver.State<Mailbox>();
    // The counter goes up with every delivery and is not lowered by deletions, so a deleted mail's
    // index is not given to a new one.
    mail.index = ++box.lastIndex;
    mail.sentAt = receiver.casino.now();
    mail.expiresAt = mail.sentAt + kKeepSeconds;
    // Callers may give fewer slots; the missing ones become 0. A mail sent with one item ends up
    // with that item and four empty slots.
    mail.items.resize(5);
    return box.mails.emplace_back(std::move(mail));
}

}  // namespace standin
