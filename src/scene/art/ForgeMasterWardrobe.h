#pragma once

#include <array>
#include <span>
#include <string_view>

#include "scene/art/Canvas.h"

namespace gf {

// One row per art pixel of the master's 24 x 24 frame.
using MasterRows = std::array<std::string_view, 24>;

// A costume of the forge master: its colours and the parts laid over the shared body and face.
struct ForgeMasterOutfit {
    const char* name;
    Legend colours;
    const MasterRows* cape;
    const MasterRows* trim;
    std::array<const MasterRows*, 4> overHead;  // drawn in order over the face: hair, beard, helm, crown
};

// In the order of the skin enumeration, Default first.
std::span<const ForgeMasterOutfit> forgeMasterOutfits();

}  // namespace gf
