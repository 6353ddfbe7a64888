#pragma once

#include <array>
#include <map>
#include <vector>

#include "model/define/emoticon_enums.h"
#include "ui/window_base.h"

// The emoticon picker: two rows of puppets in the player's colour, and a tab for each of the other colours.
// In a baccarat room it is part of the table, and never closes.
class WINDOW_Emoticon final : public WINDOWBase {
public:
    static Handle<WINDOW_Emoticon> Regist();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

    void Active(bool isOpen);
    void Show() { Active(true); }
    void Hide() { Active(false); }

    void SetPosition(EMOTICONTYPE p_type, Handle<Node> emoticonpos);
    // To another of the room's sets.
    void ChangeEmoticon(EMOTICONTYPE p_type);
    // It is told of every colour selected.
    void setCallBack(Action<EMOTICONCOLOR> callBack) { _changeColor_Callback = std::move(callBack); }

    // Set by a pick, which it then blocks. The room clears it when an emoticon has been shown.
    bool isEmoticonUsing = false;

private:
    void LoadEmoticon_Parent(const std::vector<EMOTICONTYPE>& sets);
    void ResizeEmotion(Handle<Node> container, int count);
    void ApplyPlayerColor();
    void OnButtonDown_SelectColor(EMOTICONCOLOR colorindex);
    void OnButtonDown_SelectEmoticon(EMOTICONINDEX sortIndex);

    Handle<Node> trans_bg;
    Handle<Node> trans_emo_bg;
    Handle<Ux2DSprite> CurrentBG;
    Handle<Ux2DSprite> _colorLine;
    std::array<Handle<Ux2DSprite>, 2> _emoColorTab;
    std::array<EMOTICONCOLOR, 2> _cur_emoColorTab{};
    std::map<EMOTICONTYPE, Handle<Node>> EmoticonTypeObj;
    EMOTICONTYPE _current_emotion = EMOTICONTYPE::COMMON;
    EMOTICONCOLOR _current_color = EMOTICONCOLOR::END;
    Action<EMOTICONCOLOR> _changeColor_Callback;
    int offset_x = 0;
    bool AutoClose = true;
};
