#pragma once

namespace engine { class GameObject; }

// The HUD's short presentations, built after the windows (they hang on them).
namespace hud {

class GameHuds;

// The game logo of the win's celebration (at scale 0 until it bounces in) under the
// dimming layer, and the achievement banner's texts and its two resting places: in view at
// the top of the screen and away above it, where it waits.
void buildCelebration(GameHuds& huds, engine::GameObject& canvas);
// The endless reward window's parts in the pause window: the silver and gold read-out, the
// claim-or-double choice and the claim-only choice; and the count on the goals window's
// reward read-out.
void buildEndlessReward(GameHuds& huds);

}  // namespace hud
