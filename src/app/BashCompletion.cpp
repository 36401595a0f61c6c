/*
 * Sorts the rows of the option table by the kind of value they take and writes them into the slots
 * of a script template. In the script the word before the cursor picks the branch: files, a fixed
 * list of choices, or nothing for free text. After other words it offers the option names.
 */
#include "app/BashCompletion.h"

#include "app/OptionTable.h"

namespace gf {

namespace {
std::string joined(const std::vector<std::string>& words, const char* separator) {
    std::string out;
    for (const std::string& word : words) out += (out.empty() ? "" : separator) + word;
    return out;
}

// Replaces the first occurrence only. The slot must be in the text, since std::string::replace
// throws out_of_range when find returns npos.
void fillIn(std::string& text, const std::string& slot, const std::string& value) {
    text.replace(text.find(slot), slot.size(), value);
}

constexpr const char* scriptTemplate =
    R"(# Completion of goldforge's options for bash, made by the build from the game's table of options.
_goldforge() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    COMPREPLY=()
    case $prev in
        @PATHS@)
            # One a line into the array, so names with spaces stay whole.
            compopt -o filenames
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return ;;
@CHOICES@        @TEXTS@)
            return ;;
    esac
    mapfile -t COMPREPLY < <(compgen -W '@NAMES@' -- "$cur")
}
complete -F _goldforge goldforge
)";
}  // namespace

std::string bashCompletion() {
    std::vector<std::string> names, paths, texts;
    std::string choices;
    for (const OptionRow& row : optionRows()) {
        names.push_back(row.name);
        if (!row.alias.empty()) names.push_back(row.alias);
        if (row.value == OptionRow::Value::Path) paths.push_back(row.name);
        if (row.value == OptionRow::Value::Text && row.choices.empty()) texts.push_back(row.name);
        // Each such row becomes a whole case branch ending in a newline, so the @TEXTS@ pattern
        // after the slot starts on its own line.
        if (!row.choices.empty())
            choices += "        " + row.name + ")\n            mapfile -t COMPREPLY < <(compgen -W '" +
                       joined(row.choices, " ") + "' -- \"$cur\")\n            return ;;\n";
    }
    std::string script = scriptTemplate;
    fillIn(script, "@PATHS@", joined(paths, "|"));
    fillIn(script, "@CHOICES@", choices);
    fillIn(script, "@TEXTS@", joined(texts, "|"));
    fillIn(script, "@NAMES@", joined(names, " "));
    return script;
}

}  // namespace gf
