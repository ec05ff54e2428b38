/*
 * Keeps frame times in arrival order and sorts a copy for each percentile, so the newest sample
 * stays last.
 */
#include "app/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

void FrameStats::add(double milliseconds) {
    // A NaN would break the ordering that the sort relies on.
    if (std::isfinite(milliseconds) && milliseconds >= 0.0) samples_.push_back(milliseconds);
}

double FrameStats::percentile(double p) const {
    if (samples_.empty() || !std::isfinite(p)) return 0.0;
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    const double clamped = std::clamp(p, 0.0, 100.0);
    // Nearest rank: the smallest sample with at least p percent of the samples at or below it.
    const auto rank = static_cast<std::size_t>(std::ceil(clamped / 100.0 * static_cast<double>(sorted.size())));
    // Rank counts from 1, the index from 0: with 10 samples, p = 99 gives ceil(9.9) = 10 and index
    // 9. p = 0 gives rank 0, which would underflow without its own case.
    return sorted[rank == 0 ? 0 : std::min(rank, sorted.size()) - 1];
}

std::string FrameStats::summary(int width, int height) const {
    char line[160];
    std::snprintf(line, sizeof line, "frame work: median %.2f ms, 99th percentile %.2f ms over %zu frames (%dx%d)",
                  median(), percentile(99.0), count(), width, height);
    return line;
}

}  // namespace app
