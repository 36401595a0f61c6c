/*
 * Draws a progress line that rewrites itself on a terminal. played and seedDone update the shared
 * progress and, on a terminal, ask draw for a new line; draw limits how often one is written, and
 * line turns the figures into text without touching the bar's state. clear wipes the line, and the
 * destructor does so at the end.
 */
#include "app/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gf {

namespace {
constexpr double firstDrawAfter = 1.0;  // wall seconds: shorter work shows no bar
constexpr double redrawEvery = 0.1;
// played comes once a frame, so the clock is read only on every 1024th call to keep the cost low.
constexpr std::uint32_t framesPerClockRead = 1024;
constexpr int barWidth = 20;

std::string printed(const char* format, auto... values) {
    char text[64];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// Game time the way a player counts it: "42s", "12m 05s", "7h 12m", "3d 04h".
std::string gameTime(double seconds) {
    const auto whole = static_cast<long long>(std::max(0.0, seconds));
    if (whole < 60) return printed("%llds", whole);
    if (whole < 3600) return printed("%lldm %02llds", whole / 60, whole % 60);
    if (whole < 86400) return printed("%lldh %02lldm", whole / 3600, whole % 3600 / 60);
    return printed("%lldd %02lldh", whole / 86400, whole % 86400 / 3600);
}

// Wall time as a clock shows it: "0:07", "12:30", "2:05:00".
std::string clockTime(double seconds) {
    // Rounded up, so a remainder of 0.2 seconds reads "0:01" and not "0:00".
    const auto whole = static_cast<long long>(std::ceil(std::max(0.0, seconds)));
    if (whole < 3600) return printed("%lld:%02lld", whole / 60, whole % 60);
    return printed("%lld:%02lld:%02lld", whole / 3600, whole % 3600 / 60, whole % 60);
}
}  // namespace

// With seeds at 0 the line shows game time instead of a count of seeds. The stream must outlive
// the bar, whose destructor may still write to it.
ProgressBar::ProgressBar(std::ostream& out, bool terminal, double totalGameSeconds, int seeds)
    : _out(out), _terminal(terminal) {
    _progress.totalGameSeconds = totalGameSeconds;
    _progress.seeds = seeds;
}

ProgressBar::~ProgressBar() {
    clear();
}

void ProgressBar::clear() {
    // Back to the first column, then erase to the line's end. Nothing is written if no bar stands
    // there.
    if (_shown) _out << "\r\033[K" << std::flush;
    _shown = false;
}

void ProgressBar::played(double gameSeconds) {
    _progress.gameSeconds = gameSeconds;
    if (_terminal && ++_frames % framesPerClockRead == 0) draw();
}

void ProgressBar::seedDone() {
    ++_progress.seedsDone;
    // Three of 8 seeds at 1000 seconds each count as 375 seconds, a share of 0.375.
    _progress.gameSeconds = _progress.totalGameSeconds * _progress.seedsDone / std::max(1, _progress.seeds);
    if (_terminal) draw();
}

void ProgressBar::draw() {
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    if (now < firstDrawAfter || (_shown && now - _drawnAt < redrawEvery)) return;
    _drawnAt = now;
    _shown = true;
    _progress.wallSeconds = now;
    // Erasing after the text removes what a longer line before it left behind.
    _out << '\r' << line(_progress) << "\033[K" << std::flush;
}

std::string ProgressBar::line(const Progress& p) {
    const double share =
        p.totalGameSeconds > 0 ? std::clamp(p.gameSeconds / p.totalGameSeconds, 0.0, 1.0) : 1.0;
    // Rounded down: a share of 0.375 fills 7 of 20 places and reads 37%, and 100% waits for the
    // end.
    const int filled = static_cast<int>(share * barWidth);
    std::string text = '[' + std::string(filled, '#') + std::string(barWidth - filled, '-') + ']';
    text += printed(" %3d%%", static_cast<int>(share * 100));
    if (p.seeds > 0)
        text += printed("  seeds %d/%d", p.seedsDone, p.seeds);
    else
        text += "  " + gameTime(p.gameSeconds) + " of " + gameTime(p.totalGameSeconds);
    // Speed and time left divide by these figures, so both must be above zero.
    if (p.wallSeconds <= 0 || p.gameSeconds <= 0) return text;
    text += printed("  %.0fx", p.gameSeconds / p.wallSeconds);
    // Assumes the pace holds: 30 seconds at a share of 0.375 leave 30 * 0.625 / 0.375 = 50.
    return text + "  " + clockTime(p.wallSeconds * (1 - share) / share) + " left";
}

}  // namespace gf
