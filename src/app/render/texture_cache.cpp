/*
 * Loads PNG assets into GL textures when a name is first asked for and keeps them until the cache
 * is destroyed. A lookup checks the name, reads the file, uploads it bottom row first and stores
 * the result under the name as given. The GL context must be current for loading and for
 * destruction.
 */
#include "app/render/texture_cache.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace app {

TextureCache::~TextureCache() {
    for (auto& [name, id] : textures_) {
        if (id != 0) glDeleteTextures(1, &id);
    }
}

// The caller owns the returned texture, which is left bound to GL_TEXTURE_2D. An empty image gives
// 0 and touches no GL state.
GLuint TextureCache::upload(const RgbaImage& image, bool flipRows) {
    if (image.empty()) return 0;
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    if (flipRows) {
        // GL's first row is the bottom one.
        std::vector<std::uint8_t> flipped(image.pixels.size());
        for (int y = 0; y < image.height; ++y) {
            // With three rows, output row 0 comes from source row 2 and row 2 from row 0.
            std::copy_n(image.pixels.data() + static_cast<std::size_t>(image.height - 1 - y) * rowBytes, rowBytes,
                        flipped.data() + static_cast<std::size_t>(y) * rowBytes);
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     flipped.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
    }
    return id;
}

GLuint TextureCache::find(const std::string& name) {
    if (name.empty()) return 0;
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    GLuint id = 0;
    std::filesystem::path relative(name);
    // Checked before the join below, since joining an absolute path would replace the assets
    // folder altogether.
    if (!engine::Paths::isSafeRelative(relative)) {
        engine::Log::warning("texture \"" + name + "\" is not a path inside the assets folder; drawn untextured");
    } else {
        if (!relative.has_extension()) relative += ".png";
        RgbaImage image;
        std::string error;
        if (readPng(engine::Paths::assetsDir() / relative, image, error)) {
            id = upload(image, true);
        } else {
            engine::Log::warning("texture \"" + name + "\" not found (" + error + "); drawn untextured");
        }
    }
    // A failure is stored as 0, so it is not retried or logged again while this cache lives.
    textures_.emplace(name, id);
    return id;
}

}  // namespace app
