/*
 * Writes and reads 8-bit RGBA pictures through libpng, with each failure reported as text in
 * r_error.
 */
#include "app/render/png_file.h"

#include <png.h>

#include <cstring>

namespace app {

// libpng's simplified interface: no longjmp crosses our frames.
bool writePng(const std::filesystem::path& file, const RgbaImage& image, std::string& r_error) {
    // libpng gets just a pointer, so the buffer's length must match the size here or it would read
    // past the end.
    if (image.empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        r_error = "no picture to write";
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // The first zero asks for no conversion to 8 bits, the second means rows packed without gaps.
    if (png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), 0, nullptr) == 0) {
        r_error = "cannot write " + file.string() + ": " + png.message;
        png_image_free(&png);
        return false;
    }
    return true;
}

bool readPng(const std::filesystem::path& file, RgbaImage& r_image, std::string& r_error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, file.c_str()) == 0) {
        r_error = "cannot read " + file.string() + ": " + png.message;
        png_image_free(&png);
        return false;
    }
    // Checked from the header before any pixels are allocated; the largest accepted picture takes
    // 16384 * 16384 * 4 bytes, which is 1 GiB.
    if (png.width == 0 || png.height == 0 || png.width > 16384 || png.height > 16384) {
        r_error = file.string() + ": the picture's size is out of range";
        png_image_free(&png);
        return false;
    }
    // Set before PNG_IMAGE_SIZE, which depends on it; libpng converts other layouts to RGBA.
    png.format = PNG_FORMAT_RGBA;
    RgbaImage image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.assign(PNG_IMAGE_SIZE(png), 0);
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0) {
        r_error = "cannot read " + file.string() + ": " + png.message;
        png_image_free(&png);
        return false;
    }
    // Handed over after the last check, so a failed read leaves r_image as it was.
    r_image = std::move(image);
    return true;
}

}  // namespace app
