/*
 * Fills one row of the clan member list from the account's shared guildMemberList, which must be
 * loaded before the rows are laid out. Init looks up the widgets once and ties the profile button
 * to them. After that each update turns the row's data index into a Guild_Data kept in Memberinfo,
 * and both the labels and a later tap on the picture work from that record.
 */
#include "clan/info/scroll_clan_info_member.h"

#include "clan/guild_module.h"
#include "framework/utils/colors.h"
#include "framework/utils/money.h"
#include "model/db/account.h"
#include "platform/scene/node.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_texture.h"
#include "ui/button.h"

namespace {

constexpr std::string_view kOwnRowColor = "#D8F875FF";

std::string Short(std::string_view amount) {
    return Utils::GetMoneyStringWithColor(nullptr, BigInteger::Parse(amount), INCREASETYPE::CHIP_SHORT);
}

}  // namespace

void Scroll_ClanInfoMember::Init(int) {
    MemberIndex = node()->Get<UxLabel>("Label_Ranking");
    Thumbnail = node()->Get<UxTexture>("BgIMG/IMG");
    Thumbnail_Blank = node()->Get("BgIMG/IMG_Blank");
    MemberName = node()->Get<UxLabel>("Label_Name");
    MemberPosition = node()->Get<UxLabel>("Label_Position");
    BankPoint = node()->Get<UxLabel>("Bank/Label");
    RankPoint = node()->Get<UxLabel>("Rank/Label");
    BG = node()->Get<Ux2DSprite>("Bg_Mine");
    // Keyed by list and row, so that another list's pictures do not cancel these.
    picture_.Bind(Thumbnail_Blank, Thumbnail->node(), "ClanInfo/" + node()->name);
    UI::Button::Attach(node()->Get("BgIMG"), {this, &Scroll_ClanInfoMember::OnClickProfile},
                       UI::kCommonButton);
}

// The list itself is tested before its count, so an absent or empty member list makes every index
// out of range.
bool Scroll_ClanInfoMember::IsInData(int index) {
    const auto& members = DB::Account().guildMemberList;
    return members.list() && members.count() > 0 && index >= 0 && index < members.count();
}

void Scroll_ClanInfoMember::OnUpdateData() {
    Memberinfo = Guild_Data(*DB::Account().guildMemberList[indexOfData()], nullptr);
    // Data indexes start at 0 and places at 1, so index 0 shows as 1.
    MemberIndex->set_text(std::to_string(indexOfData() + 1));
    picture_.Show(Memberinfo.m_CharInfo, Memberinfo.m_i64USN);
    MemberName->set_text(UxText::Escape(Memberinfo.m_wszNickName));
    GUILD_MODULE::SetJobName(MemberPosition, Memberinfo.m_byJob);
    BankPoint->set_text(Short(Memberinfo.m_wszContributeChips));
    RankPoint->set_text(Short(Memberinfo.m_nRankPoint));
    // White is written for the other members too, so a row that last showed the player loses its
    // tint.
    Utils::ChangeColor(BG, Memberinfo.m_i64USN == DB::Account().usn.value() ? kOwnRowColor : "#FFFFFFFF");
}

void Scroll_ClanInfoMember::OnClickProfile() {
    GUILD_MODULE::ShowProfile(node(), Memberinfo.m_i64USN);
}
