/*
 * Checks the escaping of single strings by roffText, then writes the whole manPage to a scratch
 * file and has groff render it. The second test searches the rendered text for the rows of
 * optionRows, so the page and the option table can't drift apart.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/CommandOutput.h"
#include "app/ManPage.h"
#include "app/OptionTable.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

TEST(ManPageTest, TextShowsLiterallyWithOptionDashesAsMinusSigns) {
    struct Case {
        const char* text;
        const char* roff;
    };
    // A dash is escaped only inside an option: "built-in" and the date keep theirs, while
    // "--ads-fail" has all three escaped. A leading dot or quote would start a roff request, hence
    // the \& before it.
    for (Case c :
         {Case{"--save PATH", "\\-\\-save PATH"}, Case{"-h", "\\-h"}, Case{"--ads-fail", "\\-\\-ads\\-fail"},
          Case{"(required with --headless)", "(required with \\-\\-headless)"},
          Case{"the built-in one, 2026-03-01", "the built-in one, 2026-03-01"}, Case{".hidden", "\\&.hidden"},
          Case{"'quoted'", "\\&'quoted'"}, Case{"C:\\games", "C:\\egames"}})
        EXPECT_EQ(roffText(c.text), c.roff) << c.text;
}

TEST(ManPageTest, RendersWithoutWarningsAndDescribesEveryOption) {
    TempFolder folder;
    const auto page = folder.path() / "goldforge.6";
    std::ofstream(page) << manPage("1.2.3");
    // With -z groff prints no page, so with stderr merged in, an empty output means no warnings.
    EXPECT_EQ(commandOutput("groff -man -ww -z -Tutf8 '" + page.string() + "' 2>&1"), "");
    const std::string shown = commandOutput("groff -man -Tascii -P-cbou '" + page.string() + "' 2>&1");
    EXPECT_NE(shown.find("goldforge 1.2.3"), std::string::npos) << shown;
    for (const OptionRow& row : optionRows()) {
        std::string line = row.name + (row.placeholder.empty() ? "" : " " + row.placeholder);
        if (!row.alias.empty()) line = row.alias + ", " + line;
        EXPECT_NE(shown.find(line), std::string::npos) << line << " is missing from\n" << shown;
    }
}

}  // namespace
}  // namespace gf
