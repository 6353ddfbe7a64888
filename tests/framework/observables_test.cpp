/*
 * Pins down when observable values, lists and dictionaries notify their handlers and when they end
 * a pending wait, which are separate effects. Handlers are added with no owner and write into
 * local variables, and the tests compare what was heard. Waits run as jobs, so a frame must pass
 * before a wait started earlier is seen to end.
 */
#include <gmock/gmock.h>

#include "framework/jobs/job.h"
#include "framework/observables/subject.h"
#include "framework/observables/subject_dictionary.h"
#include "framework/observables/subject_list.h"
#include "framework/observables/subject_value.h"
#include "support/frames.h"

namespace {

using testing::ElementsAre;

TEST(SubjectValue, ANestedSetNotifiesCompletelyInsideTheOuterOne) {
    SubjectValue<char> letter('A');
    std::string heard;
    letter.onNotify.Add(NoOwner, [&](char now) {
        // Setting C while B is being delivered notifies every handler of C first, giving "C BC ".
        // The outer round then goes on with B, but its delta handler gets the value as it now
        // stands, hence "B AC ".
        if (now == 'B') letter.set_value('C');
    });
    letter.onNotify.Add(NoOwner, [&](char now) { heard += {now, ' '}; });
    letter.onNotifyDelta.Add(NoOwner, [&](char last, char now) { heard += {last, now, ' '}; });
    letter.set_value('B');
    // Setting the same value again still notifies, which adds "C CC ".
    letter.set_value('C');
    EXPECT_EQ(heard, "C BC B AC C CC ");
}

TEST(SubjectValue, AnySetEndsItsWaits) {
    SubjectValue<int> number;
    // The wait calls this action itself, already counting sets by then, so a set made inside it
    // ends the wait at once.
    EXPECT_FALSE(Job::Make(number.WaitForSetValue({NoOwner, [&] { number.set_value(1); }}))->isRunning());
    const auto wait = Job::Make(number.WaitForSetValue());
    RunSeconds(1);
    EXPECT_TRUE(wait->isRunning());
    // The value is unchanged and the notification is off, yet the wait ends.
    number.Set(1, false);
    RunFrames();
    EXPECT_FALSE(wait->isRunning());
}

TEST(SubjectList, NotifiesAndEndsWaitsByOperation) {
    using List = SubjectList<Ref<int>>;
    // Add notifies but leaves the wait running, a quiet Insert does the reverse, and set_list does
    // both. With one item in the list, 1 is still a valid place to insert but not to remove, and 2
    // is beyond the end. Add refuses null, while Insert takes it.
    const struct {
        const char* name;
        void (*change)(List&);
        int count;
        bool notifies;
        bool endsWait;
    } cases[] = {
        {"add", [](List& l) { l.Add(New<int>()); }, 2, true, false},
        {"add none", [](List& l) { l.Add(nullptr); }, 1, false, false},
        {"insert quietly", [](List& l) { l.Insert(1, nullptr, false); }, 2, false, true},
        {"insert beyond", [](List& l) { l.Insert(2, New<int>()); }, 1, false, false},
        {"remove absent", [](List& l) { l.Remove(New<int>()); }, 1, true, false},
        {"remove beyond", [](List& l) { l.RemoveAt(1); }, 1, false, false},
        {"clear", [](List& l) { l.Clear(); }, 0, true, false},
        {"change directly", [](List& l) { l.list()->clear(); }, 0, false, false},
        {"set none", [](List& l) { l.set_list(nullptr); }, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        List list;
        list.Add(New<int>());
        bool wasNotified = false;
        // Added after the first item, so that Add does not count as a notification.
        list.onNotify.Add(NoOwner, [&] { wasNotified = true; });
        const auto wait = Job::Make(list.WaitForSetValue());
        c.change(list);
        RunFrames();
        EXPECT_EQ(list.count(), c.count);
        EXPECT_EQ(wasNotified, c.notifies);
        EXPECT_EQ(!wait->isRunning(), c.endsWait);
    }
}

TEST(SubjectDictionary, RefusesNoneAndTakenKeys) {
    SubjectDictionary<int, Ref<int>> map;
    map.Add(1, New<int>(10));
    map.Add(2, New<int>(20));
    int notifications = 0;
    map.onNotify.Add(NoOwner, [&] { ++notifications; });

    map.Set(nullptr);
    map.SetAt(1, nullptr);
    EXPECT_THROW(map.Add(1, New<int>(11)), Fault);
    EXPECT_EQ(*map[1], 10);
    map.Replace(1, nullptr);
    // Key 1 now stands behind 2, so the replacement went in as a new last entry, not in place.
    EXPECT_THAT(map.dictionary()->Keys(), ElementsAre(2, 1));
    EXPECT_EQ(notifications, 1);
}

TEST(Subject, ClearingLeavesTheDeltaHandlers) {
    Subject<int> subject;
    int sum = 0;
    subject.onNotify.Add(NoOwner, [&](int n) { sum += n; });
    subject.onNotifyDelta.Add(NoOwner, [&](int last, int now) { sum += now - last; });
    subject.Clear();
    // Reaches no handler after Clear. The delta handler still hears the next call and adds 3 - 1 =
    // 2.
    subject.Notify(100);
    subject.Notify(1, 3);
    EXPECT_EQ(sum, 2);
}

}  // namespace
