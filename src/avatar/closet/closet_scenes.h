#pragma once

#include "framework/scenes/base_scene.h"
#include "net/lobby/fwd.h"
#include "platform/core/handle.h"

class CharacterClosetController;
class Node;

// What the closet and the VIP mall share. Both show the player of DB::Lobby().characterUSN. From the start of
// the app they also store the replies that bring the player's avatar and inventory, for which a login waits.
class ClosetSceneBase : public BaseScene {
protected:
    ClosetSceneBase(std::string contentPackName, std::string assetName, SCENE_NAME scenetype);

    // `onLoaded` follows each of the three packs.
    Routine LoadPacks(Action<> onLoaded);
    void SetUpStage();
    Routine ShowPlayer();
    virtual void StartMode(bool isMine, std::string_view name) = 0;

    bool OnSceneStart() override;
    void OnSceneUpdate() override {}
    void OnSceneEnd() override;
    virtual void OnEscape();

    Handle<CharacterClosetController> Controller;

private:
    void ListenForAvatar();
    void OnCLLSGetUserCharacterInfoAck(const Ref<CLLSGetUserCharacterInfoAck>& packet);
    void OnCLLSGetUserInventoryListAck(const Ref<CLLSGetUserInventoryListAck>& packet);
};

class CharacterScene final : public ClosetSceneBase {
public:
    CharacterScene();

private:
    Routine OnSceneLoadingAsync() override;
    void StartMode(bool isMine, std::string_view name) override;
    void OnSceneEnd() override;

    Handle<Node> tree_bg;
};

class CharacterVIPShopScene final : public ClosetSceneBase {
public:
    CharacterVIPShopScene();

private:
    Routine OnSceneLoadingAsync() override;
    void StartMode(bool isMine, std::string_view name) override;
    void OnEscape() override;
};
