/*
 * Plays clips through SDL2_mixer and keeps its own voice ids on top of the mixer's channels, which
 * are reused from sound to sound. play() loads the clip if needed, takes a free channel and
 * records the voice in voices_ and its channel in channelOwner_; these two tables must change
 * together. Other calls go through live(), so an id whose sound has ended is ignored. update() has
 * to run regularly, as it advances the playback times and removes ended voices.
 */
#include "app/platform/sdl_mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace app {
namespace {

// The most sounds that can be heard at once; play() returns 0 beyond it.
constexpr int MixChannels = 32;

// Maps 0 to 1 onto the mixer's 0 to 128: 0.5 gives 64, and 1.5 is held at 128. NaN and infinity
// give silence.
int mixVolume(float volume) {
    if (!std::isfinite(volume)) return 0;
    return std::clamp(engine::safeRoundToInt(static_cast<double>(volume) * MIX_MAX_VOLUME, 0), 0, MIX_MAX_VOLUME);
}

}  // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::info(std::string("no audio device (") + SDL_GetError() + "); sound is off");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::Log::info(std::string("no audio device (") + Mix_GetError() + "); sound is off");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerAudio> audio(new SdlMixerAudio());
    Uint16 format = 0;
    // The device may settle on another format than the one asked for, and clip lengths are worked
    // out from the real one. A 16-bit format gives 16 / 8 = 2 bytes; if the query fails, the
    // defaults in the header stand.
    if (Mix_QuerySpec(&audio->frequency_, &format, &audio->channels_) != 0) {
        audio->bytesPerSample_ = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8);
    }
    Mix_AllocateChannels(MixChannels);
    return audio;
}

SdlMixerAudio::~SdlMixerAudio() {
    // Silences every channel first, so that no chunk is freed while it is still being played.
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips_) {
        if (clip.chunk != nullptr) Mix_FreeChunk(clip.chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudio::loadClip(const std::string& clipName, float& r_lengthSeconds) {
    if (auto it = clips_.find(clipName); it != clips_.end()) {
        r_lengthSeconds = it->second.length;
        // A clip that failed earlier is found here with a null chunk, so its files are not looked
        // for again.
        return it->second.chunk != nullptr;
    }
    Clip clip;
    const std::filesystem::path relative(clipName);
    if (!clipName.empty() && engine::Paths::isSafeRelative(relative)) {
        const std::filesystem::path base = engine::Paths::assetsDir() / "Sounds" / relative;
        for (const char* ext : {".ogg", ".wav", ".mp3", ".flac"}) {
            std::filesystem::path file = base;
            // Appends rather than replaces, so a clip named "step.v2" becomes "step.v2.ogg". The
            // first file that both exists and decodes wins.
            file += ext;
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) continue;
            clip.chunk = Mix_LoadWAV(file.c_str());
            if (clip.chunk != nullptr) break;
        }
    }
    if (clip.chunk != nullptr) {
        // The mixer converts a clip to the device's format on loading, so its byte count gives its
        // length: at 44100 * 2 * 2 = 176400 bytes a second, 441000 bytes last 2.5 seconds.
        const double bytesPerSecond = static_cast<double>(frequency_) * channels_ * bytesPerSample_;
        clip.length = bytesPerSecond > 0 ? static_cast<float>(clip.chunk->alen / bytesPerSecond) : 0.0f;
    }
    // The audio facade logs a missing clip once; here it is only remembered.
    clips_.emplace(clipName, clip);
    r_lengthSeconds = clip.length;
    return clip.chunk != nullptr;
}

SdlMixerAudio::VoiceId SdlMixerAudio::play(const std::string& clipName, float volume, float /*pitch*/, bool loop,
                                           bool /*spatial*/, const engine::Vec3& /*position*/) {
    float length = 0.0f;
    if (!loadClip(clipName, length)) return 0;
    Mix_Chunk* chunk = clips_[clipName].chunk;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;  // every channel busy: the sound is dropped
    // A channel keeps the volume of its last sound, so it is set for each new one.
    Mix_Volume(channel, mixVolume(volume));
    // The channel's former voice may have ended without update() having removed it yet. Dropping
    // it here keeps its old id from controlling the new sound.
    if (auto owner = channelOwner_.find(channel); owner != channelOwner_.end()) voices_.erase(owner->second);
    // Ids start at 1, which leaves 0 to mean that nothing was played.
    const VoiceId id = nextVoice_++;
    voices_[id] = Voice{channel, chunk, length, loop, false, 0.0f};
    channelOwner_[channel] = id;
    return id;
}

// Returns the voice only while its channel still holds its chunk and, unless it is paused, is
// playing.
const SdlMixerAudio::Voice* SdlMixerAudio::live(VoiceId id) const {
    auto it = voices_.find(id);
    if (it == voices_.end()) return nullptr;
    const Voice& v = it->second;
    if (Mix_GetChunk(v.channel) != v.chunk) return nullptr;
    if (!v.paused && Mix_Playing(v.channel) == 0) return nullptr;
    return &v;
}

void SdlMixerAudio::stop(VoiceId voice) {
    if (live(voice) != nullptr) Mix_HaltChannel(voices_[voice].channel);
    // Forgets the voice even if its sound had already ended by itself.
    if (auto it = voices_.find(voice); it != voices_.end()) {
        channelOwner_.erase(it->second.channel);
        voices_.erase(it);
    }
}

void SdlMixerAudio::setPaused(VoiceId voice, bool paused) {
    if (live(voice) == nullptr) return;
    Voice& v = voices_[voice];
    if (paused == v.paused) return;
    v.paused = paused;
    if (paused) {
        Mix_Pause(v.channel);
    } else {
        Mix_Resume(v.channel);
    }
}

void SdlMixerAudio::setVolume(VoiceId voice, float volume) {
    if (const Voice* v = live(voice)) Mix_Volume(v->channel, mixVolume(volume));
}

void SdlMixerAudio::setPitch(VoiceId /*voice*/, float /*pitch*/) {}

bool SdlMixerAudio::isActive(VoiceId voice) const { return live(voice) != nullptr; }

float SdlMixerAudio::playbackTime(VoiceId voice) const {
    const Voice* v = live(voice);
    if (v == nullptr) return 0.0f;
    // A 2.5 second loop that has played for 6 seconds is at 1.0; a clip played once stops at its
    // length.
    if (v->loop && v->length > 0.0f) return std::fmod(v->played, v->length);
    return v->length > 0.0f ? std::min(v->played, v->length) : v->played;
}

void SdlMixerAudio::update(float realDeltaSeconds) {
    // A negative or non-finite step counts as zero, so playback time cannot run backwards or
    // become NaN.
    const float dt = std::isfinite(realDeltaSeconds) && realDeltaSeconds > 0.0f ? realDeltaSeconds : 0.0f;
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (live(it->first) == nullptr) {
            channelOwner_.erase(it->second.channel);
            it = voices_.erase(it);
            continue;
        }
        if (!it->second.paused) it->second.played += dt;
        ++it;
    }
}

}  // namespace app
