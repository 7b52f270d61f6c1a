/*
 * Drives an event bus through registration, removal and dispatch, then checks the plain Singleton
 * base on its own. Listeners write a prefixed line per call, so one vector shows who ran, how
 * often and in what order. The central rules are that a callback is identified by target and
 * handler together, and that changing the listener list in the middle of a raise must not disturb
 * the listeners that remain. Payload and exception handling are covered as well.
 */
#include "shell/EventManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace pairwell {
namespace {

// The prefix tells which handler ran and the suffix is the event name, so "b:E" means OnOther was
// called for E.
struct Listener {
    std::vector<std::string> calls;
    // Has to be set before RemoveSelf is raised, because that handler goes through this pointer.
    EventManager* bus = nullptr;
    std::string removeOnCall;

    void OnEvent(const EventInfo& info) { calls.push_back("a:" + info.Name); }
    void OnOther(const EventInfo& info) { calls.push_back("b:" + info.Name); }
    void RemoveSelf(const EventInfo& info)
    {
        calls.push_back("self:" + info.Name);
        // A newly built callback is enough to remove the registered one, since the two match by
        // target and handler rather than by being the same object.
        bus->RemoveEvent(info.Name, EventDelegateCallback(this, &Listener::RemoveSelf));
    }
    void Fail(const EventInfo&) { throw std::runtime_error("boom"); }
};

class EventManagerTest : public ::testing::Test {
protected:
    // A bus of its own for each test, held by value instead of reached through Instance(), so
    // registrations cannot leak from one test to another.
    EventManager bus;
    Listener listener;
};

TEST_F(EventManagerTest, RaisingANameWithoutListenersDoesNothing)
{
    bus.TriggerEvent("Nobody");
    bus.RegisterEvent("Once", EventDelegateCallback(&listener, &Listener::OnEvent));
    bus.RemoveEvent("Once", EventDelegateCallback(&listener, &Listener::OnEvent));
    bus.TriggerEvent("Once");
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_FALSE(bus.HasListeners("Once"));
}

TEST_F(EventManagerTest, EmptyNameOrEmptyCallbackIsIgnored)
{
    bus.RegisterEvent("", EventDelegateCallback(&listener, &Listener::OnEvent));
    bus.RegisterEvent("X", EventDelegateCallback());
    EXPECT_FALSE(bus.HasListeners(""));
    EXPECT_FALSE(bus.HasListeners("X"));
}

TEST_F(EventManagerTest, DoubleRegistrationRunsTwiceAndOneRemovalLeavesOne)
{
    bus.RegisterEvent("E", EventDelegateCallback(&listener, &Listener::OnEvent));
    bus.RegisterEvent("E", EventDelegateCallback(&listener, &Listener::OnEvent));
    bus.TriggerEvent("E");
    EXPECT_EQ(listener.calls.size(), 2u);
    bus.RemoveEvent("E", EventDelegateCallback(&listener, &Listener::OnEvent));
    EXPECT_EQ(bus.ListenerCount("E"), 1u);
}

TEST_F(EventManagerTest, RemovalTakesTheLastEqualCallbackOnly)
{
    // [A, B, A]: taking the last A leaves A before B; taking the first would leave B before A.
    bus.RegisterEvent("E", EventDelegateCallback(&listener, &Listener::OnEvent));
    bus.RegisterEvent("E", EventDelegateCallback(&listener, &Listener::OnOther));
    bus.RegisterEvent("E", EventDelegateCallback(&listener, &Listener::OnEvent));
    bus.RemoveEvent("E", EventDelegateCallback(&listener, &Listener::OnEvent));
    bus.TriggerEvent("E");
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"a:E", "b:E"}));
}

TEST_F(EventManagerTest, RemovalMatchesBothTargetAndHandler)
{
    // With two targets and two handlers, each of the first two removals matches a registered entry
    // in one half only, and the third names another event. All three must leave E untouched, so
    // both listeners still run once.
    Listener other;
    bus.RegisterEvent("E", EventDelegateCallback(&listener, &Listener::OnEvent));
    bus.RegisterEvent("E", EventDelegateCallback(&other, &Listener::OnOther));
    bus.RemoveEvent("E", EventDelegateCallback(&other, &Listener::OnEvent));    // same handler, other target
    bus.RemoveEvent("E", EventDelegateCallback(&listener, &Listener::OnOther)); // same target, other handler
    bus.RemoveEvent("Elsewhere", EventDelegateCallback(&listener, &Listener::OnEvent));
    bus.TriggerEvent("E");
    EXPECT_EQ(listener.calls, std::vector<std::string>{"a:E"});
    EXPECT_EQ(other.calls, std::vector<std::string>{"b:E"});
}

TEST_F(EventManagerTest, AListenerAddedDuringADispatchWaitsForTheNextRaise)
{
    Listener late;
    int key = 0;
    bool added = false;
    // A lambda has no member function to be known by, so the address of key stands in as both
    // target and key.
    bus.RegisterEvent("E", EventDelegateCallback(&key, &key, [&](const EventInfo&) {
                          // exchange returns the old value: false on the first raise, which
                          // registers late, and true on the second, which adds nothing. One
                          // registration is therefore behind the single call expected below.
                          if (!std::exchange(added, true))
                              bus.RegisterEvent("E", EventDelegateCallback(&late, &Listener::OnEvent));
                      }));
    bus.TriggerEvent("E");
    EXPECT_TRUE(late.calls.empty());
    bus.TriggerEvent("E");
    EXPECT_EQ(late.calls, std::vector<std::string>{"a:E"});
}

TEST_F(EventManagerTest, AListenerRemovedDuringADispatchIsNotCalledAfter)
{
    Listener later;
    int key = 0;
    // The remover is registered ahead of its victim, so the removal happens before the victim's
    // turn in the same raise. On the second raise the removal finds nothing to match, and the
    // count stays at 2: the remover and OnOther.
    bus.RegisterEvent("E", EventDelegateCallback(&key, &key, [&](const EventInfo&) {
                          bus.RemoveEvent("E", EventDelegateCallback(&later, &Listener::OnEvent));
                      }));
    bus.RegisterEvent("E", EventDelegateCallback(&later, &Listener::OnEvent));
    bus.RegisterEvent("E", EventDelegateCallback(&listener, &Listener::OnOther));
    bus.TriggerEvent("E");
    EXPECT_TRUE(later.calls.empty()) << "not even later in the same raise";
    EXPECT_EQ(listener.calls, std::vector<std::string>{"b:E"}) << "the others still run";
    bus.TriggerEvent("E");
    EXPECT_TRUE(later.calls.empty());
    EXPECT_EQ(bus.ListenerCount("E"), 2u);
}

TEST_F(EventManagerTest, SelfRemovalDuringDispatchKeepsTheRestOfTheDispatch)
{
    listener.bus = &bus;
    Listener after;
    // The self-removing listener stands first, so a dispatch that lost its place when the list
    // shrank would skip the one after it. Two raises give one "self:E" but two calls to after.
    bus.RegisterEvent("E", EventDelegateCallback(&listener, &Listener::RemoveSelf));
    bus.RegisterEvent("E", EventDelegateCallback(&after, &Listener::OnEvent));
    bus.TriggerEvent("E");
    bus.TriggerEvent("E");
    EXPECT_EQ(listener.calls, std::vector<std::string>{"self:E"});
    EXPECT_EQ(after.calls.size(), 2u);
}

TEST_F(EventManagerTest, SingleAndMultiValuePayloads)
{
    std::vector<EventInfo> seen;
    int key = 0;
    // Copies each info, so the pointers that ValueAs and ListValueAs return below refer to data
    // that outlives the raise.
    bus.RegisterEvent("E", EventDelegateCallback(&key, &key, [&](const EventInfo& info) { seen.push_back(info); }));
    bus.TriggerEvent("E", std::any(7));
    // A vector fills ValueList and leaves the single value unset; a lone any does the reverse.
    bus.TriggerEvent("E", std::vector<std::any>{std::any(1), std::any(std::string("two"))});
    ASSERT_EQ(seen.size(), 2u);
    ASSERT_NE(seen[0].ValueAs<int>(), nullptr);
    EXPECT_EQ(*seen[0].ValueAs<int>(), 7);
    EXPECT_FALSE(seen[0].ValueList.has_value());
    EXPECT_FALSE(seen[1].HasValue());
    ASSERT_TRUE(seen[1].ValueList.has_value());
    EXPECT_EQ(*seen[1].ListValueAs<int>(0), 1);
    EXPECT_EQ(*seen[1].ListValueAs<std::string>(1), "two");
    // Element 1 holds a string, so asking for an int yields null instead of throwing.
    EXPECT_EQ(seen[1].ListValueAs<int>(1), nullptr);
}

TEST_F(EventManagerTest, AFailingHandlerDoesNotStopTheOthers)
{
    Listener after;
    // Registered first, so the exception is thrown before the next listener's turn. It must also
    // not escape TriggerEvent, or the test would end here.
    bus.RegisterEvent("E", EventDelegateCallback(&listener, &Listener::Fail));
    bus.RegisterEvent("E", EventDelegateCallback(&after, &Listener::OnEvent));
    bus.TriggerEvent("E");
    EXPECT_EQ(after.calls, std::vector<std::string>{"a:E"});
}

struct Counting : Singleton<Counting> {
    int inits = 0;
    void OnInit() override
    {
        ++inits;
        // Reaching Instance() from OnInit must not build a second object.
        EXPECT_EQ(&Instance(), this);
    }
};

TEST(SingletonTest, InstanceIsCreatedOnceAndInitedOnce)
{
    EXPECT_FALSE(Counting::CheckInstance());
    Counting& first = Counting::Instance();
    EXPECT_TRUE(Counting::CheckInstance());
    EXPECT_EQ(&Counting::Instance(), &first);
    first.Init();
    EXPECT_EQ(first.inits, 1);
    EXPECT_TRUE(first.IsInited());
    // Destroy lets go of the instance without freeing the object. The reads through first further
    // down depend on that, and so does the address comparison, since a freed address could be
    // reused.
    first.Destroy();
    EXPECT_FALSE(Counting::CheckInstance());
    Counting& second = Counting::Instance();
    EXPECT_NE(&second, &first);
    EXPECT_EQ(second.inits, 1);
    EXPECT_EQ(first.inits, 1); // the old object is left alone
}

} // namespace
} // namespace pairwell
