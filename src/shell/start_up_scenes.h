#pragma once

#include "engine/core/math.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace shell {

// The scenes of the start-up road before "IntroGame". Each has a full-screen background,
// so the front end's scene-name caption never shows through.
// "Launch": SplashScreen, timeControll and timeInBackground on "Launch".
void buildLaunchScene();
// "Splash": the studio splash "KorvantaSplash" on a canvas sorted above the later screens.
void buildSplashScene();
// "Policy": the consent screen PrivacityScript with its own text tables.
void buildPolicyScene();

// A screen canvas on `object` over the whole screen, for a reference screen of that size.
engine::Canvas& screenCanvas(engine::GameObject& object, int sortingOrder,
                             const engine::Vec2& reference = engine::Vec2(1280.0f, 720.0f));

// Canvas sorting orders of the start-up road: the splash draws above the screens loaded
// on top of it (its pictures take no pointer, so those screens can be tapped).
inline constexpr int kSplashSortingOrder = 50;
inline constexpr int kConsentSortingOrder = 10;

}  // namespace shell
