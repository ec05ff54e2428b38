#pragma once

#include <string>
#include <vector>

namespace board {

// How a pillow's sound reaches the sound player.
enum class SoundRoute {
    None,
    Pop,             // the pillow pop, through the pop gate
    OpenCondition1,  // yarnOpen through the pop gate
    OpenCondition2,  // glassOpen through the pop gate
    OpenCondition3,  // poolBall through the pop gate
    Channel,         // a clip through the goal-object gate
    Direct           // a clip at the sound player's position, volume 1
};

struct SoundCue {
    SoundRoute route = SoundRoute::None;
    std::string clip;
};

// Where an effect copy is placed on a pillow.
enum class EffectAnchor { JumpPoint, DecalPoint, Obstacle };

struct EffectCue {
    std::string effect;        // template name of the effects registry
    EffectAnchor anchor = EffectAnchor::JumpPoint;
    bool turned = false;       // -90 degrees about x
    int colourIndex = -1;      // >= 0: entry of the colour list particleOnDestroyBlockByColor
};

// Obstacle kind -1 means the pillow carries none.
SoundCue openingSoundFor(int kind);
SoundCue destroySoundFor(int kind);
// Opening effects: `ocluded` pillows show only their obstacle's effect.
std::vector<EffectCue> openingEffectsFor(int kind, bool ocluded, bool enableFireParticle, bool powHit);
// Destruction effects; `colourEffects` is the length of the colour list.
std::vector<EffectCue> destroyEffectsFor(int kind, bool hasPowerUp, int color, int colourEffects);

}  // namespace board
