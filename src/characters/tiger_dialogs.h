#pragma once

#include <string>
#include <vector>

#include "characters/figure_picture.h"
#include "engine/core/component.h"
#include "engine/ui/image.h"

namespace characters {

// The mascot's speech bubble: a picture by id that grows, flies up and fades in 1.25 s.
// It lives on the bubble's own object, whose image it sets.
class TigerDialogs : public engine::Component {
public:
    std::vector<std::string> dialogs;  // the bubble pictures by id (ids 2 to 13 are used)

    // Shows bubble `idDialog`; nothing while the level's end runs. A bubble asked for while
    // another shows takes over its picture, both sets of tweens running on.
    void showDialog(int idDialog);
    void hideDialog();

    bool wantsUpdate() const override { return false; }

private:
    engine::Image* image();
    bool shortListLogged_ = false;
    ShippedPictures shipped_;
};

}  // namespace characters
