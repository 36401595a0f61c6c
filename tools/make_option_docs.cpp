// Writes the manual page and the bash completion from the game's table of options, so neither can
// drift from --help: make_option_docs MAN_PAGE COMPLETION VERSION.
#include <cstdio>
#include <fstream>
#include <string>

#include "app/BashCompletion.h"
#include "app/ManPage.h"

namespace {

bool write(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (out) return true;
    std::fprintf(stderr, "make_option_docs: cannot write %s\n", path);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_option_docs MAN_PAGE COMPLETION VERSION\n");
        return 2;
    }
    return write(argv[1], gf::manPage(argv[3])) && write(argv[2], gf::bashCompletion()) ? 0 : 1;
}
