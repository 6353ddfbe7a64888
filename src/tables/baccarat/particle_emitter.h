#pragma once

#include <vector>

#include "platform/core/big_integer.h"
#include "platform/core/vector.h"
#include "tables/common/scene_instance.h"

class Blueprint;
class Camera;
class BaccaratTableManager;

// The room's effects: the templates of the chip flights' bursts, the glow under the player's own stacks on
// the three tables, and the amounts won that rise over a stack a while after its payout.
class BaccaratParticleEmitter final : public SceneInstance<BaccaratParticleEmitter> {
public:
    struct MyChipEffectInfo {
        int index = 0;  // table number x 10 + area
        float scale = 0;
        Handle<Node> particle;
    };
    struct CreateWinMoneyInfo {
        float delayTime = 0;
        Vector3 position;
        BigInteger winAmount;
    };

    void OnFrame() override;

    void Init();
    Handle<Node> MyChip(Handle<Node> tf, int index, float scale, bool isActive);
    void ClearChip(int index);
    void WinMoney(float x, float y, float z, const BigInteger& winAmount, float delayTime);

    Ref<Blueprint> myChip, chipADD, doubleDown, winAmountBlueprint;
    // Live templates of the bursts, which the chip flights clone.
    Handle<Node> chipAddTemplate, doubleDownTemplate;
    std::vector<MyChipEffectInfo> myChipEffectInfos;
    std::vector<CreateWinMoneyInfo> createWinMoneyInfos;

    // An amount on the screen, with how far its label stands below the copy's own point.
    struct ShownWinMoney {
        Handle<Node> copy;
        Vector3 position;
        float drop = 0;
    };
    std::vector<ShownWinMoney> shownWinMoneys;

private:
    // The camera of the table in focus, which the amounts are placed by.
    Handle<Camera> MainCamera() const;
    void ShowWinMoney(const CreateWinMoneyInfo& info);
    // World height by which a new label over `position`, put below, clears every amount still rising or
    // standing there.
    float DropUnder(const Vector3& position, float labelHeight, float gap);
    Handle<Node> MakeTemplate(const Ref<Blueprint>& blueprint);
};
