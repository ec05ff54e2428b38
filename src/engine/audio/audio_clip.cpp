/*
 * Asking for a length may load the clip through the audio system.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_system.h"

namespace engine {

float AudioClip::length() const { return valid() ? AudioSystem::current().clipLength(name_) : 0.0f; }

}  // namespace engine
