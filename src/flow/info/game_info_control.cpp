#include "flow/info/game_info_control.h"

#include "flow/access/game_access_control.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/scenes/scene_management_system.h"
#include "hud/character_create/window_character_create.h"
#include "hud/nalia/window_nalia.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/lobby.h"
#include "model/db/login.h"
#include "model/db/packet.h"
#include "model/db/scene.h"
#include "model/define/const_value.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "platform/io/stored_settings.h"
#include "tables/baccarat/baccarat_tutorial.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

using Popup = NALIA_POPUP_TYPE;

constexpr std::string_view kConfirmed = "_OK";

bool HasLevel(int level) {
    return DB::Account().level.value() >= level;
}

// A scene change that this call is no part of, as when the lobby ends under its open channel picker: the
// player is on the way to what they chose, a table's lobby included. A lesson left half-way that would take
// them elsewhere waits for the next check, the lobby's at the latest, as it does in a room.
bool IsOnTheWayElsewhere() {
    const Handle<SceneManagementSystem> scenes = SceneManagementSystem::instance();
    return scenes->state() == SceneManagementSystem::State::InProcess && !scenes->IsSceneAtWork();
}

// The tier lesson's start is on the screen: the mascot's word, or her pointer at the mall button that follows
// it. A later check, such as a closing window's, leaves it be: begun again, it would stand a second copy of
// that button over the first.
bool IsSilverTutorialStartShown() {
    const auto gui = GUIController::instance();
    switch (DB::Lobby().itemBuyTutoStage.value()) {
        case ITEM_BUY_TUTO_TYPE::TUTO_NALIA: {
            const auto mascot = gui->GetWindow<WINDOW_Nalia>(WINDOW_KEY::nalia);
            return mascot && mascot->curType() == Popup::SILVER_TUTO_START;
        }
        case ITEM_BUY_TUTO_TYPE::TUTO_TOUCH_BUTTON_VIP:
            return static_cast<bool>(gui->GetWindow(WINDOW_KEY::tooltip));
        default: return false;
    }
}

// The blackjack lesson begun late, while the player was in the lobby, is taken up from there only when they
// have chosen nothing else: one who has tapped Baccarat's card meanwhile goes to Baccarat, or its lesson.
bool IsAnotherGameChosen(Popup type) {
    return DB::Account().blackjackLessonBegunLate && type == Popup::BACCARAT_TUTO_START;
}

}  // namespace

void GameInfoControl::NaliaPopupOpen(Popup type, Action<bool> callback) {
    const auto gui = GUIController::instance();
    const auto window =
        gui->RegistWindow<WINDOW_Nalia>("ui/windows/window_nalia", "WINDOW_Nalia2", WINDOW_KEY::nalia);
    gui->OpenWindow(WINDOW_KEY::nalia);
    window->NaliaPopupOpen(type, false, std::move(callback));
}

std::string GameInfoControl::NaliaPopupKey(Popup type, std::string_view subType) {
    // This one is shared by every account on the device.
    if (type == Popup::SLOT_INDUCE) return Format("NALIA_POPUP_{0}{1}", type, subType);
    return Format("NALIA_POPUP_{0}{1}{2}", type, DB::Account().usn.value(), subType);
}

bool GameInfoControl::IsNaliaPopupBeforeOpen(Popup type, std::string_view subType) {
    return StoredSettings::GetInt(NaliaPopupKey(type, subType), 1) == 0;
}

bool GameInfoControl::NaliaConditionCheck(Popup type, Action<bool> callback) {
    if (CheckSlotTutorial(callback)) return true;
    if (type == Popup::SLOT_INDUCE) {
        DB::Game().slotTutorialEndNalia.set_value(false);
        NaliaPopupOpen(type, callback);
        return true;
    }
    if (CheckBlackjackTutorial(type, callback) || CheckBaccaratTutorial(type, callback) ||
        CheckCreateCharacter(type, callback))
        return true;

    if (DB::Packet().cllsLoginAck.value()->m_bySilverTierTutorialCompletedStage <
        Common::TUTORIAL_MAX_STAGE_SILVER_TIER) {
        if (DB::Packet().cllsLoginAck.value()->m_byLevelItemTutorialCompletedStage <
            Common::TUTORIAL_MAX_STAGE_LEVELITEM)
            return ItemBuyTutorialCheck();
        if (IsSilverTutorialStartShown()) return false;
        if (CheckSilverTutorial(type, callback)) return true;
    }
    return CheckSocialInvitation(type, callback);
}

bool GameInfoControl::CheckSlotTutorial(const Action<bool>& callback) {
    const int stage = DB::Packet().cllsLoginAck.value()->m_bySlotTutorialCompletedStage;
    if (stage >= Common::TUTORIAL_MAX_STAGE_SLOTS || GameAccessControl::IsInRoom()) return false;
    Debug::LogFormat("Slot tutorial stage : {0}", stage);
    if (stage == 0) {
        NaliaPopupOpen(Popup::SLOT_TUTORIAL1, callback);
        return true;
    }
    SystemUIManager::instance()->WindowBlock(true);
    DB::Lobby().bNaliaSceneChange.set_value(true);
    GameAccessControl::instance()->QuickEnter(
        GameAccessControl::kSlot, static_cast<int>(SLOT_GAME_ID::NALIAS_WHEEL), 1, SLOT_ENTER_TYPE::NONE);
    return true;
}

bool GameInfoControl::CheckBlackjackTutorial(Popup type, const Action<bool>& callback) {
    const int stage = DB::Packet().cllsLoginAck.value()->m_byBlackjackTutorialCompletedStage;
    if (stage >= Common::TUTORIAL_MAX_STAGE_BLACKJACK) return false;
    Debug::LogFormat("Blackjack tutorial stage : {0}", stage);
    if (stage > 0 && !GameAccessControl::IsInRoom() && !IsOnTheWayElsewhere() && !IsAnotherGameChosen(type)) {
        DB::Account().blackjackLessonBegunLate = false;
        DB::Lobby().bNaliaSceneChange.set_value(true);
        GameAccessControl::instance()->MoveBlackJackTutorial(0);
        return true;
    }
    if (stage > 0 || type != Popup::BLACKJACK_TUTORIAL_START) return false;
    NaliaPopupOpen(type, callback);
    return true;
}

bool GameInfoControl::CheckBaccaratTutorial(Popup type, const Action<bool>& callback) {
    const int stage = DB::Packet().cllsLoginAck.value()->m_byBaccaratTutorialCompletedStage;
    if (stage >= Common::TUTORIAL_MAX_STAGE_BACCARAT) return false;
    Debug::LogFormat("Baccarat tutorial stage : {0}", stage);
    const bool starts = type == Popup::BACCARAT_TUTO_START && stage == 0;
    const bool resumes = type != Popup::BACCARAT_TUTO_START && stage > 0;
    if (!starts && !resumes) return false;

    BaccaratTutorial::instance()->set_curState(BaccaratTutorial::State::NONE);
    if (starts) {
        NaliaPopupOpen(type, callback);
    } else {
        DB::Game().directGameEnterGameType.set_value(GameAccessControl::kBaccarat);
        DB::Game().directGameEnterGameID.set_value(0);
        DB::Game().directGameEnterGameChannel.set_value(1);
        GameAccessControl::instance()->MoveBaccaratTutorial();
    }
    return true;
}

bool GameInfoControl::CheckSilverTutorial(Popup type, const Action<bool>& callback) {
    const bool resumes = DB::Packet().cllsLoginAck.value()->m_bySilverTierTutorialCompletedStage > 0;
    const bool isDue = type == Popup::NONE && HasLevel(Define::ConstValue::BUY_NALIA_SILVER_TUTO_LEVEL);
    if (!resumes && !isDue) return false;
    if (resumes && IsOnTheWayElsewhere()) return false;

    if (!resumes) DB::Lobby().itemBuyTutoStage.set_value(ITEM_BUY_TUTO_TYPE::TUTO_NALIA);
    DB::Game().isItemBuyTuto.set_value(true);
    DB::Game().isTutorialEnter.set_value(true);
    if (!resumes) {
        NaliaPopupOpen(Popup::SILVER_TUTO_START, callback);
    } else if (DB::Scene().curSceneType.value() != SCENE_NAME::VipMallScene) {
        GameAccessControl::instance()->GoToVIPShopScene();
    }
    return true;
}

bool GameInfoControl::CheckSocialInvitation(Popup type, const Action<bool>& callback) {
    const bool isDue = type == Popup::FACEBOOK_INDUCE || HasLevel(Define::ConstValue::FACEBOOK_INDUCE_LEVEL);
    const bool isGuest = DB::Login().platformType.value() == LoginSection::kGuest;
    if (!isDue || !isGuest || IsNaliaPopupBeforeOpen(Popup::FACEBOOK_INDUCE)) return false;
    NaliaPopupOpen(Popup::FACEBOOK_INDUCE, callback);
    return true;
}

bool GameInfoControl::CheckCreateCharacter(Popup type, Action<bool> callback) {
    if (DB::Account().gender.value() != 0) return false;

    if (GameAccessControl::IsInRoom()) {
        if (!HasLevel(Define::ConstValue::CHARACTER_CREATE_LEVEL) || type != Popup::NONE ||
            IsNaliaPopupBeforeOpen(Popup::CHARACTER_CREATE))
            return false;
        NaliaPopupOpen(Popup::CHARACTER_CREATE, callback);
    } else if (IsNaliaPopupBeforeOpen(Popup::CHARACTER_CREATE, kConfirmed) ||
               IsNaliaPopupBeforeOpen(Popup::CHARACTER_TUTORIAL, kConfirmed) ||
               IsNaliaPopupBeforeOpen(Popup::CHARACTER_TUTORIAL)) {
        CharacterCreateTutorial();
    } else {
        NaliaPopupOpen(Popup::CHARACTER_TUTORIAL, callback);
    }
    return true;
}

void GameInfoControl::CharacterCreateTutorial(Action<bool> callback) {
    const auto gui = GUIController::instance();
    // Already guiding the player: raised again it would cover its own guide, and its input would stay
    // blocked, since only its next step frees it.
    if (gui->GetWindow(WINDOW_KEY::charactercreate)) return;
    bCharacterCreateCallBack = std::move(callback);
    WINDOW_CharacterCreate::onCloseCharacterCreateInGame().AddOnce(
        this, &GameInfoControl::OnCloseCharacterCreateInGame);
    SystemUIManager::instance()->WindowBlock(true);
    gui->RegistWindow<WINDOW_CharacterCreate>("ui/windows/window_character", "WINDOW_Character",
                                              WINDOW_KEY::charactercreate);
    gui->OpenWindow(WINDOW_KEY::charactercreate);
}

void GameInfoControl::OnCloseCharacterCreateInGame() {
    if (!GameAccessControl::IsInRoom() || !bCharacterCreateCallBack) return;
    bCharacterCreateCallBack(false);
    onCharacterCreateInGame().Raise();
}

ActionList<>& GameInfoControl::onCharacterCreateInGame() {
    struct Event : ActionList<> {};
    return Immortal<Event>();
}
