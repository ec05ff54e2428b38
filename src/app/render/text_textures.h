#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace app {

// Rendered lines of text as GL textures (white glyphs, tinted when drawn), through
// SDL2_ttf with the DejaVu fonts of Debian's fonts-dejavu-core package. Entries not used
// for a while are dropped so changing texts (counters, timers) do not pile up.
class TextTextures final {
public:
    struct Entry {
        GLuint texture = 0;
        int width = 0;   // pixels
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    TextTextures();
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    bool available() const { return available_; }
    // A texture of `text` at `pixelSize` (bold when asked); nullptr for an empty text or
    // when no font could be opened.
    const Entry* get(const std::string& text, int pixelSize, bool bold = false);
    // Drops the textures not used in the last frames.
    void endFrame();

    static std::filesystem::path fontFile(bool bold);

private:
    TTF_Font* font(int pixelSize, bool bold);

    bool available_ = false;
    bool reportedMissing_ = false;
    std::uint64_t frame_ = 0;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, bool>, Entry> entries_;
};

}  // namespace app
