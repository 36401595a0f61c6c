// Reads its arguments with the game's own options, so it needs the game's top library and what it links.
#include <iostream>
#include <string>
#include <vector>

#include "app/Options.h"

int main(int argc, char** argv) {
    const gf::ParseResult parsed = gf::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::cerr << parsed.error << "\n";
        return 2;
    }
    std::cout << gf::usageText();
    return 0;
}
