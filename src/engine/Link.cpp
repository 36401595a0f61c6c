/*
 * Registers a link with its owner while the link is constructed.
 */
#include "engine/Link.h"

#include "engine/Component.h"

namespace gf {

LinkSlot::LinkSlot(Component& owner, const char* name) : _name(name) {
    owner.declareLink(*this);
}

}  // namespace gf
