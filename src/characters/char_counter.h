#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "save/char_class.h"

namespace characters {

// The list of owned characters of an older game mode: on its first frame each row (its first
// child named after a character, its fourth child a text) reads "owned/maximum" from the
// older save.
class CharCounter : public engine::Component {
public:
    engine::Handle<engine::GameObject> characters;  // the rows
    std::map<std::string, save::CharClass> chars;
    bool setChars = true;

    void update() override;
};

}  // namespace characters
