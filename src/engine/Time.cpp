/*
 * Looks the state up on every call, so a change of world takes effect at once.
 */
#include "engine/Time.h"

#include "engine/World.h"

namespace gf {

Time::State& Time::state() {
    return World::current().time;
}

}  // namespace gf
