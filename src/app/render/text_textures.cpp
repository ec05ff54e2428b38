/*
 * Renders strings as white RGBA textures and caches them by text, pixel size and weight. A lookup
 * stamps its entry with the current frame, opening the font on first need, and the end of each
 * frame advances the counter and drops entries left unused too long. Failures are cached like
 * successes, as a null font or a texture of 0. Lookups, frame ends and destruction may call GL, so
 * they need the context current.
 */
#include "app/render/text_textures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"

namespace app {
namespace {

constexpr std::uint64_t KeepFrames = 120;
constexpr int MinPixelSize = 4;
constexpr int MaxPixelSize = 512;

}  // namespace

std::filesystem::path TextTextures::fontFile(bool bold) {
    // $PLUMWICK_FONT_DIR lets a machine without fonts-dejavu-core point elsewhere.
    const char* dir = std::getenv("PLUMWICK_FONT_DIR");
    // A variable that is set but empty counts as unset.
    const std::filesystem::path folder = dir != nullptr && *dir != '\0' ? dir : "/usr/share/fonts/truetype/dejavu";
    return folder / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

TextTextures::TextTextures() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        engine::Log::error(std::string("SDL2_ttf could not start: ") + TTF_GetError() + "; texts are not drawn");
        return;
    }
    available_ = true;
}

TextTextures::~TextTextures() {
    for (auto& [key, entry] : entries_) {
        if (entry.texture != 0) glDeleteTextures(1, &entry.texture);
    }
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (auto& [key, f] : fonts_) {
        if (f != nullptr) TTF_CloseFont(f);
    }
    if (available_) TTF_Quit();
}

TTF_Font* TextTextures::font(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::filesystem::path file = fontFile(bold);
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
    if (f == nullptr && !reportedMissing_) {
        reportedMissing_ = true;
        engine::Log::error("font " + file.string() + " cannot be opened (" + TTF_GetError() +
                           "); install fonts-dejavu-core. Texts are not drawn");
    }
    // A null font is stored too, so a missing file is not opened again for each text. The flag
    // above keeps the log to one message across sizes and weights.
    fonts_.emplace(key, f);
    return f;
}

const TextTextures::Entry* TextTextures::get(const std::string& text, int pixelSize, bool bold) {
    if (!available_ || text.empty()) return nullptr;
    // Clamped before the key is made, so requests for 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    const auto key = std::make_tuple(text, pixelSize, bold);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture != 0 ? &it->second : nullptr;
    }
    Entry entry;
    entry.lastUsed = frame_;
    if (TTF_Font* f = font(pixelSize, bold)) {
        const SDL_Color white{255, 255, 255, 255};
        if (SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, text.c_str(), white)) {
            // On a little-endian machine this format lies in memory as R, G, B, A bytes, the order
            // glTexImage2D is told to read.
            if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0)) {
                glGenTextures(1, &entry.texture);
                glBindTexture(GL_TEXTURE_2D, entry.texture);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
                glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
                // The pitch is in bytes and GL counts pixels, so rows with padding still upload
                // straight.
                glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
                // Rows stay top first: the text quads sample with v flipped.
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
                // Unpack state belongs to the context; left set, it would skew later uploads that
                // do not set a row length.
                glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
                entry.width = rgba->w;
                entry.height = rgba->h;
                SDL_FreeSurface(rgba);
            }
            SDL_FreeSurface(rendered);
        }
    }
    // Map nodes do not move, so the returned pointer holds until endFrame drops the entry.
    auto [it, inserted] = entries_.emplace(key, entry);
    return it->second.texture != 0 ? &it->second : nullptr;
}

void TextTextures::endFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used at frame 10 survives frame 130 and goes when the counter reaches 131.
        if (frame_ - it->second.lastUsed > KeepFrames) {
            if (it->second.texture != 0) glDeleteTextures(1, &it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace app
