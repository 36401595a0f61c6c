/*
 * Sends each line either to the current world's newest capture or to stderr. Captures nest through
 * _previous, so they must be destroyed in reverse order of creation, with the same world current.
 */
#include "engine/Log.h"

#include "engine/World.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace gf {

namespace {
const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Detail:
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}
}  // namespace

void Log::write(LogLevel level, std::string_view line) {
    const World& world = World::current();
    // A capture takes lines of every level, since quietestLog is tested only after it.
    if (world.logCapture) {
        world.logCapture->_lines.push_back({level, std::string(line)});
        return;
    }
    if (level < world.quietestLog) return;
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
}

void Log::setQuietest(LogLevel level) {
    // Capped at Warning: asking for Error still lets warnings through.
    World::current().quietestLog = std::min(level, LogLevel::Warning);
}

LogCapture::LogCapture() : _previous(std::exchange(World::current().logCapture, this)) {}
LogCapture::~LogCapture() {
    World::current().logCapture = _previous;
}

bool LogCapture::contains(std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}

int LogCapture::count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace gf
