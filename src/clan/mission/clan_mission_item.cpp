/*
 * Fills one clan mission row with game icon, text, stars and either a countdown or a completion
 * mark. Init must run first, as it looks up the nodes and builds the map from game type to icon
 * method. SetGuildMission then finds the mission in the table, runs the matching icon method and
 * calls GetAchievement, which compares the progress with the grade stored on the device. From that
 * comparison follow which stars appear at once and which are played in by the StartEffect routine.
 */
#include "clan/mission/clan_mission_item.h"

#include "clan/clan_common.h"
#include "framework/utc_timer.h"
#include "framework/utils/bets.h"
#include "framework/utils/money.h"
#include "lobby/window_lobby.h"
#include "model/db/table.h"
#include "platform/core/format.h"
#include "platform/core/parse.h"
#include "platform/core/text.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/node.h"
#include "platform/scene/tweens/ux_tween.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/sprite_load_helper.h"

namespace {

constexpr float kDimmed = 0.5f;
constexpr std::string_view kStarNames[] = {"Left", "Center", "Right"};

std::vector<Handle<UxTween>> TweensUnder(Handle<Node> node) {
    return node->GetComponentsInChildren<UxTween>(Search::All);
}

void SetAlpha(Handle<Node> node, float alpha) {
    // A node without a widget is left as it is.
    if (const auto widget = node->GetComponent<UxWidget>()) widget->set_alpha(alpha);
}

// What stood under a row's key: its mission, grade and progress.
struct Stored {
    int id = 0;
    int grade = 0;
};

// Only the first two parts are used, so "12/1/5000" gives mission 12 with grade 1. Fewer parts, or
// a part that is not a number, such as in "12/x", count as nothing stored.
std::optional<Stored> Parse(const std::string& value) {
    const std::vector<std::string> parts = Split(value, '/');
    if (parts.size() < 2) return std::nullopt;
    const auto id = TryParseInt(parts[0]);
    const auto grade = TryParseInt(parts[1]);
    if (!id || !grade) return std::nullopt;
    return Stored{*id, *grade};
}

}  // namespace

int ClanMissionItem::GradeOf(float ratio) {
    // The cast drops the fraction, so a ratio of 0.999 counts as 99 percent and stays at grade 1,
    // and grade 2 needs the full target.
    const int percent = static_cast<int>(ratio * 100.f);
    if (percent < 15) return -1;
    if (percent < 45) return 0;
    if (percent < 100) return 1;
    return 2;
}

std::string ClanMissionItem::StoreKey(int index) {
    // The key names the row's place and not its mission, for example GUILD_MISSTION_2, which is
    // why the mission's number is stored in the value. Changing this text would lose the grades
    // already kept on devices.
    return Format("GUILD_MISSTION_{0}", index);
}

void ClanMissionItem::Init(bool button) {
    isbutton = button;
    const Handle<Node> row = node();
    mission_img = row->Get("IMG");
    mission_img2 = row->Get("IMG2");
    mission_label = row->Get<UxLabel>("Label");
    Timer_Object = row->Get("Time");
    mission_end_timer = row->Get<UxLabel>("Time/Label_Time");
    Complete_Object = row->Get("Complete");
    for (int i = 0; i < kStars; ++i) mission_result[i] = row->Get(Format("Star_On/{0}", kStarNames[i]));
    // Keyed by the Type_1 value of the mission table, so a further game needs an entry here as
    // well as its own icon method.
    SetIconEvents = {{static_cast<int>(GAMETYPE::SLOT), &ClanMissionItem::SlotIcon},
                     {static_cast<int>(GAMETYPE::BLACKJACK), &ClanMissionItem::BlackJackIcon},
                     {static_cast<int>(GAMETYPE::BACCARAT), &ClanMissionItem::BaccaratIcon}};
    if (isbutton)
        UI::Button::Attach(row->Get("BtnInfo"), {this, &ClanMissionItem::OnClickInfo}, UI::kCommonButton);
    UI::Button::Attach(mission_img, {this, &ClanMissionItem::OnClickGameIcon}, UI::kCommonButton);
    UI::Button::Attach(mission_img2, {this, &ClanMissionItem::OnClickGameIcon}, UI::kCommonButton);
}

void ClanMissionItem::SetGuildMission(int index, Ref<PGUILD_MISSION_INFO> missioninfo,
                                      Action<int, std::string, Ref<PGUILD_MISSION_INFO>> callback) {
    Index = index;
    OnClickInfo_Callback = std::move(callback);
    MissionInfo = std::move(missioninfo);
    // A mission that the table lacks shows no game and leads nowhere; its progress still shows.
    MissionTableInfo = DB::Table().ClanMissionTable.Find(MissionInfo->m_nGuildMissionID);
    if (MissionTableInfo) {
        const auto handler = SetIconEvents.find(MissionTableInfo->Type_1);
        if (handler != SetIconEvents.end()) (this->*handler->second)();
    } else {
        mission_img->SetActive(false);
        mission_img2->SetActive(false);
        mission_label->set_text("");
    }
    GetAchievement();
}

void ClanMissionItem::GetAchievement() {
    const std::string key = StoreKey(Index);
    // Read before the new value is written below. OnClickInfo passes on this earlier text, so the
    // receiver can also tell what was shown before.
    PrevAchievement = StoredSettings::GetString(key);
    // What was stored for another mission counts as nothing.
    int startGrade = 0;
    if (const auto stored = Parse(PrevAchievement); stored && stored->id == MissionInfo->m_nGuildMissionID)
        startGrade = stored->grade;
    const std::string target = MissionTableInfo ? MissionTableInfo->value.ToString() : "";
    const float ratio = ClanCommon::GetMissionProgressRatio(target, MissionInfo->m_wszCompleteValue);
    const int grade = GradeOf(ratio);
    // All stars go dark first, because StartEffect only lights stars and puts none out. Without
    // isbutton this method leaves them dark.
    for (const Handle<Node>& star : mission_result) star->SetActive(false);
    // Saved before the stars are played in, so the next call finds this grade as the starting one
    // and shows the same stars at once.
    StoredSettings::SetString(
        key, Format("{0}/{1}/{2}", MissionInfo->m_nGuildMissionID, grade, MissionInfo->m_wszCompleteValue));
    if (isbutton) {
        // A refresh may come while stars are still playing. The earlier routine is stopped so that
        // two do not drive the same stars.
        StopRoutines("StartEffect");
        StartRoutine(StartEffect(startGrade, grade), "StartEffect");
    }
    const bool isComplete = ratio >= 1.f;
    Timer_Object->SetActive(!isComplete);
    Complete_Object->SetActive(isComplete);
    SetAlpha(mission_img, isComplete ? kDimmed : 1.f);
    SetAlpha(mission_img2, isComplete ? kDimmed : 1.f);
    // Stopped in either case: a completed mission needs no countdown, and a running one must not
    // have two.
    StopRoutines("StartTimer");
    if (!isComplete) {
        StartRoutine(StartTimer(), "StartTimer");
        return;
    }
    for (const Handle<UxTween>& tween : TweensUnder(Complete_Object)) {
        // Grade 2 in the store means the completion was already shown for this mission, so the
        // mark is set straight to full size and opacity. Otherwise its animation plays from the
        // start.
        if (startGrade == 2) {
            tween->set_enabled(false);
            tween->node()->set_localScale({1, 1, 1});
            SetAlpha(tween->node(), 1.f);
        } else {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
}

Routine ClanMissionItem::StartEffect(int startindex, int index) {
    // Going from grade 0 to 2, star 0 appears at once, star 1 plays, and star 2 starts after the
    // time returned for star 1. A grade of -1 never enters the loop, so no star is lit.
    for (int a = 0; a <= index; ++a) {
        if (a > startindex)
            co_yield Seconds(OnStarEffect(false, a));
        else
            OnStarEffect(true, a);
    }
}

float ClanMissionItem::OnStarEffect(bool isopen, int index) {
    // The index must be 0 to 2. A negative one becomes a huge unsigned value, and at() throws for
    // it as for one too large.
    const Handle<Node> star = mission_result.at(static_cast<size_t>(index));
    star->SetActive(true);
    const std::vector<Handle<UxTween>> tweens = TweensUnder(star);
    // For a star earned earlier the tweens are switched off and their end state is set by hand:
    // the shape full, the effect invisible. The returned 0 means there is nothing to wait for.
    if (isopen) {
        for (const Handle<UxTween>& tween : tweens) tween->set_enabled(false);
        if (const auto shape = star->Find("Star")) {
            SetAlpha(shape, 1.f);
            shape->set_localScale({1, 1, 1});
        }
        if (const auto effect = star->Find("Effect")) SetAlpha(effect, 0.f);
        return 0;
    }
    for (const Handle<UxTween>& tween : tweens) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    return static_cast<size_t>(index) < tweens.size() ? tweens[static_cast<size_t>(index)]->duration : 0.f;
}

Routine ClanMissionItem::StartTimer() {
    while (true) {
        // Worked out afresh from the server time in each round, so small delays in the waits do
        // not add up.
        const int left = MissionInfo->m_nDeleteTime - UTCTimer::instance().serverTime();
        if (left <= 0) co_return;
        // With 3725 seconds left this reads 01:02:05. Hours are not wrapped into days, so 90000
        // seconds read 25:00:00.
        mission_end_timer->set_text(Format("{0:00}:{1:00}:{2:00}", left / 3600, left / 60 % 60, left % 60));
        co_yield Seconds(1);
    }
}

void ClanMissionItem::OnClickInfo() {
    OnClickInfo_Callback(Index, PrevAchievement, MissionInfo);
}

void ClanMissionItem::OnClickGameIcon() {
    // Held in a local because the windows closed next include the clan's own, and nothing after
    // that should depend on this item.
    const Ref<ClanMissionTable> mission = MissionTableInfo;
    GUIController& gui = *GUIController::instance();
    for (const WINDOW_KEY key : {WINDOW_KEY::clan_mission, WINDOW_KEY::clan_bonus,
                                 WINDOW_KEY::clan_member_list, WINDOW_KEY::clan_main})
        gui.CloseWindow(key);
    gui.OpenWindow(WINDOW_KEY::topbar);
    const auto lobby = gui.OpenWindow(WINDOW_KEY::lobby).As<WINDOW_LOBBY>();
    if (!lobby) return;
    lobby->RefreshUI();
    // A mission that the table lacks still brings the player to the lobby, only without opening a
    // game there.
    if (mission) lobby->OpenClandMisstion(mission);
}

void ClanMissionItem::ShowText() {
    // Needs MissionTableInfo. SetGuildMission runs the icon methods, which end here, only when the
    // table has the mission. The target value is put into the table's text in short money form.
    mission_label->set_text(Format(
        MissionTableInfo->explain_ENG,
        Utils::GetMoneyStringWithColor(mission_label, MissionTableInfo->value, INCREASETYPE::CHIP_SHORT)));
}

void ClanMissionItem::SlotIcon() {
    // A Type_3 other than 0 picks one slot, whose picture is loaded into mission_img. Zero stands
    // for all slots and uses a fixed icon in mission_img2, so one of the two images is shown at a
    // time.
    if (MissionTableInfo->Type_3 != 0) {
        UI::SpriteLoadHelper::SlotUpdateImage(Utils::GetSlotButtonInfo(MissionTableInfo->Type_3),
                                              mission_img);
        mission_img->SetActive(false);
        mission_img->SetActive(true);
        mission_img2->SetActive(false);
    } else {
        mission_img->SetActive(false);
        mission_img2->SetActive(true);
        mission_img2->GetComponent<Ux2DSprite>()->set_sprite2D(UI::SpriteLoadHelper::Get2DSpriteFromAtlas(
            UI::SpriteLoadHelper::SPRITE_ATLAS::Guild_UI, "IcoAllSlots"));
    }
    ShowText();
}

void ClanMissionItem::BlackJackIcon() {
    // Type_3 plays no part here: the icon is fixed, and mission_img is hidden in case this row
    // showed a single slot before.
    mission_img->SetActive(false);
    mission_img2->SetActive(true);
    mission_img2->GetComponent<Ux2DSprite>()->set_sprite2D(UI::SpriteLoadHelper::Get2DSpriteFromAtlas(
        UI::SpriteLoadHelper::SPRITE_ATLAS::Guild_UI, "IcoBlackjack"));
    ShowText();
}

void ClanMissionItem::BaccaratIcon() {
    // The two images share the row, so the first is switched off before the fixed icon is set on
    // the second.
    mission_img->SetActive(false);
    mission_img2->SetActive(true);
    mission_img2->GetComponent<Ux2DSprite>()->set_sprite2D(UI::SpriteLoadHelper::Get2DSpriteFromAtlas(
        UI::SpriteLoadHelper::SPRITE_ATLAS::Guild_UI, "IcoBaccarat"));
    ShowText();
}
