/*
 * Stores one setting per liked player, as "account,time", and works out from it whether another
 * like is due. Send writes the record, LastSentTime reads it back, and MayLike compares it with
 * the server clock.
 */
#include "chat/bubbles/like_record.h"

#include "framework/utc_timer.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/define/const_value.h"
#include "net/connections/game_server.h"
#include "net/game/chat.h"
#include "platform/core/format.h"
#include "platform/core/parse.h"
#include "platform/core/text.h"
#include "platform/io/stored_settings.h"

namespace LikeRecord {
namespace {

std::string KeyOf(int64_t usn) {
    return Format("LIKESEND_{0}", usn);
}

int AnHourAgo() {
    return UTCTimer::instance().serverTime() - Define::ConstValue::TIME_3600SEC;
}

}  // namespace

int LastSentTime(int64_t usn) {
    const std::string key = KeyOf(usn);
    if (!StoredSettings::HasKey(key)) return AnHourAgo();
    std::vector<std::string> fields = Split(StoredSettings::GetString(key), ',');
    // A stored value without a comma splits into fewer than two fields. The resize makes fields[1]
    // exist before it is read.
    fields.resize(2);
    if (fields[0] == ToText(DB::Account().usn.value())) return TryParseInt(fields[1]).value_or(AnHourAgo());
    StoredSettings::DeleteKey(key);
    return AnHourAgo();
}

bool MayLike(int64_t usn) {
    const int lastSent = LastSentTime(usn);
    // Without a record both sides are an hour ago, so the comparison has to accept equality.
    return lastSent <= AnHourAgo();
}

void Send(int64_t usn) {
    GameServer::instance()->Send(New<CLGSPushLikeBJRoomReq>(usn));
    StoredSettings::SetString(
        KeyOf(usn), Format("{0},{1}", DB::Account().usn.value(), UTCTimer::instance().serverTime()));
}

}  // namespace LikeRecord
