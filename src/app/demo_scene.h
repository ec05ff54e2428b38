#pragma once

namespace app {

// The scene the window starts with until the level can be played: a placeholder of our
// own (a small ring of cushions on a post, a camera rig that turns with drags, a title
// text and a button), so the renderer, the input path and the UI can be seen working.
constexpr const char* DemoSceneName = "Demo";

void registerDemoScene();

}  // namespace app
