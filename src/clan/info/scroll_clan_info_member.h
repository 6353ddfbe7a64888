#pragma once

#include "avatar/row_picture.h"
#include "clan/clan_common.h"
#include "ui/lists/scroll_item.h"

class Ux2DSprite;
class UxLabel;
class UxTexture;

// A member of the clan that the information window shows: place, picture, name, role, bank and ranking
// points; the player's own row is tinted.
class Scroll_ClanInfoMember final : public UI::ScrollItem {
public:
    void Init(int index) override;
    bool IsInData(int index) override;
    void OnUpdateData() override;

    void OnClickProfile();

private:
    Handle<UxLabel> MemberIndex;
    Handle<UxTexture> Thumbnail;
    Handle<Node> Thumbnail_Blank;
    Handle<UxLabel> MemberName;
    Handle<UxLabel> MemberPosition;
    Handle<UxLabel> BankPoint;
    Handle<UxLabel> RankPoint;
    Guild_Data Memberinfo;
    Handle<Ux2DSprite> BG;
    RowPicture picture_;
};
