#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <thread>

#include "game_program_fixture.h"

namespace {

// One pixel of the virtual display's screen, which Xvfb keeps in an XWD file (-fbdir).
struct ScreenPixel {
    int r = 0, g = 0, b = 0;
};

std::uint32_t bigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

int channel(std::uint32_t value, std::uint32_t mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) ++shift;
    return static_cast<int>((value & mask) >> shift);
}

// The pixel at (x, y) from the top left, when the file holds a 32-bit true-colour screen.
std::optional<ScreenPixel> readScreenPixel(const std::filesystem::path& file, int x, int y) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 100> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    auto field = [&](int i) { return bigEndian(header.data() + 4 * i); };
    const std::uint32_t headerSize = field(0), width = field(4), height = field(5), byteOrder = field(7);
    const std::uint32_t bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
    if (bitsPerPixel != 32 || x < 0 || y < 0 || static_cast<std::uint32_t>(x) >= width ||
        static_cast<std::uint32_t>(y) >= height) {
        return std::nullopt;
    }
    const std::streamoff at = static_cast<std::streamoff>(headerSize) + static_cast<std::streamoff>(colours) * 12 +
                              static_cast<std::streamoff>(y) * bytesPerLine + static_cast<std::streamoff>(x) * 4;
    std::array<unsigned char, 4> bytes{};
    in.seekg(at);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) return std::nullopt;
    const std::uint32_t value = byteOrder == 0 ? (std::uint32_t{bytes[3]} << 24) | (std::uint32_t{bytes[2]} << 16) |
                                                     (std::uint32_t{bytes[1]} << 8) | bytes[0]
                                               : bigEndian(bytes.data());
    return ScreenPixel{channel(value, field(14)), channel(value, field(15)), channel(value, field(16))};
}

bool near(const ScreenPixel& p, int r, int g, int b) {
    return std::abs(p.r - r) <= 3 && std::abs(p.g - g) <= 3 && std::abs(p.b - b) <= 3;
}

}  // namespace

namespace app_tests {

// What the player sees is the window, not the off-screen frame screenshots read: the demo's
// flat blue button must reach the display at its place in the centred window.
TEST_F(GameProgram, TheWindowShowsTheFrameAndTheFirstFrameIsTimed) {
    const std::filesystem::path screens = dir_.path() / "screen";
    std::filesystem::create_directories(screens);
    displayOptions_ += " -fbdir " + screens.string();
    auto running = std::async(std::launch::async, [this] { return run("--demo --size 1280x720 --seconds 6 --stats", true); });

    // The window is centred on the 1920 x 1920 screen; the button's pixel as the demo's
    // screenshot test finds it in the frame.
    const int x = (1920 - 1280) / 2 + 1280 - 24 - 150;
    const int y = (1920 - 720) / 2 + 720 - 24 - 40;
    bool shown = false;
    std::optional<ScreenPixel> last;
    while (!shown && running.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        last = readScreenPixel(screens / "Xvfb_screen0", x, y);
        shown = last && near(*last, 64, 140, 217);
    }
    const ProgramRun r = running.get();
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(shown) << "last seen: " << (last ? std::to_string(last->r) + "," + std::to_string(last->g) + "," + std::to_string(last->b)
                                                 : std::string("no screen file"));
    EXPECT_NE(r.out.find("first frame (\"Demo\") shown "), std::string::npos) << r.out;
}

}  // namespace app_tests
