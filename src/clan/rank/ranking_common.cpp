/*
 * Drives a ranking's season countdown and fills its rows. Both work only on the widgets and values
 * handed in and keep no state here, so the caller owns the routine and must stop an old one before
 * starting another on the same widgets.
 */
#include "clan/rank/ranking_common.h"

#include "clan/clan_common.h"
#include "clan/guild_module.h"
#include "framework/utc_timer.h"
#include "framework/utils/money.h"
#include "framework/utils/time_text.h"
#include "net/web/guild_web.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/scene/node.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "ui/sprite_load_helper.h"

Routine RunSeasonTimer(int period, int end, int processingSeconds, Handle<Node> processing, Handle<Node> list,
                       Handle<UxLabel> timer, Action<> askAgain) {
    // The notice shows while more than this is left, which is the start of a period. With a period
    // of 1000 and 100 for processing, 950 seconds left show the notice and 900 show the list.
    const int processingTime = period - processingSeconds;
    while (true) {
        const int remaining = end - UTCTimer::instance().serverTime();
        // Zero seconds left still counts as running; only a time past the end asks again.
        if (remaining < 0) {
            co_yield Seconds(1);
            askAgain();
            co_return;
        }
        const bool isProcessing = processingTime < remaining;
        processing->SetActive(isProcessing);
        list->SetActive(!isProcessing);
        timer->set_text(isProcessing ? "00:00:00" : ToLower(Utils::ToStringTime_hhmmss(remaining, true)));
        co_yield Seconds(1);
    }
}

std::string RankPlaceBackground(int row) {
    if (row == 1 || row == 2) return "BgRankV";
    if (row >= 3 && row <= 5) return "BgRankG";
    if (row == 6 || row == 7) return "BgRankY";
    return "BgRankB";
}

void ShowRankRow(const GuildRankAck& row, int step, const RankRowViews& views) {
    views.place->set_text(std::to_string(row.RankRow));
    views.badge->set_sprite2D(GUILD_MODULE::GetGuildRank(step));
    views.symbol->set_sprite2D(
        GUILD_MODULE::GetSymbol(row.Simbol, UI::SpriteLoadHelper::SPRITE_ATLAS::GuildRank_UI));
    views.name->set_text(UxText::Escape(row.Name));
    views.members->set_text(Format("{0}/{1}", row.MemCnt, ClanCommon::MAX_CLAN_MEMBER_NUM));
    views.points->set_text(Utils::GetMoneyStringWithColor(views.points, BigInteger::Parse(row.RankPoint),
                                                          INCREASETYPE::CHIP_SHORT));
    views.placeBackground->set_sprite2D(UI::SpriteLoadHelper::Get2DSpriteFromAtlas(
        UI::SpriteLoadHelper::SPRITE_ATLAS::Guild_UI, RankPlaceBackground(row.RankRow)));
    // A smaller place is a better one: from 8 to 5 gives 3 and the up arrow, from 5 to 8 gives -3,
    // shown as 3 beside the down arrow.
    const int moved = row.BeforeRankRow - row.RankRow;
    views.up->SetActive(moved > 0);
    views.down->SetActive(moved < 0);
    views.equal->SetActive(moved == 0);
    if (moved > 0) views.upLabel->set_text(std::to_string(moved));
    if (moved < 0) views.downLabel->set_text(std::to_string(-moved));
}
