/*
 * Hands the start over to the shared first-run rule, or shows the stored count on both labels and
 * sets the lives window's queue entry to match.
 */
#include "shell/first_time.h"

#include <string>

#include "save/first_run.h"
#include "save/pref_keys.h"
#include "save/stack_sql.h"

namespace shell {

void FirstTime::start() {
    if (save::FirstRun::apply(save::FirstRunWriter::LivesReadout)) return;
    const int lives = save::keys::Lifes.get();
    const std::string shown = std::to_string(lives);
    if (engine::Text* label = lifes.get()) label->setText(shown);
    if (engine::Text* label = lifesFull.get()) label->setText(shown);
    // Exactly zero decides: 3 lives withdraws the window, 0 offers it.
    if (lives != 0) {
        save::StackSQL::NoAvailable("LifeWindow");
    } else {
        save::StackSQL::YesAvailable("LifeWindow");
    }
}

}  // namespace shell
