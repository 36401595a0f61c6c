// Costs of the engine's hot paths: a channel raise, and one frame of many components.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/Channel.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace {
// Counts calls to the replaced operator new below from the whole program, so only the difference
// between two readings means anything.
std::atomic<long> allocations{0};
}

// Kept out of line: inlined into a caller, GCC pairs the free below with this operator new and reports a
// mismatch, though the pair replaces the standard one whole.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace gf {
namespace {

struct BenchOwner;
Channel<BenchOwner, void(int)> benchChannel;

struct Listener {
    int sum = 0;
    void Hear(int v) { sum += v; }
};

void BM_ChannelRaise(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    World world;
    World::Scope playing(world);
    for (auto& l : listeners) benchChannel.Subscribe<&Listener::Hear>(&l);
    long before = allocations.load();
    for (auto _ : state) {
        ChannelTestAccess::raise(benchChannel, 1);
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_raise"] = benchmark::Counter(static_cast<double>(allocations.load() - before) /
                                                            static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ChannelRaise)->Arg(0)->Arg(1)->Arg(8);

struct Idle : Component {
    void Update(float) override {}
};

void BM_FrameOfIdleComponents(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < state.range(0); ++i) scene.CreateObject("idle").AddComponent<Idle>();
    // One untimed step keeps any first-frame work out of the measured frames.
    scene.Step(1.0f / 60);
    for (auto _ : state) scene.Step(1.0f / 60);
}
BENCHMARK(BM_FrameOfIdleComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gf
