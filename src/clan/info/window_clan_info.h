#pragma once

#include <vector>

#include "net/records/clan_records.h"
#include "platform/core/enum_names.h"
#include "ui/window_base.h"

namespace UI {
class Scroll;
}
class Ux2DSprite;
class UxLabel;

// Any clan, by its index, to look at: name, level and the way to the next, bank and ranking points, its rank
// badge, four help bubbles and the members. It offers no action.
class WINDOW_Clan_Info final : public WINDOWBase {
public:
    NAMED_MEMBER_ENUM(ClanBubbleType, int32_t, CLAN_INFO = 0, CLAN_EXP = 1, CLAN_BANK = 2, CLAN_RANK = 3,
                      MAX = 4);

    // Makes the window once and opens it on that clan.
    static void Show(int nClanIndex);

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void SetDepth(int depth) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

    void SetGuildIndex(int nClanIndex);
    void ShowBubbleTip(ClanBubbleType type);
    void BubbleTip(Handle<Node> target, ClanBubbleType type, const PGUILD_INFO& guildinfo, bool isopen);
    void OnClickTopButton();

private:
    Routine coSendClanInfoPacket(int nClanIndex);
    void ShowClan(const PGUILD_INFO& info);

    Handle<UI::Scroll> MemberScroll;
    Handle<UxLabel> MemberCount;
    Handle<UxLabel> GuildName;
    Handle<UxLabel> GuildLevel;
    Handle<Ux2DSprite> GuildProgress;
    Handle<UxLabel> GuildBank;
    Handle<UxLabel> GuildRank;
    Handle<Ux2DSprite> Guild_Rank_Spr;
    Handle<Ux2DSprite> Guild_Symbol_Spr;
    PGUILD_INFO GuildInfo;
    std::vector<Handle<Node>> Guild_Bubbles;
    ClanBubbleType CurrentOpenTip = ClanBubbleType::MAX;
};
