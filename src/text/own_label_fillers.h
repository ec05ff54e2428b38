#pragma once

#include "engine/core/component.h"

namespace text {

// Fillers of the one label on their own object, written once at the first start.

// The promotion label: the in-game text "prom".
class SaveTranslate : public engine::Component {
public:
    void start() override;
    bool wantsUpdate() const override { return false; }
};

// The worlds list's "Levels" caption: the interface text "txtLevels" (the key "levels"
// the caption once asked for is in no table, which left it empty).
class TranslatorLevels : public engine::Component {
public:
    void start() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace text
