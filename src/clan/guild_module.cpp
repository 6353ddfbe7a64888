/*
 * Turns a clan member's role, rank points and rank step into the label text, colours, sprites and
 * sort keys that the clan windows show, and opens member profiles. A profile takes two steps:
 * ShowProfile starts a ProfileAsk routine on the caller's node, and the reply it subscribes to
 * goes to OpenProfile, which picks the window. The other helpers keep no state and work from their
 * arguments and the clan tables alone.
 */
#include "clan/guild_module.h"

#include "clan/clan_common.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/utils/colors.h"
#include "model/db/packet.h"
#include "model/db/server.h"
#include "model/db/table.h"
#include "model/db/window.h"
#include "net/lobby/session.h"
#include "platform/core/format.h"
#include "platform/core/incidents.h"
#include "platform/core/parse.h"
#include "platform/core/text.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_label.h"
#include "social/profile/window_my_profile.h"
#include "social/profile/window_other_profile.h"
#include "ui/gui_controller.h"

namespace {

// Indexed by the job byte together with kJobColors. SetJobName checks the range against this array
// alone, so both must keep the same length and order.
constexpr std::string_view kJobNames[] = {"MEMBER", "[b]CO_MASTER", "[b]MASTER"};
constexpr std::string_view kJobColors[] = {"#6A6A6AFF", "#FF795EFF", "#4D73FFFF"};

// The profile request of one tap: it ends with the reply, a refusal or the usual wait, and takes its
// subscription along in every case.
class ProfileAsk : public Component {
public:
    Routine Ask(int64_t usn) {
        // Subscribed before the request goes out, so that a quick reply still finds its listener.
        DB::Server().userProfileInfo.onNotify.Add(this, &ProfileAsk::Open);
        co_yield GameInfoControl::instance()->GetOtherProfileUserInfo(usn);
        // Reached without a reply as well, when Open has not had the chance to unsubscribe.
        DB::Server().userProfileInfo.onNotify.Remove(this, &ProfileAsk::Open);
        MainScene::instance()->SetActiveLoadingCircle(false);
    }

private:
    void Open(Ref<USER_PROFILE_INFO> info) {
        // Unsubscribes first, so that a further notification does not open a second profile.
        DB::Server().userProfileInfo.onNotify.Remove(this, &ProfileAsk::Open);
        GUILD_MODULE::OpenProfile(std::move(info));
    }
};

}  // namespace

float GUILD_MODULE::GetProgress(std::string_view max, std::string_view min) {
    return ClanCommon::GetMissionProgressRatio(max, min);
}

void GUILD_MODULE::SetJobName(Handle<UxLabel> label, uint8_t job) {
    label->SetBoldOff();
    // A job of 3 or more blanks the label and leaves its colour as it was.
    if (job >= std::size(kJobNames)) return label->set_text("");
    label->set_text(std::string(kJobNames[job]));
    Utils::ChangeColor(label, kJobColors[job]);
}

Ref<Sprite> GUILD_MODULE::GetSymbol(int symbol, UI::SpriteLoadHelper::SPRITE_ATLAS atlas) {
    return UI::SpriteLoadHelper::Get2DSpriteFromAtlas(
        atlas, DB::Table().ClanSymbol.value()->at(symbol)->symbol_name);
}

std::string GUILD_MODULE::GetRankingName(int rank) {
    if (rank < 1 || rank >= static_cast<int>(GUILD_RANK_INDEX::END)) return "";
    const std::vector<std::string> parts = Split(EnumName(GUILD_RANK_INDEX{rank}), '_');
    // Repeats 'I' as often as the step's number says, which gives right Roman numbers up to 3:
    // rank 2 is JADE_3, so "JADE" and "3" become "JADE III".
    return Format("{0} {1}", parts.at(0), std::string(ParseInt(parts.at(1)), 'I'));
}

namespace {

std::string SortValue(uint8_t job, const std::string& rankPoints, const std::string& nickName) {
    const size_t width = 4;
    // The keys are compared as text, so "150" becomes "0150" and sorts below "1000"; unpadded it
    // would sort above it.
    const std::string padded =
        rankPoints.size() < width ? std::string(width - rankPoints.size(), '0') + rankPoints : rankPoints;
    return Format("{0}/{1}/{2}", static_cast<int>(job), padded, nickName);
}

}  // namespace

std::string GUILD_MODULE::GetMemberSortValue(const PGUILD_MEMBER_INFO& info) {
    return SortValue(info.m_byJob, info.m_wszRankPoint, info.m_wszNickName);
}

std::string GUILD_MODULE::GetMemberSortValue(const Guild_Data& data) {
    return Format("{0}/{1}", SortValue(data.m_byJob, data.m_nRankPoint, data.m_wszNickName),
                  data.isbutton ? 0 : 1);
}

Ref<Sprite> GUILD_MODULE::GetGuildRank(int rank) {
    const std::string name = EnumName(GUILD_RANK_INDEX{rank});
    // Steps of one family share a badge: ranks 2, 3 and 4 all start with "JADE", which becomes
    // "jade", then "Jade", and so "IcoJade".
    const std::string family = ToLower(name.substr(0, name.find('_')));
    const std::string title = family.empty() ? "" : ToUpper(family.substr(0, 1)) + family.substr(1);
    return UI::SpriteLoadHelper::Get2DSpriteFromAtlas(UI::SpriteLoadHelper::SPRITE_ATLAS::GuildRank_UI,
                                                      "Ico" + title);
}

void GUILD_MODULE::ShowProfile(Handle<Node> node, int64_t usn) {
    DB::Window().useTypeOfProfile2.set_value(PROFILE_USERINFO_TYPE::FRIENDLIST_USER);
    // One asker per node is reused, so repeated taps do not pile up components.
    const auto asker = node->GetOrAddComponent<ProfileAsk>();
    asker->StartRoutine(asker->Ask(usn));
}

void GUILD_MODULE::OpenProfile(Ref<USER_PROFILE_INFO> info) {
    const auto gui = GUIController::instance();
    if (info->m_usn == DB::Packet().cllsLoginAck.value()->m_usn) {
        // It is to know what it came from: the window on top until now.
        const Handle<WINDOWBase> top = gui->GetFinalWindow();
        // With no window open there is no key to pass on, and -1 stands in.
        WINDOW_MyProfile::Show(top ? top->key() : WINDOW_KEY{-1});
    } else {
        WINDOW_OtherProfile::Show();
    }
    MainScene::instance()->SetActiveLoadingCircle(false);
}
