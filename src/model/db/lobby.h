#pragma once

#include "framework/observables/subject_list.h"
#include "framework/observables/subject_value.h"
#include "model/db.h"
#include "model/define/guide_enums.h"
#include "model/define/social_enums.h"
#include "platform/core/big_integer.h"
#include "platform/core/ref.h"

struct FRIEND_INFO;
struct LobbyActiveUserInfo;
struct MAIL_INFO;

struct LobbySection {
    SubjectList<Ref<MAIL_INFO>> InboxMessage{nullptr};
    SubjectList<Ref<MAIL_INFO>> StarFriendGiftMessage{nullptr};
    SubjectValue<Ref<MAIL_INFO>> lobbyChoosenInboxMessage;
    SubjectValue<bool> deleteLobbyChoosenInboxMessage;
    SubjectValue<INBOX_ITEM_RECEIVE_SORT> sortReceiveAllinboxitem{INBOX_ITEM_RECEIVE_SORT::ALL};
    SubjectValue<int> receiveboxitemindex{-1};
    SubjectValue<Ref<FRIEND_INFO>> inboxMailReceiver;
    SubjectList<int> inboxConfirmMessages{nullptr};
    SubjectList<int> inboxDeleteMessages{nullptr};

    SubjectValue<int64_t> characterUSN;  // whose avatar the closet and the VIP shop show
    SubjectValue<int> curConnectUser;    // players online
    SubjectList<Ref<LobbyActiveUserInfo>> lobbyActiveUser{nullptr};

    SubjectValue<BigInteger> adsRewardValue;
    SubjectValue<bool> bShowBuyExclamationMark;
    SubjectValue<bool> bFreebonusShow;
    SubjectValue<ITEM_BUY_TUTO_TYPE> itemBuyTutoStage{ITEM_BUY_TUTO_TYPE::NONE};

    SubjectValue<bool> bNaliaSceneChange{true};  // the lobby opens without its music and welcome
    SubjectValue<bool> bEnableToWelComeLobbyVoicePlayOnce{true};
    SubjectValue<bool> bComebackCallback;  // the lobby is shown again after a long pause
};
