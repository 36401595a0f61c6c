#include <gtest/gtest.h>

#include <vector>

#include "core/Channel.h"
#include "engine/Scene.h"

namespace gf {
namespace {

struct Owner;
using Event = void(int value);
Channel<Owner, Event> channel;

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
    void TearDown() override { channel = {}; }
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

struct EnabledListener : Component {
    std::vector<int> heard;
    void OnEnable() override { channel.Subscribe<&EnabledListener::Hear>(this); }
    void OnDisable() override { channel.Unsubscribe<&EnabledListener::Hear>(this); }
    void Hear(int value) { heard.push_back(value); }
};

TEST_F(ChannelTest, AComponentDisabledAndEnabledAgainHearsEachRaiseOnce) {
    Scene scene;
    auto& listener = scene.CreateObject("listener").AddComponent<EnabledListener>();
    listener.setEnabled(false);
    raise(1);
    listener.setEnabled(true);
    listener.gameObject().SetActive(false);
    listener.gameObject().SetActive(true);
    raise(2);
    EXPECT_EQ(listener.heard, (std::vector<int>{2}));
}

}  // namespace
}  // namespace gf
