#pragma once

#include <string>

namespace gf {

// The game's manual page in roff (section 6, games), made from the table of options.
std::string manPage(const std::string& version);

// Text as roff shows it literally: backslashes kept, a leading dot or quote not read as a request, and
// the dashes of option names as minus signs, so they can be searched for and copied.
std::string roffText(const std::string& text);

}  // namespace gf
