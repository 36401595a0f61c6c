#pragma once

#include <stdexcept>

namespace gf {

// What stands at a path given to the game is not a file it may read or write there: a directory, a
// device, a FIFO, a socket, a loop of links, a file too large, or one of the save's own files. The
// message names the path and what it is; the app treats it as a bad argument.
class PathRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace gf
