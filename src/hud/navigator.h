#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/render/screen.h"
#include "hud/neddle.h"

namespace hud {

// The template of one edge marker.
inline constexpr const char* kNeddleTemplate = "HUD/Neddle";

// The edge markers of the characters (`CameraControll.navControll`), a child of the camera
// rig: one marker per character of the current wave, shown while its character stands on
// a pillow the tower hides. The markers are switched at checks: when the marker list is
// made and whenever the view has turned by more than one column since the last check.
class Navigator : public engine::Component {
public:
    engine::Handle<engine::GameObject> leftColumn;
    engine::Handle<engine::GameObject> rightColumn;
    std::string neddlePrefab = kNeddleTemplate;
    // The current wave's markers by the character's index in the wave's list; empty where
    // the list had no character.
    std::vector<engine::Handle<engine::GameObject>> neddleArray;
    int cols = 0;
    float degreesUnit = 0.0f;  // one column's angle in whole degrees
    float lastAngle = 0.0f;     // the rig's turn at the last check
    int checks = 0;             // checks run so far

    // A marker for each present character of the wave; the earlier wave's markers are
    // switched off and leave the list. Then a check.
    void createNeddles(const std::vector<engine::Handle<engine::GameObject>>& targetsToFollow);
    void doInverseOclusionCulling();
    // The marker of list index k, if present.
    Neddle* neddleAt(std::size_t k) const;
    // Sets the side columns at the left and right edges of the main camera's view, in front
    // of the tower.
    void placeColumns();

    void start() override;
    void update() override;
    void lateUpdate() override;

private:
    engine::Routine lateStart();
    engine::Routine fixNeddleCrash();
    float rigAngle() const;
    void onOrientation(engine::ScreenOrientation) { placeColumnsDue_ = true; }

    bool placeColumnsDue_ = false;
    bool warnedNoTemplate_ = false;
};

// The level scene's navigator with its two columns, a child of the rig, and the marker
// template.
Navigator& buildNavigator(engine::GameObject& rig);
void registerNeddleTemplate();

}  // namespace hud
