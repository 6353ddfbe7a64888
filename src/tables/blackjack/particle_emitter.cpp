/*
 * Runs the table's visual effects from blueprints that Init loads once. Until then, or when one
 * failed to load, the calls that need it show nothing. Bursts go through OneShot, which makes a
 * copy at a node and sets its end at once. Glows are looked up by index in two lists, made on
 * first use and reused after, so hiding one keeps it ready for the next round. WinMoney stands
 * apart: it hands the amount to RisingAmount and then fits the label to the space between hands.
 */
#include "tables/blackjack/particle_emitter.h"

#include <cmath>

#include "flow/content/content_pack_manager.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_label.h"
#include "tables/blackjack/game_controller.h"
#include "tables/blackjack/win_amount.h"
#include "tables/common/rising_amount.h"

REGISTER_COMPONENT(BlackJackParticleEmitter);

namespace {

constexpr std::string_view kParticleEmitterTablePack = "resources/table/blackjack";
constexpr std::string_view kParticleEmitterCommonPack = "resources/table/common";
// MyChip multiplies this drop by the glow's scale, so at scale 2 the glow sits 0.06 under the
// stack; ChipChoice takes kChoiceBelow as it is.
constexpr float kGlowBelow = 0.03f;
constexpr float kChoiceBelow = 0.04f;
constexpr float kCardGlowScale = 20;
// Of the step between two hands of a seat, what an amount won over one of them may fill.
constexpr float kWinAmountShare = 0.9f;

Ref<Blueprint> LoadEffect(std::string_view pack, std::string_view name) {
    return ContentPackManager::LoadAsset<Blueprint>(pack, name);
}

}  // namespace

void BlackJackParticleEmitter::Init() {
    dust = LoadEffect(kParticleEmitterTablePack, "Effect_Dust");
    chipChoice = LoadEffect(kParticleEmitterTablePack, "Effect_Chip_choice_X9");
    myChip = LoadEffect(kParticleEmitterCommonPack, "Effect_Mychips");
    chipADD = LoadEffect(kParticleEmitterCommonPack, "Effect_Chip_add");
    doubleDown = LoadEffect(kParticleEmitterCommonPack, "Effect_Double");
    effectSideBet = LoadEffect(kParticleEmitterTablePack, "Effect_SideBet");
    cardGlow = LoadEffect(kParticleEmitterTablePack, "CardGlow");
    winAmountBlueprint = LoadEffect(kParticleEmitterCommonPack, "WinAmount");
    // Each pair holds a loaded blueprint and the address of the member that receives its copy. A
    // blueprint that failed to load is skipped and its template stays empty.
    for (auto [blueprint, made] :
         {std::pair{chipADD, &chipAddTemplate}, std::pair{doubleDown, &doubleDownTemplate},
          std::pair{effectSideBet, &sideBetTemplate}}) {
        if (!blueprint) continue;
        *made = blueprint->Instantiate(node());
        (*made)->SetActive(false);
    }
}

// The offset is added to the node's position without being turned by its rotation. An empty
// blueprint or node makes this a no-op, so the callers need no checks of their own.
void BlackJackParticleEmitter::OneShot(const Ref<Blueprint>& blueprint, Handle<Node> tf, Vector3 offset,
                                       float scale, bool isScaled, float seconds) {
    if (!blueprint || !tf) return;
    const Handle<Node> made = blueprint->Instantiate();
    made->set_position(tf->position() + offset);
    made->set_rotation(tf->rotation());
    if (isScaled) {
        // The scale replaces that of the direct children only; the root keeps its own.
        for (const Handle<Node>& child : made->children()) child->set_localScale(Vector3::All(scale));
    }
    made->DestroyAfter(seconds);
}

void BlackJackParticleEmitter::Dust(Handle<Node> tf) {
    OneShot(dust, tf, {}, 1, false, 5);
}

void BlackJackParticleEmitter::SideBet(Handle<Node> tf) {
    OneShot(effectSideBet, tf, {0, 0.6f, 0}, 1, false, 3);
}

void BlackJackParticleEmitter::ChipADD(Handle<Node> tf, float scale) {
    OneShot(chipADD, tf, {}, scale, true, 3);
}

void BlackJackParticleEmitter::DoubleDown(Handle<Node> tf, float scale) {
    OneShot(doubleDown, tf, {}, scale, true, 3);
}

void BlackJackParticleEmitter::ChipChoice(Handle<Node> tf) {
    if (!tf) return;
    // One marker serves every choice: it is made at the first one and only moved afterwards.
    if (!chipChoisceInstance && chipChoice) chipChoisceInstance = chipChoice->Instantiate();
    if (!chipChoisceInstance) return;
    chipChoisceInstance->SetActive(true);
    chipChoisceInstance->set_position(tf->position() - Vector3{0, kChoiceBelow, 0});
    chipChoisceInstance->set_rotation(tf->rotation());
    chipChoisceInstance->set_localScale(tf->localScale());
}

void BlackJackParticleEmitter::SetActiveChipChoice(bool value) {
    if (chipChoisceInstance) chipChoisceInstance->SetActive(value);
}

// Finds the glow of this index or makes it, then places it. With hole 2 and chip group 5 the index
// is 29. An entry whose particle is empty is passed over and a new one appended.
Handle<Node> BlackJackParticleEmitter::MyChip(Handle<Node> tf, int index, float scale, bool isActive) {
    if (!tf) return nullptr;
    const Vector3 at = tf->position() - Vector3{0, kGlowBelow * scale, 0};
    for (MyChipEffectInfo& info : myChipEffectInfos) {
        if (info.index != index || !info.particle) continue;
        info.particle->set_position(at);
        info.particle->set_localScale(Vector3::All(scale));
        info.particle->SetActive(isActive);
        info.scale = scale;
        return info.particle;
    }
    if (!myChip) return nullptr;
    const Handle<Node> made = myChip->Instantiate();
    made->set_position(at);
    made->set_localScale(Vector3::All(scale));
    made->SetActive(isActive);
    myChipEffectInfos.push_back({.index = index, .scale = scale, .particle = made});
    return made;
}

// The entry stays in the list, so a later MyChip with the same index shows the same node again.
void BlackJackParticleEmitter::ClearChip(int index) {
    for (const MyChipEffectInfo& info : myChipEffectInfos) {
        if (info.index != index) continue;
        if (info.particle) info.particle->SetActive(false);
        return;
    }
}

Handle<Node> BlackJackParticleEmitter::GetCardGlow(int index) {
    for (const CardGlowInfo& info : cardGlowInfos) {
        if (info.index != index || !info.cardGlow) continue;
        // A reused glow may still be lit at its former card, so it is put out before the caller
        // moves it.
        info.cardGlow->SetActive(false);
        return info.cardGlow;
    }
    if (!cardGlow) return nullptr;
    const Handle<Node> made = cardGlow->Instantiate();
    made->set_localScale(Vector3::All(kCardGlowScale));
    made->SetActive(false);
    cardGlowInfos.push_back({.index = index, .cardGlow = made});
    return made;
}

void BlackJackParticleEmitter::WinMoney(float x, float y, float z, const BigInteger& winAmount,
                                        Vector3 beside) {
    const Handle<BlackJackGameController> table = node()->GetComponent<BlackJackGameController>();
    const Handle<Camera> camera = table ? table->mainCamera : nullptr;
    const Vector3 at{x, y, z};
    const Handle<Node> made = RisingAmount::Show(winAmountBlueprint, camera, at, 1);
    if (!made) return;
    const Handle<BlackJackWinAmount> amount = made->GetOrAddComponent<BlackJackWinAmount>();
    amount->SetMoney(winAmount);
    const Handle<UxLabel> label = amount->lebelMoney;
    // A zero step means the seat plays one hand, and the label keeps its full width.
    if (!label || beside == Vector3{}) return;
    // Both points are brought into the label's own space, so their distance is in the same units
    // as its width. The absolute value lets the next hand lie on either side.
    const float step =
        std::abs(label->node()->InverseTransformPoint(RisingAmount::OnStage(camera, at + beside)).x -
                 label->node()->InverseTransformPoint(RisingAmount::OnStage(camera, at)).x);
    const int room = static_cast<int>(step * kWinAmountShare);
    // The label is only ever narrowed: a step of 200 leaves room for 180, so a width of 240
    // becomes 180 while 150 stays. A step too small to leave one whole unit changes nothing.
    if (room > 0 && room < label->width()) label->set_width(room);
}

// Chip and card glows go dark but stay listed for reuse. The chosen-chip marker is not touched
// here; SetActiveChipChoice handles it.
void BlackJackParticleEmitter::Clear() {
    for (const MyChipEffectInfo& info : myChipEffectInfos) {
        if (info.particle) info.particle->SetActive(false);
    }
    for (const CardGlowInfo& info : cardGlowInfos) {
        if (info.cardGlow) info.cardGlow->SetActive(false);
    }
}
