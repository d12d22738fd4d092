/*
 * Checks two small engine utilities. The event tests change the handler list from inside a running
 * raise and compare which handlers ran, in subscription order. The random test replays a seed and
 * samples many draws to check the bounds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"

using namespace lw;

TEST(EventTest, RunsInOrderAndSurvivesSelfUnsubscribe) {
    Event<int> ev;
    std::vector<int> calls;
    EventHandle first = 0;
    // The handle is captured by reference because its value is known only once Subscribe has
    // returned, well after the lambda is made.
    first = ev.Subscribe([&](int v) {
        calls.push_back(v);
        ev.Unsubscribe(first);
    });
    ev.Subscribe([&](int v) { calls.push_back(v * 10); });
    ev.Raise(1);
    ev.Raise(2);
    // Raise(1) gives 1 and 10; the first handler has then gone, so Raise(2) gives just 20.
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 20}));
    EXPECT_EQ(ev.SubscriberCount(), 1u);
    Event<> none;
    none.Raise();  // no subscriber: nothing happens
}

TEST(EventTest, HandlerAddedWhileRaisingWaitsForNextRaise) {
    Event<> ev;
    int late = 0;
    ev.Subscribe([&] { ev.Subscribe([&] { ++late; }); });
    ev.Raise();
    EXPECT_EQ(late, 0);
    // This raise runs the inner handler added by the first one and adds another, which waits in
    // turn, so late is 1 and not 2.
    ev.Raise();
    EXPECT_EQ(late, 1);
}

TEST(RandomTest, RangesAndDeterminism) {
    Random::InitState(42);
    std::vector<std::uint32_t> a;
    for (int i = 0; i < 5; ++i) a.push_back(Random::Next());
    Random::InitState(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::Next(), a[static_cast<std::size_t>(i)]);

    bool sawLow = false, sawHigh = false;
    // With 20000 draws from three values, missing 0 or 2 by chance is practically impossible.
    for (int i = 0; i < 20000; ++i) {
        const int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3) << "integer ranges exclude the upper bound";
        sawLow |= v == 0;
        sawHigh |= v == 2;
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(Random::Range(5, 5), 5);
}
