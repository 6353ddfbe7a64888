#pragma once

#include <string>

#include "platform/scene/node.h"

// A developer's box on the screen, for typing test commands. Asking for the instance puts it up.
class SlotCheatManager : public Component {
public:
    static Handle<SlotCheatManager> Instance();

    // Where the commands go.
    void Init(Action<std::string> callBack) { _CallBack = std::move(callBack); }
    void CheatKey(const std::string& strCheat) { _CallBack(strCheat); }

    void OnCreated() override;
    void OnTeardown() override;

private:
    Action<std::string> _CallBack;
    Handle<Node> box_;
};
