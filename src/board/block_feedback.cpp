#include "board/block_feedback.h"

#include "obstacles/win_condition.h"

namespace board {

using WC = obstacles::WinCondition;

SoundCue openingSoundFor(int kind) {
    switch (kind) {
        case -1: return {};
        case WC::lego:
        case WC::colorLego: return {};
        case WC::moneyBox: return {SoundRoute::OpenCondition2, "glassOpen"};
        case WC::poolColor: return {SoundRoute::OpenCondition3, "poolBall"};
        case WC::ballon:
        case WC::voodieBallon: return {SoundRoute::Channel, "ballonBurst"};
        case WC::reward: return {SoundRoute::Channel, "rewardOpen"};
        case WC::mole: return {SoundRoute::Channel, "turtle"};
        case WC::clam: return {SoundRoute::Channel, "chicken"};
        default: return {SoundRoute::OpenCondition1, "yarnOpen"};
    }
}

SoundCue destroySoundFor(int kind) {
    switch (kind) {
        case -1: return {SoundRoute::Pop, ""};
        case WC::ball:
        case WC::ice:
        case WC::poolColor:
        case WC::matcher: return {SoundRoute::Channel, "yarnPop"};
        case WC::lego:
        case WC::colorLego: return {SoundRoute::Channel, "pinCushionPop"};
        case WC::moneyBox: return {SoundRoute::Channel, "glassBoxPop"};
        case WC::secuencer:
        case WC::randomSecuencer: return {SoundRoute::Channel, "spotLightBreak"};
        case WC::ballon:
        case WC::voodieBallon: return {};
        case WC::reward: return {SoundRoute::Direct, "rewardDestroy"};
        default: return {SoundRoute::Pop, ""};
    }
}

std::vector<EffectCue> openingEffectsFor(int kind, bool ocluded, bool enableFireParticle, bool powHit) {
    std::vector<EffectCue> cues;
    if (kind < 0) {
        if (ocluded) return cues;
        if (enableFireParticle) {
            cues.push_back({"particleFireWorkEnd"});
            return cues;
        }
        if (powHit) cues.push_back({"powHitBlock"});
        cues.push_back({"particleOnSelect"});  // turned as the jump point
        return cues;
    }
    switch (kind) {
        case WC::ice:
        case WC::moneyBox: cues.push_back({"particleOpenBox"}); break;
        case WC::jail:
        case WC::lego:
        case WC::colorLego: break;
        case WC::bchameleon: cues.push_back({"particleOpenBchameleon"}); break;
        case WC::matcher: cues.push_back({"particleOnMatchOpen", EffectAnchor::Obstacle}); break;
        case WC::ballon:
        case WC::voodieBallon: cues.push_back({"particleOnBallonDestroy"}); break;
        case WC::reward: cues.push_back({"particleOpenReward"}); break;
        default: cues.push_back({"particleOpenBall"}); break;
    }
    return cues;
}

std::vector<EffectCue> destroyEffectsFor(int kind, bool hasPowerUp, int color, int colourEffects) {
    std::vector<EffectCue> cues;
    switch (kind) {
        case -1: break;
        case WC::moneyBox: cues.push_back({"particleOnDestroyGlassBox", EffectAnchor::DecalPoint, false}); break;
        case WC::matcher: cues.push_back({"particleOnDestroyBlock", EffectAnchor::Obstacle, false}); break;
        case WC::reward: cues.push_back({"particleDestroyReward", EffectAnchor::JumpPoint, false}); break;
        case WC::ballon:
        case WC::voodieBallon: break;
        default: cues.push_back({"particleOnDestroyBlock", EffectAnchor::DecalPoint, true}); break;
    }
    cues.push_back({"particleOnDestroyBlockSmoke", EffectAnchor::DecalPoint, true});
    if (!hasPowerUp && color >= 0 && color < colourEffects) {
        cues.push_back({"particleOnDestroyBlockByColor", EffectAnchor::DecalPoint, true, color});
    } else {
        cues.push_back({"particleOnDestroyBlock", EffectAnchor::DecalPoint, true});
    }
    return cues;
}

}  // namespace board
