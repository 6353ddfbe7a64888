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

float BaccaratParticleEmitter::LiftOver(const Vector3& position, float labelHeight, float gap) {
    std::erase_if(shownWinMoneys, [](const ShownWinMoney& shown) { return !shown.copy; });
    float lift = 0;
    for (const ShownWinMoney& shown : shownWinMoneys)
        if ((shown.position - position).length() < 1e-4f)
            lift = std::max(lift, shown.lift + RisingAmount::kRise + labelHeight + gap);
    return lift;
}

void BaccaratParticleEmitter::ShowWinMoney(const CreateWinMoneyInfo& info) {
    const Handle<Node> made = RisingAmount::Show(winAmountBlueprint, MainCamera(), info.position, 0);
    if (!made) return;
    float lift = 0;
    if (const Handle<UxLabel> label = made->GetComponentInChildren<UxLabel>(Search::All)) {
        label->set_text(
            Utils::GetMoneyStringWithColor(label, info.winAmount, INCREASETYPE::CHIP_LONG, false, "[b]+"));
        // A bonus paid over the same stack while the main payment still shows stands above it, clear of it
        // all through both rises; the copy itself keeps the stack's point.
        const float scale = label->node()->worldScale().y;
        lift = LiftOver(info.position, label->localRect().height() * scale, kStackGap * scale);
        if (lift > 0 && scale > 0)
            label->node()->set_localPosition(label->node()->localPosition() +
                                             Vector3{0, lift / made->worldScale().y, 0});
    }
    shownWinMoneys.push_back({.copy = made, .position = info.position, .lift = lift});
}
