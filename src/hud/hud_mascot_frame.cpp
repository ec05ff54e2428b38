// The mascot's frame and the places the orientation layouts move the HUD to.
//
// The layouts put each block's middle on its anchor, then make the block a child of the
// frame, so the frame's scale also scales the blocks: at 0.48 in portrait they show at the
// size they are built, at 0.55 in landscape 0.55 / 0.48 of it, and on an elongated portrait
// screen (0.42) 0.42 / 0.48 of it, drawn towards the frame. The goals block is scaled on
// its own (0.68 in portrait, 0.99 in landscape), so it stands in a holder that shows it at
// its built size in landscape.
//
// Portrait: moves, star bar and menu along the top, the goals under the menu, the frame
// under the moves counter, the booster row at the bottom. Landscape: moves, star bar,
// goals and frame down the left side, the menu and the booster column on the right, the
// pause button over the column. The tower's middle stays free in both.
#include <string>

#include "characters/tiger_control.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "hud/game_huds.h"
#include "hud/hint.h"
#include "hud/hud_blocks.h"
#include "hud/hud_layout.h"
#include "hud/hud_widgets.h"

namespace hud {

using namespace widgets;

namespace {

constexpr float kFrameSide = 280.0f;
// The goals block's holder shows it at its built size in landscape (frame 0.55, block 0.99).
constexpr float kGoalsHolderScale = 1.0f / (0.99f * 0.55f);

const engine::Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomMiddle{0.5f, 0};

// A place the layouts move a block's middle to: a point at `offset` from a corner of the screen.
engine::GameObject& anchorAt(const std::string& name, engine::GameObject& canvas, const engine::Vec2& corner,
                             const engine::Vec2& offset) {
    return element(name, canvas, {corner, {0.5f, 0.5f}, offset, {0, 0}});
}

// Makes a block's middle its pivot, so the layouts place and scale it by its middle.
void centrePivot(engine::GameObject& block) {
    engine::RectTransform& rt = engine::rectTransformOf(block);
    rt.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.setPivot({0.5f, 0.5f});
    rt.setAnchoredPosition({0, 0});
}

engine::GameObject* child(engine::GameObject& canvas, const char* name) {
    engine::Transform* t = canvas.transform().find(name);
    return t != nullptr ? &t->gameObject() : nullptr;
}

// The goals block in its holder, which the layouts move and scale.
engine::GameObject& goalsHolder(engine::GameObject& canvas) {
    engine::GameObject& holder = element("conditionsGO", canvas, {});
    engine::GameObject* goals = child(canvas, "GoalsBlock");
    if (goals == nullptr) return holder;
    holder.transform().setSiblingIndex(goals->transform().siblingIndex());
    const engine::Vec2 size = engine::rectTransformOf(*goals).rect().size();
    engine::rectTransformOf(holder).setSizeDelta(size * kGoalsHolderScale);
    goals->transform().setParent(&holder.transform(), false);
    centrePivot(*goals);
    goals->transform().setLocalScale(engine::Vec3(kGoalsHolderScale, kGoalsHolderScale, 1.0f));
    return holder;
}

}  // namespace

void buildMascotFrame(GameHuds& huds, engine::GameObject& canvas) {
    characters::TigerControl* tiger = huds.tigerControl.get();
    if (tiger == nullptr) return;

    // The frame draws under the blocks it carries, before every other element.
    engine::GameObject& frame = element("tigerMask", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kFrameSide, kFrameSide}});
    frame.transform().setSiblingIndex(0);
    image("tigerMaskPanel", frame, fill(), "", kPanel);
    image("tigerMaskPicture", frame, fill(24), sprite("mascot_frame"));
    tiger->tigerMask = &frame;

    // Portrait (720 x 1280 reference); the booster row at the bottom.
    tiger->tigerPositionV = &anchorAt("tigerPositionV", canvas, kTopLeft, {83, -213});
    tiger->tigerPositionVEX = &anchorAt("tigerPositionVEX", canvas, kTopLeft, {83, -213});
    tiger->movesPositionV = &anchorAt("movesPositionV", canvas, kTopLeft, {91, -75});
    tiger->starSliderPositionV = &anchorAt("starSliderPositionV", canvas, kTopLeft, {304, -77});
    tiger->menuPositionV = &anchorAt("menuPositionV", canvas, kTopRight, {-104, -56});
    tiger->conditionsPositionV = &anchorAt("conditionsPositionV", canvas, kTopRight, {-112, -149});
    huds.PUWindowVpos = &anchorAt("PUWindowVpos", canvas, kBottomMiddle, {0, 66});
    huds.PUWindowVposEX = &anchorAt("PUWindowVposEX", canvas, kBottomMiddle, {0, 140});

    // Landscape (1280 x 720 reference); the booster column on the right, its middle under
    // the pause button's place in the menu (62 from the right edge).
    tiger->tigerPositionH = &anchorAt("tigerPositionH", canvas, kBottomLeft, {93, 120});
    tiger->tigerPositionHEX = &anchorAt("tigerPositionHEX", canvas, kBottomLeft, {93, 100});
    tiger->movesPositionH = &anchorAt("movesPositionH", canvas, kTopLeft, {102, -84});
    tiger->starSliderPositionH = &anchorAt("starSliderPositionH", canvas, kTopLeft, {165, -229});
    tiger->conditionsPositionH = &anchorAt("conditionsPositionH", canvas, kTopLeft, {176, -369});
    tiger->menuPositionH = &anchorAt("menuPositionH", canvas, kTopRight, {-117, -62});
    huds.PUWindowHpos = &anchorAt("PUWindowHpos", canvas, kTopRight, {-62, -346});
    huds.PUWindowHposEX = &anchorAt("PUWindowHposEX", canvas, kTopRight, {-62, -340});

    // The blocks, by their middles.
    for (const char* name : {"movesGO", "starSliderGO", "menuGO"}) {
        if (engine::GameObject* block = child(canvas, name)) centrePivot(*block);
    }
    tiger->movesGO = child(canvas, "movesGO");
    tiger->starSliderGO = child(canvas, "starSliderGO");
    tiger->menuGO = child(canvas, "menuGO");
    tiger->conditionsGO = &goalsHolder(canvas);
    // Each booster panel starts at its ordinary place.
    for (engine::GameObject* panel : {huds.PUWindowH.get(), huds.PUWindowV.get()}) {
        if (panel != nullptr) centrePivot(*panel);
    }
    layout::moveTo(huds.PUWindowH, huds.PUWindowHpos);
    layout::moveTo(huds.PUWindowV, huds.PUWindowVpos);

    // The third and fourth slots of the goal panel trade places between the layouts.
    if (HintsManager* goals = huds.mainContionManager.get(); goals != nullptr && goals->m_hintsArray.size() >= 4) {
        if (Hint* third = goals->m_hintsArray[2].get()) tiger->hint3 = &third->gameObject();
        if (Hint* fourth = goals->m_hintsArray[3].get()) tiger->hint4 = &fourth->gameObject();
    }
}

}  // namespace hud
