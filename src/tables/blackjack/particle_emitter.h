#pragma once

#include <vector>

#include "platform/core/big_integer.h"
#include "platform/core/vector.h"
#include "tables/common/scene_instance.h"

class Blueprint;

// The blackjack table's effects: the glow under the player's stacks and cards, the marker of a chosen chip,
// the bursts where chips land, and the amounts won rising over a hand. It owns its glows for the scene's life
// and only hides them; the bursts go by themselves.
class BlackJackParticleEmitter final : public SceneInstance<BlackJackParticleEmitter> {
public:
    struct MyChipEffectInfo {
        int index = 0;  // hole x 12 + chip group
        float scale = 0;
        Handle<Node> particle;
    };
    struct CardGlowInfo {
        int index = 0;
        Handle<Node> cardGlow;
    };

    void Init();
    void Dust(Handle<Node> tf);
    void ChipChoice(Handle<Node> tf);
    void SetActiveChipChoice(bool value);
    void SideBet(Handle<Node> tf);
    void ChipADD(Handle<Node> tf, float scale);
    void DoubleDown(Handle<Node> tf, float scale);
    Handle<Node> MyChip(Handle<Node> tf, int index, float scale, bool isActive);
    void ClearChip(int index);
    // Hidden; the caller places and shows it.
    Handle<Node> GetCardGlow(int index);
    // `beside` is the step from this hand to the next of the same seat, when the seat plays several: the
    // amount then keeps within that step, so that the amounts of hands paid one after the other stay apart.
    void WinMoney(float x, float y, float z, const BigInteger& winAmount, Vector3 beside = {});
    void Clear();

    Ref<Blueprint> dust, chipChoice, myChip, chipADD, doubleDown, effectSideBet, cardGlow, winAmountBlueprint;
    // Inactive copies of the bursts, which the chip flights clone where they land.
    Handle<Node> chipAddTemplate, doubleDownTemplate, sideBetTemplate;
    Handle<Node> chipChoisceInstance;
    std::vector<MyChipEffectInfo> myChipEffectInfos;
    std::vector<CardGlowInfo> cardGlowInfos;

private:
    void OneShot(const Ref<Blueprint>& blueprint, Handle<Node> tf, Vector3 offset, float scale, bool isScaled,
                 float seconds);
};
