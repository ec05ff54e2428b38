#pragma once

#include <string>

namespace engine {

// A sound by name (the asset "Sounds/<name>" the back end knows how to find). Clips are
// light values; an empty name is no clip.
class AudioClip final {
public:
    AudioClip() = default;
    AudioClip(std::string name) : name_(std::move(name)) {}
    AudioClip(const char* name) : name_(name != nullptr ? name : "") {}

    const std::string& name() const { return name_; }
    bool valid() const { return !name_.empty(); }
    explicit operator bool() const { return valid(); }
    // Length in seconds as the back end reports it (0 when unknown or missing).
    float length() const;

    friend bool operator==(const AudioClip&, const AudioClip&) = default;

private:
    std::string name_;
};

}  // namespace engine
