/*
 * Builds the manual page as roff source from the same option rows and notes that the option table
 * supplies. The fixed header comes first, then one tagged paragraph per option, then a section per
 * note, with the table's text passed through the escaper on its way in.
 */
#include "app/ManPage.h"

#include <cctype>

#include "app/OptionTable.h"

namespace gf {

std::string roffText(const std::string& text) {
    // A leading dot or quote would make roff read the line as a request; the zero-width \& in
    // front prevents that.
    std::string out = text.starts_with('.') || text.starts_with('\'') ? "\\&" : "";
    bool inOption = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool wordStart = i == 0 || std::isspace(static_cast<unsigned char>(text[i - 1])) ||
                               text[i - 1] == '(' || text[i - 1] == '[';
        // Decided at a word's first character and kept to its end: in "--play-away or one-time"
        // the first three hyphens become \-, the one in "one-time" stays plain.
        if (wordStart) inOption = c == '-';
        if (c == '\\')
            out += "\\e";
        else if (c == '-' && inOption)
            out += "\\-";
        else
            out += c;
    }
    return out;
}

std::string manPage(const std::string& version) {
    std::string page = ".TH GOLDFORGE 6 \"\" \"goldforge " + version + "\" \"Games\"\n" +
                       ".SH NAME\ngoldforge \\- an idle mining game\n"
                       ".SH SYNOPSIS\n.B goldforge\n.RI [ options ]\n"
                       ".SH DESCRIPTION\n" +
                       roffText(programSummary()) + "\n.SH OPTIONS\n";
    for (const OptionRow& row : optionRows()) {
        // The macro takes the next line as the tag and what follows as the indented body, so
        // alias, name and placeholder must stay on one line.
        page += ".TP\n";
        if (!row.alias.empty()) page += "\\fB" + roffText(row.alias) + "\\fR, ";
        page += "\\fB" + roffText(row.name) + "\\fR";
        if (!row.placeholder.empty()) page += " \\fI" + roffText(row.placeholder) + "\\fR";
        page += '\n' + roffText(row.help) + '\n';
    }
    for (const HelpNote& note : helpNotes()) {
        std::string heading = note.heading;
        for (char& c : heading) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        page += ".SH \"" + roffText(heading) + "\"\n" + roffText(note.text) + "\n";
    }
    return page;
}

}  // namespace gf
