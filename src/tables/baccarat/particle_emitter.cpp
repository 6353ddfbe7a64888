#include "tables/baccarat/particle_emitter.h"

#include <algorithm>

#include "flow/content/content_pack_manager.h"
#include "framework/utils/money.h"
#include "platform/core/clock.h"
#include "platform/render/camera.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_label.h"
#include "tables/baccarat/game_controller.h"
#include "tables/baccarat/table_manager.h"
#include "tables/common/rising_amount.h"
#include "ui/gui_controller.h"

REGISTER_COMPONENT(BaccaratParticleEmitter);

namespace {

constexpr std::string_view kParticlePack = "resources/table/common";
constexpr float kGlowBelow = 0.03f;
// Design pixels between two amounts over the same stack.
constexpr float kStackGap = 6;

}  // namespace

Handle<Node> BaccaratParticleEmitter::MakeTemplate(const Ref<Blueprint>& blueprint) {
    if (!blueprint) return nullptr;
    const Handle<Node> made = blueprint->Instantiate(node());
    made->SetActive(false);
    BaccaratGameController::PutOnChipsLayer(made);
    return made;
}

void BaccaratParticleEmitter::Init() {
    myChip = ContentPackManager::LoadAsset<Blueprint>(kParticlePack, "Effect_Mychips");
    chipADD = ContentPackManager::LoadAsset<Blueprint>(kParticlePack, "Effect_Chip_add");
    doubleDown = ContentPackManager::LoadAsset<Blueprint>(kParticlePack, "Effect_Double");
    winAmountBlueprint = ContentPackManager::LoadAsset<Blueprint>(kParticlePack, "WinAmount");
    chipAddTemplate = MakeTemplate(chipADD);
    doubleDownTemplate = MakeTemplate(doubleDown);
}

Handle<Node> BaccaratParticleEmitter::MyChip(Handle<Node> tf, int index, float scale, bool isActive) {
    auto found = std::ranges::find_if(myChipEffectInfos, [index](const MyChipEffectInfo& info) {
        return info.index == index && info.particle;
    });
    if (found == myChipEffectInfos.end()) {
        if (!myChip) return nullptr;
        const Handle<Node> made = myChip->Instantiate(node());
        BaccaratGameController::PutOnChipsLayer(made);
        myChipEffectInfos.push_back({.index = index, .scale = scale, .particle = made});
        found = std::prev(myChipEffectInfos.end());
    }
    const Handle<Node> glow = found->particle;
    glow->set_position(tf->position() - Vector3{0, kGlowBelow * scale, 0});
    glow->set_localScale(Vector3::All(scale));
    glow->SetActive(isActive);
    return glow;
}

void BaccaratParticleEmitter::ClearChip(int index) {
    const auto found = std::ranges::find_if(
        myChipEffectInfos, [index](const MyChipEffectInfo& info) { return info.index == index; });
    if (found != myChipEffectInfos.end() && found->particle) found->particle->SetActive(false);
}

void BaccaratParticleEmitter::WinMoney(float x, float y, float z, const BigInteger& winAmount,
                                       float delayTime) {
    createWinMoneyInfos.push_back({.delayTime = delayTime, .position = {x, y, z}, .winAmount = winAmount});
}

Handle<Camera> BaccaratParticleEmitter::MainCamera() const {
    const Handle<BaccaratTableManager> manager = node()->GetComponent<BaccaratTableManager>();
    if (!manager || !manager->isInit) return nullptr;
    for (const Handle<BaccaratGameController>& table : manager->tables)
        if (table && table->mainCamera && table->mainCamera->node()->activeInHierarchy())
            return table->mainCamera;
    return nullptr;
}

void BaccaratParticleEmitter::OnFrame() {
    // Between scenes there is nothing to place them over, so they wait.
    if (createWinMoneyInfos.empty() || !MainCamera() || !GUIController::instance()->camera) return;
    const float dt = Clock::deltaTime();
    std::vector<CreateWinMoneyInfo> due;
    std::erase_if(createWinMoneyInfos, [&](CreateWinMoneyInfo& info) {
        info.delayTime -= dt;
        if (info.delayTime > 0) return false;
        due.push_back(info);
        return true;
    });
    for (const CreateWinMoneyInfo& info : due) ShowWinMoney(info);
}

// Each amount rises as far and as fast as the one before it, which started earlier: the earlier one always
// stands the higher, so one label's height and the gap below it keep the two apart all through their rises.
float BaccaratParticleEmitter::DropUnder(const Vector3& position, float labelHeight, float gap) {
    std::erase_if(shownWinMoneys, [](const ShownWinMoney& shown) { return !shown.copy; });
    float drop = 0;
    for (const ShownWinMoney& shown : shownWinMoneys)
        if ((shown.position - position).length() < 1e-4f)
            drop = std::max(drop, shown.drop + labelHeight + gap);
    return drop;
}

void BaccaratParticleEmitter::ShowWinMoney(const CreateWinMoneyInfo& info) {
    const Handle<Node> made = RisingAmount::Show(winAmountBlueprint, MainCamera(), info.position, 0);
    if (!made) return;
    float drop = 0;
    if (const Handle<UxLabel> label = made->GetComponentInChildren<UxLabel>(Search::All)) {
        label->set_text(
            Utils::GetMoneyStringWithColor(label, info.winAmount, INCREASETYPE::CHIP_LONG, false, "[b]+"));
        // A bonus paid over the same stack while the main payment still shows stands below it, clear of it
        // and still over the spot that won it: above, it would stand over the spot behind, a pair's or the
        // tie's, as if that had paid it. The copy itself keeps the stack's point.
        const float scale = label->node()->worldScale().y;
        drop = DropUnder(info.position, label->localRect().height() * scale, kStackGap * scale);
        if (drop > 0 && scale > 0)
            label->node()->set_localPosition(label->node()->localPosition() -
                                             Vector3{0, drop / made->worldScale().y, 0});
    }
    shownWinMoneys.push_back({.copy = made, .position = info.position, .drop = drop});
}
