/*
 * Puts meshes on the parts of a character and clears the parts that a new outfit leaves bare. Link
 * collects the part nodes in the order of the position table, so one index means the same part in
 * tfs, in is_equip and in an item's row. Equipping marks a part at once and loads its mesh
 * asynchronously; OnMeshLoaded shows the mesh if the part is still marked. UnEquip only drops the
 * marks, so a part worn in both outfits keeps its old mesh until the new one arrives.
 */
#include "avatar/character_2d.h"

#include <algorithm>

#include "flow/content/content_pack_manager.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "model/db.h"
#include "model/db/table.h"
#include "platform/core/parse.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/animation/animator.h"

REGISTER_COMPONENT(character_2d);

namespace {

constexpr int kHairPart = 0;

// A hair animator's usual state has the name of its controller.
struct SantaHat {
    std::string_view controller;
    int item;
    std::string_view state;
};
constexpr SantaHat kSantaHats[] = {
    {"avartar_cha_hair_w", 201400101, "avartar_w_cha_ani_santa"},
    {"avartar_cha_hair_w", 201400201, "avartar_w_cha_ani_santa"},
    {"avartar_cha_hair_w", 201400301, "avartar_w_cha_ani_santa"},
    {"avartar_cha_hair_m", 101400401, "avartar_m_cha_ani_santa"},
};

void ShowMesh(const Handle<Node>& part, const Ref<Sprite>& mesh) {
    if (const auto instance = part->GetComponent<SpriteMeshInstance>()) instance->sprite = mesh;
}

}  // namespace

void character_2d::Link() {
    if (std::exchange(isLinked_, true)) return;
    // Each row takes a place, whether or not its node is found, which keeps the indices in step
    // with the table. An entry is therefore tested before its mesh is set.
    for (const auto& row : DB::Table().character_2d_pos.items()) tfs.push_back(node()->Find(row->position));
    is_equip.assign(tfs.size(), false);
}

void character_2d::UnEquip() {
    Debug::Log("Unequip");
    is_equip.assign(tfs.size(), false);
}

int character_2d::EquipItem(std::string_view itm, Action<> callback) {
    const std::optional<int> partCount = EquipRow(itm, callback);
    if (!partCount) callback();
    return partCount.value_or(0);
}

void character_2d::Equip(const std::vector<std::string>& lst, Action<> callback) {
    Link();
    UnEquip();
    for (const std::string& itm : lst) {
        if (!EquipRow(itm, callback)) Debug::LogError("Have No Character Item - " + itm);
    }
    // Meshes may still be on their way here, but EndEquip goes by the marks, which are already
    // set.
    EndEquip();
}

std::optional<int> character_2d::EquipRow(std::string_view itm, const Action<>& callback) {
    const Ref<TableCharacter2d> row = DB::Table().character_2d.Find(ParseInt(itm));
    if (!row) return std::nullopt;
    // A 0 stands for a part the item does not touch: Equip skips it and the count leaves it out. A
    // row of 0, 5, 7, 0 dresses parts 1 and 2 and gives 2.
    for (int part = 0; part < std::ssize(row->items); ++part) Equip(part, row->items[part], callback);
    return static_cast<int>(row->items.size() - std::ranges::count(row->items, 0));
}

void character_2d::Equip(int idx, int item, Action<> callback) {
    if (item == 0) return;
    if (idx >= std::ssize(tfs)) return Debug::LogErrorFormat("Error Equip - {0}", idx);
    is_equip.at(idx) = true;
    // Raised before the load starts, so that one finishing at once still balances it. It drops
    // again before the caller's callback runs, which can thus ask isLoading whether this was the
    // last.
    ++loadCount_;
    const Action<Ref<Sprite>> onLoaded{this, [this, idx, item, callback](const Ref<Sprite>& mesh) {
                                           --loadCount_;
                                           OnMeshLoaded(idx, item, mesh);
                                           callback();
                                       }};
    Job::Make(ContentPackManager::LoadAssetAsync<Sprite>(std::string(kPack), ToText(item), onLoaded));
}

void character_2d::OnMeshLoaded(int idx, int item, const Ref<Sprite>& mesh) {
    // A later dressing may have taken the part off while its mesh was on the way.
    if (!tfs[idx] || !is_equip[idx]) return;
    ShowMesh(tfs[idx], mesh);
    if (idx == kHairPart) AnimateHair(item);
}

void character_2d::AnimateHair(int item) {
    const auto animator = tfs[kHairPart]->parent()->GetComponent<Animator>();
    if (!animator || !animator->controller()) return;
    std::string_view state;
    // Hair 201400201 on avartar_cha_hair_w passes the first row and plays the santa state at the
    // second. Another item on that controller matches no row and ends with the controller's own
    // name, the usual state. A controller that is not in the table leaves state empty, and its
    // animation is not touched.
    for (const SantaHat& hat : kSantaHats) {
        if (hat.controller != animator->controller()->name) continue;
        if (hat.item == item) return animator->Play(hat.state);
        state = hat.controller;
    }
    if (!state.empty()) animator->Play(state);
}

void character_2d::EndEquip() {
    Debug::Log("EndEquip");
    for (size_t part = 0; part < tfs.size(); ++part) {
        if (!is_equip[part] && tfs[part]) ShowMesh(tfs[part], nullptr);
    }
}
