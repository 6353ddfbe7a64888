/*
 * Shows emoticons with their voices in a room and keeps the seats to which they and the gifts
 * belong. Init restores the player's colour and loads what the room's sets need, and it must run
 * before FireEmoticon, which places its items under the window passed there. AddPlayer then builds
 * the seats, and the order of its calls gives the index used later. FireEmoticon and
 * FireBaccaratEmoticon both go through ShowEmoticon, but only the first ties the item to a seat.
 */
#include "chat/gestures/emoticon_chat_manager.h"

#include "chat/emoticons/emoticon_define.h"
#include "chat/room_type.h"
#include "flow/content/content_pack_manager.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/emoticons.h"
#include "platform/core/format.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/blueprint.h"
#include "ui/window_base.h"

namespace {

constexpr std::string_view kVoicePack = "resources/sound/emoticon";
constexpr float kLingerSeconds = 0.2f;
constexpr int kBaccaratEmoticonDepth = 700;

std::vector<EMOTICONTYPE> SetsOfRoom() {
    using enum EMOTICONTYPE;
    if (RoomType::IsBlackjack()) return {COMMON, BLACKJACK};
    if (RoomType::IsBaccarat()) return {BACCARAT_BATTING, BACCARAT_PLAY};
    return {RoomType::IsCouple() ? MEETING : COMMON};
}

// The number is the colour plus one, as with the sprites: GOOD in colour 0 has the voice
// "V_Casino_Com_Emo_GOOD_m1". Preloading and playing both build the name here, so they cannot
// drift apart.
std::string VoiceOf(EMOTICONINDEX emoticon, EMOTICONCOLOR color) {
    return Format("V_Casino_Com_Emo_{0}_m{1}", EnumName(emoticon), static_cast<int>(color) + 1);
}

}  // namespace

void EmoticonChatManager::Init(Handle<WINDOWBase> window) {
    const EMOTICONCOLOR stored{StoredSettings::GetInt(EmoticonDefine::kColorSetting)};
    // A stored number outside the range of colours, such as END itself, is replaced by YGreen.
    // Later code uses the colour as an index.
    DB::Game().emoticonColor.set_value(EmoticonDefine::IsColor(stored) ? stored : EMOTICONCOLOR::YGreen);
    LoadGifts();
    LoadEmoticons();
    parent = window;
}

void EmoticonChatManager::LoadEmoticons() {
    emoticonItems.clear();
    std::vector<std::string> voices;
    for (const EMOTICONTYPE set : SetsOfRoom()) {
        for (const auto emoticon : Utils::GetTableEmoticon(set).value_or(std::vector<EMOTICONINDEX>())) {
            // A room can have two sets, and an emoticon in both is loaded, and its voices listed,
            // only once.
            if (emoticonItems.contains(emoticon)) continue;
            emoticonItems[emoticon] =
                ContentPackManager::LoadAsset<Blueprint>(EmoticonDefine::kPack, "Emo_" + EnumName(emoticon));
            for (int color = 0; color < EmoticonDefine::kColorCount; ++color)
                voices.push_back(VoiceOf(emoticon, EMOTICONCOLOR{color}));
        }
    }
    SoundController::instance()->PreLoadAudioClipPoolByScene2(kVoicePack, voices);
}

void EmoticonChatManager::AddPlayer(Handle<Node> drinkStart, Handle<Node> drinkEnd, Handle<Node> like,
                                    Handle<Node> emoticon) {
    seats_.push_back({drinkStart, drinkEnd, like, emoticon});
}

void EmoticonChatManager::EnterPlayer(int index, int64_t usn) {
    if (IsSeat(index)) seats_[index].usn = usn;
}

void EmoticonChatManager::LeavePlayer(int index) {
    if (!IsSeat(index)) return;
    Seat& seat = seats_[index];
    seat.usn = 0;
    DestroyItem(seat.drink);
    DestroyItem(seat.like);
    DestroyItem(seat.emoticon);
}

void EmoticonChatManager::ChangePlayer(int src, int det) {
    if (!IsSeat(src) || !IsSeat(det)) return;
    // The number has to be copied before LeavePlayer sets it to 0. Gifts and emoticon do not move
    // along; they are destroyed with the old seat.
    seats_[det].usn = seats_[src].usn;
    LeavePlayer(src);
}

void EmoticonChatManager::FireEmoticon(int seat, EMOTICONINDEX sortIndex, EMOTICONCOLOR color,
                                       Action<> onCallback) {
    // The new item is made before the old one is destroyed. If it can't be shown, the old one
    // stays and onCallback is dropped without a call.
    const auto item = IsSeat(seat) ? ShowEmoticon(sortIndex, color, parent->node()) : nullptr;
    if (!item) return;
    item->node()->set_position(seats_[seat].emoticonAnchor->position());
    item->onDeleteCallback = std::move(onCallback);
    DestroyItem(seats_[seat].emoticon);
    seats_[seat].emoticon = item;
}

// No seat keeps this item, so LeavePlayer does not remove it. The caller gets the node, or null if
// nothing was shown, and can pass it to SetEmoticonEndCallback.
Handle<Node> EmoticonChatManager::FireBaccaratEmoticon(Handle<Node> trans, EMOTICONINDEX sortIndex,
                                                       EMOTICONCOLOR color, Action<> endCallback) {
    const auto item = ShowEmoticon(sortIndex, color, trans);
    if (!item) return nullptr;
    PlaceItemPanel(item->node(), "UI", kBaccaratEmoticonDepth);
    item->onDeleteCallback = std::move(endCallback);
    return item->node();
}

void EmoticonChatManager::SetEmoticonEndCallback(Action<> callback, Handle<Node> emoObj) {
    // This replaces the callback given before. A null node is ignored, but any other must carry an
    // EmoticonItem, as those from FireBaccaratEmoticon do.
    if (emoObj) emoObj->GetComponent<EmoticonItem>()->onDeleteCallback = std::move(callback);
}

Handle<EmoticonItem> EmoticonChatManager::ShowEmoticon(EMOTICONINDEX emoticon, EMOTICONCOLOR color,
                                                       Handle<Node> holder) {
    const auto found = emoticonItems.find(emoticon);
    // Refuses an emoticon that is not in the room's sets, one whose blueprint is null, and a
    // colour out of range. Both callers take the null to mean that nothing was shown.
    if (found == emoticonItems.end() || !found->second || !EmoticonDefine::IsColor(color)) return nullptr;
    const auto item = found->second->Instantiate(holder)->AddComponent<EmoticonItem>();
    item->Init(emoticon, color);
    // The item outlasts its own time a little: with a lifeTime of 2 seconds it goes after 2.2.
    item->DeleteAfter(item->lifeTime + kLingerSeconds);
    SoundController::instance()->PlaySFX(VoiceOf(emoticon, color));
    return item;
}
