/*
 * Looks up texts for the reward windows, falling back to the key itself when the tables are not
 * loaded or hold no text for it, and builds the amount label of a prize from them.
 */
#include "rewards/prize_texts.h"

#include "text/controller_texts.h"
#include "text/language_state.h"

namespace rewards {

std::string inGameText(const std::string& key) {
    const text::LanguageState* texts = text::ControllerTexts::current();
    if (texts == nullptr) return key;
    const std::string found = texts->inGameTextOrEmpty(key);
    return found.empty() ? key : found;
}

std::string interfaceText(const std::string& key) {
    const text::LanguageState* texts = text::ControllerTexts::current();
    if (texts == nullptr) return key;
    const std::string found = texts->guiTextOrEmpty(key);
    return found.empty() ? key : found;
}

// Lives are tested first, so they read in minutes even when `timed` is set. The divisions drop the
// remainder: 1800 seconds give "x30", 28800 timed seconds "x8".
std::string prizeText(const RewardEntry& prize, bool timed) {
    if (prize.kind == TypeOfPresent::VidasInfinitas) {
        return "x" + std::to_string(prize.amount / 60) + " " + inGameText("Time_Minutes");
    }
    if (timed) return "x" + std::to_string(prize.amount / 3600) + " " + inGameText("Time_Hours");
    return "x" + std::to_string(prize.amount);
}

}  // namespace rewards
