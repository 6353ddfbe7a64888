#pragma once

#include "platform/core/ref.h"
#include "ui/window_base.h"

class UxInput;
struct CLLSChangeNameAck;

// Changes the player's nickname. It cannot be closed while it waits for the server.
class WINDOW_Rename final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void CloseWindow() override;

    // Whether the text has a character that no name may have.
    static bool CheckingSpecialText(std::string_view text);

private:
    void OnChangeName(const std::string& name);
    void OnSave();
    void OnClose();
    void OnReply(const Ref<CLLSChangeNameAck>& reply);
    Routine GiveUpWaiting();

    Handle<UxInput> rename_Text;
    RoutineHandle patience_;
};
