/*
 * Pins down how a channel treats its handlers: the order of calls, changes made while a raise is
 * running, removal, and separate listener lists for separate worlds. The tests share one global
 * channel and bind to it in three ways: by hand with Subscribe, through a component that listens
 * while enabled, and through a Subscriptions object that leaves when it is destroyed. Handlers log
 * the values they receive, so order and repeats show in plain vectors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Channel.h"
#include "engine/Scene.h"

namespace gf {
namespace {

// Serves only as a tag in the channel's type and is never defined here. The tests raise through
// ChannelTestAccess.
struct Owner;
using Event = void(int value);
Channel<Owner, Event> channel;

// The two switches make Hear change the channel's list from inside a raise. Other logs the negated
// value, so one vector shows which handler ran and when.
struct Listener {
    std::vector<int> heard;
    Listener* subscribeDuringRaise = nullptr;
    bool unsubscribeSelf = false;
    void Hear(int value) {
        heard.push_back(value);
        if (subscribeDuringRaise) channel.Subscribe<&Listener::Hear>(subscribeDuringRaise);
        if (unsubscribeSelf) channel.Unsubscribe<&Listener::Hear>(this);
    }
    void Other(int value) { heard.push_back(-value); }
};

void raise(int value) {
    ChannelTestAccess::raise(channel, value);
}

class ChannelTest : public ::testing::Test {
  protected:
    Listener a, b, c;
};

TEST_F(ChannelTest, CallsEveryHandlerInSubscriptionOrderAndIgnoresAnEmptyList) {
    raise(1);
    channel.Subscribe<&Listener::Hear>(&a);
    channel.Subscribe<&Listener::Other>(&a);
    channel.Subscribe<&Listener::Hear>(&b);
    raise(2);
    EXPECT_EQ(a.heard, (std::vector<int>{2, -2}));
    EXPECT_EQ(b.heard, (std::vector<int>{2}));
}

// In the first raise a adds c and removes itself, yet b is still called and c is not. The second
// raise reaches b and c but no longer a.
TEST_F(ChannelTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    a.unsubscribeSelf = true;
    a.subscribeDuringRaise = &c;
    channel.Subscribe<&Listener::Hear>(&a);
    channel.Subscribe<&Listener::Hear>(&b);
    raise(1);
    EXPECT_EQ(a.heard, (std::vector<int>{1}));
    EXPECT_EQ(b.heard, (std::vector<int>{1}));
    EXPECT_TRUE(c.heard.empty());
    raise(2);
    EXPECT_EQ(a.heard, (std::vector<int>{1}));
    EXPECT_EQ(c.heard, (std::vector<int>{2}));
}

// The bindings are Hear, Other, Hear. Removing the last Hear leaves 5, -5; removing the first
// would give -5, 5. A binding counts as equal only if both object and method match, so the calls
// for b change nothing.
TEST_F(ChannelTest, UnsubscribeRemovesTheLastEqualBindingOnlyAndIgnoresStrangers) {
    channel.Subscribe<&Listener::Hear>(&a);
    channel.Subscribe<&Listener::Other>(&a);
    channel.Subscribe<&Listener::Hear>(&a);
    channel.Unsubscribe<&Listener::Hear>(&b);
    channel.Unsubscribe<&Listener::Other>(&b);
    EXPECT_EQ(channel.listenerCount(), 3u);
    channel.Unsubscribe<&Listener::Hear>(&a);
    raise(5);
    EXPECT_EQ(a.heard, (std::vector<int>{5, -5}));
}

// The constructor only names the handler; the base class adds and removes the binding as the
// component is switched on and off.
struct EnabledListener : Component {
    std::vector<int> heard;
    EnabledListener* switchOff = nullptr;
    EnabledListener() { Listen<&EnabledListener::Hear>(channel); }
    void Hear(int value) {
        heard.push_back(value);
        if (switchOff) switchOff->gameObject().SetActive(false);
    }
};

TEST_F(ChannelTest, AComponentHearsExactlyWhileEnabledAndEachRaiseOnce) {
    Scene scene;
    auto& listener = scene.CreateObject("listener").AddComponent<EnabledListener>();
    EXPECT_EQ(channel.listenerCount(), 1u);
    listener.setEnabled(false);
    EXPECT_EQ(channel.listenerCount(), 0u);
    raise(1);
    listener.setEnabled(true);
    // Switching the object off and on again must leave one binding, not two, or the 2 would be
    // heard twice.
    listener.gameObject().SetActive(false);
    listener.gameObject().SetActive(true);
    raise(2);
    EXPECT_EQ(listener.heard, (std::vector<int>{2}));

    scene.Destroy(listener.gameObject());
    scene.Step(0.1f);
    EXPECT_EQ(channel.listenerCount(), 0u);
}

// The first listener switches off the second before its turn in the same raise. The second still
// gets the 1, and only the 2 passes it by.
TEST_F(ChannelTest, AListenerSwitchedOffDuringARaiseStillHearsThatRaiseButNoLater) {
    Scene scene;
    auto& first = scene.CreateObject("first").AddComponent<EnabledListener>();
    auto& second = scene.CreateObject("second").AddComponent<EnabledListener>();
    first.switchOff = &second;
    raise(1);
    raise(2);
    EXPECT_EQ(first.heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(second.heard, (std::vector<int>{1}));
}

TEST_F(ChannelTest, EachWorldHasItsOwnListeners) {
    channel.Subscribe<&Listener::Hear>(&a);
    {
        World other;
        // While the scope lives, the global channel works on the other world's list, so a is not
        // called by the raise inside.
        World::Scope playing(other);
        EXPECT_EQ(channel.listenerCount(), 0u);
        channel.Subscribe<&Listener::Hear>(&b);
        raise(1);
    }
    raise(2);
    EXPECT_EQ(a.heard, (std::vector<int>{2}));
    EXPECT_EQ(b.heard, (std::vector<int>{1}));
}

struct Bystander {
    std::vector<int> heard;
    Subscriptions subscriptions;
    Bystander() { subscriptions.listen<&Bystander::Hear>(channel, this); }
    void Hear(int value) { heard.push_back(value); }
};

TEST_F(ChannelTest, SubscriptionsHearWhileTheyLiveAndLeaveTheWorldTheyJoinedWhereverTheyEnd) {
    auto bystander = std::make_unique<Bystander>();
    raise(1);
    EXPECT_EQ(bystander->heard, (std::vector<int>{1}));
    {
        World other;
        World::Scope playing(other);
        channel.Subscribe<&Listener::Hear>(&a);
        // Ended while another world is current, the subscription must leave the world it joined.
        // The count of 1 shows that a's binding here was not removed in its place, and the 0 after
        // the block that the original one is gone.
        bystander.reset();
        EXPECT_EQ(channel.listenerCount(), 1u);
    }
    EXPECT_EQ(channel.listenerCount(), 0u);
}

}  // namespace
}  // namespace gf
