#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gf {

// Detail: what only someone looking into the game wants (start-up figures, ad service, probes).
// Info: what the player is told (the drivers in use, a file written).
enum class LogLevel { Detail, Info, Warning, Error };

// Single-line diagnostics. Lines go to stderr unless a capture is installed in the calling thread's
// world (tests read them back).
class Log {
  public:
    static void detail(std::string_view line) { write(LogLevel::Detail, line); }
    static void info(std::string_view line) { write(LogLevel::Info, line); }
    static void warning(std::string_view line) { write(LogLevel::Warning, line); }
    static void error(std::string_view line) { write(LogLevel::Error, line); }
    static void write(LogLevel level, std::string_view line);

    // Lines below this level stay off stderr; warnings and errors always show.
    static void setQuietest(LogLevel level);
};

struct LogLine {
    LogLevel level;
    std::string text;
};

// While alive, every log line is recorded here instead of going to stderr.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return _lines; }
    bool contains(std::string_view text) const;
    int count(LogLevel level) const;
    void clear() { _lines.clear(); }

  private:
    friend class Log;
    std::vector<LogLine> _lines;
    LogCapture* _previous;
};

}  // namespace gf
