#pragma once

#include <string>

#include "effects/object_pooler.h"
#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "save/singleton.h"

namespace shell {

// The map scenes' sound player: one per map scene, reached through instance(). Its sounds
// play on a fixed pool of audio sources (the pool on its own object), so the pool's size
// caps the map sounds playing at once and no source is made per sound.
class MapSoundManager final : public save::Singleton<MapSoundManager> {
public:
    std::string openWindowClip;
    std::string buttonSound;
    std::string buySound;
    std::string buyMoreSound;
    std::string movingSound;
    std::string closeSound;
    std::string boxOpenSound;
    std::string calimGiftSound;
    engine::Handle<engine::AudioSource> audioSource;  // the main camera's, when there is one
    engine::Handle<effects::ObjectPooler> sFXPooler;

    // The clip once on a pooled source, which goes back to the pool after the clip's length
    // (not divided by the pitch). Nothing plays without a clip or a free source.
    void PlaySFX(const std::string& clip, float volume, float pitch);
    void playSoundClick() { PlaySFX(buttonSound, 1.0f, 1.0f); }
    void playSoundBuy() { PlaySFX(buySound, 1.0f, 1.0f); }
    void playSoundBuyMoreCoins() { PlaySFX(buyMoreSound, 1.0f, 1.0f); }
    void claim() { PlaySFX(calimGiftSound, 1.0f, 1.0f); }
    void boxOpen() { PlaySFX(boxOpenSound, 1.0f, 1.0f); }
    void movingWindow() { PlaySFX(movingSound, 1.0f, 1.0f); }  // the level window slides in
    void PlayOpenWindow() { PlaySFX(openWindowClip, 1.0f, 1.0f); }
    void PlayCloseWindow() { PlaySFX(closeSound, 1.0f, 1.0f); }

    void singletonAwake() override;
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine returnToPool(engine::Handle<engine::GameObject> pooled, double seconds);
};

// The template of the pool's objects: one audio source each.
inline constexpr const char* kMapSfxSourceTemplate = "MapSFXSource";
void registerMapSfxSourceTemplate();

}  // namespace shell
