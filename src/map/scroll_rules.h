#pragma once

#include <optional>
#include <string>

// The rules the scroll handler follows while the wheel turns, free of scene objects: which
// half-model an angle of the wheel asks for, and what keeps the halves fitting the world in
// view. Angles are the wheel's, in degrees about its x axis (14.4 L - 36 with level L in view).
namespace map::scroll {

// One half-model to hang on the wheel: in the first half's place (`world1`) or the second's.
struct HalfAsked {
    bool first = true;
    std::string name;  // a template name: "World03", "WorldEnd", ...
};

// The wheel's counts the rules read (the map object's values).
struct WheelCounts {
    int worldsParts = 46;     // `NumerOfWorldsParts`
    int playableWorlds = 16;  // `NumerOfPlayableWorlds`
    int repeatControl = 14;   // `worldRepeatControl`
    std::string lastWorldPart = "28";
};

// Exchange windows come every 362 degrees, a world's turn and two degrees more. Forward
// window j ends at 390 + 362 j: 250 to 200 degrees before its end it asks for the next
// first half (or "WorldEnd" once the end mark is set: after window P - 2 passed without a
// hit), 50 degrees before its end the next second half. Nothing when `angle` lies in no
// window (or is no number).
std::optional<HalfAsked> forwardExchange(float angle, const WheelCounts& counts);
// Backward window j ends at 360 + 362 j and asks for the halves of look j mod W.
std::optional<HalfAsked> backwardExchange(float angle, const WheelCounts& counts);

// What the wheel should wear for world `worldNumber` at angle `grade`, given the half numbers
// its copies carry now (nothing when a name carries none) and whether the first is the end's
// copy. The replacements come in the order they are to be made.
struct HalvesWorn {
    std::optional<int> first;
    std::optional<int> second;
    bool firstIsWorldEnd = false;
    std::string secondName;  // the second copy's full name ("World28(Clone)")
};
struct Fit {
    std::optional<std::string> first;
    std::optional<std::string> second;
    // After the two above: when the first is still the end's copy at the last world.
    std::optional<std::string> lastWorldSecond;
};
Fit worldFit(int worldNumber, float grade, const HalvesWorn& worn, const WheelCounts& counts);

}  // namespace map::scroll
