// The obstacle templates: each presets its kind and carries the parts its kind uses, with
// pins indexed as the component reads them, and a look of its own built from the front
// end's primitive shapes. The template's frame is the pillow body's: x across the pillow,
// y up, -z out of the tower towards the player.
#include "obstacles/condition_templates.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "board/level_tower_builder.h"
#include "characters/jump_and_puff.h"
#include "effects/fan.h"
#include "effects/effect_templates.h"
#include "effects/shake_bomb.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/render/template_kit.h"
#include "engine/render/text_mesh.h"
#include "obstacles/voodie_jail_behaviour.h"

namespace obstacles {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RenderShape;
using engine::Vec3;
using WC = WinCondition;

constexpr float kFront = -0.075f;  // just in front of a pillow's face

// "needle3" and the like: the names of a template's numbered parts, each made once (a refill
// builds hundreds of parts, and building their names was a fair share of it). Keyed by the
// address of the stem's literal, so a lookup compares pointers; a dozen stems at most.
const std::string& partName(const char* stem, int index) {
    struct Stem {
        const char* stem;
        std::vector<std::string> names;
    };
    static std::vector<Stem> made;
    // Compares addresses, not text. If two equal literals do not share an address, the stem gets a
    // second entry with the same names, which costs a little memory and changes no result.
    auto it = std::find_if(made.begin(), made.end(), [stem](const Stem& s) { return s.stem == stem; });
    if (it == made.end()) it = made.insert(made.end(), Stem{stem, {}});
    // A negative index is read as 0. The loop below fills in the names up to the one asked for, so
    // position and number agree: asking for needle 3 first makes "needle0" to "needle3".
    const auto i = static_cast<std::size_t>(std::max(0, index));
    while (it->names.size() <= i) it->names.push_back(stem + std::to_string(it->names.size()));
    // The reference points into a list that a later call with a higher index may move, so use or
    // copy the name before asking for another of the same stem.
    return it->names[i];
}

Color rgb(float r, float g, float b, float a = 1.0f) { return Color{r, g, b, a}; }

// Scales the three colour channels by k and leaves alpha alone. Only the top is capped: red 0.9 at
// k = 1.2 would be 1.08 and becomes 1, while 0.3 becomes 0.36. There is no lower bound, so k must
// not be negative.
Color shade(const Color& c, float k) {
    auto channel = [k](float v) { return std::min(1.0f, v * k); };
    return Color{channel(c.r), channel(c.g), channel(c.b), c.a};
}

engine::Material materialOf(const Color& color, const char* name = "obstacle") {
    engine::Material m;
    m.name = name;
    m.color = color;
    return m;
}

// Takes the position last, so that it can be left out for a part standing at its parent's origin.
GameObject& shape(GameObject& parent, const std::string& name, RenderShape kind, const Vec3& size, const Color& color,
                  const Vec3& at = Vec3(0.0f)) {
    return engine::makeShapeChild(parent, name, at, kind, size, color, "obstacle");
}

// What a template's builder works on.
struct Kit {
    GameObject& root;
    // The component sits on `root` itself. The helpers below fill its fields as they make the
    // parts, so the order in which a row calls them decides the order of the component's lists.
    WC& w;

    // Makes the body and records it as the component's model. A second call would replace the
    // recorded one, so a row calls this once. The default position puts the body 0.01 towards the
    // player.
    GameObject& model(RenderShape kind, const Vec3& size, const Color& color, const Vec3& at = Vec3(0, 0, -0.01f)) {
        GameObject& m = shape(root, "model", kind, size, color, at);
        w.model = &m;
        return m;
    }
    // Appends the part to the component's pins, so a pin's index is the number of pins made before
    // it; hidden pins count too. The parent matters: a pin under the model moves, turns and scales
    // with it, one under the root does not.
    GameObject& pin(GameObject& parent, const std::string& name, RenderShape kind, const Vec3& size,
                    const Color& color, const Vec3& at, bool shown = true) {
        GameObject& p = shape(parent, name, kind, size, color, at);
        p.setActive(shown);
        w.pins.emplace_back(&p);
        return p;
    }
    // One pin per pillow colour, pin k of colour k.
    void colourPins(GameObject& parent, RenderShape kind, const Vec3& size, const Vec3& at, bool shown,
                    const Vec3& step = Vec3(0.0f)) {
        // Pin k is colour k only if the list is empty when this starts, so a row must make no
        // other pin before it.
        for (int k = 0; k < board::kPillowColours; ++k) {
            // Centres the row of pins on `at`. With six colours the offsets would run from -2.5 to
            // 2.5, so a step of 0.026 would spread them from -0.065 to 0.065. With the default
            // step of zero they all stand in one place.
            const float offset = static_cast<float>(k) - 0.5f * static_cast<float>(board::kPillowColours - 1);
            pin(parent, partName("colour", k), kind, size, board::pillowLook(k).color, at + step * offset,
                shown);
        }
    }
    // Where flying pins go: up, out and away from the tower.
    void expelPoints() {
        // Taken in order the points make an arc: the height goes from 0.25 up to 0.45 and down to
        // 0.1, while the distance in front grows from 0.3 to 1.0. They hang under the root, so the
        // path turns with the obstacle.
        const Vec3 points[] = {{0.05f, 0.25f, -0.3f}, {0.25f, 0.45f, -0.6f}, {0.55f, 0.1f, -1.0f}};
        int i = 0;
        for (const Vec3& p : points) w.expelPoints.emplace_back(&engine::makeChild(root, partName("expel", i++), p));
    }
};

// --- Parts several kinds share ----------------------------------------------------------------

// Squashed and stretched in turn while falling, a damped bounce on landing. Every figure
// shares them: built once, copied into each.
struct FigureCurves {
    engine::AnimationCurve fallY;
    engine::AnimationCurve fallX;
    engine::AnimationCurve endFallY;
    engine::AnimationCurve endFallX;
};

const FigureCurves& figureCurves() {
    static const FigureCurves curves = [] {
        FigureCurves c;
        // The height and width curves have opposite signs at half time, -0.2 against 0.12. Both
        // start and end at 0, so the repeated curve joins up without a jump.
        c.fallY = engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, -0.2f, 0, 0}, {1, 0, 0, 0}});
        c.fallY.postWrapMode = engine::AnimationCurve::WrapMode::Loop;
        c.fallX = engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 0.12f, 0, 0}, {1, 0, 0, 0}});
        c.fallX.postWrapMode = engine::AnimationCurve::WrapMode::Loop;
        // Not looped, unlike the falling curves. The swings shrink from -0.3 to 0.15 to -0.05 and
        // end at 0, and the width curve below takes the opposite sign at the same times.
        c.endFallY = engine::AnimationCurve(
            {{0, 0, 0, 0}, {0.15f, -0.3f, 0, 0}, {0.4f, 0.15f, 0, 0}, {0.7f, -0.05f, 0, 0}, {1, 0, 0, 0}});
        c.endFallX = engine::AnimationCurve(
            {{0, 0, 0, 0}, {0.15f, 0.2f, 0, 0}, {0.4f, -0.1f, 0, 0}, {0.7f, 0.03f, 0, 0}, {1, 0, 0, 0}});
        return c;
    }();
    return curves;
}

// An animator's states and transitions, built once and shared by every copy of a look.
using SharedController = std::shared_ptr<const engine::Animator::Controller>;

// Lets `build` fill a controller and then hands it out as const, so that none of the animators
// sharing it can change it for the others through this pointer.
SharedController controllerOf(const std::function<void(engine::Animator::Controller&)>& build) {
    auto c = std::make_shared<engine::Animator::Controller>();
    build(*c);
    return c;
}

const SharedController& figureController() {
    static const SharedController shared = controllerOf([](engine::Animator::Controller& c) {
        c.addState("Idle");
        c.addState("Blink", 0.2f, false);
        c.addState("Escape", 2.5f, false);
        // Blinking waits for its trigger, while the way back to Idle has no condition to wait for.
        // No transition leads out of Escape, so a figure that has begun to escape does not go back
        // to idling by itself.
        c.addTransition({"Idle", "Blink", {{engine::Animator::Condition::Kind::Trigger, "Blink"}}, false});
        c.addTransition({"Blink", "Idle", {}, true});
        c.addTransition({"", "Escape", {{engine::Animator::Condition::Kind::Trigger, "Escape"}}, false});
    });
    return shared;
}

// No transition leads into the two coloured states: they have to be started by name, and then fall
// back to Idle. Their names must therefore stay in step with the code that plays them.
const SharedController& laserController() {
    static const SharedController shared = controllerOf([](engine::Animator::Controller& c) {
        c.addState("Idle");
        c.addState("CuboLaserRojo", 1.0f, false);
        c.addState("CuboLaserAmarillo", 1.0f, false);
        c.addTransition({"CuboLaserRojo", "Idle", {}, true});
        c.addTransition({"CuboLaserAmarillo", "Idle", {}, true});
    });
    return shared;
}

const SharedController& cupcakeController() {
    static const SharedController shared = controllerOf([](engine::Animator::Controller& c) {
        c.addState("Idle");
        // Like the laser's states, this one has no transition leading in and is started by name.
        c.addState("cupcake_Idle", 0.5f, false);
        c.addTransition({"cupcake_Idle", "Idle", {}, true});
    });
    return shared;
}

// A held figure: blinks, escapes, squashes with its pillow's falls.
GameObject& figure(Kit& k, GameObject& parent, const std::string& name, const Color& color, const Vec3& at,
                   bool shown) {
    // The figure is itself a pin, so the order in which a row makes its figures gives their
    // indices.
    GameObject& f = k.pin(parent, name, RenderShape::Sphere, Vec3(0.09f), color, at, shown);
    f.transform().setLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));  // the rest pose the figure returns to
    shape(f, "ears", RenderShape::Box, Vec3(0.07f, 0.02f, 0.03f), shade(color, 0.8f), Vec3(0.0f, 0.0f, 0.045f));
    f.addComponent<engine::Animator>().setController(figureController());
    auto& animal = f.addComponent<characters::JumpAndPuff>();
    const FigureCurves& curves = figureCurves();
    animal.fallScaleYCurve = curves.fallY;
    animal.fallScaleXCurve = curves.fallX;
    animal.endFallScaleYCurve = curves.endFallY;
    animal.endFallScaleXCurve = curves.endFallX;
    animal.fallScaleMultiplier = Vec3(1.0f);
    animal.endFallScaleMultiplier = Vec3(1.0f);
    return f;
}

// `horizontal` shapes only the emitter bar. The component's own directionIsH is not touched here,
// so the row of a vertical laser has to set that flag as well as pass false.
void laser(Kit& k, bool horizontal, const Color& body, const Color& beam) {
    GameObject& m = k.model(RenderShape::Box, Vec3(0.16f, 0.16f, 0.14f), body);
    const Vec3 barSize = horizontal ? Vec3(0.2f, 0.035f, 0.03f) : Vec3(0.035f, 0.2f, 0.03f);
    shape(m, "emitter", RenderShape::Box, barSize, beam, Vec3(0.0f, 0.0f, -0.08f));
    m.addComponent<engine::Animator>().setController(laserController());
    // Light 0 is orange and stands left at x = -0.04, light 1 is red at 0.04. Both start hidden
    // and are listed in this order in the component's particles.
    for (int i = 0; i < 2; ++i) {
        GameObject& light = shape(m, partName("light", i), RenderShape::Sphere, Vec3(0.035f),
                                  i == 0 ? rgb(1.0f, 0.65f, 0.1f) : rgb(1.0f, 0.15f, 0.1f),
                                  Vec3(-0.04f + 0.08f * static_cast<float>(i), 0.06f, -0.08f));
        light.setActive(false);
        k.w.particles.emplace_back(&light);
    }
    // Hidden at first like the lights, but kept in a field of its own, so it does not shift the
    // indices of the particles.
    GameObject& led = shape(m, "led", RenderShape::Sphere, Vec3(0.03f), rgb(1, 1, 0.8f), Vec3(0.0f, -0.06f, -0.08f));
    led.setActive(false);
    k.w.ledOn = &led;
}

void balloon(Kit& k, const Color& color) {
    GameObject& m = k.model(RenderShape::Sphere, Vec3(0.25f, 0.29f, 0.25f), color, Vec3(0.0f, 0.02f, -0.06f));
    m.transform().setLocalScale(Vec3(0.2f));  // inflated on placement
    // Hangs from the body, so it starts small and grows with the balloon.
    shape(m, "string", RenderShape::Cylinder, Vec3(0.01f, 0.12f, 0.01f), rgb(0.9f, 0.9f, 0.9f), Vec3(0.0f, -0.2f, 0.0f));
}

void balloonPump(Kit& k, const Color& color) {
    GameObject& m = k.model(RenderShape::RoundedBox, Vec3(0.18f, 0.15f, 0.13f), color);
    shape(m, "nozzle", RenderShape::Cylinder, Vec3(0.04f, 0.06f, 0.04f), rgb(0.3f, 0.3f, 0.3f), Vec3(0.0f, 0.1f, -0.02f));
    // The body reaches 0.065 forward of its centre, so a sign centred at 0.07 stands about half
    // out of the face and can be seen.
    shape(m, "balloonSign", RenderShape::Sphere, Vec3(0.06f), shade(color, 1.2f), Vec3(0.0f, 0.0f, -0.07f));
}

// Ice and jelly: a clear block over the pillow, a frozen pillow of each colour inside, and
// the fan that blows when it spreads.
void frozen(Kit& k, const Color& block) {
    // The block's alpha has to stay below 1, or the frozen pillow inside could not be seen.
    GameObject& m = k.model(RenderShape::RoundedBox, Vec3(0.21f, 0.2f, 0.14f), block);
    // These hang under the root, so they do not follow changes to the block. They fit inside it:
    // the pillows run from -0.04 to 0.04 in z, the block from -0.08 to 0.06. All start hidden in
    // the same place, so one at a time is meant to be shown.
    k.colourPins(k.root, RenderShape::RoundedBox, Vec3(0.15f, 0.14f, 0.08f), Vec3(0.0f, 0.0f, 0.0f), false);
    GameObject& f = shape(m, "fan", RenderShape::Cylinder, Vec3(0.07f, 0.01f, 0.07f), rgb(0.9f, 0.95f, 1.0f),
                          Vec3(0.06f, 0.06f, -0.08f));
    // A cylinder's axis is y; the quarter turn lays it along z, so the flat disc faces the player.
    f.transform().setLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
    auto& spin = f.addComponent<effects::Fan>();
    GameObject& wind = shape(f, "wind", RenderShape::Box, Vec3(0.12f, 0.01f, 0.02f), rgb(1, 1, 1, 0.5f), Vec3(0.0f));
    // Starts off. The Fan component is given the object on the next line, and the wind hangs from
    // the fan, so it turns along with it.
    wind.setActive(false);
    spin.wind = &wind;
    k.w.fan = &f;
}

void sequencer(Kit& k, const Color& housing) {
    GameObject& m = k.model(RenderShape::Cylinder, Vec3(0.16f, 0.05f, 0.16f), housing);
    // Turns the housing's round face to the player. The two lamps below hang from the root
    // instead, whose frame is not turned, so that their -z still points out of the tower.
    m.transform().setLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
    // Pin 0 is red and lit, pin 1 is green and hidden. They share one place and size, so showing
    // one means hiding the other.
    k.pin(k.root, "red", RenderShape::Sphere, Vec3(0.11f), rgb(0.95f, 0.1f, 0.1f), Vec3(0.0f, 0.0f, -0.05f), true);
    k.pin(k.root, "green", RenderShape::Sphere, Vec3(0.11f), rgb(0.1f, 0.95f, 0.2f), Vec3(0.0f, 0.0f, -0.05f), false);
}

// A box holding something, shown in the colour of its pillow.
void colourBox(Kit& k, const Color& box) {
    // The ribbons made below are 0.19 by 0.14 against the box's 0.18 by 0.13, so they stand out by
    // 0.005 on each side and are not swallowed by it.
    GameObject& m = k.model(RenderShape::RoundedBox, Vec3(0.18f, 0.17f, 0.13f), box);
    k.colourPins(m, RenderShape::Box, Vec3(0.19f, 0.04f, 0.14f), Vec3(0.0f), true);
    // The ribbons cross the box; only the forced colour's stays.
}

// --- The table ---------------------------------------------------------------------------------------

struct TemplateRow {
    // The part that conditionTemplates() gives out; the builder beside it stays private to this
    // table.
    ConditionTemplate entry;
    std::function<void(Kit&)> build;
};

// Built on first use and kept for the life of the program, which the registered templates count
// on, as they hold references to its rows. Names tell the rows apart, not kinds: "LaserAuto" and
// "LaserAutoV" have the same kind.
const std::vector<TemplateRow>& rows() {
    static const std::vector<TemplateRow> table = {
        {{"Bubble", WC::bubble},
         [](Kit& k) {
             k.model(RenderShape::Sphere, Vec3(0.24f), rgb(0.6f, 0.85f, 1.0f, 0.45f), Vec3(0.0f, 0.0f, -0.05f));
         }},
        {{"Ball", WC::ball},
         [](Kit& k) {
             k.model(RenderShape::Sphere, Vec3(0.19f), rgb(0.85f, 0.3f, 0.55f));
             for (int i = 0; i < 8; ++i) {
                 // Needles are pins 0 to 7, spread from x = -0.07 to 0.07.
                 GameObject& needle = k.pin(k.root, partName("needle", i), RenderShape::Cylinder,
                                            Vec3(0.012f, 0.16f, 0.012f), rgb(0.8f, 0.8f, 0.85f),
                                            Vec3(-0.07f + 0.02f * static_cast<float>(i), 0.03f, -0.08f));
                 // Fans the needles out, from -30 degrees for the first to -30 + 8 * 7 = 26 for
                 // the last.
                 needle.transform().setLocalEulerAngles(Vec3(0.0f, 0.0f, -30.0f + 8.0f * static_cast<float>(i)));
             }
             k.expelPoints();
         }},
        {{"Ice", WC::ice}, [](Kit& k) { frozen(k, rgb(0.75f, 0.92f, 1.0f, 0.65f)); }},
        {{"Jail", WC::jail},
         [](Kit& k) {
             GameObject& m = k.model(RenderShape::Box, Vec3(0.21f, 0.02f, 0.02f), rgb(0.35f, 0.35f, 0.4f),
                                     Vec3(0.0f, 0.09f, kFront));
             // The model is the top bar at y = 0.09, so the bars hang 0.09 below it to be centred
             // on the pillow. They stand at x = -0.075, -0.025, 0.025 and 0.075.
             for (int i = 0; i < 4; ++i) {
                 shape(m, partName("bar", i), RenderShape::Box, Vec3(0.015f, 0.19f, 0.015f),
                       rgb(0.35f, 0.35f, 0.4f), Vec3(-0.075f + 0.05f * static_cast<float>(i), -0.09f, 0.0f));
             }
             // A stud per colour on the top bar; the forced colour's is the one listed.
             k.colourPins(m, RenderShape::Sphere, Vec3(0.022f), Vec3(0.0f, 0.0f, -0.015f), true, Vec3(0.026f, 0, 0));
             k.expelPoints();
         }},
        {{"Lego", WC::lego},
         [](Kit& k) {
             k.model(RenderShape::Box, Vec3(0.2f, 0.19f, 0.03f), rgb(0.55f, 0.55f, 0.6f), Vec3(0.0f, 0.0f, -0.03f));
             // Brick k is of colour k: a full lego loses the brick of each colour that hits it.
             for (int i = 0; i < 6; ++i) {
                 // Two columns and three rows: the remainder picks the column, the whole-number
                 // half the row. Brick 3 stands right, in row 1, at y = -0.06 + 0.06 = 0.
                 const Vec3 at(i % 2 == 0 ? -0.05f : 0.05f, -0.06f + 0.06f * static_cast<float>(i / 2), -0.07f);
                 k.pin(k.root, partName("brick", i), RenderShape::RoundedBox, Vec3(0.09f, 0.055f, 0.05f),
                       board::pillowLook(i).color, at, true);
             }
             // Handed to the component for later use; no brick made here wears it.
             k.w.modifierMaterial = materialOf(rgb(0.93f, 0.9f, 0.82f), "legoPlain");
             k.expelPoints();
         }},
        {{"ColorLego", WC::colorLego},
         [](Kit& k) {
             k.model(RenderShape::Box, Vec3(0.2f, 0.19f, 0.03f), rgb(0.55f, 0.55f, 0.6f), Vec3(0.0f, 0.0f, -0.03f));
             // One brick per colour, all in the same place and all shown as built; the pin's index
             // is its colour.
             k.colourPins(k.root, RenderShape::RoundedBox, Vec3(0.17f, 0.1f, 0.06f), Vec3(0.0f, 0.0f, -0.07f), true);
             k.expelPoints();
         }},
        {{"Prisoner_v2", WC::prisoner},
         [](Kit& k) {
             GameObject& m = k.model(RenderShape::RoundedBox, Vec3(0.2f, 0.19f, 0.12f), rgb(0.6f, 0.42f, 0.25f),
                                     Vec3(0.0f, 0.0f, 0.0f));
             GameObject& roof = shape(m, "roof", RenderShape::Box, Vec3(0.22f, 0.03f, 0.14f), rgb(0.45f, 0.3f, 0.18f),
                                      Vec3(0.0f, 0.1f, 0.0f));
             // Listed apart from the model and the pins, so the component can hide the roof by
             // itself.
             k.w.partToHide.emplace_back(&roof);
             // Names and colours are paired by position, and the position is also the pin index:
             // "Fox" is pin 2 and orange. Keep both lists in the same order.
             const char* names[] = {"Bee", "Bear", "Fox", "Rabit", "Bird"};
             const Color colours[] = {rgb(1.0f, 0.85f, 0.1f), rgb(0.5f, 0.32f, 0.18f), rgb(0.95f, 0.5f, 0.15f),
                                      rgb(0.92f, 0.92f, 0.92f), rgb(0.3f, 0.6f, 0.95f)};
             for (int i = 0; i < 5; ++i) figure(k, k.root, names[i], colours[i], Vec3(0.0f, 0.0f, -0.08f), true);
         }},
        {{"MoneyBoxes", WC::moneyBox},
         [](Kit& k) {
             k.model(RenderShape::RoundedBox, Vec3(0.2f, 0.19f, 0.13f), rgb(0.6f, 0.95f, 0.7f, 0.55f));
             // Coin 0 is the lowest, at y = -0.08, and coin 7 the highest, at 0.06. Coins are
             // 0.015 thick and 0.02 apart, which leaves a gap of 0.005 between them. The box is
             // translucent, so the pile shows through.
             for (int i = 0; i < 8; ++i) {
                 k.pin(k.root, partName("coin", i), RenderShape::Cylinder, Vec3(0.07f, 0.015f, 0.07f),
                       rgb(0.95f, 0.78f, 0.2f), Vec3(0.0f, -0.08f + 0.02f * static_cast<float>(i), -0.02f));
             }
         }},
        {{"BBomb", WC::bbomb},
         [](Kit& k) {
             GameObject& m = k.model(RenderShape::Sphere, Vec3(0.13f), rgb(0.12f, 0.12f, 0.14f), Vec3(0.0f, 0.0f, -0.1f));
             m.addComponent<effects::ShakeBomb>();
             shape(m, "fuse", RenderShape::Cylinder, Vec3(0.015f, 0.05f, 0.015f), rgb(0.9f, 0.6f, 0.2f),
                   Vec3(0.0f, 0.08f, 0.0f));
             // Hangs from the bomb, so it moves along with it, and stands at 0.07, just in front
             // of the sphere's radius of 0.065. Its text is left unset here; the component is
             // given the label.
             GameObject& label = engine::makeChild(m, "timerLabel", Vec3(0.0f, 0.0f, -0.07f));
             auto& text = label.addComponent<engine::TextMesh>();
             text.setCharacterSize(0.07f);
             text.setColor(Color::white());
             k.w.timerLabel = &text;
         }},
        {{"ChameleonBlock", WC::bchameleon},
         [](Kit& k) {
             // A thin strip along the top edge, so that most of the pillow's face stays in view
             // below it.
             GameObject& m = k.model(RenderShape::Box, Vec3(0.2f, 0.03f, 0.03f), rgb(0.2f, 0.7f, 0.3f),
                                     Vec3(0.0f, 0.085f, kFront));
             shape(m, "eyeLeft", RenderShape::Sphere, Vec3(0.04f), Color::white(), Vec3(-0.06f, 0.02f, -0.01f));
             shape(m, "eyeRight", RenderShape::Sphere, Vec3(0.04f), Color::white(), Vec3(0.06f, 0.02f, -0.01f));
         }},
        {{"RandBlock", WC::randBlock},
         [](Kit& k) {
             GameObject& m = k.model(RenderShape::RoundedBox, Vec3(0.19f, 0.18f, 0.13f), rgb(0.55f, 0.3f, 0.75f));
             GameObject& mark = engine::makeChild(m, "question", Vec3(0.0f, 0.0f, -0.07f));
             auto& text = mark.addComponent<engine::TextMesh>();
             text.setText("?");
             text.setCharacterSize(0.12f);
             text.setColor(rgb(1.0f, 0.85f, 0.2f));
         }},
        {{"RandObject", WC::randObject}, [](Kit& k) { colourBox(k, rgb(0.95f, 0.95f, 0.92f)); }},
        {{"Toaster", WC::toaster},
         [](Kit& k) {
             GameObject& m = k.model(RenderShape::RoundedBox, Vec3(0.19f, 0.16f, 0.13f), rgb(0.78f, 0.8f, 0.84f));
             // Both slots are centred on the body's top, at 0.16 / 2 = 0.08, so half their
             // thickness shows above it.
             shape(m, "slotA", RenderShape::Box, Vec3(0.05f, 0.02f, 0.1f), rgb(0.2f, 0.2f, 0.2f), Vec3(-0.04f, 0.08f, 0.0f));
             shape(m, "slotB", RenderShape::Box, Vec3(0.05f, 0.02f, 0.1f), rgb(0.2f, 0.2f, 0.2f), Vec3(0.04f, 0.08f, 0.0f));
         }},
        {{"VoodieJail", WC::voodieJail},
         [](Kit& k) {
             GameObject& m = k.model(RenderShape::RoundedBox, Vec3(0.2f, 0.19f, 0.13f), rgb(0.45f, 0.1f, 0.15f, 0.85f));
             m.addComponent<voodieJailBehaviour>();
             // The invader and the bars are plain children of the model: they are not pins, so the
             // component's list stays empty.
             shape(m, "invader", RenderShape::Sphere, Vec3(0.09f), rgb(0.55f, 0.25f, 0.7f), Vec3(0.0f, -0.02f, -0.03f));
             for (int i = 0; i < 3; ++i) {
                 shape(m, partName("bar", i), RenderShape::Box, Vec3(0.015f, 0.19f, 0.015f), rgb(0.2f, 0.05f, 0.05f),
                       Vec3(-0.05f + 0.05f * static_cast<float>(i), 0.0f, -0.07f));
             }
         }},
        {{"PoolColor", WC::poolColor},
         [](Kit& k) {
             // The model here is the small white disc. The ball itself is a pin for each colour,
             // hung from the root, so choosing a colour leaves the disc alone and the disc's turn
             // does not reach the balls.
             GameObject& m = k.model(RenderShape::Cylinder, Vec3(0.07f, 0.01f, 0.07f), Color::white(),
                                     Vec3(0.0f, 0.0f, -0.11f));
             m.transform().setLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
             k.colourPins(k.root, RenderShape::Sphere, Vec3(0.18f), Vec3(0.0f, 0.0f, -0.03f), true);
         }},
        {{"Pool8", WC::pool8},
         [](Kit& k) {
             // The other way round from "PoolColor": the black ball is the model, and the white
             // disc is a part of it.
             GameObject& m = k.model(RenderShape::Sphere, Vec3(0.18f), rgb(0.08f, 0.08f, 0.1f), Vec3(0.0f, 0.0f, -0.03f));
             shape(m, "eight", RenderShape::Cylinder, Vec3(0.07f, 0.01f, 0.07f), Color::white(), Vec3(0.0f, 0.0f, -0.09f))
                 .transform()
                 .setLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
             GameObject& stand = shape(k.root, "stand", RenderShape::Cylinder, Vec3(0.12f, 0.02f, 0.12f),
                                       rgb(0.4f, 0.25f, 0.15f), Vec3(0.0f, -0.09f, -0.03f));
             // Made under the root and listed for hiding, so it can go while the ball stays.
             k.w.partToHide.emplace_back(&stand);
             const char* names[] = {"Star", "Heart", "Moon"};
             const Color colours[] = {rgb(1.0f, 0.9f, 0.3f), rgb(0.95f, 0.3f, 0.4f), rgb(0.8f, 0.85f, 1.0f)};
             // The figures are pins 0 to 2 and stand side by side at x = -0.06, 0 and 0.06, unlike
             // the five of "Prisoner_v2", which share one place.
             for (int i = 0; i < 3; ++i) {
                 figure(k, k.root, names[i], colours[i], Vec3(-0.06f + 0.06f * static_cast<float>(i), 0.08f, -0.08f), true);
             }
         }},
        {{"IceGenerator", WC::iceGenerator},
         [](Kit& k) {
             GameObject& m = k.model(RenderShape::RoundedBox, Vec3(0.2f, 0.19f, 0.13f), rgb(0.2f, 0.45f, 0.85f));
             // Two thin bars, one lying and one standing, cross to make the flake. Their backs
             // touch the body's front face, 0.065 from its centre.
             shape(m, "flakeA", RenderShape::Box, Vec3(0.14f, 0.02f, 0.01f), Color::white(), Vec3(0.0f, 0.0f, -0.07f));
             shape(m, "flakeB", RenderShape::Box, Vec3(0.02f, 0.14f, 0.01f), Color::white(), Vec3(0.0f, 0.0f, -0.07f));
         }},
        {{"SewingMachine", WC::sewingMachine},
         [](Kit& k) {
             GameObject& m = k.model(RenderShape::RoundedBox, Vec3(0.19f, 0.12f, 0.13f), rgb(0.9f, 0.88f, 0.85f),
                                     Vec3(0.0f, -0.035f, -0.01f));
             shape(m, "arm", RenderShape::Box, Vec3(0.05f, 0.09f, 0.09f), rgb(0.85f, 0.2f, 0.25f), Vec3(0.06f, 0.1f, 0.0f));
             shape(m, "needle", RenderShape::Cylinder, Vec3(0.01f, 0.05f, 0.01f), rgb(0.7f, 0.7f, 0.75f),
                   Vec3(-0.03f, 0.08f, -0.03f));
         }},
        {{"SandClock", WC::sandClock},
         [](Kit& k) {
             GameObject& m = k.model(RenderShape::Sphere, Vec3(0.1f, 0.16f, 0.1f), rgb(0.85f, 0.95f, 1.0f, 0.6f),
                                     Vec3(0.0f, 0.0f, -0.04f));
             shape(m, "top", RenderShape::Cylinder, Vec3(0.14f, 0.02f, 0.14f), rgb(0.8f, 0.6f, 0.2f), Vec3(0.0f, 0.09f, 0.0f));
             shape(m, "bottom", RenderShape::Cylinder, Vec3(0.14f, 0.02f, 0.14f), rgb(0.8f, 0.6f, 0.2f), Vec3(0.0f, -0.09f, 0.0f));
             shape(m, "sand", RenderShape::Sphere, Vec3(0.07f, 0.05f, 0.07f), rgb(0.95f, 0.8f, 0.45f), Vec3(0.0f, -0.045f, 0.0f));
         }},
        {{"Secuencer", WC::secuencer}, [](Kit& k) { sequencer(k, rgb(0.25f, 0.25f, 0.28f)); }},
        {{"RandomSecuencer", WC::randomSecuencer}, [](Kit& k) { sequencer(k, rgb(0.45f, 0.2f, 0.6f)); }},
        {{"Magnet", WC::magnet},
         [](Kit& k) {
             GameObject& m = k.model(RenderShape::Box, Vec3(0.16f, 0.05f, 0.08f), rgb(0.85f, 0.1f, 0.12f),
                                     Vec3(0.0f, 0.06f, -0.03f));
             // The step of 2 skips 0, so the body runs once for the left (-1) and once for the
             // right (1).
             for (int side = -1; side <= 1; side += 2) {
                 const float x = 0.055f * static_cast<float>(side);
                 shape(m, side < 0 ? "armLeft" : "armRight", RenderShape::Box, Vec3(0.05f, 0.1f, 0.08f),
                       rgb(0.85f, 0.1f, 0.12f), Vec3(x, -0.07f, 0.0f));
                 // The arm ends at -0.07 - 0.05 = -0.12, which is where the tip's upper face lies:
                 // -0.135 + 0.015. Moving one means moving the other.
                 shape(m, side < 0 ? "tipLeft" : "tipRight", RenderShape::Box, Vec3(0.05f, 0.03f, 0.08f),
                       rgb(0.8f, 0.8f, 0.85f), Vec3(x, -0.135f, 0.0f));
             }
         }},
        {{"Matcher", WC::matcher},
         [](Kit& k) {
             GameObject& m = k.model(RenderShape::Box, Vec3(0.2f, 0.04f, 0.13f), rgb(0.4f, 0.4f, 0.45f),
                                     Vec3(0.0f, -0.075f, -0.01f));
             GameObject& cylinder = shape(m, "cylinder", RenderShape::Cylinder, Vec3(0.16f, 0.13f, 0.16f),
                                          rgb(0.92f, 0.92f, 0.92f), Vec3(0.0f, 0.085f, 0.0f));
             k.w.matchImgCilinder = &cylinder;
             // Colour k sits at 120 k degrees round the cylinder, so the turn that shows it
             // brings it to the front.
             for (int i = 0; i < 3; ++i) {
                 // The spots lie 0.085 from the axis, just outside the cylinder's radius of 0.08.
                 // Spot 0 is in front at z = -0.085; spot 1, after 120 degrees, is about 0.074 to
                 // the side and 0.043 behind the axis.
                 const engine::Quat around = engine::quatFromEuler(Vec3(0.0f, 120.0f * static_cast<float>(i), 0.0f));
                 // Hung from the cylinder, so that its turn carries the spots round. There are
                 // three, all hidden at first, and pin k has colour k.
                 k.pin(cylinder, partName("colour", i), RenderShape::Sphere, Vec3(0.07f),
                       board::pillowLook(i).color, around * Vec3(0.0f, 0.0f, -0.085f), false);
             }
         }},
        {{"Ballon", WC::ballon}, [](Kit& k) { balloon(k, rgb(0.95f, 0.2f, 0.25f)); }},
        {{"BallonGenerator", WC::ballonGenerator}, [](Kit& k) { balloonPump(k, rgb(0.9f, 0.3f, 0.3f)); }},
        {{"LaserAuto", WC::laserAuto}, [](Kit& k) { laser(k, true, rgb(0.3f, 0.3f, 0.34f), rgb(0.95f, 0.15f, 0.1f)); }},
        {{"LaserAutoV", WC::laserAuto},
         [](Kit& k) {
             // The kind is the same as in "LaserAuto", so this flag is what tells the component
             // that the beam is vertical; the false passed below only changes the look.
             k.w.directionIsH = false;
             laser(k, false, rgb(0.3f, 0.3f, 0.34f), rgb(0.95f, 0.15f, 0.1f));
         }},
        {{"LaserManual", WC::laserManual}, [](Kit& k) { laser(k, true, rgb(0.55f, 0.5f, 0.3f), rgb(1.0f, 0.85f, 0.1f)); }},
        {{"LaserManualV", WC::laserManual},
         [](Kit& k) {
             // As for "LaserAutoV": the flag for the component and the argument for the look have
             // to agree.
             k.w.directionIsH = false;
             laser(k, false, rgb(0.55f, 0.5f, 0.3f), rgb(1.0f, 0.85f, 0.1f));
         }},
        {{"VoodieBallon", WC::voodieBallon}, [](Kit& k) { balloon(k, rgb(0.5f, 0.2f, 0.7f)); }},
        {{"VoodieBallonGenerator", WC::voodieBallonGenerator}, [](Kit& k) { balloonPump(k, rgb(0.45f, 0.2f, 0.6f)); }},
        {{"RandBObject", WC::randBObject}, [](Kit& k) { colourBox(k, rgb(0.15f, 0.2f, 0.45f)); }},
        {{"Reward", WC::reward},
         [](Kit& k) {
             GameObject& m = k.model(RenderShape::RoundedBox, Vec3(0.19f, 0.14f, 0.13f), rgb(0.95f, 0.75f, 0.15f),
                                     Vec3(0.0f, -0.02f, -0.01f));
             // The lid's lower face is at 0.09 - 0.025 = 0.065 and the body's top at 0.07, so they
             // overlap a little and leave no gap.
             shape(m, "lid", RenderShape::RoundedBox, Vec3(0.2f, 0.05f, 0.14f), rgb(0.8f, 0.5f, 0.1f), Vec3(0.0f, 0.09f, 0.0f));
         }},
        {{"BlockGenerator", WC::blockGenerator},
         [](Kit& k) {
             GameObject& m = k.model(RenderShape::Cylinder, Vec3(0.15f, 0.1f, 0.15f), rgb(0.95f, 0.55f, 0.7f),
                                     Vec3(0.0f, -0.04f, -0.02f));
             shape(m, "frosting", RenderShape::Sphere, Vec3(0.16f, 0.1f, 0.16f), rgb(0.98f, 0.95f, 0.92f),
                   Vec3(0.0f, 0.07f, 0.0f));
             auto& animator = m.addComponent<engine::Animator>();
             animator.setController(cupcakeController());
             // The animator sits on the model, not on the root, so the component is given a direct
             // link to it.
             k.w.animationRoot = &animator;
             // One cake for each colour, all hidden in one place on the frosting. They go into
             // cakeOptions, not the pins, and there too the index is the colour.
             for (int c = 0; c < board::kPillowColours; ++c) {
                 GameObject& cake = shape(m, partName("cake", c), RenderShape::Sphere, Vec3(0.07f),
                                          board::pillowLook(c).color, Vec3(0.0f, 0.12f, -0.02f));
                 cake.setActive(false);
                 k.w.cakeOptions.emplace_back(&cake);
             }
             // Stands above the cakes, at 0.17 against their 0.12, and has its own field, as it
             // belongs to no colour.
             GameObject& berry = shape(m, "berry", RenderShape::Sphere, Vec3(0.04f), rgb(0.8f, 0.05f, 0.15f),
                                       Vec3(0.0f, 0.17f, -0.02f));
             berry.setActive(false);
             k.w.berry = &berry;
         }},
        {{"Mole", WC::mole},
         [](Kit& k) {
             k.model(RenderShape::Sphere, Vec3(0.2f, 0.12f, 0.14f), rgb(0.35f, 0.55f, 0.25f), Vec3(0.0f, -0.04f, -0.02f));
             GameObject& turtle = k.pin(k.root, "turtle", RenderShape::Sphere, Vec3(0.08f), rgb(0.6f, 0.8f, 0.35f),
                                        Vec3(0.0f, 0.04f, -0.08f), true);
             // The turtle is active from the start, and a scale of zero is what keeps it out of
             // sight; it appears when the scale is raised, not by being switched on.
             turtle.transform().setLocalScale(Vec3(0.0f));
         }},
        {{"Clam", WC::clam},
         [](Kit& k) {
             GameObject& m = k.model(RenderShape::Sphere, Vec3(0.2f, 0.08f, 0.14f), rgb(0.95f, 0.85f, 0.88f),
                                     Vec3(0.0f, -0.05f, -0.02f));
             // Placed relative to the lower shell, which stands at y = -0.05, so the upper one
             // ends up at y = 0.05.
             shape(m, "upperShell", RenderShape::Sphere, Vec3(0.2f, 0.07f, 0.14f), rgb(0.92f, 0.78f, 0.82f),
                   Vec3(0.0f, 0.1f, 0.02f));
             // The chick is drawn inside the shell at rest and peeks out when shown.
             GameObject& chick = k.pin(k.root, "chick", RenderShape::Sphere, Vec3(0.3f), rgb(1.0f, 0.9f, 0.2f),
                                       Vec3(0.0f, 0.0f, -0.04f), true);
             // The scale multiplies the sphere's size of 0.3, giving a chick about 0.093 wide and
             // high and 0.114 deep.
             chick.transform().setLocalScale(Vec3(0.31f, 0.31f, 0.38f));
         }},
        {{"Jelly", WC::jelly}, [](Kit& k) { frozen(k, rgb(0.95f, 0.45f, 0.75f, 0.6f)); }},
        {{"Ufo", WC::ufo},
         [](Kit& k) {
             GameObject& m = k.model(RenderShape::Sphere, Vec3(0.21f, 0.06f, 0.14f), rgb(0.65f, 0.68f, 0.75f),
                                     Vec3(0.0f, -0.02f, -0.03f));
             shape(m, "dome", RenderShape::Sphere, Vec3(0.09f), rgb(0.4f, 0.95f, 0.6f, 0.8f), Vec3(0.0f, 0.045f, 0.0f));
         }},
        {{"Curtain", WC::curtain},
         [](Kit& k) {
             GameObject& m = k.model(RenderShape::Box, Vec3(0.21f, 0.2f, 0.01f), rgb(0.7f, 0.1f, 0.2f, 0.9f),
                                     Vec3(0.0f, 0.0f, kFront));
             // The quarter turn about z lays the cylinder across the pillow. At 0.22 long against
             // the curtain's 0.21 it sticks out by 0.005 at both ends.
             shape(m, "rail", RenderShape::Cylinder, Vec3(0.015f, 0.22f, 0.015f), rgb(0.85f, 0.7f, 0.3f),
                   Vec3(0.0f, 0.1f, 0.0f))
                 .transform()
                 .setLocalEulerAngles(Vec3(0.0f, 0.0f, 90.0f));
         }},
        {{"HoneyComb", WC::honeyComb},
         [](Kit& k) {
             GameObject& m = k.model(RenderShape::Cylinder, Vec3(0.2f, 0.12f, 0.2f), rgb(0.95f, 0.7f, 0.15f));
             m.transform().setLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
             // Takes its turn from the model, so it needs none of its own. Being 0.13 long in a
             // body of 0.12, it shows by 0.005 at the front and back.
             shape(m, "cell", RenderShape::Cylinder, Vec3(0.08f, 0.13f, 0.08f), rgb(0.8f, 0.5f, 0.05f), Vec3(0.0f));
         }},
        {{"LightSerie", WC::lightSerie},
         [](Kit& k) {
             GameObject& m = k.model(RenderShape::Box, Vec3(0.21f, 0.012f, 0.012f), rgb(0.15f, 0.35f, 0.15f),
                                     Vec3(0.0f, 0.03f, kFront));
             for (int i = 0; i < 4; ++i) {
                 // Bulb i wears the look of colour i, for the first four colours. The bulbs are
                 // plain parts of the wire, not pins.
                 shape(m, partName("bulb", i), RenderShape::Sphere, Vec3(0.04f, 0.055f, 0.04f),
                       board::pillowLook(i).color, Vec3(-0.075f + 0.05f * static_cast<float>(i), -0.03f, 0.0f));
             }
         }},
    };
    return table;
}

}  // namespace

// Copies the public part of the rows on first use and keeps the table's order. Later calls return
// the same list.
const std::vector<ConditionTemplate>& conditionTemplates() {
    static const std::vector<ConditionTemplate> entries = [] {
        std::vector<ConditionTemplate> list;
        for (const TemplateRow& row : rows()) list.push_back(row.entry);
        return list;
    }();
    return entries;
}

void registerConditionTemplates() {
    // The builders below capture the row by reference and may run long after this loop. That works
    // because the row belongs to the static table and not to the loop.
    for (const TemplateRow& row : rows()) {
        // Templates are registered under this prefix: the row "Ball" becomes "Conditions/Ball".
        const std::string name = std::string("Conditions/") + row.entry.name;
        engine::registerPrefabOnce(name, [&row](GameObject& root) {
            auto& w = root.addComponent<WC>();
            // The common fields are set before the row's builder runs, so a builder may change
            // what it finds on the component.
            w.typeCondition = row.entry.kind;
            w.hits = 1;  // placement sets the hits of the kinds that count them
            // Lives for this one build; what lasts is what the builder leaves on the root and its
            // component.
            Kit kit{root, w};
            row.build(kit);
        });
    }
    // The effect templates are registered along with these, so a caller of this function needs no
    // second call for them.
    effects::registerEffectTemplates();
}

}  // namespace obstacles
