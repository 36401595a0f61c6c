#pragma once

#include <cstddef>

namespace gf {

// Where objects and components live. Blocks of one size are handed out side by side, so the frame loop,
// which walks components in the order they were made, runs through memory in order instead of hopping
// across the heap: with a hundred dwarves that walk is most of a frame. Freed blocks are reused for the
// next object of their size. Sanitizer builds allocate each block on its own, so a use after free is
// still caught.
void* arenaAllocate(std::size_t size);
void arenaFree(void* block, std::size_t size);

}  // namespace gf
