#include "SchedulerFixture.h"
#include "base/Error.h"
#include "core/scheduling/SchedulerProxy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <random>
#include <vector>

using Dorva::Scheduler;
using Orrin::Action;
using Orrin::Time;

namespace {

class SchedulerTest : public Dorva::Testing::SchedulerFixture {};

}  // namespace

TEST_F(SchedulerTest, AFrameRunsPerFrameTasksThenScaledThenUnscaledInDueOrder) {
    Step();
    Scheduler::Interval(Note("u"), 0.5f, true);
    Scheduler::Timeout(Note("b"), 0.5f);
    Scheduler::Timeout(Note("a"), 0.25f);
    Scheduler::Timeout(Note("c"), 0.5f);  // same due time as b, scheduled later
    Scheduler::Update(Note("f"));
    Step(0.1);
    EXPECT_EQ(ran, "f");
    Step(0.5);
    EXPECT_EQ(ran,
              "ff"
              "abc"
              "u");
}

TEST_F(SchedulerTest, RunCountsAndCatchingUp) {
    struct Case {
        const char* what;
        float interval;
        int repeat;
        float delay;
        int frames;
        double seconds;
        int runs;
        bool stillScheduled;
    };
    const Case cases[] = {
        {"a stall of one second at 0.25 s", 0.25f, 0, 0.0f, 1, 1.0, 4, true},
        {"three runs of a one-second interval", 1.0f, 3, 0.0f, 10, 1.0, 3, false},
        {"no end", 1.0f, 0, 0.0f, 10, 1.0, 10, true},
        {"a negative count is no end", 1.0f, -4, 0.0f, 10, 1.0, 10, true},
        {"first run after interval and delay", 1.0f, 0, 2.0f, 4, 1.0, 2, true},
        {"twice every frame after a delay", 0.0f, 2, 1.0f, 3, 1.0, 2, false},
        {"every frame, five times", 0.0f, 5, 0.0f, 8, 0.1, 5, false},
    };
    for (const Case& c : cases) {
        int runs = 0;
        int id = Scheduler::Interval([&] { ++runs; }, c.interval, c.repeat, c.delay);
        Steps(c.frames, c.seconds);
        EXPECT_EQ(runs, c.runs) << c.what;
        EXPECT_EQ(Scheduler::IsScheduled(id), c.stillScheduled) << c.what;
        Scheduler::RemoveAll();
    }
}

TEST_F(SchedulerTest, ADelayedTaskWithoutIntervalRunsEveryFrameAfterItsFirstRun) {
    int runs = 0;
    Scheduler::Interval([&] { ++runs; }, 0.0f, 2, 1.0f);
    Step(0.5);
    EXPECT_EQ(runs, 0);
    Step(0.5);
    EXPECT_EQ(runs, 1);  // in the timed pass, one second after scheduling
    Step(0.01);
    EXPECT_EQ(runs, 2);  // in the next frame's per-frame pass
}

TEST_F(SchedulerTest, OneTaskPerCallback) {
    Action once = Note("t");
    int id = Scheduler::Timeout(once, 1.0f);
    EXPECT_EQ(Scheduler::Timeout(once), id);
    EXPECT_EQ(Scheduler::Interval(once, 0.1f, 0, 0.0f, true), id);  // nothing of it changes
    Step(0.5);
    EXPECT_EQ(ran, "");
    Step(0.5);
    EXPECT_EQ(ran, "t");
    EXPECT_FALSE(Scheduler::IsScheduled(id));

    // While its last run is on, a one-shot is no longer scheduled and can schedule itself
    // again; a task without end is, and gets its own id back.
    int again = 0;
    int endless = 0;
    Action oneShot;
    Action forever;
    oneShot = [&] { again = Scheduler::Timeout(oneShot, 1.0f); };
    forever = [&] { endless = Scheduler::Update(forever); };
    int first = Scheduler::Timeout(oneShot);
    int foreverId = Scheduler::Update(forever);
    Step();
    EXPECT_NE(again, 0);
    EXPECT_NE(again, first);
    EXPECT_EQ(endless, foreverId);
    Scheduler::RemoveAll();
}

TEST_F(SchedulerTest, RemovingByIdAndByCallback) {
    Action a = Note("a");
    int id = Scheduler::Interval(a, 0.5f);
    int copy = id;
    EXPECT_TRUE(Scheduler::Remove(id));
    EXPECT_EQ(id, 0);
    EXPECT_FALSE(Scheduler::Remove(copy));
    EXPECT_NE(copy, 0);
    EXPECT_FALSE(Scheduler::Remove(a));
    int unknown = 12345;
    EXPECT_FALSE(Scheduler::Remove(unknown));
    EXPECT_EQ(unknown, 12345);

    Action b = Note("b");
    Scheduler::Update(b);
    EXPECT_TRUE(Scheduler::Remove(b));
    EXPECT_FALSE(Scheduler::Remove(b));
    Steps(3, 0.5);
    EXPECT_EQ(ran, "");
    EXPECT_EQ(Scheduler::count(), 0u);
}

TEST_F(SchedulerTest, CallbacksRemovingTasksDuringAPass) {
    // A per-frame task removed by an earlier one of the same pass does not run.
    int second = 0;
    Scheduler::Update([&] { Scheduler::Remove(second); });
    second = Scheduler::Update(Note("second"));
    Step();
    EXPECT_EQ(ran, "");

    // A callback that removes its own task does not run again; its record is reused after it
    // returned.
    Scheduler::RemoveAll();
    Step();
    int runs = 0;
    int self = 0;
    self = Scheduler::Interval(
        [&] {
            ++runs;
            int id = self;
            Scheduler::Remove(id);
        },
        0.25f);
    std::size_t idle = Scheduler::idleRecords();
    Step(1.0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Scheduler::idleRecords(), idle + 1);
    EXPECT_EQ(Scheduler::currentTaskId(), 0);
}

TEST_F(SchedulerTest, RemoveAllInsideAPerFramePassEndsThatPass) {
    int fresh = 0;
    Action later = [&] { ++fresh; };
    Scheduler::Update([&] {
        Scheduler::RemoveAll();
        Scheduler::Update(later);
    });
    Scheduler::Update(Note("gone"));
    Scheduler::Timeout(Note("timer"), 0.01f);
    Step();
    EXPECT_EQ(fresh, 0);
    EXPECT_EQ(ran, "");
    Steps(3);
    EXPECT_EQ(fresh, 3);

    // Inside a timed pass the running task goes too, and what it schedules waits.
    Scheduler::RemoveAll();
    int timed = 0;
    Scheduler::Interval(
        [&] {
            ++timed;
            Scheduler::RemoveAll();
            Scheduler::Interval(Note("i"), 0.5f);
        },
        0.1f);
    Step(1.0);
    EXPECT_EQ(timed, 1);
    EXPECT_EQ(ran, "");
    Step(0.5);
    EXPECT_EQ(ran, "i");
}

TEST_F(SchedulerTest, TimersRemovedFromAnywhereLeaveTheRestInDueOrder) {
    struct Case {
        std::vector<int> delays;  // tenths of a second, in the order scheduled
        std::vector<int> removed;
    };
    std::vector<int> many(200);
    std::iota(many.begin(), many.end(), 1);
    std::shuffle(many.begin(), many.end(), std::mt19937(7));
    std::vector<int> manyRemoved;
    for (std::size_t i = 0; i < many.size(); i += 1 + i % 3) {
        manyRemoved.push_back(many[i]);
    }
    // Removing 5 here moves the last timer (3) into a slot below one that is due later (4).
    const Case cases[] = {{{1, 4, 2, 5, 6, 7, 3}, {5}}, {many, manyRemoved}};
    for (const Case& c : cases) {
        std::vector<int> order;
        std::map<int, int> ids;
        for (int delay : c.delays) {
            ids[delay] = Scheduler::Timeout([&order, delay] { order.push_back(delay); },
                                            static_cast<float>(delay) * 0.1f);
        }
        for (int delay : c.removed) {
            EXPECT_TRUE(Scheduler::Remove(ids[delay]));
        }
        Step(100.0);
        std::vector<int> expected;
        for (int delay : c.delays) {
            if (std::find(c.removed.begin(), c.removed.end(), delay) == c.removed.end()) {
                expected.push_back(delay);
            }
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(order, expected);
    }
}

TEST_F(SchedulerTest, ProxiesCancelOnlyTheirOwnTasks) {
    auto proxy = Scheduler::Proxy::Get();
    Action mine = Note("m");
    Action theirs = Note("t");
    proxy->Interval(mine, 0.5f);
    proxy->Timeout(Note("o"), 0.25f);
    int otherId = Scheduler::Interval(theirs, 0.5f);
    EXPECT_EQ(proxy->Interval(theirs, 1.0f), otherId);  // the existing task, now also listed

    int notMine = Scheduler::Update(Note("u"));
    EXPECT_FALSE(proxy->Remove(notMine));
    EXPECT_NE(notMine, 0);
    EXPECT_TRUE(Scheduler::Remove(notMine));
    Action stranger = Note("s");
    Scheduler::Interval(stranger, 0.5f);
    auto other = Scheduler::Proxy::Get();
    EXPECT_NE(other, proxy);
    EXPECT_TRUE(other->Remove(stranger));  // known callback, another owner's task: left alone
    EXPECT_TRUE(Scheduler::IsScheduled(Scheduler::TaskIdOf(stranger)));
    Scheduler::Remove(stranger);

    Scheduler::Proxy::Release(proxy);
    EXPECT_EQ(Scheduler::TaskIdOf(mine), 0);
    EXPECT_EQ(Scheduler::TaskIdOf(theirs), 0);  // scheduled through this proxy as well
    Scheduler::Interval(theirs, 0.5f);
    Scheduler::Proxy::Release(proxy);  // a second release does nothing
    Step(0.5);
    EXPECT_EQ(ran, "t");
    EXPECT_EQ(Scheduler::Proxy::Get(), proxy);  // the pool hands it out again
}

TEST_F(SchedulerTest, ClocksAndTimeScale) {
    Scheduler::Timeout(Note("z"), 0.0f, true);  // no delay: the per-frame queue, no clock
    Step();
    EXPECT_EQ(ran, "z");
    ran.clear();
    Time::setTimeScale(0.0f);
    Scheduler::Interval(Note("s"), 0.5f);
    Scheduler::Interval(Note("u"), 0.5f, true);
    Scheduler::Update(Note("f"));
    Steps(2, 0.5);
    EXPECT_EQ(ran, "fufu");
    Time::setTimeScale(2.0f);
    ran.clear();
    Step(0.25);
    EXPECT_EQ(ran, "fs");
}

TEST_F(SchedulerTest, IntervalsThatCannotEndATimedPassCountAsNone) {
    const float cases[] = {-1.0f, std::numeric_limits<float>::quiet_NaN(), 1e-12f,
                           -std::numeric_limits<float>::infinity()};
    for (float interval : cases) {
        int runs = 0;
        Scheduler::Interval([&] { ++runs; }, interval);
        Steps(3, 0.1);
        EXPECT_EQ(runs, 3) << interval;  // once a frame, as a per-frame task
        Scheduler::RemoveAll();
        int delayed = 0;
        Scheduler::Interval([&] { ++delayed; }, 0.5f, 0, interval);
        Steps(2, 0.5);
        EXPECT_EQ(delayed, 2) << interval;  // the delay counts as none
        Scheduler::RemoveAll();
    }
}

TEST_F(SchedulerTest, DueTimesStayExactInALongRun) {
    Step(1e7);  // some four months of unscaled time
    int runs = 0;
    Scheduler::Interval([&] { ++runs; }, 0.125f, true);
    Steps(100, 0.125);
    EXPECT_EQ(runs, 100);
}

TEST_F(SchedulerTest, AThrowingCallbackEndsTheFrameButStarvesNoOne) {
    int a = 0;
    int b = 0;
    Scheduler::Interval(
        [&] {
            ++a;
            throw std::runtime_error("boom");
        },
        1.0f);
    Scheduler::Interval([&] { ++b; }, 1.0f);
    ExpectLogged("boom");
    ExpectLogged("boom");
    Step(1.0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(Scheduler::currentTaskId(), 0);
    Step(1.0);
    EXPECT_EQ(b, 1);  // due earlier than the failing task now, so it runs first
    EXPECT_EQ(a, 2);
    EXPECT_EQ(Scheduler::count(), 2u);
}

TEST_F(SchedulerTest, AnEmptyCallbackIsRefused) {
    EXPECT_THROW(Scheduler::Update(Action()), Orrin::Error);
    EXPECT_FALSE(Scheduler::Remove(Action()));
}
