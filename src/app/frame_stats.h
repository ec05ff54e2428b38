#pragma once

#include <string>
#include <vector>

namespace app {

// The work time of each frame (events, engine step, drawing, until the GPU finished;
// not the wait for the display), summarised as median and 99th percentile for --stats.
class FrameStats final {
public:
    void add(double milliseconds);
    std::size_t count() const { return samples_.size(); }
    // Nearest-rank percentile in milliseconds; 0 with no samples.
    double percentile(double p) const;
    double median() const { return percentile(50.0); }
    double last() const { return samples_.empty() ? 0.0 : samples_.back(); }
    // "frame work: median 3.21 ms, 99th percentile 5.40 ms over 600 frames (1280x720)"
    std::string summary(int width, int height) const;

private:
    std::vector<double> samples_;
};

}  // namespace app
