#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// A frame as the front end drew it: 8-bit RGBA, rows from the top.
struct CapturedFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4
    bool empty() const { return width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4; }
};

// Pictures of the screen for the game: the game asks for the next frame drawn and the
// front end that draws frames hands it over once it has drawn one. Headless runs draw
// nothing, so no frame ever arrives there. Picture files are written by the writer the
// front end installs (the engine encodes no images itself).
class FrameCapture final {
public:
    using FileWriter = std::function<bool(const std::filesystem::path& file, const CapturedFrame& frame, std::string& r_error)>;

    // Forgets the frame kept so far and asks for the next one drawn.
    static void requestNextFrame();
    // The front end's side: whether a frame is wanted, and the frame it drew.
    static bool requested();
    static void deliver(CapturedFrame frame);
    static bool hasFrame();
    static const CapturedFrame& lastFrame();

    static void setFileWriter(FileWriter writer);
    // Writes the kept frame to `file`; false with the reason when there is no frame, no
    // writer, or the writer fails.
    static bool writeLastFrame(const std::filesystem::path& file, std::string& r_error);
};

}  // namespace engine
