#pragma once

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

#include "app/render/png_file.h"

namespace app {

// GL textures of PNG assets, loaded on first use by asset name ("Sprites/star" is
// assets/Sprites/star.png). A missing or unreadable picture is logged once and then
// drawn untextured.
class TextureCache final {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // 0 when the texture cannot be had.
    GLuint find(const std::string& name);
    static GLuint upload(const RgbaImage& image, bool flipRows);

private:
    std::unordered_map<std::string, GLuint> textures_;
};

}  // namespace app
