#pragma once

#include <string>

namespace gf {

// Shows why the game stopped in a message box, for a player who started it from a launcher and never
// sees stderr. Does nothing under SDL's offscreen or dummy video drivers, where a modal box would hang
// whoever runs the game unattended.
void showFatalErrorBox(const std::string& message);

}  // namespace gf
