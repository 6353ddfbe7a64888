// The clan's board. Writing, editing and deleting have no reply: each change goes to every member in the
// lobby, the writer too, as a notification.
#include <algorithm>

#include "net/lobby/clan_talk.h"
#include "net/records/clan_codes.h"
#include "platform/core/text.h"
#include "standin/account/profile.h"
#include "standin/clan/clans.h"
#include "standin/clan/talk.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

// Used only to ask for the first page; Write refuses it as the kind of a post.
constexpr uint8_t kBoth = 0;
constexpr uint8_t kNotice = 1;
constexpr uint8_t kNormal = 2;
constexpr size_t kFirstPageNotices = 10;
constexpr size_t kPage = 20;
// Longer titles and contents are cut to these lengths, not refused.
constexpr int kTitleMost = 100;
constexpr int kContentsMost = 1000;

// Result codes of the notifications: 1 not a member, 2 no right.
constexpr int kBoardNotMember = 1;
constexpr int kBoardNoRight = 2;

// The values are matched to the record's fields by position, so their order here must follow its
// declaration.
GUILD_BOARD_DATA Record(const BoardPost& post) {
    return {post.id,     static_cast<uint8_t>(post.kind),
            post.time,   static_cast<uint8_t>(post.job),
            post.writer, post.writerName,
            post.title,  post.contents};
}

// Zero for an account that is in no clan.
int BoardClanOf(Account& account) {
    return account.State<ClanMembership>().clan;
}

// Every job other than plain member counts as an officer. It does not check that there is a clan,
// so callers look up the board first.
bool IsOfficer(Account& account) {
    return account.State<ClanRole>().job != kClanMember;
}

// The board is stored with the founder's account, which gives all members the same one. Null if no
// founder is found.
ClanBoard* BoardOf(Casino& casino, int clan) {
    Account* founder = FounderOf(casino, clan);
    return founder ? &founder->State<ClanBoard>() : nullptr;
}

// Newest first, of one kind, below an id.
std::vector<GUILD_BOARD_DATA> Page(const ClanBoard& board, uint8_t kind, int64_t below, size_t most) {
    // Posts are appended with rising ids, so walking backwards gives the newest first. `below` is
    // exclusive: with 41 the page starts at 40 or the next lower id of that kind, and INT64_MAX
    // starts at the newest.
    std::vector<GUILD_BOARD_DATA> page;
    for (auto post = board.posts.rbegin(); post != board.posts.rend() && page.size() < most; ++post)
        if (post->kind == kind && post->id < below) page.push_back(Record(*post));
    return page;
}

void Select(Session& session, const CLLSGuildBoardSelectReq& request) {
    CLLSGuildBoardSelectAck reply;
    ClanBoard* board = BoardOf(session.casino, BoardClanOf(session.account()));
    if (!board) {
        reply.m_Result =
            CLLSGuildBoardSelectAck::ResultType::RET_GUILD_BOARD_SELECT_ACK_ERROR_NOT_GUILD_MEMBER;
        return session.Send(reply);
    }
    // The totals cover the whole board, however few posts the page holds.
    for (const BoardPost& post : board->posts)
        ++(post.kind == kNotice ? reply.m_totalNoticeCount : reply.m_totalNormalCount);
    // The first page ignores the start id and puts up to 10 notices before up to 20 normal posts.
    // Later pages hold one kind, below the id the client sends. Any other type gets the totals
    // alone.
    if (request.m_writeType == kBoth) {
        reply.m_dataArray = Page(*board, kNotice, INT64_MAX, kFirstPageNotices);
        const auto normal = Page(*board, kNormal, INT64_MAX, kPage);
        reply.m_dataArray.insert(reply.m_dataArray.end(), normal.begin(), normal.end());
    } else if (request.m_writeType == kNotice || request.m_writeType == kNormal) {
        reply.m_dataArray = Page(*board, request.m_writeType, request.m_startBoardIdx, kPage);
    }
    session.Send(reply);
}

void Write(Session& session, const CLLSGuildBoardWriteReq& request) {
    Account& writer = session.account();
    const int clan = BoardClanOf(writer);
    ClanBoard* board = BoardOf(session.casino, clan);
    CLLSGuildBoardWriteNt news;
    // A refusal goes to the sender only; TellMembers is reached just when the board has changed.
    if (!board) {
        news.m_Result = CLLSGuildBoardWriteNt::ResultType{kBoardNotMember};
        return session.Send(news);
    }
    const bool isNotice = request.m_writeType == kNotice;
    // Notices need an officer. A kind that is neither notice nor normal gets the same code, even
    // from an officer: 3 is refused with 2.
    if ((isNotice && !IsOfficer(writer)) || (!isNotice && request.m_writeType != kNormal)) {
        news.m_Result = CLLSGuildBoardWriteNt::ResultType{kBoardNoRight};
        return session.Send(news);
    }
    // lastId only goes up, so the id of a deleted post is not given out again and the posts stay
    // sorted by id, as Page needs.
    BoardPost post{++board->lastId,
                   request.m_writeType,
                   session.casino.now(),
                   writer.State<ClanRole>().job,
                   writer.usn,
                   writer.State<Profile>().nickname,
                   Utf16Cut(request.m_title, kTitleMost),
                   Utf16Cut(request.m_contents, kContentsMost)};
    board->posts.push_back(post);
    news.writeData = Record(post);
    TellMembers(session.casino, clan, news);
}

// The pointer leads into the board's posts, so it is good only until a post is added or removed.
BoardPost* FindPost(ClanBoard& board, int64_t id) {
    const auto found =
        std::ranges::find_if(board.posts, [id](const BoardPost& post) { return post.id == id; });
    return found == board.posts.end() ? nullptr : &*found;
}

// Only the writer edits a post.
void Modify(Session& session, const CLLSGuildBoardModifyReq& request) {
    Account& writer = session.account();
    const int clan = BoardClanOf(writer);
    ClanBoard* board = BoardOf(session.casino, clan);
    CLLSGuildBoardModifyNt news;
    news.m_boardIdx = request.m_boardIdx;
    BoardPost* post = board ? FindPost(*board, request.m_boardIdx) : nullptr;
    // No clan and no such post share one code. The search covers the sender's own clan only, so
    // the id of another clan's post finds nothing there.
    if (!post) {
        news.m_Result = CLLSGuildBoardModifyNt::ResultType{kBoardNotMember};
        return session.Send(news);
    }
    // Officers are refused too: they may delete a member's post but not reword it.
    if (post->writer != writer.usn) {
        news.m_Result = CLLSGuildBoardModifyNt::ResultType{kBoardNoRight};
        return session.Send(news);
    }
    post->title = Utf16Cut(request.m_title, kTitleMost);
    post->contents = Utf16Cut(request.m_contents, kContentsMost);
    // Members are sent the text as stored, after the cut, not as it was typed.
    news.m_title = post->title;
    news.m_contents = post->contents;
    TellMembers(session.casino, clan, news);
}

// The clan's officers delete any post.
void Delete(Session& session, const CLLSGuildBoardDeleteReq& request) {
    Account& officer = session.account();
    const int clan = BoardClanOf(officer);
    ClanBoard* board = BoardOf(session.casino, clan);
    CLLSGuildBoardDeleteNt news;
    news.m_boardIdx = request.m_boardIdx;
    // Checked before the right to delete, so a plain member who names a missing post gets 1, not
    // 2.
    if (!board || !FindPost(*board, request.m_boardIdx)) {
        news.m_Result = CLLSGuildBoardDeleteNt::ResultType{kBoardNotMember};
        return session.Send(news);
    }
    // Being the writer does not help: a plain member cannot delete even their own post.
    if (!IsOfficer(officer)) {
        news.m_Result = CLLSGuildBoardDeleteNt::ResultType{kBoardNoRight};
        return session.Send(news);
    }
    // lastId stays as it is, even when the newest post goes.
    std::erase_if(board->posts, [&](const BoardPost& post) { return post.id == request.m_boardIdx; });
    TellMembers(session.casino, clan, news);
}

const Handlers kBoardHandlers{
    On<CLLSGuildBoardSelectReq>(Select),
    On<CLLSGuildBoardWriteReq>(Write),
    On<CLLSGuildBoardModifyReq>(Modify),
    On<CLLSGuildBoardDeleteReq>(Delete),
};

}  // namespace
}  // namespace standin
