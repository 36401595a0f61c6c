/*
 * Returns the current world's own application, so edits affect that world.
 */
#include "engine/Application.h"

#include "engine/World.h"

namespace gf {

Application& Application::current() {
    return World::current().application;
}

}  // namespace gf
