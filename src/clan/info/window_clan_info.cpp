/*
 * Shows one clan chosen by index, with its members and four help bubbles of which at most one is
 * open. Show registers and opens the window, then starts a routine that waits for the clan data
 * and fills the widgets only if the window is still active. The header data stays in GuildInfo for
 * bubbles opened later, while the member rows read the account's guildMemberList, which
 * CloseWindow clears. CurrentOpenTip records the open bubble, with MAX meaning none.
 */
#include "clan/info/window_clan_info.h"

#include "clan/clan_common.h"
#include "clan/guild_module.h"
#include "clan/guild_network_control.h"
#include "clan/info/scroll_clan_info_member.h"
#include "flow/content/content_pack_manager.h"
#include "framework/jobs/job.h"
#include "framework/utils/money.h"
#include "framework/utils/scene_tree.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "net/lobby/clan.h"
#include "platform/core/format.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/node.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/widget_collider.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"

namespace {

constexpr std::string_view kPack = "ui/windows/window_guild";
constexpr int kRows = 10;
constexpr int kBubbleDepth = 5;
// The order must follow the values of ClanBubbleType, because ShowBubbleTip uses the enum value as
// the index into the nodes found by these paths.
constexpr std::string_view kBubblePaths[] = {
    "Bg/GuildInfo/Ico/Bubble",
    "Bg/GuildInfo/BgGraph/Bubble",
    "Bg/GuildInfo/Bank/Ico/Bubble",
    "Bg/GuildInfo/Rank/Ico/Bubble",
};

std::string Short(const BigInteger& amount) {
    return Utils::GetMoneyStringWithColor(nullptr, amount, INCREASETYPE::CHIP_SHORT);
}

// The row count serves as the highest level, which holds as long as the table has one row for each
// level from 1 up. With 20 rows, level 20 counts as the top.
int TopLevel() {
    return DB::Table().ClanTable.count();
}

// The result can be null for a level that has no row; BubbleTip tests for that and shows a dash or
// hides the label.
Ref<ClanTable> LevelRow(int level) {
    return DB::Table().ClanTable.Find(level);
}

}  // namespace

void WINDOW_Clan_Info::Show(int nClanIndex) {
    const auto window = GUIController::instance()->RegistWindow<WINDOW_Clan_Info>(kPack, "WINDOW_GuildInfo",
                                                                                  WINDOW_KEY::guild_info);
    if (!window) return;
    GUIController::instance()->OpenWindow(WINDOW_KEY::guild_info);
    // The load starts after the opening, since OpenWindow resets the bubble state and hides the
    // list, and the routine gives up if the window is not active when the data arrives.
    window->SetGuildIndex(nClanIndex);
}

void WINDOW_Clan_Info::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    MemberScroll = UI::Scroll::AttachBase<Scroll_ClanInfoMember>(
        node()->Get("Bg/Scroll View"),
        {.rowCount = kRows, .columnCount = 1, .listParent = this, .itemName = ""});
    MemberCount = node()->Get<UxLabel>("Bg/Bg2/Label_Number");
    GuildName = node()->Get<UxLabel>("Bg/GuildInfo/Label_Name");
    GuildLevel = node()->Get<UxLabel>("Bg/GuildInfo/Label_Lv");
    GuildProgress = node()->Get<Ux2DSprite>("Bg/GuildInfo/BgGraph/Graph");
    GuildBank = node()->Get<UxLabel>("Bg/GuildInfo/Bank/Label");
    GuildRank = node()->Get<UxLabel>("Bg/GuildInfo/Rank/Label");

    // The badge is built from a blueprint under its holder node. The rank sprite sits on the badge
    // itself and the symbol on its child, so ShowClan can change the two separately.
    const auto badge = ContentPackManager::LoadAsset<Blueprint>(kPack, "GuildRank")
                           ->Instantiate(node()->Get("Bg/GuildInfo/GuildRank"));
    badge->set_localScale({1, 1, 1});
    badge->set_localPosition({0, 0, 0});
    Guild_Rank_Spr = badge->GetComponent<Ux2DSprite>();
    Guild_Symbol_Spr = badge->Get<Ux2DSprite>("Symbol");

    for (const std::string_view path : kBubblePaths) Guild_Bubbles.push_back(node()->Get(path));

    // The type is captured by value because the handler runs long after this helper has returned.
    const auto bubbleButton = [this](std::string_view path, ClanBubbleType type) {
        return UI::Button::Attach(node()->Get(path), {this, [this, type] { ShowBubbleTip(type); }},
                                  UI::kCommonButton);
    };
    bubbleButton("Bg/GuildInfo/Ico", ClanBubbleType::CLAN_INFO);
    bubbleButton("Bg/GuildInfo/BgGraph", ClanBubbleType::CLAN_EXP);
    bubbleButton("Bg/GuildInfo/Bank/Ico", ClanBubbleType::CLAN_BANK);
    bubbleButton("Bg/GuildInfo/Rank/Ico", ClanBubbleType::CLAN_RANK);
    // A tap on an open bubble's message closes it: CurrentOpenTip is read at the time of the tap,
    // so ShowBubbleTip sees the same type again and takes its closing branch. With nothing open
    // the value is MAX and the tap does nothing.
    for (const Handle<Node>& bubble : Guild_Bubbles)
        UI::Button::Attach(bubble->Get("BgMessage"), {this, [this] { ShowBubbleTip(CurrentOpenTip); }},
                           {.addScaleAni = false, .buttonsound = UI::kButtonSound});

    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_Clan_Info::OnEscape}, {.addScaleAni = false});
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_Clan_Info::OnEscape}, UI::kCommonButton);
    UI::Button::Attach(node()->Get("Bg/BtnTop/BtnTop"), {this, &WINDOW_Clan_Info::OnClickTopButton},
                       UI::kCommonButton);

    Utils::SetChildText(node(), "Bg/Title", Utils::GetTableText("CLAN_INFOMATION_TITLE"));
    Utils::SetChildText(node(), "Bg/GuildInfo/Label_Bank", Utils::GetTableText("GUILD_BANK"));
    Utils::SetChildText(node(), "Bg/GuildInfo/Label_Rank", Utils::GetTableText("GUILD_RANK"));
    Utils::SetChildText(node(), "Bg/Bg2/Label_Member", Utils::GetTableText(Localize::GUILD_MENU_NAME_MEMBER));
    Utils::SetChildText(node(), "Bg/Bg2/Label_BankP",
                        Utils::GetTableText(Localize::GUILD_MENU_NAME_BANKPOINT));
    Utils::SetChildText(node(), "Bg/Bg2/Label_RankP",
                        Utils::GetTableText(Localize::GUILD_MENU_NAME_RANKPOINT));
    Utils::SetChildText(node(), "Bg/GuildInfo/Ico/Bubble/Bg/Label_Guard",
                        Utils::GetTableText("CLAN_MENU_GUILDGUARD"));
}

void WINDOW_Clan_Info::SetDepth(int depth) {
    WINDOWBase::SetDepth(depth);
    // Until Init has run, the list is null and the bubble vector empty, so nothing below is
    // touched.
    if (MemberScroll) MemberScroll->panel()->set_depth(depth + 1);
    for (const Handle<Node>& bubble : Guild_Bubbles) {
        const auto panel = bubble->GetComponent<UxPanel>();
        if (!panel) continue;
        // Bubbles go above the list: with a window depth of 10, the list gets 11 and the bubbles
        // 15. A bubble without a panel of its own is skipped.
        panel->set_depth(depth + kBubbleDepth);
        panel->set_sortingOrder(depth + kBubbleDepth);
    }
}

// The list stays hidden until a load succeeds. MAX agrees with the bubbles, which CloseWindow has
// switched off.
void WINDOW_Clan_Info::OpenWindow() {
    WINDOWBase::OpenWindow();
    CurrentOpenTip = ClanBubbleType::MAX;
    MemberScroll->node()->SetActive(false);
}

void WINDOW_Clan_Info::CloseWindow() {
    WINDOWBase::CloseWindow();
    // The rows test their index against this shared list, so once it is cleared IsInData refuses
    // every index and no members of this clan are left for the next one.
    DB::Account().guildMemberList.Clear();
    // Bubbles vanish at once here, without the reverse tweens that ShowBubbleTip plays.
    // CurrentOpenTip is put right at the next opening.
    for (const Handle<Node>& bubble : Guild_Bubbles) bubble->SetActive(false);
}

// Also the handler for the dark backdrop and the close button, so all three ways out take the same
// path.
void WINDOW_Clan_Info::OnEscape() {
    WINDOWBase::OnEscape();
    GUIController::instance()->CloseWindow(key());
}

void WINDOW_Clan_Info::SetGuildIndex(int nClanIndex) {
    Job::Make(coSendClanInfoPacket(nClanIndex));
}

// A refusal, no reply, or no members within the usual wait leave the window as it was.
Routine WINDOW_Clan_Info::coSendClanInfoPacket(int nClanIndex) {
    // This object carries the outcome across the wait: LoadClan is given it, and its isLoaded and
    // info are read once the routine resumes.
    const auto load = New<GuildNetworkControl::ClanLoad>();
    co_yield GuildNetworkControl::instance()->LoadClan(eGUILD_LOAD_TYPE::eGUILD_LOAD_TYPE_ANOTHER, nClanIndex,
                                                       false, WINDOW_KEY::guild_info, load);
    if (!load->isLoaded) co_return;
    // Cleared before the active check, so the stored answer is let go even if the window was
    // closed during the wait.
    GuildNetworkControl::instance()->m_AnotherClanMemeberInfoAck = nullptr;
    if (!isActive()) co_return;

    MemberScroll->node()->SetActive(true);
    // The rows take their data from the account's member list, so this has to come after the load.
    MemberScroll->Reset(true, true);
    MemberScroll->IsScrollLock();
    MemberCount->set_text(
        Format("{0}/{1}", DB::Account().guildMemberList.count(), ClanCommon::MAX_CLAN_MEMBER_NUM));
    ShowClan(load->info->m_GuildInfo);
}

void WINDOW_Clan_Info::ShowClan(const PGUILD_INFO& info) {
    // Kept because the bubbles are filled when they are tapped, long after the load has ended.
    GuildInfo = info;
    GuildName->set_text(UxText::Escape(info.m_wszGuildName));
    GuildLevel->set_text(Format("Lv{0}", info.m_nGuildLevel));
    GuildBank->set_text(Short(BigInteger::Parse(info.m_wsz64GuildBank)));
    GuildRank->set_text(Short(BigInteger::Parse(info.m_wszRankPoint)));
    Guild_Symbol_Spr->set_sprite2D(GUILD_MODULE::GetSymbol(info.m_sSimbol));
    Guild_Rank_Spr->set_sprite2D(GUILD_MODULE::GetGuildRank(info.m_sRank));

    const int level = info.m_nGuildLevel;
    // At the top there is no next level to measure against, so the bar is full and the table is
    // not consulted.
    if (level >= TopLevel()) {
        GuildProgress->set_fillAmount(1);
        return;
    }
    // Bank_LvUp is treated as a running total, so the bar covers only the stretch between two
    // levels. If row 2 holds 1000 and row 3 holds 3000, a level 3 clan with 1500 banked passes
    // 2000 as the span and 500 as the part done. Level 1 has no row before it and starts from
    // zero.
    const BigInteger prev = level - 1 < 1 ? BigInteger() : LevelRow(level - 1)->Bank_LvUp;
    const BigInteger cur = LevelRow(level)->Bank_LvUp;
    const BigInteger bank = BigInteger::Parse(info.m_wsz64GuildBank);
    GuildProgress->set_fillAmount(
        GUILD_MODULE::GetProgress((cur - prev).ToString(), (bank - prev).ToString()));
}

void WINDOW_Clan_Info::OnClickTopButton() {
    MemberScroll->Reset(true, true);
}

// Works as a toggle that keeps one bubble open at most. With CLAN_EXP open, a tap for CLAN_BANK
// closes the first, records CLAN_BANK and opens it; a second tap for CLAN_BANK closes it and goes
// back to MAX.
void WINDOW_Clan_Info::ShowBubbleTip(ClanBubbleType type) {
    if (type == ClanBubbleType::MAX) return;
    const auto bubbleOf = [this](ClanBubbleType which) {
        // at() throws on an index past the end, and MAX would be one; the early return above and
        // the test before closing the old bubble keep it out.
        return Guild_Bubbles.at(static_cast<size_t>(which));
    };
    if (type == CurrentOpenTip) {
        BubbleTip(bubbleOf(type), type, GuildInfo, false);
        CurrentOpenTip = ClanBubbleType::MAX;
        return;
    }
    if (CurrentOpenTip != ClanBubbleType::MAX)
        BubbleTip(bubbleOf(CurrentOpenTip), CurrentOpenTip, GuildInfo, false);
    CurrentOpenTip = type;
    BubbleTip(bubbleOf(type), type, GuildInfo, true);
}

void WINDOW_Clan_Info::BubbleTip(Handle<Node> target, ClanBubbleType type, const PGUILD_INFO& guildinfo,
                                 bool isopen) {
    const auto scale = target->GetComponent<UxTweenScale>();
    const auto alpha = target->GetComponent<UxTweenAlpha>();
    // A closed bubble takes no touches, though its tweens still play it out.
    target->Get("BgMessage")->SetActive(isopen);
    // Closing leaves the texts alone, so the bubble still shows its content while the tweens run
    // backwards.
    if (!isopen) {
        if (scale) scale->PlayReverse();
        if (alpha) alpha->PlayReverse();
        return;
    }

    const int level = guildinfo.m_nGuildLevel;
    const Ref<ClanTable> row = LevelRow(level);
    const bool isTop = level >= TopLevel();
    // Nothing before a clan has loaded.
    const BigInteger bank = BigInteger::TryParse(guildinfo.m_wsz64GuildBank).value_or(0);
    // What is missing is counted from the whole bank, not from the previous level as the bar is:
    // with 3000 needed and 1200 banked it shows 1800 in short form. A missing row gives a dash.
    const auto toNext = [&] { return row ? Short(row->Bank_LvUp - bank) : "-"; };
    target->SetActive(true);
    const auto label = target->Get<UxLabel>("Label");
    switch (type) {
        case ClanBubbleType::CLAN_INFO: {
            const Handle<Node> holder = target->Get("Bg/GuildRank");
            // The small badge is made the first time this bubble opens and found again as the
            // holder's first child afterwards, so repeated openings do not pile up copies.
            Handle<Node> rank = holder->childCount() > 0 ? holder->Child(0) : nullptr;
            if (!rank) {
                rank = ContentPackManager::LoadAsset<Blueprint>(kPack, "guildrank")->Instantiate(holder);
                rank->set_localScale({1, 1, 1});
                rank->set_localPosition({0, 0, 0});
            }
            rank->GetComponent<Ux2DSprite>()->set_sprite2D(GUILD_MODULE::GetGuildRank(guildinfo.m_sRank));
            // Only the rank is explained here, so the clan's symbol on the badge is hidden.
            rank->Get("Symbol")->SetActive(false);
            Utils::SetChildText(target, "Bg/Label_Rank/Label", ClanCommon::GetRankText(guildinfo.m_sRank));
            // Zero guard days reads as None; other values go into the localized day text.
            Utils::SetChildText(
                target, "Bg/Label_Guard/Label",
                guildinfo.m_byGuildGuard != 0
                    ? Format(Utils::GetTableText(Localize::GUILD_CREATE_DAY), guildinfo.m_byGuildGuard)
                    : "None");
            // Find makes this label optional: a layout that lacks it is passed over.
            if (row && target->Find("Bg/Label_Leader/Label"))
                Utils::SetChildText(
                    target, "Bg/Label_Leader/Label",
                    Format("{0}/{1}", DB::Account().Co_LeaderCount.value(), row->Co_Leader_Max));
            // The label is switched both ways on each opening, so one hidden for want of a row
            // comes back when a row exists.
            label->node()->SetActive(static_cast<bool>(row));
            if (row)
                label->set_text(Format(Utils::GetTableText(Localize::GUILD_BUBBLE_1_REWARD),
                                       Short(BigInteger(row->LevelUp_Reward))));
            break;
        }
        case ClanBubbleType::CLAN_EXP:
            if (isTop) {
                label->set_text(Utils::GetTableText(Localize::GUILD_BUBBLE_2_MAXLEVEL));
                // The chip icon belongs to an amount, and the top level message has none. The
                // other branch switches it back on.
                target->Get("Label/Chip")->SetActive(false);
            } else {
                label->set_text(Format(Utils::GetTableText(Localize::GUILD_BUBBLE_2_MSG), toNext()));
                target->Get("Label/Chip")->SetActive(true);
            }
            break;
        case ClanBubbleType::CLAN_BANK:
            label->set_text(Utils::GetTableText("CLAN_BANK_POINT_HELP"));
            // The top level has nothing further to reach, so both the remaining amount and the
            // prize become dashes.
            Utils::SetChildText(target, "Label_Next/Bank/Label", isTop ? "-" : toNext());
            Utils::SetChildText(target, "Label_Prize/Chip/Label",
                                isTop || !row ? "-" : Short(BigInteger(row->LevelUp_Reward)));
            break;
        case ClanBubbleType::CLAN_RANK:
            label->set_text(Utils::GetTableText("CLAN_RANKING_POINT_HELP"));
            break;
        case ClanBubbleType::MAX: break;
    }
    if (scale) scale->PlayForward();
    if (alpha) alpha->PlayForward();
}
