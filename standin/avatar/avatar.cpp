#include "standin/avatar/avatar.h"

#include "net/lobby/avatar.h"
#include "net/lobby/session.h"
#include "standin/account/profile.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

void Dress(const AccountSeasoned& event) {
    const Avatar looks[] = {
        {1, 1, 101100101, 102000101, 103201801, 104101201, 105500801, 106000101},
        {2, 1, 201300101, 202000101, 203201901, 204100701, 205500901, 206000101},
        {1, 2, 101100201, 102000201, 103201801, 104101201, 105500801, 106000201},
        {2, 2, 201100101, 202000201, 203201901, 204100701, 205500901, 206000201},
        {1, 3, 101200101, 102000301, 103201801, 104101201, 105500801, 106000301},
        {2, 3, 201200101, 202000301, 203201901, 204100701, 205500901, 206000301},
    };
    Avatar& avatar = event.account.State<Avatar>() = looks[event.account.usn % std::size(looks)];
    avatar.ownedItems = {avatar.hair, avatar.face, avatar.top, avatar.bottom, avatar.shoes, avatar.skin};
}

void FillLogin(Account& account, CLLSLoginAck& reply) {
    reply.m_byGender = account.State<Avatar>().gender;
    reply.m_byRace = account.State<Avatar>().race;
}

void FillCharacter(Account& account, CHARACTER_INFO& info) {
    const Avatar& avatar = account.State<Avatar>();
    info.m_byGender = avatar.gender;
    info.m_byRace = avatar.race;
    info.m_nHair = avatar.hair;
    info.m_nFace = avatar.face;
    info.m_nTop = avatar.top;
    info.m_nBottom = avatar.bottom;
    info.m_nShoes = avatar.shoes;
    info.m_nSkin = avatar.skin;
    info.m_byPlatformType = account.State<Profile>().platformType;
    info.m_szPlatformID = account.State<Profile>().platformId;
}

CLLSGetUserCharacterInfoAck ShowCharacter(Session& session, const CLLSGetUserCharacterInfoReq& request) {
    CLLSGetUserCharacterInfoAck reply;
    reply.m_iUsn = request.m_iUsn;
    if (Account* account = session.casino.accounts.Find(request.m_iUsn)) {
        reply.m_UserCharacterInfo = account->Describe<CHARACTER_INFO>();
    } else {
        reply.m_Result = CLLSGetUserCharacterInfoAck::ResultType::RET_GET_USER_CHARACTER_INFO_ERR_INVALID;
    }
    return reply;
}

CLLSGetUserInventoryListAck ShowInventory(Session& session, const CLLSGetUserInventoryListReq& request) {
    CLLSGetUserInventoryListAck reply;
    reply.m_iUsn = request.m_iUsn;
    if (Account* account = session.casino.accounts.Find(request.m_iUsn)) {
        for (const int item : account->State<Avatar>().ownedItems)
            reply.m_UserInventoryList.push_back({.m_nItemIndex = item});
    } else {
        reply.m_Result = CLLSGetUserInventoryListAck::ResultType::RET_GET_USER_INVENTORY_LIST_ERR_INVALID;
    }
    return reply;
}

const Handlers kHandlers{
    When<AccountSeasoned>(Dress),
    Fills<CLLSLoginAck>(FillLogin),
    Fills<CHARACTER_INFO>(FillCharacter),
    On<CLLSGetUserCharacterInfoReq>(ShowCharacter),
    On<CLLSGetUserInventoryListReq>(ShowInventory),
};

}  // namespace

}  // namespace standin
