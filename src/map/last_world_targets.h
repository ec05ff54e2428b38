#pragma once

#include "engine/core/component.h"

namespace map {

// Where the last-world sign leads, until the endless window and the map switches are
// built: each records and logs the call.
class ShowEndless : public engine::Component {
public:
    int opened = 0;
    void showEndless();
    bool wantsUpdate() const override { return false; }
};

class LoadSE : public engine::Component {
public:
    int toBonusMap = 0;
    void MapToDlc();
    bool wantsUpdate() const override { return false; }
};

}  // namespace map
