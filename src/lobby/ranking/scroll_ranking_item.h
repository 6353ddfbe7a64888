#pragma once

#include <string>

#include "platform/core/action_list.h"
#include "ui/lists/scroll_item.h"

class Material;
class Texture;
struct CHARACTER_INFO;

// A row of the ranking window's selected tab.
class Scroll_RankingItem final : public UI::ScrollItem {
public:
    // With the index of the tapped row.
    static ActionList<int>& onClickPicture();
    // With false, by the row that lies so near the end that the next page is due.
    static ActionList<bool>& OnUpdateItem();

    void Init(int index) override;
    bool IsInData(int index) override;
    void OnUpdateData() override;

private:
    void ShowPlace();
    void LoadCharacterImg(const CHARACTER_INFO& character, int64_t usn);
    void ShowPicture(Ref<Texture> picture);

    Ref<Material> podiumMaterial_;
    // Whose picture the row is waiting for. Those asked for its earlier entries may still arrive.
    int64_t _thumbnailUsn = 0;
    std::string _flatformID;
};
