#pragma once

#include <string>

#include "engine/core/component.h"

namespace save {

// Resets the older save once per installation and writes the version row once.
class VersionDB : public engine::Component {
public:
    // The text of the version label on the scene object: the version stored.
    std::string version;

    void start() override;
    bool wantsUpdate() const override { return false; }
};

// A component some scenes carry; it has no behaviour.
class checkVersionDB : public engine::Component {
public:
    bool wantsUpdate() const override { return false; }
};

}  // namespace save
