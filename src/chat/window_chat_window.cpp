/*
 * Moves the chat panel between its place in sight and one beyond the left edge, and decides which
 * channel's list is shown. OpenWindow prepares the tabs and loads the history while the panel is
 * still outside; EftChatOpen and SlideOut then set _isChatopened and start a slide, whose end runs
 * ChatOpened or ChatClosed. CurrentType names the shown channel, and NewMessage uses it to choose
 * between scrolling down, showing the mark for new lines and lighting the tab's icon. Init must
 * run first, since it fills ChatPanels and the handles.
 */
#include "chat/window_chat_window.h"

#include "chat/window_chat_write.h"
#include "framework/jobs/job.h"
#include "framework/sound/sound_controller.h"
#include "model/db/scene.h"
#include "model/db/window.h"
#include "platform/core/immortal.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_root.h"
#include "platform/widgets/ux_touch_shield.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

constexpr float kSlideSeconds = 0.1f;
constexpr float kDesignAspect = 1600.f / 900;
constexpr UI::ButtonOptions kTabButton{.addScaleAni = false, .buttonsound = UI::kButtonSound};
constexpr UI::ButtonOptions kHandleButton{.addScaleAni = false,
                                          .colliderSize = {70, 200, 0},
                                          .colliderCenter = {10, 0, 0},
                                          .buttonsound = UI::kButtonSound};

// Only there does the handle stay at the screen's edge while the panel is out of sight.
bool IsInSlotRoom() {
    return DB::Scene().currSceneName() == EnumName(SCENE_NAME::SlotBaseScene);
}

struct BackButtonListeners : ActionList<> {};

}  // namespace

Handle<WINDOW_ChatWindow> WINDOW_ChatWindow::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_ChatWindow>(
        "ui/windows/window_chat", "WINDOW_ChatWindow", WINDOW_KEY::chatwindow);
}

ActionList<>& WINDOW_ChatWindow::onEventBackButton() {
    return Immortal<BackButtonListeners>();
}

void WINDOW_ChatWindow::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    using Self = WINDOW_ChatWindow;
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    WINDOW_ChatWrite::Regist();
    InitGeometry();

    go_tabs = node()->Get("Title/BtnTab");
    InitChannel(CHAT_TYPE::CHAT, "Panels/Ingame/Chat", "Room");
    InitChannel(CHAT_TYPE::CLAN, "Panels/Ingame/Clan", "Clan");

    _par_door = node()->Get("Par_door");
    go_mark_down = node()->Get("Mark_parent/ChatMark_down");
    UI::Button::Attach(go_mark_down, {this, &Self::OnButtonDown_MovetoBottom});
    go_mark_down->SetActive(false);
    node()->Get("Mark_parent/ChatMark_up")->SetActive(false);

    _button_openKeyboard = node()->Get("BtnInsert");
    UI::Button::Attach(_button_openKeyboard, {this, [this] { Job::Make(OpenKeyboard()); }},
                       UI::kCommonButton);
    _button_close = node()->Get("Btn/Close");
    UI::Button::Attach(_button_close, {this, &Self::OnClickChatWindActive}, kHandleButton);
    InitPacket();
}

void WINDOW_ChatWindow::InitGeometry() {
    // Fits the panel to the screen's shape: at an aspect of 2, the scale is 1.778 / 2, about 0.89.
    const float scale = kDesignAspect / Screen::kAspect;
    const float width = node()->Get<UxPanel>(".")->viewSize().x * scale;
    // The panel is placed by its middle. With a manualWidth of 1600 and a width of 400 it hides at
    // x = -1000, its right edge on the screen's left edge at -800, and comes to rest at -600.
    _chat_endPos = {-(UxRoot::manualWidth / 2) - width / 2, 0, 0};
    _chat_startPos = _chat_endPos + Vector3{width, 0, 0};
    node()->set_localScale(Vector3::All(scale));
    node()->set_localPosition(_chat_endPos.WithZ(node()->localPosition().z));

    _scrollMove = node()->AddComponent<UxTweenPosition>();
    _scrollMove->set_enabled(false);
}

void WINDOW_ChatWindow::InitChannel(CHAT_TYPE type, std::string_view panel, std::string_view tab) {
    // The channel's enum value is its index in the array; at() throws for a value outside the two
    // entries.
    chat_data& channel = ChatPanels.at(static_cast<size_t>(type));
    channel.go = node()->Get(panel);
    channel.tab = go_tabs->Get(tab);
    channel.tabButton =
        UI::Button::Attach(channel.tab->Get("Off"), {this, [this, type] { OnClickTap(type); }}, kTabButton);
    channel.cc = New<ContainerChat>();
    channel.cc->Init(channel.go->Get("Container"));
    channel.cc->_newicon = channel.tab->Get("IcoNew");
}

void WINDOW_ChatWindow::SetDepth(int depth) {
    WINDOWBase::SetDepth(depth);
    // Keeps both lists one step above the window whenever its depth changes.
    for (const chat_data& channel : ChatPanels) channel.cc->SetDepth(depth + 1);
}

void WINDOW_ChatWindow::OpenWindow() {
    WINDOWBase::OpenWindow();
    _par_door->SetActive(false);
    SetTapMenu();
    // Outside a slot room the node stays off until EftChatOpen turns it on.
    node()->SetActive(IsInSlotRoom());
    if (IsInSlotRoom()) _button_close->SetActive(true);
    GetNewChatData();
}

void WINDOW_ChatWindow::CloseWindow() {
    WINDOWBase::CloseWindow();
    for (const chat_data& channel : ChatPanels) {
        channel.go->SetActive(false);
        channel.cc->ChatClear();
    }
}

void WINDOW_ChatWindow::OnEscape() {
    if (_isChatopened) return EftChatClose();
    onEventBackButton().Raise();
}

// The handle has clicked already.
void WINDOW_ChatWindow::OnClickChatWindActive() {
    if (_isChatopened) return SlideOut();
    EftChatOpen();
}

void WINDOW_ChatWindow::EftChatOpen() {
    _isChatopened = true;
    node()->SetActive(true);
    // A slot room keeps it open out of sight, so it comes in without opening as windows do: its write button
    // slides under the finger that tapped the chat button, which the second tap of a double tap was for.
    UxTouchShield::HushAfterTap(node());
    DB::Window().chat_NewMasgCount.set_value(0);
    // GetNewChatData also clears the flag, so the history is fetched once per joining.
    if (is_now_join_guild) GetNewChatData();
    Slide(_chat_startPos, {this, &WINDOW_ChatWindow::ChatOpened});
}

void WINDOW_ChatWindow::EftChatClose() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    SlideOut();
}

void WINDOW_ChatWindow::SlideOut() {
    _isChatopened = false;
    Slide(_chat_endPos, {this, &WINDOW_ChatWindow::ChatClosed});
}

void WINDOW_ChatWindow::Slide(Vector3 to, Action<> onArrived) {
    _par_door->SetActive(false);
    // A slide can be reversed halfway. Dropping the earlier callback keeps ChatClosed from hiding
    // a panel that is coming back in.
    _scrollMove->onFinished.Clear();
    _scrollMove->onFinished.Add(std::move(onArrived));
    UxTweenPosition::Begin(node(), kSlideSeconds, to);
}

void WINDOW_ChatWindow::ChatOpened() {
    _par_door->SetActive(true);
    _button_close->SetActive(true);
    // CurrentType is emptied first because OnClickTap returns early for the channel already shown;
    // this way the tab is set up again, icon and scroll position included.
    const CHAT_TYPE shown = std::exchange(CurrentType, CHAT_TYPE::NO);
    OnClickTap(shown == CHAT_TYPE::NO ? GetChatType() : shown);
}

void WINDOW_ChatWindow::ChatClosed() {
    _par_door->SetActive(true);
    // In a slot room the node and the handle stay active, so that the handle can bring the panel
    // back.
    if (IsInSlotRoom()) return;
    _button_close->SetActive(false);
    node()->SetActive(false);
}

void WINDOW_ChatWindow::SetTabInfo() {
    is_lobby = DB::Scene().curSceneType.value() == SCENE_NAME::LobbyScene;
    is_show_tab = !is_lobby && IsInClan();
}

CHAT_TYPE WINDOW_ChatWindow::GetChatType() {
    SetTabInfo();
    // Makes the OnClickTap that follows do its full work, even when the channel is the same as
    // before.
    CurrentType = CHAT_TYPE::NO;
    return is_lobby ? CHAT_TYPE::CLAN : CHAT_TYPE::CHAT;
}

void WINDOW_ChatWindow::SetTapMenu() {
    OnClickTap(GetChatType());
    go_tabs->SetActive(is_show_tab);
    if (is_show_tab) return;
    for (const chat_data& channel : ChatPanels) channel.tabButton->EventClear();
}

void WINDOW_ChatWindow::OnClickTap(CHAT_TYPE type) {
    // The new type is stored even when it equals the old one; only a real change goes on.
    if (std::exchange(CurrentType, type) == type) return;
    for (size_t index = 0; index < ChatPanels.size(); ++index) {
        const chat_data& channel = ChatPanels[index];
        const bool isShown = index == static_cast<size_t>(type);
        channel.tab->Get("On")->SetActive(isShown);
        channel.tab->Get("Off")->SetActive(!isShown);
        channel.go->SetActive(isShown);
    }
    ListOf(type).NewIcon(false);
    _button_openKeyboard->SetActive(true);
    go_mark_down->SetActive(false);
    ScrollToEnds();
}

void WINDOW_ChatWindow::ScrollToEnds() {
    for (const chat_data& channel : ChatPanels) channel.cc->sc->is_next_bottom = true;
}

void WINDOW_ChatWindow::NewMessage(CHAT_TYPE type) {
    ContainerChat& list = ListOf(type);
    // A line for the hidden channel lights its tab icon, if tabs are shown. In the shown channel,
    // a reader at the end follows the new line, while one who has scrolled up keeps the place and
    // gets the mark.
    if (type != CurrentType) {
        if (is_show_tab) list.NewIcon(true);
    } else if (list.sc->is_show_last_item()) {
        list.sc->is_next_bottom = true;
    } else {
        go_mark_down->SetActive(true);
    }
}

void WINDOW_ChatWindow::OnLateFrame() {
    // Covers a frame that comes before Init has set the mark, and avoids looking up a list when no
    // channel is chosen.
    if (!go_mark_down || !go_mark_down->activeSelf() || CurrentType == CHAT_TYPE::NO) return;
    // Scrolling down by hand also takes the mark away, not just a tap on it.
    if (ListOf(CurrentType).sc->is_show_last_item()) go_mark_down->SetActive(false);
}

void WINDOW_ChatWindow::OnButtonDown_MovetoBottom() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    go_mark_down->SetActive(false);
    if (CurrentType != CHAT_TYPE::NO) ListOf(CurrentType).sc->ToBottom();
}
