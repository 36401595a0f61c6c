/*
 * Fills _t during Awake; before that it is null.
 */
#include "mining/DwarfCommon.h"

#include "engine/GameObject.h"

namespace gf {

void DwarfCommon::OnCreated() {
    _t = &gameObject();
}

}  // namespace gf
