#pragma once

#include <array>

#include "model/define/guide_enums.h"
#include "platform/core/action_list.h"
#include "platform/core/ref.h"
#include "platform/widgets/pivot.h"
#include "ui/window_base.h"

struct CLLSChoiceCharacterAck;
class WINDOW_ToolTipController;

// A new player's first avatar: a gender, then one of four starting looks, shown live, then "Create". The
// tooltip guides every step. The server's answer dresses the account, and the mascot pays for it.
class WINDOW_CharacterCreate final : public WINDOWBase {
public:
    enum class CHARACTER_CREATE {
        CreateStart,
        EnterNalia,
        SelectCharacterGender,
        ChooseGender,
        SelectCharacter,
        CreateCharacter,
        CreateCharacterEndNalia,
        TutorialEnd
    };

    // Raised when creation has ended: the first only outside the rooms, the second everywhere.
    static ActionList<>& onCloseCharacterCreate();
    static ActionList<>& onCloseCharacterCreateInGame();

    static constexpr int kGenders = 2;
    static constexpr int kLooks = 4;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;

    CHARACTER_CREATE state() const { return _tutorialIndex; }

private:
    void ChangeState(CHARACTER_CREATE state);
    void NextState();
    void NaliaNext(bool ok);

    void SetGenderSelect(int gender);
    void ChooseSelect();
    void CharacterSelect(int position);
    Routine SelectRoutine(int position);
    void characterLoad();
    void OnPrev();
    void CharacterCreate();
    void OnCLLSChoiceCharacterAck(const Ref<CLLSChoiceCharacterAck>& reply);

    void ToolTipOpen(Handle<Node> target, Vector3 offset, Vector3 boxOffset, std::string_view text,
                     Pivot pivot, TOOLTIPTYPE type, int textWidth = 0);
    void ToolTipButtonAdd(Handle<Node> button, Vector3 offset, int index, TOOLTIPTYPE type);
    void ToolTipButtonRemove(int index);
    // Clickable copies above the mask, and the chosen one is toggled on a little later.
    void GenderBtnCopy();
    void CharacterBtnCopy();
    void ToggleCopyLater(int index);
    Handle<Node> SelectedButton() const { return _btnCharacter[_selectGender][_selectedIndex - 1]; }
    void ShowCharacterToggle();
    // Each card's picture is the portrait of its own look, drawn from the parts that the look puts on.
    void ShowLookPortraits(int gender);

    CHARACTER_CREATE _tutorialIndex = CHARACTER_CREATE::CreateStart;
    int _selectGender = 0;
    int _selectedIndex = 1;
    std::array<bool, kGenders> _bCharacterLoad{};
    std::array<std::array<Handle<Node>, kLooks>, kGenders> _btnCharacter;
    std::array<Handle<Node>, kLooks + 2> copies_;  // the tooltip's clickable copies, by its indices
    bool isLoading = false;
    bool isCreate = false;
    bool _bCharacterCreateSend = false;

    Handle<WINDOW_ToolTipController> _comTooltipController;
    Handle<Node> genderPanel_;
    Handle<Node> characterPanel_;
    Handle<Node> male_;
    Handle<Node> female_;
    Handle<Node> btnChoose_;
    Handle<Node> btnPrev_;
    Handle<Node> btnCreate_;
    std::array<Handle<Node>, kGenders> groups_;
    RoutineHandle loading_;
};
