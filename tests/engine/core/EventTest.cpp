/*
 * Drives the event type with handlers that append to a list of strings, so an expectation checks
 * both which handlers ran and in what order. Subscribing returns an object that holds the
 * subscription, and the tests end it by reset, destruction, reassignment, clearing a group or
 * destroying the event. They look at plain ordering, at changes a handler makes while a raise is
 * under way, and at the static count of live subscriptions.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

TEST(Event, CallsSubscribersInTheOrderTheySubscribed) {
    engine::Event<int> event;
    Calls calls;
    // The returned subscription has to be kept in a variable, because destroying it would end it
    // before the raises below.
    auto a = event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    auto b = event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, (Calls{"a1", "b1", "a2", "b2"}));
}

TEST(Event, ChangesDuringARaise) {
    // Each case runs three subscribers a, b, c; `during` acts from a's handler in the first raise.
    struct Case {
        const char* name;
        // The subscriptions arrive as optionals so that a case can either call Reset() on the
        // subscription or destroy it through the optional.
        std::function<void(std::optional<engine::Subscription>& self, std::optional<engine::Subscription>& b,
                           engine::Event<>& event, std::optional<engine::Subscription>& late, Calls& calls)>
            during;
        Calls first;
        Calls second;
    };
    // In the reassigning case the old b is gone and "b2" came too late for the raise under way, so
    // the first list is a, c. The second is a, c, b2, as the new subscriber joined at the end.
    const std::vector<Case> cases = {
        {"unsubscribing a later one skips it at once",
         [](auto&, auto& b, auto&, auto&, auto&) { b->Reset(); },
         {"a", "c"},
         {"a", "c"}},
        {"a dying subscription ends it",
         [](auto&, auto& b, auto&, auto&, auto&) { b.reset(); },
         {"a", "c"},
         {"a", "c"}},
        {"reassigning a subscription ends the old one",
         [](auto&, auto& b, auto& event, auto&, auto& calls) {
             *b = event.Subscribe([&calls] { calls.push_back("b2"); });
         },
         {"a", "c"},
         {"a", "c", "b2"}},
        {"unsubscribing itself",
         [](auto& self, auto&, auto&, auto&, auto&) { self->Reset(); },
         {"a", "b", "c"},
         {"b", "c"}},
        {"subscribing does not change the raise under way",
         [](auto&, auto&, auto& event, auto& late, auto& calls) {
             // Stored in a variable outside the handler, since a local one would end with the
             // handler and the second raise would not show "late".
             late = event.Subscribe([&calls] { calls.push_back("late"); });
         },
         {"a", "b", "c"},
         {"a", "b", "c", "late"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        engine::Event<> event;
        Calls calls;
        // Declared after the event and the list, so these are destroyed first.
        std::optional<engine::Subscription> a, b, c, late;
        bool acted = false;
        a = event.Subscribe([&] {
            calls.push_back("a");
            // std::exchange returns the old flag and sets it, so the change is made in the first
            // raise and not repeated in the second.
            if (!std::exchange(acted, true)) test.during(a, b, event, late, calls);
        });
        b = event.Subscribe([&] { calls.push_back("b"); });
        c = event.Subscribe([&] { calls.push_back("c"); });
        event.Raise();
        EXPECT_EQ(calls, test.first);
        calls.clear();
        event.Raise();
        EXPECT_EQ(calls, test.second);
    }
}

TEST(Event, SubscriptionsEndTogetherAndOutliveTheirEvent) {
    Calls calls;
    engine::Subscriptions all;
    engine::Subscription survivor;
    {
        engine::Event<> event;
        all += event.Subscribe([&] { calls.push_back("one"); });
        all += event.Subscribe([&] { calls.push_back("two"); });
        survivor = event.Subscribe([&] { calls.push_back("three"); });
        EXPECT_TRUE(survivor.Active());
        all.Clear();
        event.Raise();
        EXPECT_EQ(event.SubscriberCount(), 1u);
    }
    EXPECT_EQ(calls, (Calls{"three"}));
    EXPECT_FALSE(survivor.Active()) << "the event is gone";
    survivor.Reset();  // harmless once the event is gone
}

TEST(Event, LiveCountFollowsSubscriptionsMadeAndEnded) {
    // The count is static and not tied to this event, so the test compares with the starting value
    // instead of zero.
    const size_t before = engine::Subscription::LiveCount();
    engine::Event<> event;
    auto kept = event.Subscribe([] {});
    engine::Subscriptions group;
    group += event.Subscribe([] {});
    group += event.Subscribe([] {});
    engine::Subscription moved = std::move(kept);
    {
        auto discarded = event.Subscribe([] {});
    }
    // One kept, two in the group and one discarded make four; the discarded one ended with its
    // block, which leaves three.
    EXPECT_EQ(engine::Subscription::LiveCount(), before + 3) << "a move is not a new subscription";
    moved = event.Subscribe([] {});
    EXPECT_EQ(engine::Subscription::LiveCount(), before + 3) << "reassigning ends the old one";
    group.Clear();
    moved.Reset();
    // A second Reset() must not count down again, or the total would fall below the starting
    // value.
    moved.Reset();
    EXPECT_EQ(engine::Subscription::LiveCount(), before);
}

}  // namespace
