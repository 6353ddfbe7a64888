/*
 * Shows the room's emoticons as puppets, lets the player change their colour and sends a picked
 * one to the game server. Init clones one container for each set that the room offers, and only
 * the container of _current_emotion is visible. Each change of colour goes through
 * OnButtonDown_SelectColor, which dresses the puppets, repaints the tabs, stores the choice and
 * tells the rest of the program. In a baccarat room the ways to close it do nothing, and a pick
 * leaves it open.
 */
#include "chat/emoticons/window_emoticon.h"

#include "chat/emoticons/emoticon.h"
#include "chat/emoticons/emoticon_define.h"
#include "chat/room_type.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/emoticons.h"
#include "net/connections/game_server.h"
#include "net/game/chat.h"
#include "platform/io/stored_settings.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_grid.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

using enum EMOTICONTYPE;

constexpr std::array kTabPaths{"Tab/Tab_Top", "Tab/Tab_Bottom"};
constexpr Vector3 kTabColliderSize{100, 52, 0};
constexpr Vector3 kContainerScale{0.8f, 0.8f, 1};
constexpr int kColumnWidth = 65;
constexpr int kPadding = 20;
constexpr int kColorLineInset = 14;
constexpr int kFrameExtra = 60;
constexpr int kBaccaratExtra = 10;
constexpr int kHighestEmoticon = 22;

// The first set is the one shown at the start. A room of another kind gets no sets, and so no
// containers either.
std::vector<EMOTICONTYPE> SetsOnOffer() {
    if (RoomType::IsBaccarat()) return {BACCARAT_BATTING, BACCARAT_PLAY};
    if (RoomType::IsSlot() || RoomType::IsBlackjack()) return {RoomType::IsCouple() ? MEETING : COMMON};
    return {};
}

}  // namespace

Handle<WINDOW_Emoticon> WINDOW_Emoticon::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_Emoticon>("ui/windows/window_emoticon",
                                                                    "WINDOW_Emoticon", WINDOW_KEY::emoticon);
}

void WINDOW_Emoticon::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const bool isBaccarat = RoomType::IsBaccarat();
    AutoClose = !isBaccarat;
    offset_x = isBaccarat ? kBaccaratExtra : 0;

    trans_bg = node()->Get("Bg");
    trans_emo_bg = trans_bg->Get("EmoticonBG");
    _colorLine = trans_emo_bg->Get<Ux2DSprite>("ColorLine");
    trans_emo_bg->Get("BaccaratBG")->SetActive(isBaccarat);
    trans_emo_bg->Get("DefaultBG")->SetActive(!isBaccarat);
    CurrentBG = trans_emo_bg->Get<Ux2DSprite>(isBaccarat ? "BaccaratBG" : "DefaultBG");

    for (size_t tab = 0; tab < kTabPaths.size(); ++tab) {
        _emoColorTab[tab] = trans_emo_bg->Get<Ux2DSprite>(kTabPaths[tab]);
        // The tab's colour is looked up at the click and not here, because the tabs take on other
        // colours with each selection.
        UI::Button::Attach(_emoColorTab[tab]->node(),
                           {this, [this, tab] { OnButtonDown_SelectColor(_cur_emoColorTab[tab]); }},
                           {.colliderSize = kTabColliderSize});
    }
    // This has to follow the lines above: ResizeEmotion reads offset_x, CurrentBG and _colorLine.
    LoadEmoticon_Parent(SetsOnOffer());

    const Handle<Node> outside = node()->Get("BlackBG");
    outside->SetActive(!isBaccarat);
    UI::Button::Attach(outside, {this, &WINDOW_Emoticon::OnEscape}, {.addScaleAni = false});
}

void WINDOW_Emoticon::LoadEmoticon_Parent(const std::vector<EMOTICONTYPE>& sets) {
    const Handle<Node> pattern = trans_emo_bg->Get("Emoticons");
    if (!sets.empty()) _current_emotion = sets.front();
    for (const EMOTICONTYPE set : sets) {
        const auto emoticons = Utils::GetTableEmoticon(set).value_or(std::vector<EMOTICONINDEX>());
        const Handle<Node> container = pattern->Clone(trans_emo_bg);
        container->name = EnumName(set);
        EmoticonTypeObj[set] = container;
        Utils::LoadEmoticon_Object(container, emoticons,
                                   {this, &WINDOW_Emoticon::OnButtonDown_SelectEmoticon});
        ResizeEmotion(container, static_cast<int>(emoticons.size()));
        container->SetActive(set == _current_emotion);
    }
    pattern->SetActive(false);
}

void WINDOW_Emoticon::ResizeEmotion(Handle<Node> container, int count) {
    const int columns = (count + 1) / 2;
    container->set_localScale(kContainerScale);
    const auto grid = container->GetComponent<UxGrid>();
    grid->maxPerLine = columns;
    grid->Reposition();

    const int width = columns * kColumnWidth + kPadding;
    CurrentBG->set_width(offset_x + width);
    _colorLine->set_width(width - kColorLineInset);
    windowBg->set_width(width + kFrameExtra);
}

void WINDOW_Emoticon::SetPosition(EMOTICONTYPE p_type, Handle<Node> emoticonpos) {
    if (p_type == COMMON || p_type == BLACKJACK || p_type == MEETING) {
        trans_bg->set_position(emoticonpos->position());
    } else if (p_type == BACCARAT_BATTING || p_type == BACCARAT_PLAY) {
        // At a baccarat table the picker hangs on the given node and moves along with it. It is
        // shifted left by the window's whole width and by half its height, so the widths from
        // ResizeEmotion have to be set before. In the other rooms it only takes over the position.
        trans_bg->SetParent(emoticonpos);
        trans_bg->set_localPosition(
            {static_cast<float>(-windowBg->width()), static_cast<float>(windowBg->height() / 2)});
    }
}

void WINDOW_Emoticon::OpenWindow() {
    WINDOWBase::OpenWindow();
    ApplyPlayerColor();
}

void WINDOW_Emoticon::CloseWindow() {
    if (!RoomType::IsBaccarat()) WINDOWBase::CloseWindow();
}

void WINDOW_Emoticon::OnEscape() {
    if (!RoomType::IsBaccarat()) Hide();
}

void WINDOW_Emoticon::Active(bool isOpen) {
    if (isOpen)
        GUIController::instance()->OpenWindow(key());
    else
        CloseSelf();
}

void WINDOW_Emoticon::ChangeEmoticon(EMOTICONTYPE p_type) {
    // The lookup comes first, since it throws for a set that the room does not offer, and the
    // visible set then stays as it was. Showing after hiding also keeps the set visible when it is
    // the current one already.
    const Handle<Node> next = EmoticonTypeObj.at(p_type);
    EmoticonTypeObj.at(_current_emotion)->SetActive(false);
    next->SetActive(true);
    _current_emotion = p_type;
    ApplyPlayerColor();
}

void WINDOW_Emoticon::ApplyPlayerColor() {
    // END equals no real colour, so the check for an unchanged colour lets the call through.
    // Without this, opening the picker or changing the set would dress nothing when the colour is
    // the same as before.
    _current_color = EMOTICONCOLOR::END;
    OnButtonDown_SelectColor(DB::Game().emoticonColor.value());
}

void WINDOW_Emoticon::OnButtonDown_SelectColor(EMOTICONCOLOR colorindex) {
    using namespace EmoticonDefine;
    if (colorindex == _current_color) return;
    const int chosen = static_cast<int>(colorindex);
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    _current_color = colorindex;
    _colorLine->set_color(_tabColor.at(chosen));
    StoredSettings::SetInt(kColorSetting, chosen);
    // This value is also what the bottom bar listens to for the icon on its button.
    DB::Game().emoticonColor.set_value(colorindex);

    for (const auto& puppet : trans_emo_bg->GetComponentsInChildren<Emoticon>()) puppet->SetColor(colorindex);
    // The tabs take the colours not chosen, in rising order: of three colours with 1 chosen, tab 0
    // gets 0 and tab 1 gets 2. There is room for two tabs, so a further colour would need a longer
    // array and another path.
    for (int color = 0, tab = 0; color < kColorCount; ++color) {
        if (color == chosen) continue;
        _cur_emoColorTab[tab] = EMOTICONCOLOR{color};
        _emoColorTab[tab++]->set_color(_tabColor[color]);
    }
    _changeColor_Callback(colorindex);
}

void WINDOW_Emoticon::OnButtonDown_SelectEmoticon(EMOTICONINDEX sortIndex) {
    // The flag is set and its old value read in one step, so a second click before the room clears
    // it sends nothing.
    if (std::exchange(isEmoticonUsing, true)) return;
    if (static_cast<int>(sortIndex) > kHighestEmoticon)
        return Debug::LogWarningFormat("Emoticon idx Error : {0}", sortIndex);

    SoundController::instance()->PlaySFX(UI::kButtonSound);
    GameServer::instance()->Send(
        New<CLGSEmoticonReq>(static_cast<int16_t>(_current_color), static_cast<int16_t>(sortIndex)));
    if (AutoClose) Hide();
}
