/*
 * Builds a node for each block of chat under a scroll container, and keeps the blocks in lst_chat.
 * AddMessage and AddNotice extend the newest block through Merge or make another through Append.
 * Both ways fill and size the node in ApplyItemChatting before they tell the container. Init has
 * to run before lines are added, and its remove callback lets the container drop entries from
 * lst_chat.
 */
#include "chat/container_chat.h"

#include "framework/utc_timer.h"
#include "framework/utils/instances.h"
#include "framework/utils/time_text.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"

namespace {

constexpr int kContainerChatMergeSeconds = 60;
constexpr int kAgeShownFrom = 60;
constexpr Color kNoticeColor = Color::Bytes(107, 38, 166);

constexpr float kLineWidth = 398;
constexpr float kAboveText = 38;
constexpr float kBelowText = 14;

int AgeOf(int time) {
    return UTCTimer::instance().serverTime() - time;
}

}  // namespace

void ContainerChat::Init(Handle<Node> container) {
    // On a second Init the old container is cleared while sc still points to it, so lst_chat
    // starts empty for the new one.
    if (sc) ChatClear();
    sc = container->Get<ScrollContainer>(".");
    sc->SetRemoveCallback({this, &ContainerChat::Remove});
}

void ContainerChat::AddMessage(int64_t usn, std::string nickname, std::string msg, int time, bool isClan) {
    info_chat_data said{usn, std::move(nickname), std::move(msg), time, false};
    // With isClan set, Merge is not even tried, so the text gets a new block although its sender
    // may have spoken just before.
    if (isClan || !Merge(said)) Append(std::move(said), isClan);
}

void ContainerChat::AddNotice(int64_t usn, std::string nickname, std::string msg, int time) {
    info_chat_data said{usn, std::move(nickname), std::move(msg), time, true};
    if (!Merge(said)) Append(std::move(said), true);
}

bool ContainerChat::Merge(const info_chat_data& said) {
    if (lst_chat.empty()) return false;
    info_obj_chat& newest = lst_chat.back();
    if (newest.inf.usn != said.usn || newest.inf.isClanChat != said.isClanChat) return false;
    // The block keeps the time of its first text, so merging does not extend the minute. A block
    // begun at 100 still takes a text when the server clock reads 160, but not at 161.
    if (AgeOf(newest.inf.time) > kContainerChatMergeSeconds) return false;

    newest.inf.msg += "\n" + said.msg;
    ApplyItemChatting(newest, said.isClanChat);
    sc->Change(newest.go);
    return true;
}

void ContainerChat::Append(info_chat_data said, bool hasNoticeColor) {
    const Handle<Node> line = Utils::ResourceLoad<Blueprint>("Blueprints/ItemChat")->Instantiate(sc->node());
    ApplyItemChatting(lst_chat.emplace_back(line, std::move(said)), hasNoticeColor);
    sc->Insert(line);
}

// The template's labels obey no markup, so nobody can dress up a name or a text.
void ContainerChat::ApplyItemChatting(const info_obj_chat& line, bool hasNoticeColor) {
    const auto player = line.go->Get<UxLabel>("Player");
    const auto chat = line.go->Get<UxLabel>("Chat");
    const auto time = line.go->Get<UxLabel>("Time");
    for (const Handle<UxLabel>& label : {player, chat})
        label->set_color(hasNoticeColor ? kNoticeColor : Color::Black());
    player->set_text(line.inf.nickname);
    chat->set_text(line.inf.msg);
    const int age = AgeOf(line.inf.time);
    // An age of 59 seconds shows nothing. The label is written when a block is added or merged
    // into, and does not count on by itself in between.
    time->set_text(age >= kAgeShownFrom ? Utils::ToStringBiggestTime(age) : "");

    // The height is read once the text is set, since everything below depends on it. Places are
    // offsets from the middle, with `top` as half the block: a text 28 high gives a block of 80
    // and a `top` of 40, which puts the name at 21, the time at 24, the text at -12 and the rule
    // at -33.
    const float textHeight = chat->height();
    const float top = (kAboveText + textHeight + kBelowText) / 2;
    line.go->GetComponent<Ux2DSprite>()->set_size({kLineWidth, 2 * top});
    player->node()->set_localPosition({-182, top - 19, 0});
    time->node()->set_localPosition({189, top - 16, 0});
    chat->node()->set_localPosition({-167, top - kAboveText - textHeight / 2, 0});
    line.go->Get("Line")->set_localPosition({0, kBelowText / 2 - top, 0});
}

void ContainerChat::Remove(Handle<Node> line) {
    std::erase_if(lst_chat, [&](const info_obj_chat& each) { return each.go == line; });
}

void ContainerChat::RemoveChattingMsg(std::string_view nickname) {
    const auto isTheirs = [&](const info_obj_chat& line) { return line.inf.nickname == nickname; };
    for (const info_obj_chat& line : lst_chat) {
        if (isTheirs(line)) sc->Remove(line.go);
    }
    // Entries are erased after the loop, as erasing within it would invalidate the iteration. The
    // container is then recalculated once for all the removed lines.
    std::erase_if(lst_chat, isTheirs);
    sc->CalcContainer(false);
}

void ContainerChat::ChatClear() {
    lst_chat.clear();
    sc->ReInit();
}

void ContainerChat::NewIcon(bool show) {
    if (_newicon) _newicon->SetActive(show);
}

void ContainerChat::SetDepth(int depth) {
    // A depth given before Init is dropped, not remembered, so it has to be set again afterwards.
    if (!sc || !sc->panel()) return;
    sc->panel()->set_depth(depth);
    sc->panel()->set_sortingOrder(depth);
}
