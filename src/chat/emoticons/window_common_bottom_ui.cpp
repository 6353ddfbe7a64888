/*
 * Runs the emoticon button of a bottom bar and shows on it the icon of the player's colour. Init
 * finds the icons and starts to listen for a new colour, and CloseWindow ends that. A press only
 * plays a sound and raises onClickEmoticon, so the bar needs no knowledge of the picker.
 */
#include "chat/emoticons/window_common_bottom_ui.h"

#include "framework/sound/sound_controller.h"
#include "model/db.h"
#include "model/db/game.h"
#include "model/define/emoticon_enums.h"
#include "platform/core/immortal.h"
#include "ui/button.h"

ActionList<>& WINDOW_CommonBottomUI::onClickEmoticon() {
    struct Event : ActionList<> {};
    return Immortal<Event>();
}

void WINDOW_CommonBottomUI::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> button = node()->Get("Slot_UI/BtnEmoticon");
    UI::Button::Attach(button, {this, &WINDOW_CommonBottomUI::OnButtonDown_Emoticon});
    // The icon nodes bear the names of the colours, and icon 0 belongs to colour value 0.
    // EmoticonColorChanged relies on that order.
    for (int color = 0; Handle<Node> & icon : _emoticonButtonIcon)
        icon = button->Get(EnumName(EMOTICONCOLOR{color++}));
    DB::Game().emoticonColor.onNotify.Add(this, &WINDOW_CommonBottomUI::EmoticonColorChanged);
}

void WINDOW_CommonBottomUI::OpenWindow() {
    WINDOWBase::OpenWindow();
    // The colour may have been set before Init began to listen, so its present value is applied
    // here.
    EmoticonColorChanged(DB::Game().emoticonColor.value());
}

void WINDOW_CommonBottomUI::CloseWindow() {
    WINDOWBase::CloseWindow();
    DB::Game().emoticonColor.onNotify.Remove(this, &WINDOW_CommonBottomUI::EmoticonColorChanged);
}

void WINDOW_CommonBottomUI::EmoticonColorChanged(EMOTICONCOLOR color) {
    for (int own = 0; const Handle<Node>& icon : _emoticonButtonIcon)
        icon->SetActive(EMOTICONCOLOR{own++} == color);
}

void WINDOW_CommonBottomUI::OnButtonDown_Emoticon() {
    SoundController::instance()->PlaySFX("E_Casino_Com_Emopopupbutton");
    onClickEmoticon().Raise();
}
