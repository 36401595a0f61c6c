#include "engine/ObjectArena.h"

#include <memory_resource>

namespace gf {

namespace {
// Under AddressSanitizer every object is an allocation of its own, so overruns and leaks show by object.
// GCC says so with __SANITIZE_ADDRESS__, Clang 14 only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool pooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool pooled = false;
#else
constexpr bool pooled = true;
#endif
#else
constexpr bool pooled = true;
#endif

std::pmr::memory_resource& arena() {
    // One per thread, as each world is played on one thread. Never destroyed: objects owned by statics
    // may be freed after every static of this file is gone.
    static thread_local auto* pool = new std::pmr::unsynchronized_pool_resource;
    return *pool;
}
}  // namespace

void* arenaAllocate(std::size_t size) {
    return pooled ? arena().allocate(size) : ::operator new(size);
}

void arenaFree(void* block, std::size_t size) {
    if (pooled)
        arena().deallocate(block, size);
    else
        ::operator delete(block);
}

}  // namespace gf
