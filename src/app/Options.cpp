#include "app/Options.h"

#include <charconv>
#include <cmath>

namespace gf {

namespace {
std::optional<double> parseSeconds(const std::string& text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0 ||
        value > maxSeconds)
        return std::nullopt;
    return value;
}

// A path that looks like an option is almost surely a forgotten value: "--save --headless".
bool looksLikeOption(const std::string& text) {
    return text.starts_with("--");
}

std::optional<std::uint32_t> parseSeed(const std::string& text) {
    std::uint32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

std::string usageText() {
    return "Usage: goldforge [options]\n"
           "Dwarves dig, the train hauls, the forge master hammers: an idle mining game.\n"
           "\n"
           "  --save PATH          use this save file (default: $XDG_DATA_HOME/goldforge/save.db);\n"
           "                       one game at a time plays a save\n"
           "  --headless           run without a window or sound, as fast as the machine allows\n"
           "  --seconds N          stop after N seconds of game time, up to ten years (required\n"
           "                       with --headless and --screenshot)\n"
           "  --seed S             seed the game's random generator (repeatable runs)\n"
           "  --screenshot FILE    write what the screen shows after --seconds N as a PNG file\n"
           "  --cards PATH         deal this card list instead of the built-in one (for designers)\n"
           "  --dev                developer mode: the S key takes screenshots\n"
           "  --help               show this help and exit\n"
           "  --version            show the version and exit\n";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
    Options options;
    auto fail = [](std::string why) { return ParseResult{std::nullopt, std::move(why)}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--dev") {
            options.dev = true;
        } else if (arg == "--seconds") {
            const std::string* v = value();
            if (!v) return fail("--seconds needs a number of seconds");
            options.seconds = parseSeconds(*v);
            if (!options.seconds)
                return fail("--seconds: '" + *v + "' is not a number of seconds from 0 to " +
                            std::to_string(static_cast<long long>(maxSeconds)) + " (ten years)");
        } else if (arg == "--seed") {
            const std::string* v = value();
            if (!v) return fail("--seed needs a whole number");
            options.seed = parseSeed(*v);
            if (!options.seed) return fail("--seed: '" + *v + "' is not a whole number from 0 to 4294967295");
        } else if (arg == "--save") {
            const std::string* v = value();
            if (!v || v->empty() || looksLikeOption(*v))
                return fail("--save needs a file path" +
                            (v && !v->empty() ? ", not '" + *v + "'" : std::string()));
            options.save = *v;
        } else if (arg == "--cards") {
            const std::string* v = value();
            if (!v || v->empty()) return fail("--cards needs a card list file path");
            options.cards = *v;
        } else if (arg == "--screenshot") {
            const std::string* v = value();
            if (!v || v->empty() || looksLikeOption(*v))
                return fail("--screenshot needs a PNG file path" +
                            (v && !v->empty() ? ", not '" + *v + "'" : std::string()));
            options.screenshot = *v;
        } else {
            return fail("unknown argument '" + arg + "'");
        }
    }
    if (options.help || options.version) return {options, {}};
    if (options.headless && !options.seconds) return fail("--headless needs --seconds N");
    if (options.screenshot && !options.seconds) return fail("--screenshot needs --seconds N");
    if (options.headless && options.screenshot)
        return fail("--screenshot needs the window; leave out --headless");
    return {options, {}};
}

}  // namespace gf
