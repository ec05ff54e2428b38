#pragma once

namespace engine {

// The ears of the game: a global pause and a global volume, independent of each other
// (pausing keeps the volume, a volume of 0 does not pause).
class AudioListener final {
public:
    static bool paused();
    static void setPaused(bool paused);
    static float volume();
    static void setVolume(float volume);  // clamped to [0, 1]
};

}  // namespace engine
