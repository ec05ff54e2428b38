#pragma once

namespace engine { class GameObject; }

namespace store {

// The lives clock's object ("LifesDirector", tagged so) of a map or level scene.
engine::GameObject& buildLivesDirector();
// A lives display (tag "Lifes", counter `counter`) and a countdown (tag "Timer", object
// "LivesTimer") on a screen canvas, under the lives read-out at the top left.
void buildLivesDisplays(engine::GameObject& canvas, engine::GameObject& counter);

}  // namespace store
