/*
 * Keeps a seat's member in step with the room's list of present users and plays mini effects at
 * the seat one after another. The front of _miniEffectList is the effect now playing:
 * AddMiniEffect starts it if nothing else is queued, and MiniEffectEnd takes it off and shows the
 * next. Effect nodes are made on first use and then only hidden, to be shown again later.
 */
#include "chat/seats/character.h"

#include "flow/content/content_pack_manager.h"
#include "framework/utils/sorting.h"
#include "framework/utils/wait_call.h"
#include "model/db.h"
#include "model/db/game.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_panel.h"

namespace {

constexpr std::string_view kEffectPack = "ui/effect/minieffect";
// By MINI_EFFECT_TYPE.
constexpr std::array kEffectAssets{"",
                                   "mini_BigWin",
                                   "mini_MegaWin",
                                   "mini_VorinWin",
                                   "mini_BigBonus",
                                   "mini_MegaBonus",
                                   "mini_VorinBonus",
                                   "mini_FreeSpins",
                                   "mini_LevelUp",
                                   "mini_MiniJackpotWin",
                                   "mini_MidiJackpotWin",
                                   "mini_MaxiJackpotWin",
                                   "mini_MegaJackpot",
                                   "mini_VorinJackpotWin",
                                   "mini_SocialFree"};
constexpr float kEffectScale = 0.2f;
constexpr int kEffectDepthAbove = 10;

}  // namespace

VorinHelper::Character::Character(Handle<Node> node, int seatIndex, Handle<Node> effectHolder)
    : root(node), index(seatIndex), minifx(effectHolder) {
    // The table is indexed by effect type, so a type added without an asset name stops the build.
    static_assert(kEffectAssets.size() == kEffectCount);
    root->SetActive(true);
}

VorinHelper::Character::~Character() {
    // The pending wait would call back into this character.
    Job::Stop(_jopShowMiniEffect);
}

void VorinHelper::Character::Occupy(const GAME_ROOM_MEMBER& member) {
    money = BigInteger::Parse(member.m_TotalMoney);
    MemberInfo = member;
    auto& present = DB::Game().currentRoomUsnList;
    // A user is listed once, even if Occupy runs again for the same member.
    if (!present.Contains(usn())) present.Add(usn());
    ClearMiniEffects();
}

void VorinHelper::Character::Vacate() {
    auto& present = DB::Game().currentRoomUsnList;
    if (present.Contains(usn())) present.Remove(usn());
    // Emptied only after the list is updated, while it still says who sat here.
    MemberInfo = {};
    ClearMiniEffects();
}

void VorinHelper::Character::AddMiniEffect(MINI_EFFECT_TYPE type) {
    if (type <= MINI_EFFECT_TYPE::NONE || type >= MINI_EFFECT_TYPE::MAX) return;
    _miniEffectList.push_back(static_cast<int>(type));
    // A size of 1 means that nothing was playing. Otherwise the effect waits for its turn, and a
    // type queued twice plays twice.
    if (_miniEffectList.size() == 1) ShowMiniEffect();
}

void VorinHelper::Character::ShowMiniEffect() {
    if (_miniEffectList.empty() || !root) return;
    const int type = _miniEffectList.front();
    // A reference, so that the node made below is kept for the next time.
    Handle<Node>& effect = _miniEffect[type];
    if (!effect) {
        const auto blueprint = ContentPackManager::LoadAsset<Blueprint>(kEffectPack, kEffectAssets[type]);
        // An effect that cannot be loaded is skipped; otherwise it would block the queue behind
        // it.
        if (!blueprint) return MiniEffectEnd();
        effect = blueprint->Instantiate(minifx);
        effect->set_localPosition({});
        effect->set_localScale(Vector3::All(kEffectScale));
    }
    // Set at each showing, as the depth of the panel two levels above the root may have changed
    // since.
    Utils::SetDepth(effect, root->parent()->parent()->GetComponent<UxPanel>()->depth() + kEffectDepthAbove,
                    "UI");
    effect->SetActive(true);

    const bool isFreeSpin = MINI_EFFECT_TYPE{type} == MINI_EFFECT_TYPE::MINI_FREE_SPIN;
    // The free spin effect has its Animator on its first child, the others on the effect's own
    // node.
    const float length = (isFreeSpin ? effect->Child(0) : effect)->GetComponent<Animator>()->stateLength();
    // A length of zero leaves the time stored earlier in use. If that is zero too, the effect ends
    // at once.
    if (length > 0) _miniEffectPlayTime[type] = length;
    if (_miniEffectPlayTime[type] == 0) return MiniEffectEnd();
    _jopShowMiniEffect = Utils::WaitCall(_miniEffectPlayTime[type], {this, &Character::MiniEffectEnd});
}

// Needs a queue that is not empty, since its front says which effect to hide.
void VorinHelper::Character::MiniEffectEnd() {
    if (const Handle<Node> effect = _miniEffect[_miniEffectList.at(0)]) effect->SetActive(false);
    _miniEffectList.pop_front();
    ShowMiniEffect();
}

void VorinHelper::Character::ClearMiniEffects() {
    // Stopped first, or the old wait would later end an effect that was queued after the clearing.
    Job::Stop(_jopShowMiniEffect);
    if (_miniEffectList.empty()) return;
    // Keeps only the effect now playing, so that MiniEffectEnd hides it and finds nothing to show
    // next.
    _miniEffectList.resize(1);
    MiniEffectEnd();
}
