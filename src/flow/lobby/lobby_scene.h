#pragma once

#include <string>
#include <vector>

#include "framework/scenes/base_scene.h"
#include "platform/core/handle.h"

struct CLLSGuildMemberAlarmAck;

// Patches and loads the lobby's content, fetches its data and opens its windows. It also owns the question
// before quitting and, for the whole run, the store's two replies.
class LobbyScene final : public BaseScene {
public:
    // Empty until the scene manager has been initialised.
    static Handle<LobbyScene> instance();

    LobbyScene();

    // Shows that so many of num_patch packs have been downloaded.
    void OnPatchProgress(int count);

    // Goes to the machine at which the login says that the player was cut off, and says whether it does. It
    // works once, and not while a purchase is being confirmed.
    bool ReturnToLastGame();
    // A player with comps to collect is reminded of them.
    static void AskToQuit();

    void SocketDisconnectAlert();
    Routine GoToIntroScene();
    void OnCLLSGuildMemberAlarmAck(const Ref<CLLSGuildMemberAlarmAck>& packet);

    // The next load looks for star friends' gifts, as it does after the daily wheel.
    static inline bool IsStarFriendGift = false;

    int num_patch = 0;

private:
    Routine OnSceneLoadingAsync() override;
    bool OnSceneStart() override;
    void OnSceneUpdate() override {}
    void OnSceneEnd() override;

    Routine Patching();
    void OpenSlotDownloadPopUp();
    void OnClickDownload() { m_checkAssetDownload = true; }
    void OnClickCancelDownload();
    Routine LoadPacks();
    Routine OpenWindows();
    void OnEscape();

    // The player has agreed to downloads, or need not be asked. It holds for the rest of the run.
    bool m_checkAssetDownload = false;
};
