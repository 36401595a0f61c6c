#pragma once

#include <tuple>
#include <type_traits>
#include <vector>

#include "core/Channel.h"

namespace gf {

template <class... Args>
struct RecordedCall {
    using type = std::tuple<std::decay_t<Args>...>;
};
template <class Arg>
struct RecordedCall<Arg> {
    using type = std::decay_t<Arg>;
};

// Hears one channel while it lives and keeps what every raise carried, in order: the value itself for
// a channel of one argument, else a tuple of them.
template <auto& channel, class C = std::remove_cvref_t<decltype(channel)>>
class ChannelRecorder;

template <auto& channel, class Owner, class... Args>
class ChannelRecorder<channel, Channel<Owner, void(Args...)>> {
  public:
    using Call = typename RecordedCall<Args...>::type;

    ChannelRecorder() { _heard.listen<&ChannelRecorder::hear>(channel, this); }

    std::vector<Call> calls;

  private:
    void hear(Args... args) { calls.push_back(Call{args...}); }

    Subscriptions _heard;
};

}  // namespace gf
