/*
 * Forwards to the current audio system, which holds the pause flag and volume, so these static
 * calls share one state and a change reaches voices already playing.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace engine {

bool AudioListener::paused() { return AudioSystem::current().listenerPaused(); }
void AudioListener::setPaused(bool paused) { AudioSystem::current().setListenerPaused(paused); }
float AudioListener::volume() { return AudioSystem::current().listenerVolume(); }
void AudioListener::setVolume(float volume) { AudioSystem::current().setListenerVolume(volume); }

}  // namespace engine
