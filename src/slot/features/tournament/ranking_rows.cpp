/*
 * Holds the steps that the ranking lists share: ordering and reading entries, writing labels and
 * opening a player's profile. Only the profile takes more than one step: OpenProfile stores the
 * row and starts the fetch, and OpenOtherProfile opens a window once the data have arrived.
 */
#include "slot/features/tournament/ranking_rows.h"

#include <algorithm>

#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/utils/money.h"
#include "model/db/account.h"
#include "model/db/server.h"
#include "model/db/window.h"
#include "net/records/player_records.h"
#include "platform/widgets/ux_label.h"
#include "social/profile/window_my_profile.h"
#include "social/profile/window_other_profile.h"

namespace {

// Unsubscribes before anything else, so that the early return below doesn't leave it listening to
// later profile notifications.
void OpenOtherProfile(const Ref<USER_PROFILE_INFO>& info) {
    DB::Server().userProfileInfo.onNotify.Remove(&OpenOtherProfile);
    const PROFILE_USERINFO_TYPE type = DB::Window().useTypeOfProfile2.value();
    if (type != PROFILE_USERINFO_TYPE::FRIENDLIST_USER)
        return Debug::LogWarningFormat("OtherProfileType is Error : {0}", type);

    if (info->m_usn == DB::Account().usn.value()) {
        WINDOW_MyProfile::Show();
    } else {
        WINDOW_OtherProfile::Show();
    }
    MainScene::instance()->SetActiveLoadingCircle(false);
}

}  // namespace

namespace RankingRows {

bool RankComparer(const Entry& a, const Entry& b) {
    return a.nRankNo < b.nRankNo;
}

// Entries of equal rank may end up in either order, because this sort isn't stable.
void Sort(Entries& entries) {
    std::ranges::sort(entries, RankComparer);
}

// The pointer leads into the vector and is valid only until that is changed or destroyed.
const Entry* At(const Entries& entries, size_t index) {
    return index < entries.size() ? &entries[index] : nullptr;
}

bool IsMine(const Entry& entry) {
    return entry.m_iUsn == DB::Account().usn.value();
}

// Any text that TryParse rejects counts as 0, not just an empty one.
BigInteger Amount(const MoneyText& text) {
    return BigInteger::TryParse(text).value_or(0);
}

void ShowAmount(Handle<UxLabel> label, const BigInteger& amount, INCREASETYPE form) {
    label->set_text(Utils::GetMoneyStringWithColor(label, amount, form));
}

void ShowRank(Handle<UxLabel> label, int rank, bool isOnOwnMark) {
    label->set_text(std::to_string(rank));
    label->set_color(isOnOwnMark ? Color::White() : Color{0, 0, 0, 1});
}

void Show(Handle<Node> node, bool isShown) {
    if (node) node->SetActive(isShown);
}

Handle<UxLabel> FindLabel(Handle<Node> row, std::string_view path) {
    const Handle<Node> node = row->Find(path);
    return node ? node->GetComponent<UxLabel>() : nullptr;
}

// Removing the callback before the new fetch keeps one reply from running it twice.
void OpenProfile(int rowIndex, int64_t usn) {
    DB::Window().rankingUserIndex.set_value(rowIndex);
    // A fetch that failed has left its subscription behind.
    DB::Server().userProfileInfo.onNotify.Remove(&OpenOtherProfile);
    GameInfoControl::instance()->OpenFriendProfile(usn, &OpenOtherProfile);
}

}  // namespace RankingRows
