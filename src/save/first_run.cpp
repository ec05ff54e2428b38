/*
 * Writes the starting lives once, with "FirstTime" as the latch that turns later calls into a
 * plain false.
 */
#include "save/first_run.h"

#include "save/pref_keys.h"

namespace save {

bool FirstRun::apply(FirstRunWriter writer) {
    // An explicit 0 lets the clock go on whatever default the key has; the other writers depend on
    // that default.
    if (writer == FirstRunWriter::LivesClock && !keys::FirstTime.exists()) keys::FirstTime.set(0);
    if (keys::FirstTime.get() != 0) return false;
    keys::Lifes.set(5);
    keys::FirstTime.set(1);
    switch (writer) {
        case FirstRunWriter::LivesClock:
        case FirstRunWriter::LivesReadout:
            break;
        case FirstRunWriter::ResetTool:
            keys::segundospause.set("0");
            keys::segundosReloj.set(0);
            keys::Unlimited.set(0);
            keys::NeedLife.set(0);
            break;
    }
    return true;
}

}  // namespace save
