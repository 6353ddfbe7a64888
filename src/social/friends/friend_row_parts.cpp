/*
 * Helpers for drawing a friend's row: they switch between the online and last-seen labels, load a
 * tier icon on demand, and escape text before it goes into a label.
 */
#include "social/friends/friend_row_parts.h"

#include <algorithm>

#include "framework/utc_timer.h"
#include "framework/utils/texts.h"
#include "framework/utils/tier_blueprints.h"
#include "framework/utils/time_text.h"
#include "model/define/localize.h"
#include "net/records/friend_records.h"
#include "platform/scene/node.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"
#include "ui/widgets/tier_widgets.h"

namespace FriendRow {

void ShowLastSeen(const FRIEND_INFO& info, Handle<UxLabel> last, Handle<UxLabel> online) {
    const bool isOnline = info.m_byLoginState == 1;
    online->node()->SetActive(isOnline);
    last->node()->SetActive(!isOnline);
    if (isOnline) return;
    // With a server time of 1000 and a login time of 1005 the difference is -5, and the text is
    // built from 1 instead.
    const int64_t ago = std::max<int64_t>(UTCTimer::instance().serverTime() - info.m_nLoginTime, 1);
    last->set_text(Utils::GetTableText(Localize::FRIEND_LAST_LOGIN) + Utils::ToStringBiggestTime(ago));
}

void TierIcon::Show(int level) {
    if (level < 1) return holder_->SetActive(false);
    holder_->SetActive(true);
    // One load serves the holder: Show(3) and then Show(5) before it ends leave 5 pending, and the
    // callback sets just that. isLoading_ stays true afterwards, so no second load starts.
    pending_ = level;
    if (icon_) {
        icon_->SetData(std::exchange(pending_, 0));
    } else if (!std::exchange(isLoading_, true)) {
        Utils::SetIcoBlueprint(holder_, {holder_.get(), [this](Handle<IcoTierInfo> icon) {
                                             icon_ = icon;
                                             if (icon_) icon_->SetData(std::exchange(pending_, 0));
                                         }});
    }
}

std::string Literal(const std::string& text) {
    return UxText::Escape(text);
}

}  // namespace FriendRow
