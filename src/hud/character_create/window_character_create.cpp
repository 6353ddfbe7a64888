/*
 * Leads a new player through the choice of gender and look as a chain of states, then has the
 * lobby server create the avatar. ChangeState sets up each step's panels and tooltip; button
 * handlers, timers and the server's reply move on through NextState. The selected figure is built
 * in CharacterRenderer and held in DB::Account().character, where it must be destroyed before
 * another takes its place. _selectGender counts from 0 but _selectedIndex from 1, so conversions
 * occur wherever they meet the renderer, the tables or the server.
 */
#include "hud/character_create/window_character_create.h"

#include "avatar/character_2d.h"
#include "avatar/character_renderer.h"
#include "flow/content/content_pack_manager.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/avatar_items.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/define/const_value.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/avatar.h"
#include "net/records/account_records.h"
#include "net/records/player_records.h"
#include "platform/core/format.h"
#include "platform/render/render_texture.h"
#include "platform/scene/box_collider.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_texture.h"
#include "platform/widgets/ux_toggle.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"
#include "ui/windows/window_tooltip_controller.h"

using Utils::GetTableText;
using State = WINDOW_CharacterCreate::CHARACTER_CREATE;

namespace {

constexpr std::string_view kCommonPack = "resources/common";
constexpr float kStartSeconds = 0.5f;
constexpr float kToggleSeconds = 0.2f;
constexpr float kFirstPreviewSeconds = 0.1f;
constexpr float kMascotSeconds = 0.5f;
constexpr std::array<std::string_view, WINDOW_CharacterCreate::kGenders> kGroups{"Man", "Woman"};

// The tooltip's indices: the first button, a gap, then the others.
constexpr std::array kLookIndices{0, 2, 3, 4};
constexpr int kMaleIndex = 0;
constexpr int kFemaleIndex = 2;
// Lies past the highest index of a look, 4, so that the copy of the way back collides with none of
// them.
constexpr int kPrevIndex = 5;
// From "Create" to the corner of its text: up into the free part of the left column, clear of the ring and
// of the way back; the text wraps narrow enough for the column, which leaves the figure in sight.
constexpr Vector3 kCreateTipOffset{-222, 340, 0};
constexpr int kCreateTipWidth = 260;

// Rows follow the order of kGroups, and columns the look buttons "1" to "4".
constexpr std::array<std::array<Localize, WINDOW_CharacterCreate::kLooks>, WINDOW_CharacterCreate::kGenders>
    characterNames{{{Localize::CHARACTER_NAME_DREAMY, Localize::CHARACTER_NAME_MANLY,
                     Localize::CHARACTER_NAME_CARING, Localize::CHARACTER_NAME_ZEALOUS},
                    {Localize::CHARACTER_NAME_CHARMING, Localize::CHARACTER_NAME_BEAUTY,
                     Localize::CHARACTER_NAME_CUTIE, Localize::CHARACTER_NAME_SEXY}}};

// Does nothing on a node without a toggle.
void SetToggle(Handle<Node> button, bool on) {
    if (const auto toggle = button->GetComponent<UxToggle>()) toggle->set_value(on);
}

// Chooses the texture that the figure is drawn to: "ProfileCharacterRT" while the player is
// choosing, "LobbyCharacterRT" once the avatar exists.
void AimCamera(std::string_view texture) {
    CharacterRenderer::instance()->SetRenderTexture(
        ContentPackManager::LoadAsset<RenderTexture>(kCommonPack, texture));
}

// Has to run before a new figure is stored in the account, because that value is the handle
// through which the old one is found. Clearing it leaves no handle to a destroyed node.
void DestroyAccountCharacter() {
    if (const Handle<Node> character = DB::Account().character.value()) character->Destroy();
    DB::Account().character.set_value(nullptr);
}

}  // namespace

ActionList<>& WINDOW_CharacterCreate::onCloseCharacterCreate() {
    // A type local to the function, and so distinct from the Event below. Immortal<ActionList<>>
    // in both functions would name one and the same list.
    struct Event : ActionList<> {};
    return Immortal<Event>();
}

ActionList<>& WINDOW_CharacterCreate::onCloseCharacterCreateInGame() {
    struct Event : ActionList<> {};
    return Immortal<Event>();
}

// Finds the nodes, fills in the texts and connects the buttons while the character panel is
// hidden. The reply handler is registered before the first state starts, and TutorialEnd removes
// it.
void WINDOW_CharacterCreate::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    bg->Get<UxLabel>("Title")->set_text(GetTableText(Localize::TITLE_CHARACTER_CREATE));
    genderPanel_ = bg->Get("1");
    characterPanel_ = bg->Get("2");
    genderPanel_->Get<UxLabel>("Label")->set_text(GetTableText(Localize::CHARACTER_TUTORIAL_SelectGender));
    // Hidden because the tooltip of SelectCharacterGender shows the same text.
    genderPanel_->Get("Label")->SetActive(false);
    male_ = genderPanel_->Get("Male");
    female_ = genderPanel_->Get("Female");
    btnChoose_ = genderPanel_->Get("BtnChoose");
    male_->Get<UxLabel>("Label")->set_text(GetTableText(Localize::BUTTON_MALE));
    female_->Get<UxLabel>("Label")->set_text(GetTableText(Localize::BUTTON_FEMALE));
    btnChoose_->Get<UxLabel>("Label")->set_text(GetTableText(Localize::BUTTON_CHOOSE));
    btnPrev_ = characterPanel_->Get("BtnPrev");
    btnCreate_ = characterPanel_->Get("BtnCreate");
    btnCreate_->Get<UxLabel>("Label")->set_text(GetTableText(Localize::BUTTON_CREATE));
    characterPanel_->SetActive(false);

    _comTooltipController = WINDOW_ToolTipController::Register();
    CharacterRenderer::instance()->SetEnabled(true);

    UI::Button::Attach(male_, {this, [this] { SetGenderSelect(0); }});
    UI::Button::Attach(female_, {this, [this] { SetGenderSelect(1); }});
    UI::Button::Attach(btnChoose_, {this, &WINDOW_CharacterCreate::ChooseSelect});
    UI::Button::Attach(btnPrev_, {this, &WINDOW_CharacterCreate::OnPrev});
    UI::Button::Attach(btnCreate_, {this, &WINDOW_CharacterCreate::CharacterCreate});
    for (int gender = 0; gender < kGenders; ++gender) {
        groups_[gender] = characterPanel_->Get(kGroups[gender]);
        for (int look = 0; look < kLooks; ++look) {
            // The nodes are named from "1", so look 0 is button "1", and its handler passes
            // position 1.
            const Handle<Node> button = groups_[gender]->Get(std::to_string(look + 1));
            button->Get<UxLabel>("Label")->set_text(GetTableText(characterNames[gender][look]));
            UI::Button::Attach(button, {this, [this, look] { CharacterSelect(look + 1); }},
                               {.addScaleAni = false});
            _btnCharacter[gender][look] = button;
        }
        // Only after the inner loop, since it reads the buttons just stored in _btnCharacter.
        ShowLookPortraits(gender);
    }

    LobbyServer::instance()->AddPacketEvent<CLLSChoiceCharacterAck>(
        this, &WINDOW_CharacterCreate::OnCLLSChoiceCharacterAck);
    ChangeState(State::CreateStart);
}

void WINDOW_CharacterCreate::ChangeState(State state) {
    // Recorded before the switch, because a case may call NextState at once, and that counts on
    // from this value.
    _tutorialIndex = state;
    // Every state after the first lifts the block on input, so a step that needs one has to set it
    // after this line.
    if (state > State::CreateStart) SystemUIManager::instance()->WindowBlock(false);
    const auto gui = GUIController::instance();
    switch (state) {
        case State::CreateStart:
            genderPanel_->SetActive(true);
            characterPanel_->SetActive(false);
            return CallAfter(kStartSeconds, {this, &WINDOW_CharacterCreate::NextState});
        // Shows nothing and passes straight on. OnPrev also enters here to return to the choice of
        // gender.
        case State::EnterNalia: return NextState();
        case State::SelectCharacterGender:
            genderPanel_->SetActive(true);
            characterPanel_->SetActive(false);
            // "Choose" stays disabled until a gender is picked; ChooseGender enables it again.
            btnChoose_->GetComponent<BoxCollider>()->set_enabled(false);
            SetToggle(male_, false);
            SetToggle(female_, false);
            gui->OpenWindow(WINDOW_KEY::tooltip);
            // Without a target the text stands by itself, and the two calls below add an arrow for
            // each gender.
            ToolTipOpen(nullptr, {0, -70, 0}, {}, GetTableText(Localize::CHARACTER_TUTORIAL_SelectGender),
                        Pivot::Top, TOOLTIPTYPE::ARROW);
            ToolTipButtonAdd(male_, {0, 50, 0}, kMaleIndex, TOOLTIPTYPE::ARROW);
            ToolTipButtonAdd(female_, {0, 50, 0}, kFemaleIndex, TOOLTIPTYPE::ARROW);
            return;
        case State::ChooseGender:
            gui->OpenWindow(WINDOW_KEY::tooltip);
            btnChoose_->GetComponent<BoxCollider>()->set_enabled(true);
            ToolTipOpen(btnChoose_, {}, {}, GetTableText(Localize::CHARACTER_TUTORIAL_SelectGender),
                        Pivot::Bottom, TOOLTIPTYPE::CIRCLE);
            GenderBtnCopy();
            // The toggle is set on the tooltip's copy, which GenderBtnCopy has just stored under
            // this index.
            return ToggleCopyLater(_selectGender == 0 ? kMaleIndex : kFemaleIndex);
        case State::SelectCharacter:
            gui->OpenWindow(WINDOW_KEY::tooltip);
            ToolTipOpen(_btnCharacter[_selectGender][0], {}, {},
                        GetTableText(Localize::CHARACTER_TUTORIAL_SelectCharacter), Pivot::TopRight,
                        TOOLTIPTYPE::CIRCLE);
            // Starts at 1 because the first look is already the target of ToolTipOpen.
            for (int look = 1; look < kLooks; ++look)
                ToolTipButtonAdd(_btnCharacter[_selectGender][look], {}, kLookIndices[look],
                                 TOOLTIPTYPE::CIRCLE);
            _comTooltipController->OriginalBtnCopy(btnPrev_, kPrevIndex, true);
            return;
        case State::CreateCharacter:
            gui->OpenWindow(WINDOW_KEY::tooltip);
            // The text stands over "Create" in the window's left column, under the way back, where below
            // the button it lay over the window's frame.
            ToolTipOpen(btnCreate_, {}, kCreateTipOffset,
                        GetTableText(Localize::CHARACTER_TUTORIAL_CreateClick), Pivot::TopLeft,
                        TOOLTIPTYPE::CIRCLE, kCreateTipWidth);
            CharacterBtnCopy();
            _comTooltipController->OriginalBtnCopy(btnPrev_, kPrevIndex, true);
            // Turns the position into the tooltip's index: position 1 gives kLookIndices[0] = 0,
            // and position 3 gives kLookIndices[2] = 3.
            return ToggleCopyLater(kLookIndices[_selectedIndex - 1]);
        case State::CreateCharacterEndNalia:
            // NextState has closed the tooltip, so the choice is now marked on the window's own
            // buttons.
            ShowCharacterToggle();
            return CallAfter(kMascotSeconds, {this, [this] {
                                                  GameInfoControl::instance()->NaliaPopupOpen(
                                                      NALIA_POPUP_TYPE::CHARACTER_CREATE_END,
                                                      {this, &WINDOW_CharacterCreate::NaliaNext});
                                              }});
        case State::TutorialEnd:
            // With a connectGameType other than 0 the renderer is switched off and
            // onCloseCharacterCreate stays silent. onCloseCharacterCreateInGame is raised in both
            // cases.
            if (DB::Game().connectGameType.value() != 0) {
                CharacterRenderer::instance()->SetEnabled(false);
            } else {
                onCloseCharacterCreate().Raise();
            }
            onCloseCharacterCreateInGame().Raise();
            // Removed before the window closes, so that no later reply is delivered to it.
            LobbyServer::instance()->RemovePacketEvent<CLLSChoiceCharacterAck>();
            gui->CloseWindow(WINDOW_KEY::charactercreate);
            return;
    }
}

// Adds one to the state's number, so the order of the enum is the order of the steps. The tooltip
// is closed first, because the next state may open its own at once.
void WINDOW_CharacterCreate::NextState() {
    if (_comTooltipController) _comTooltipController->TooltipClose();
    GUIController::instance()->CloseWindow(WINDOW_KEY::tooltip);
    ChangeState(State{static_cast<int>(_tutorialIndex) + 1});
}

// Takes the popup's answer only to fit its callback; either value moves on.
void WINDOW_CharacterCreate::NaliaNext(bool) {
    NextState();
}

void WINDOW_CharacterCreate::ToolTipOpen(Handle<Node> target, Vector3 offset, Vector3 boxOffset,
                                         std::string_view text, Pivot pivot, TOOLTIPTYPE type,
                                         int textWidth) {
    _comTooltipController->SetActiveBlack(false);
    // A NEXT tooltip calls NextState itself, and boxOffset and textWidth have no effect on it. The
    // other types leave the advance to the handlers of the buttons they point at.
    if (type == TOOLTIPTYPE::NEXT) {
        _comTooltipController->NextToolTipOpen(target, offset, text, pivot,
                                               {this, &WINDOW_CharacterCreate::NextState});
    } else {
        _comTooltipController->TouchToolTipOpen(target, offset, boxOffset, text, pivot, true, false, type,
                                                textWidth);
    }
    GUIController::instance()->OpenWindow(WINDOW_KEY::tooltip);
}

void WINDOW_CharacterCreate::ToolTipButtonAdd(Handle<Node> button, Vector3 offset, int index,
                                              TOOLTIPTYPE type) {
    _comTooltipController->CircleButtonAdd(button, offset, index, true, false, type);
}

void WINDOW_CharacterCreate::ToolTipButtonRemove(int index) {
    _comTooltipController->ToolTipButtonRemove(index);
}

void WINDOW_CharacterCreate::GenderBtnCopy() {
    // The copies are kept under the tooltip's indices, so ToggleCopyLater can find one by the same
    // number.
    copies_[kMaleIndex] = _comTooltipController->OriginalBtnCopy(male_, kMaleIndex, true);
    copies_[kFemaleIndex] = _comTooltipController->OriginalBtnCopy(female_, kFemaleIndex, true);
}

void WINDOW_CharacterCreate::CharacterBtnCopy() {
    for (int look = 0; look < kLooks; ++look)
        copies_[kLookIndices[look]] = _comTooltipController->OriginalBtnCopy(
            _btnCharacter[_selectGender][look], kLookIndices[look], true);
}

void WINDOW_CharacterCreate::ToggleCopyLater(int index) {
    CallAfter(kToggleSeconds, {this, [this, index] {
                                   // Looked up when the time is up, not when the call is made, and
                                   // tested because there may be no copy at that moment.
                                   if (const Handle<Node> copy = copies_[index]) SetToggle(copy, true);
                               }});
}

void WINDOW_CharacterCreate::ShowCharacterToggle() {
    // Sets all the toggles of this gender, so that a previous choice is switched off as well.
    for (int look = 0; look < kLooks; ++look)
        SetToggle(_btnCharacter[_selectGender][look], look + 1 == _selectedIndex);
}

void WINDOW_CharacterCreate::ShowLookPortraits(int gender) {
    for (int look = 0; look < kLooks; ++look) {
        const Handle<UxTexture> portrait = _btnCharacter[gender][look]->Get<UxTexture>("Portrait");
        // A portrait that already has its picture is left alone, so calling this again asks only
        // for those still lacking.
        if (portrait->mainTexture()) continue;
        // Keyed by its card, so that asking again replaces a request that is still waiting.
        CharacterRenderer::instance()->MakeCharacterThumbnail(
            Utils::StartingLook(gender + 1, look + 1),
            {this, [portrait](Ref<RenderTexture> picture) { portrait->set_mainTexture(std::move(picture)); }},
            Format("CharacterCreate_{0}_{1}", gender, look));
    }
}

void WINDOW_CharacterCreate::SetGenderSelect(int gender) {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    _selectGender = gender;
    for (int each = 0; each < kGenders; ++each) groups_[each]->SetActive(each == gender);
    // Only the first pick advances. In ChooseGender another pick merely changes the gender and the
    // group of looks that will be shown.
    if (_tutorialIndex == State::SelectCharacterGender) NextState();
}

void WINDOW_CharacterCreate::ChooseSelect() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    genderPanel_->SetActive(false);
    characterPanel_->SetActive(true);
    // A list elsewhere may have cancelled what was asked for at the opening.
    ShowLookPortraits(_selectGender);
    // Preselects the first look, which also moves the state on: SelectRoutine sees a state before
    // SelectCharacter and steps forward without building a figure.
    CharacterSelect(1);
}

void WINDOW_CharacterCreate::CharacterSelect(int position) {
    // Ignores taps while a figure is being made or the request to the server is out. isLoading is
    // set here, before the routine starts, and both branches of SelectRoutine clear it.
    if (isLoading || isCreate) return;
    isLoading = true;
    _selectedIndex = position;
    loading_.Stop();
    loading_ = StartRoutine(SelectRoutine(position));
}

Routine WINDOW_CharacterCreate::SelectRoutine(int position) {
    // Tracked for each gender, so the loading circle and the short wait come once for each.
    const bool isFirst = !_bCharacterLoad[_selectGender];
    if (isFirst) {
        MainScene::instance()->SetActiveLoadingCircle(true);
        // Gives the circle time to appear before the work below begins.
        co_yield Seconds(kFirstPreviewSeconds);
    }
    DestroyAccountCharacter();
    CharacterRenderer::instance()->SetCharacterBG(_selectGender + 1);
    AimCamera("ProfileCharacterRT");
    // Reached from "Choose": the looks are only presented, with none toggled. isLoading is cleared
    // here because characterLoad, which otherwise does it, is not called.
    if (_tutorialIndex < State::SelectCharacter) {
        SetToggle(_btnCharacter[_selectGender][0], false);
        NextState();
        isLoading = false;
    } else {
        characterLoad();
        // Only the first look picked advances. In CreateCharacter another pick swaps the figure
        // and leaves the state as it is.
        if (_tutorialIndex == State::SelectCharacter) NextState();
    }
    MainScene::instance()->SetActiveLoadingCircle(false);
    _bCharacterLoad[_selectGender] = true;
    (void)position;
}

// Builds the selected figure, dresses it and shows it. For gender 1 and position 3, MakeCharacter
// gets (2, 3), while the items come from row 1, column 2, as the table counts both from 0.
void WINDOW_CharacterCreate::characterLoad() {
    const auto renderer = CharacterRenderer::instance();
    const Handle<Node> character = CharacterRenderer::MakeCharacter(_selectGender + 1, _selectedIndex);
    // Stored at once, so that DestroyAccountCharacter finds this figure at the next selection.
    DB::Account().character.set_value(character);
    renderer->Place(character);
    for (const int item : Define::ConstValue::characterItems.at(_selectGender).at(_selectedIndex - 1))
        CharacterRenderer::EquipItem(character->GetComponent<character_2d>(), std::to_string(item));
    renderer->SetCharacter(character);
    isLoading = false;
}

void WINDOW_CharacterCreate::OnPrev() {
    // There is no way back while the server is creating the avatar, nor after it has done so,
    // since isCreate stays set on success.
    if (isCreate) return;
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    // The tooltip of the state left behind goes with it.
    if (_comTooltipController) _comTooltipController->TooltipClose();
    GUIController::instance()->CloseWindow(WINDOW_KEY::tooltip);
    ChangeState(State::EnterNalia);
}

void WINDOW_CharacterCreate::CharacterCreate() {
    // Lets one request out at a time, and only once a look has been picked. isCreate also shuts
    // OnPrev and CharacterSelect until a refusal clears it.
    if (_tutorialIndex != State::CreateCharacter || isCreate) return;
    isCreate = true;
    SystemUIManager::instance()->WindowBlock(true);
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    _bCharacterCreateSend = true;
    // Gender and look travel as one number from 1 to 8: the first gender has 1 to 4, the second 5
    // to 8. Position 3 of gender 1 is 3 + 4 * 1 = 7.
    LobbyServer::instance()->Send(
        New<CLLSChoiceCharacterReq>(static_cast<uint8_t>(_selectedIndex + kLooks * _selectGender)));
}

// Takes over what the server decided: first the account's data, then a new figure built from it,
// then the next state. On a refusal the state remains CreateCharacter, and undoing the block and
// both flags lets the player try again.
void WINDOW_CharacterCreate::OnCLLSChoiceCharacterAck(const Ref<CLLSChoiceCharacterAck>& reply) {
    if (reply->m_Result != CLLSChoiceCharacterAck::ResultType::SUCCESS) {
        Debug::LogFormat("The avatar was not created: {0}", reply->m_Result);
        SystemUIManager::instance()->WindowBlock(false);
        isCreate = false;
        _bCharacterCreateSend = false;
        return;
    }
    const CHARACTER_INFO& chosen = reply->m_CharacterInfo;
    auto& account = DB::Account();
    account.gender.set_value(chosen.m_byGender);
    account.race.set_value(chosen.m_byRace);
    // The account gets a record of its own, filled field by field, and not a reference into the
    // reply.
    const auto info = New<CHARACTER_INFO>();
    info->m_byGender = chosen.m_byGender;
    info->m_byRace = chosen.m_byRace;
    info->m_nHair = chosen.m_nHair;
    info->m_nFace = chosen.m_nFace;
    info->m_nTop = chosen.m_nTop;
    info->m_nBottom = chosen.m_nBottom;
    info->m_nShoes = chosen.m_nShoes;
    info->m_nSkin = chosen.m_nSkin;
    account.characterInfos.set_value(info);
    // Each starting item becomes an inventory entry in which only the item's index is filled in.
    for (const int32_t item : reply->m_DefaultItem) {
        const auto owned = New<INVENTORY_INFO>();
        owned->m_nItemIndex = item;
        account.inventoryInfos.Add(owned);
    }

    // The preview gives way to a figure made from the reply, so that what is shown matches what
    // the server stored.
    DestroyAccountCharacter();
    const auto renderer = CharacterRenderer::instance();
    // The reply's gender is passed on as it is, unlike _selectGender, which needs 1 added.
    const Handle<Node> character = CharacterRenderer::MakeCharacter(chosen.m_byGender, chosen.m_byRace);
    // Reads the account's record, so characterInfos must have been set before this point.
    CharacterRenderer::Equip(character, *account.characterInfos.value());
    renderer->Place(character);
    account.character.set_value(character);
    renderer->SetCharacterBG(chosen.m_byGender);
    renderer->SetCharacter(character);
    // From here the figure is drawn for the lobby and no longer for this window's preview.
    AimCamera("LobbyCharacterRT");

    SystemUIManager::instance()->WindowBlock(false);
    NextState();
}
