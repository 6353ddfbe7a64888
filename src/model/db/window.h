#pragma once

#include "framework/observables/subject_list.h"
#include "framework/observables/subject_value.h"
#include "model/db.h"
#include "model/define/social_enums.h"
#include "platform/core/ref.h"
#include "platform/core/vector.h"

struct VIPSHOP_ITEMINFO;

// What one window leaves for another.
struct WindowSection {
    SubjectValue<int> mainSceneShowType;
    SubjectValue<bool> showSlotsScene;  // the lobby opens on its list of machines
    SubjectValue<bool> topbarTierUpdate;
    SubjectValue<bool> resetTodoList;
    SubjectValue<bool> notEnoughComp;
    SubjectValue<int> chat_NewMasgCount;  // unread lines

    SubjectValue<int64_t> selectedUser;  // the lobby user whose profile is asked for
    SubjectValue<int> rankingUserIndex{-1};
    SubjectValue<PROFILE_USERINFO_TYPE> useTypeOfProfile2{PROFILE_USERINFO_TYPE::NONE};
    SubjectValue<Vector3> positionForProfile;
    SubjectValue<Vector3> positionForProfile2;                // another player's
    SubjectList<int64_t> followingIndiceForIgnoreInviteList;  // the players ticked in the invite list

    // The mascot's shop.
    SubjectList<Ref<VIPSHOP_ITEMINFO>> shopItemList;
    SubjectValue<int64_t> beforeBuyNaliaItemIndex;  // the item that she offered last
    SubjectValue<bool> buyNaliaOpenPossible{true};
    SubjectValue<int> buyNaliaOpenTime;  // the server time from which she may offer again
    SubjectValue<bool> itemAutoPutOn{true};
    SubjectValue<bool> buyitemPossible{true};
};
