#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

class Sprite;

// Dresses the figure on whose root it sits. A dressing is Link, UnEquip, an EquipItem for each item and
// EndEquip; the meshes arrive in later frames.
class character_2d final : public Component {
public:
    static constexpr std::string_view kPack = "resources/character_2d";

    // Finds the part nodes, once.
    void Link();
    void UnEquip();

    // Gives the number of the item's parts, and calls back for each that has loaded. For an unknown item it
    // calls back at once and gives 0.
    int EquipItem(std::string_view itm, Action<> callback = nullptr);
    // Puts one mesh on one part.
    void Equip(int idx, int item, Action<> callback = nullptr);
    // A whole dressing.
    void Equip(const std::vector<std::string>& lst, Action<> callback = nullptr);

    // Clears the parts on which nothing has been put since UnEquip.
    void EndEquip();

    bool isLoading() const { return loadCount_ > 0; }

private:
    std::optional<int> EquipRow(std::string_view itm, const Action<>& callback);
    void OnMeshLoaded(int idx, int item, const Ref<Sprite>& mesh);
    void AnimateHair(int item);

    std::vector<Handle<Node>> tfs;
    std::vector<bool> is_equip;
    bool isLinked_ = false;
    int loadCount_ = 0;
};
