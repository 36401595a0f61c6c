#pragma once

namespace gf {

// SDL's software renderer, or whatever accelerated one SDL picks (its render-driver hint decides).
enum class RendererKind { Software, Gpu };

}  // namespace gf
