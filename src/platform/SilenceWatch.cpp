/*
 * Counts unbroken silent samples and lets a silent buffer pass once enough silence came before it.
 */
#include "platform/SilenceWatch.h"

#include <algorithm>

namespace gf {

bool SilenceWatch::mayPass(const std::int16_t* samples, int count) {
    if (!std::all_of(samples, samples + count, [](std::int16_t s) { return s == 0; })) {
        _silentSamples = 0;
        return false;
    }
    const bool settled = _silentSamples >= _settled;
    // Counting stops at the limit, so the total cannot grow without end.
    if (!settled) _silentSamples += count;
    return settled;
}

}  // namespace gf
