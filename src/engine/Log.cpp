#include "engine/Log.h"

#include <algorithm>
#include <cstdio>

namespace gf {

namespace {
LogCapture* activeCapture = nullptr;
LogLevel quietest = LogLevel::Info;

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
    if (activeCapture) {
        activeCapture->_lines.push_back({level, std::string(line)});
        return;
    }
    if (level < quietest) return;
    std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
}

void Log::setQuietest(LogLevel level) {
    quietest = std::min(level, LogLevel::Warning);
}

LogCapture::LogCapture() : _previous(activeCapture) {
    activeCapture = this;
}
LogCapture::~LogCapture() {
    activeCapture = _previous;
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
