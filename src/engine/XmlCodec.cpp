/*
 * Each world holds its own codec pointer, so installing in one leaves others unchanged.
 */
#include "engine/XmlCodec.h"

#include "engine/World.h"

namespace gf {

void XmlCodec::install(const XmlCodec* codec) {
    World::current().xml = codec;
}

const XmlCodec* XmlCodec::installed() {
    return World::current().xml;
}

}  // namespace gf
