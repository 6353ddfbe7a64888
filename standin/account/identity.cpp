/*
 * Decides which account a login belongs to and ties platform identities to accounts. An account
 * starts as a guest known by its device, and becomes a platform's through Adopt, either at login
 * in Identify or later in LinkPlatform. Both check the platform's data with PlatformCredential
 * first, and both look for an account that already has the credential before they add it.
 */
#include "standin/account/identity.h"

#include "net/lobby/session.h"
#include "standin/account/profile.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

using Kind = Credential::Kind;

constexpr int64_t kFacebookReward = 10'000'000;

bool IsGuest(Account& account) {
    return account.State<Profile>().platformType == 0;
}

// The platforms cannot be asked from here, so any token will do. Apple's sign-in sends none.
std::optional<Credential> PlatformCredential(int platformType, const std::string& id,
                                             const std::string& token) {
    // The client's platform number is used as a Kind, so the two numberings must agree. Kinds
    // other than Apple and Facebook give no credential.
    const auto kind = static_cast<Kind>(platformType);
    const bool isComplete = kind == Kind::Apple || (kind == Kind::Facebook && !token.empty());
    return isComplete && !id.empty() ? std::optional(Credential{kind, id}) : std::nullopt;
}

// Only for an account that has just received this credential, since each call with Facebook pays
// the reward again.
void Adopt(Account& account, const Credential& platform) {
    account.State<Profile>().platformType = static_cast<int>(platform.kind);
    account.State<Profile>().platformId = platform.id;
    if (platform.kind == Kind::Facebook) account.Credit(Currency::Chips, kFacebookReward, "Facebook link");
}

CLLSLinkFaceBookAck LinkPlatform(Session& session, const CLLSLinkFaceBookReq& request) {
    using enum CLLSLinkFaceBookAck::ResultType;
    Account& account = session.account();
    const auto platform =
        PlatformCredential(request.m_nPlatformType, request.m_szPlatformID, request.m_szPlatformAccessToken);
    if (!platform) return Refusal<CLLSLinkFaceBookAck>(RET_CLLS_LINK_FACE_BOOK_ACK_ERR_INVALID_PLATFORM_ID);
    if (!IsGuest(account)) return Refusal<CLLSLinkFaceBookAck>(RET_CLLS_LINK_FACE_BOOK_ACK_ERR_LINKED_ID);

    CLLSLinkFaceBookAck reply;
    Account* owner = session.casino.accounts.Find(*platform);
    // The platform already has an account. Nothing is changed, but the reply still carries that
    // account's name, level and balance along with the error.
    if (owner) {
        reply.m_Result = RET_CLLS_LINK_FACE_BOOK_ACK_ERR_EXIST_PLATFORM_ID;
    } else {
        // The difference in balance tells what Adopt paid, so the reply needs no rule of its own:
        // 10,000,000 for Facebook, 0 for Apple.
        const BigInteger before = account.Balance();
        session.casino.accounts.AddCredential(account, *platform);
        Adopt(account, *platform);
        reply.m_iAddMoney = (account.Balance() - before).ToString();
        owner = &account;
    }
    reply.m_szLinkedNickName = owner->State<Profile>().nickname;
    reply.m_sLinkedLevel = owner->State<Profile>().level;
    reply.m_iLinkedMoney = owner->Balance().ToString();
    return reply;
}

Json Summary(Account& account) {
    const Profile& profile = account.State<Profile>();
    return Json::Object({{"PlatformType", profile.platformType},
                         {"Name", profile.nickname},
                         {"Level", profile.level},
                         {"Money", account.Balance().ToString()}});
}

// Success tells the client that a Facebook login would leave this device's guest account behind.
WebReply CompareAccounts(Casino& casino, const WebRequest& request) {
    Account* guest = casino.accounts.Find({Kind::Device, request.Field("DeviceKey")});
    Account* facebook = casino.accounts.Find({Kind::Facebook, request.Field("PlatformID")});
    // A device whose account is already linked has no guest to lose, so it fails like a missing
    // account.
    if (!guest || !facebook || !IsGuest(*guest)) return WebReply::Failure(2, "There is no second account");
    return WebReply::Success(Json::Object({{"Users", Json::Array({Summary(*facebook), Summary(*guest)})}}));
}

void FillLoginOfIdentity(Account& account, CLLSLoginAck& reply) {
    reply.m_bIsFaceBookReward = account.State<Profile>().platformType == static_cast<int>(Kind::Facebook);
}

const Handlers kIdentityHandlers{
    On<CLLSLinkFaceBookReq>(LinkPlatform),
    OnWeb("/WebLobby/v100/AppStart/GameIntroProcess", CompareAccounts),
    Fills<CLLSLoginAck>(FillLoginOfIdentity),
};

}  // namespace

// Null when the request has no device id or an incomplete platform identity. Otherwise it gives an
// account, a new one if need be.
Account* Identify(Accounts& accounts, const CLLSLoginReq& request) {
    if (request.m_szDeviceID.empty()) return nullptr;
    const Credential device{Kind::Device, request.m_szDeviceID};
    if (request.m_nPlatformType == 0) return &accounts.FindOrCreate(device);

    const auto platform =
        PlatformCredential(request.m_nPlatformType, request.m_szPlatformID, request.m_szPlatformAccessToken);
    if (!platform) return nullptr;
    // The platform's own account wins over the device's, whose guest account stays untouched.
    if (Account* known = accounts.Find(*platform)) return known;

    Account* account = accounts.Find(device);
    // A guest on this device is upgraded and keeps its progress. If the device's account already
    // belongs to a platform, a new one is made instead, under the platform credential alone.
    if (account && IsGuest(*account)) {
        accounts.AddCredential(*account, *platform);
    } else {
        account = &accounts.Create(*platform);
    }
    // Reached only on the first login with this platform identity, so the Facebook reward is not
    // paid again at later logins.
    Adopt(*account, *platform);
    return account;
}

}  // namespace standin
