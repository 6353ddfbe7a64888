#pragma once

#include <array>

#include "platform/core/action_list.h"
#include "ui/window_base.h"

enum class EMOTICONCOLOR : int32_t;

// The base of a room's bottom bar. It runs the emoticon button, which wears the player's colour.
class WINDOW_CommonBottomUI : public WINDOWBase {
public:
    static ActionList<>& onClickEmoticon();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    // The button no longer follows the colour, even if the bar is opened again.
    void CloseWindow() override;
    void OnEscape() override {}

private:
    void EmoticonColorChanged(EMOTICONCOLOR color);
    void OnButtonDown_Emoticon();

    std::array<Handle<Node>, 3> _emoticonButtonIcon;
};
