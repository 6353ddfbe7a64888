/*
 * Runs the emoticon button and the table's own strip, which slides up into view and back down.
 * BindEmoticons finds the nodes and hooks the end of the slide, and SetEmoticon fills the strip
 * with the table's emoticons. OpenEmoticonBJ then moves it, with bOpened as the state that both
 * the slide and its finish handler go by. A chosen emoticon is sent to the server together with
 * the player's stored colour, which also tints the strip.
 */
#include "chat/emoticons/emoticon.h"
#include "chat/emoticons/window_emoticon.h"
#include "framework/utils/emoticons.h"
#include "framework/utils/scene_tree.h"
#include "model/db/game.h"
#include "model/define/const_value.h"
#include "model/define/emoticon_enums.h"
#include "net/connections/game_server.h"
#include "net/game/chat.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "tables/blackjack/window_game_ui.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

// The highest index that may be sent; OnButtonDown_SelectEmoticon accepts 0 to 22.
constexpr int kLastEmoticon = 22;
// The strip's local y when closed; open, it stands at 0.
constexpr float kClosedY = -104;
// The order matters: the position of a name is the colour's number that EmoticonColorChanged
// compares.
constexpr std::array<std::string_view, 3> kColourIcons{"YGreen", "Violet", "Pink"};

}  // namespace

void WINDOW_BlackJackGameUI::BindEmoticons() {
    using Utils::FindChildByTreePath;
    const Handle<Node> root = node();
    _emoticonButton = FindChildByTreePath(root, {"BtnEmoticon_P", "BtnEmoticon"});
    if (_emoticonButton) {
        UI::Button::Attach(_emoticonButton, {this, &WINDOW_BlackJackGameUI::OnClickEmoticon},
                           {.addScaleAni = false});
        for (size_t i = 0; i < kColourIcons.size(); ++i)
            _emoticonButtonIcon.at(i) = _emoticonButton->Get(kColourIcons[i]);
    }
    window_Emoticon = WINDOW_Emoticon::Regist();
    if (window_Emoticon) window_Emoticon->setCallBack({this, &WINDOW_BlackJackGameUI::EmoticonColorChanged});
    blockBG = FindChildByTreePath(root, {"BottomRight", "EmoticonBJ", "Bg", "Bg block"});
    EmoticonBJ = FindChildByTreePath(root, {"BottomRight", "EmoticonBJ"});
    // Without the strip there is nothing to slide, but the button and the colour callback above
    // are already in place.
    if (!EmoticonBJ) return;
    EmoticonBJ->SetActive(false);
    colorLine = EmoticonBJ->Get<Ux2DSprite>("Bg/ColorLine");
    // Holds the strip's x from the layout, in spite of its name, so the slides change only y.
    bgWidth = EmoticonBJ->localPosition().x;
    bgY = kClosedY;
    bgTween = EmoticonBJ->GetOrAddComponent<UxTweenPosition>();
    // The tween may already exist on the node, so its list is emptied first; a second binding
    // would otherwise call the handler twice.
    bgTween->onFinished.Clear();
    bgTween->onFinished.Add(this, &WINDOW_BlackJackGameUI::EmoticonFinished);
    EmoticonBJ->set_localPosition({bgWidth, bgY, 0});
    bgTween->set_enabled(false);
}

void WINDOW_BlackJackGameUI::SetEmoticon() {
    if (!trans_emo) return;
    const auto ids = Utils::GetTableEmoticon(EMOTICONTYPE::BLACKJACK);
    if (!ids) return;
    // Two callbacks go in: one passes a chosen emoticon's index on as a number, the other colours
    // an emoticon once loaded.
    Utils::LoadEmoticon_Object(
        trans_emo, *ids,
        {this, [this](EMOTICONINDEX index) { OnButtonDown_SelectEmoticon(static_cast<int>(index)); }},
        {this, &WINDOW_BlackJackGameUI::LoadEmoticon_Event});
}

void WINDOW_BlackJackGameUI::LoadEmoticon_Event(Handle<Node> emoticon) {
    if (!emoticon) return;
    if (const auto puppet = emoticon->GetComponent<Emoticon>())
        puppet->SetColor(DB::Game().emoticonColor.value());
}

// Repeated calls with the same value do nothing, so a caller may ask on every change of state
// without restarting the slide.
void WINDOW_BlackJackGameUI::OpenEmoticonBJ(bool bOpen) {
    if (DB::Game().isTutorialEnter.value() || !EmoticonBJ || !bgTween) return;
    if (bOpen) {
        if (bOpened) return;
        bOpened = true;
        EmoticonBJ->SetActive(true);
        SetEmoticonBJColor(DB::Game().emoticonColor.value());
        bgTween->ResetToBeginning();
        // Placed at the closed position first, since the next line takes the slide's start from
        // there: y runs from -104 to 0.
        EmoticonBJ->set_localPosition({bgWidth, bgY, 0});
        bgTween->from = EmoticonBJ->localPosition();
        bgTween->to = {bgWidth, 0, 0};
        if (blockBG) blockBG->SetActive(false);
        // Rewound again now that both ends are set, so the slide begins from the new start.
        bgTween->ResetToBeginning();
        bgTween->set_enabled(true);
        return;
    }
    if (!bOpened) return;
    // Cleared before the slide out, while the node stays active so the movement can be seen;
    // EmoticonFinished reads the flag at the end and hides it.
    bOpened = false;
    bgTween->ResetToBeginning();
    EmoticonBJ->set_localPosition({bgWidth, 0, 0});
    bgTween->from = {bgWidth, 0, 0};
    bgTween->to = {bgWidth, bgY, 0};
    bgTween->ResetToBeginning();
    bgTween->set_enabled(true);
}

// Serves both directions: after sliding in the strip stays active, after sliding out it is
// switched off.
void WINDOW_BlackJackGameUI::EmoticonFinished() {
    if (EmoticonBJ) EmoticonBJ->SetActive(bOpened);
}

void WINDOW_BlackJackGameUI::SetEmoticonBJColor(EMOTICONCOLOR colorindex) {
    if (trans_emo) {
        for (const Handle<Emoticon>& puppet : trans_emo->GetComponentsInChildren<Emoticon>())
            puppet->SetColor(colorindex);
    }
    // A negative colour becomes a huge unsigned number, so the single upper bound rejects it too.
    const size_t index = static_cast<size_t>(colorindex);
    if (colorLine && index < Define::ConstValue::EmoticonColor.size())
        colorLine->set_color(Define::ConstValue::EmoticonColor[index]);
}

void WINDOW_BlackJackGameUI::EmoticonColorChanged(EMOTICONCOLOR color) {
    if (_emoticonButtonIcon[0]) {
        for (size_t i = 0; i < _emoticonButtonIcon.size(); ++i) {
            // Leaves one icon lit: colour 1 shows "Violet" and hides the other two.
            if (_emoticonButtonIcon[i]) _emoticonButtonIcon[i]->SetActive(i == static_cast<size_t>(color));
        }
    }
    SetEmoticonBJColor(color);
}

void WINDOW_BlackJackGameUI::OnButtonDown_SelectEmoticon(int sortIndex) {
    if (sortIndex < 0 || sortIndex > kLastEmoticon) return;
    // Raised as soon as a choice is made; the next opening or SetEmoticonDisable(false) takes it
    // down again.
    if (blockBG) blockBG->SetActive(true);
    GameServer::instance()->Send(New<CLGSEmoticonReq>(static_cast<int16_t>(DB::Game().emoticonColor.value()),
                                                      static_cast<int16_t>(sortIndex)));
}

void WINDOW_BlackJackGameUI::OnClickEmoticon() {
    GUIController::instance()->OpenWindow(WINDOW_KEY::emoticon);
    // Fetched again after opening, so the position is set on the window the controller now holds.
    window_Emoticon = GUIController::instance()->GetWindow<WINDOW_Emoticon>(WINDOW_KEY::emoticon);
    if (window_Emoticon)
        window_Emoticon->SetPosition(
            EMOTICONTYPE::COMMON,
            Utils::FindChildByTreePath(node(), {"BtnEmoticon_P", "BtnEmoticon", "EmoticonPos"}));
}

void WINDOW_BlackJackGameUI::SetEmoticonDisable(bool bDisable) {
    if (blockBG) blockBG->SetActive(bDisable);
}
