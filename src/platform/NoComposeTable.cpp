/*
 * Swaps an environment variable for the object's life, then puts back its earlier value or its
 * absence.
 */
#include "platform/NoComposeTable.h"

#include <cstdlib>

namespace gf {

NoComposeTable::NoComposeTable() {
    // Copied first, since setenv may invalidate getenv's pointer.
    if (const char* previous = std::getenv(variable)) _previous = previous;
    setenv(variable, "/dev/null", 1);
}

NoComposeTable::~NoComposeTable() {
    if (_previous)
        setenv(variable, _previous->c_str(), 1);
    else
        unsetenv(variable);
}

}  // namespace gf
