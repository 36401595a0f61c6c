#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/Options.h"

namespace gf {

// One command-line option. --help, the parser, the man page and the shell completion all read these
// rows, so an option added here is documented and completed everywhere at once.
struct OptionRow {
    enum class Value { None, Path, Text };

    std::string name{};   // "--seconds"
    std::string alias{};  // "-h", or empty
    Value value = Value::None;
    std::string placeholder{};  // what --help and the man page call the value: "N", "PATH"
    std::string needs{};        // what the value must be, said when it is missing: "a number of seconds"
    std::string refusal{};      // said of a value that read refuses: "is not a whole number ..."
    std::vector<std::string> choices{};  // the values a shell offers, when there are only a few
    std::string help{};                  // one paragraph; those who show it wrap it
    // Stores the value (empty for a flag); false when the value is refused.
    std::function<bool(Options&, const std::string&)> read{};
};

// A rule between options, checked once every option has been read.
struct OptionRule {
    std::function<bool(const Options&)> broken;
    std::string error;
};

// A paragraph after the options: a heading and its text.
struct HelpNote {
    std::string heading;
    std::string text;
};

const std::vector<OptionRow>& optionRows();
const std::vector<OptionRule>& optionRules();
const std::vector<HelpNote>& helpNotes();
// What the game is, in a line.
const std::string& programSummary();

}  // namespace gf
