#pragma once

#include <functional>
#include <string>

#include "engine/routine/routine.h"
#include "text/language_state.h"
#include "text/text_table.h"

namespace text {

// The main tutorial's dialog tables that the third pass compares (the tutorial
// component owns them). A table it lacks is skipped.
struct TutorialDialogTables {
    const TextTable* eng = nullptr;
    const TextTable* esp = nullptr;
    const TextTable* fr = nullptr;
    const TextTable* de = nullptr;
    const TextTable* it = nullptr;
    const TextTable* pr = nullptr;
    const TextTable* zh = nullptr;
    const TextTable* ru = nullptr;
};

// Developer check of untranslated texts (ComparadorDeDiccionarios): walks the English
// in-game table, the English interface table and the English tutorial dialog table, in
// their own order, and for every entry that a compared table repeats with the very same
// text writes one log line: the table's prefix, the key, "</color> VALUE: " and the text.
// Keys a compared table lacks write nothing. Changes nothing; returns the lines written.
// Without tutorial tables the third pass is skipped with a log line saying so.
int ComparadorDeDiccionarios(const LanguageState& state, const TutorialDialogTables* tutorial);

// The check's timed form (delayCompare): waits 2 s of game time, then runs `check` once.
// Nothing in the game starts it; a developer control may.
engine::Routine delayCompare(std::function<void()> check);

}  // namespace text
