#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

// An 8-bit RGBA picture, rows from the top.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4
    bool empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
};

// PNG files through libpng. Failures give false and a reason, never a throw.
bool writePng(const std::filesystem::path& file, const RgbaImage& image, std::string& r_error);
bool readPng(const std::filesystem::path& file, RgbaImage& r_image, std::string& r_error);

}  // namespace app
