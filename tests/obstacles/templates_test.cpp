// The obstacle templates and the small behaviours that sit on them: each template resolves,
// shows something and carries the parts its kind's machinery reads; the ring markers carry
// their data; the voodoo jail's cage rattles on its own schedule.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "characters/jump_and_puff.h"
#include "effects/fan.h"
#include "effects/shake_bomb.h"
#include "engine/anim/animator.h"
#include "engine/core/prefabs.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "obstacle_fixture.h"
#include "obstacles/condition_templates.h"
#include "obstacles/ring_swapper.h"
#include "obstacles/voodie_jail_behaviour.h"

namespace {

using obstacle_tests::ObstacleTest;
using obstacle_tests::WC;

class TemplatesTest : public ObstacleTest {};

// A pin whose handle gives null counts as not shown, so a missing marker lowers the total instead
// of being dereferenced.
int activePins(const WC& w) {
    int n = 0;
    for (const auto& p : w.pins) n += p.get() != nullptr && p->activeSelf() ? 1 : 0;
    return n;
}

// The size is tested first because activePins alone could not tell seven hidden markers from an
// empty list: both give 0. A fatal assertion in this helper, as in the others below, leaves just
// the helper, so the calling test still goes on to its next step.
void colourMarkers(const WC& w, bool shown) {
    ASSERT_EQ(w.pins.size(), 7u) << "one per colour";
    EXPECT_EQ(activePins(w), shown ? 7 : 0);
}

// The order of names is part of the check: pins[i] has to be the figure called names[i], so
// reordering a template's figures fails here even when the set is the same. The sizes are compared
// first, which keeps the index within both lists.
void heldFigures(const WC& w, const std::vector<std::string>& names) {
    ASSERT_EQ(w.pins.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const engine::GameObject* f = w.pins[i].get();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->name(), names[i]);
        const auto* animal = f->getComponent<characters::JumpAndPuff>();
        ASSERT_NE(animal, nullptr) << names[i];
        EXPECT_GT(animal->fallScaleYCurve.length(), 1);
        EXPECT_GT(animal->endFallScaleYCurve.length(), 1);
        const auto* animator = f->getComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_TRUE(animator->hasState("Blink"));
        EXPECT_TRUE(animator->hasState("Escape"));
    }
}

// Both directions of a laser share these parts and animator state names and differ here just in
// directionIsH. The two particle objects must exist but start inactive, so a freshly made laser
// shows neither.
void laserParts(const WC& w, bool horizontal) {
    EXPECT_EQ(w.directionIsH, horizontal);
    ASSERT_EQ(w.particles.size(), 2u);
    EXPECT_FALSE(w.particles[0]->activeSelf());
    EXPECT_FALSE(w.particles[1]->activeSelf());
    ASSERT_NE(w.ledOn.get(), nullptr);
    const auto* animator = w.model->getComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->hasState("CuboLaserRojo"));
    EXPECT_TRUE(animator->hasState("CuboLaserAmarillo"));
}

// The seven colour markers must be present although none is shown at first. The fan is checked in
// two steps because a handle that resolves may still point to an object without the Fan component.
void frozenParts(const WC& w) {
    colourMarkers(w, false);
    ASSERT_NE(w.fan.get(), nullptr);
    EXPECT_NE(w.fan->getComponent<effects::Fan>(), nullptr);
}

// The index carries the meaning: pin 0 starts lit and pin 1 dark. Swapping the two in a template
// would keep the count at 2 and still fail.
void sequencerLights(const WC& w) {
    ASSERT_EQ(w.pins.size(), 2u);
    EXPECT_TRUE(w.pins[0]->activeSelf()) << "red";
    EXPECT_FALSE(w.pins[1]->activeSelf()) << "green";
}

// What each kind's machinery reads of its template.
const std::map<std::string, std::function<void(const WC&)>>& partsByTemplate() {
    // The map is built on the first call and then handed out by reference, so the iterators from
    // find and end in the test belong to the same map. Keys are the bare template names, without
    // the "Conditions/" prefix. An entry runs only when a table row has exactly its name, so a
    // renamed template has to be renamed here as well.
    static const std::map<std::string, std::function<void(const WC&)>> parts = {
        {"Ball", [](const WC& w) { EXPECT_GE(w.pins.size(), 8u); EXPECT_FALSE(w.expelPoints.empty()); }},
        {"Ice", frozenParts},
        {"Jelly", frozenParts},
        {"Jail", [](const WC& w) { colourMarkers(w, true); EXPECT_FALSE(w.expelPoints.empty()); }},
        {"Lego",
         [](const WC& w) {
             EXPECT_EQ(w.pins.size(), 6u);
             EXPECT_TRUE(w.modifierMaterial.has_value());
             EXPECT_FALSE(w.expelPoints.empty());
         }},
        {"ColorLego", [](const WC& w) { colourMarkers(w, true); EXPECT_FALSE(w.expelPoints.empty()); }},
        {"PoolColor", [](const WC& w) { colourMarkers(w, true); }},
        {"RandObject", [](const WC& w) { colourMarkers(w, true); }},
        {"RandBObject", [](const WC& w) { colourMarkers(w, true); }},
        {"Prisoner_v2",
         [](const WC& w) {
             heldFigures(w, {"Bee", "Bear", "Fox", "Rabit", "Bird"});
             EXPECT_FALSE(w.partToHide.empty());
         }},
        {"Pool8", [](const WC& w) { heldFigures(w, {"Star", "Heart", "Moon"}); }},
        {"MoneyBoxes", [](const WC& w) { EXPECT_GE(w.pins.size(), 8u); }},
        {"BBomb",
         [](const WC& w) {
             EXPECT_NE(w.model->getComponent<effects::ShakeBomb>(), nullptr);
             EXPECT_NE(w.timerLabel.get(), nullptr);
         }},
        {"Secuencer", sequencerLights},
        {"RandomSecuencer", sequencerLights},
        {"Matcher",
         [](const WC& w) {
             EXPECT_EQ(w.pins.size(), 3u);
             EXPECT_NE(w.matchImgCilinder.get(), nullptr);
         }},
        {"LaserAuto", [](const WC& w) { laserParts(w, true); }},
        {"LaserAutoV", [](const WC& w) { laserParts(w, false); }},
        {"LaserManual", [](const WC& w) { laserParts(w, true); }},
        {"LaserManualV", [](const WC& w) { laserParts(w, false); }},
        {"BlockGenerator",
         [](const WC& w) {
             // This one is fatal because the next line reads through the handle. The checks after
             // it do not depend on each other and can all report.
             ASSERT_NE(w.animationRoot.get(), nullptr);
             EXPECT_TRUE(w.animationRoot->hasState("cupcake_Idle"));
             EXPECT_EQ(w.cakeOptions.size(), 7u);
             EXPECT_NE(w.berry.get(), nullptr);
         }},
        {"VoodieJail", [](const WC& w) { EXPECT_NE(w.model->getComponent<obstacles::voodieJailBehaviour>(), nullptr); }},
        {"Mole", [](const WC& w) { EXPECT_EQ(w.pins.size(), 1u); }},
        {"Clam", [](const WC& w) { EXPECT_EQ(w.pins.size(), 1u); }},
    };
    return parts;
}

// Rows of the template table drive the test, so a new template gets the common checks without any
// change here beyond the two totals. Its special parts are tested once partsByTemplate has an
// entry for it.
TEST_F(TemplatesTest, EachTemplateResolvesShowsItselfAndCarriesItsKindsParts) {
    startObstacles();
    const auto& table = obstacles::conditionTemplates();
    EXPECT_EQ(table.size(), 41u);
    std::set<int> kinds;
    for (const obstacles::ConditionTemplate& t : table) {
        // The trace adds the template's name to failures raised inside the helpers too, where the
        // message alone would not tell which row was being checked.
        SCOPED_TRACE(t.name);
        const std::string name = std::string("Conditions/") + t.name;
        ASSERT_TRUE(engine::Prefabs::isRegistered(name));
        engine::GameObject* object = engine::Prefabs::instantiate(name);
        ASSERT_NE(object, nullptr);
        const WC* w = object->getComponent<WC>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->typeCondition, t.kind);
        EXPECT_EQ(w->hits, 1);
        // A set keeps one entry per kind, so the four laser templates add two kinds rather than
        // four: 41 rows less 2 repeats gives the 39 expected below.
        kinds.insert(t.kind);
        ASSERT_NE(w->model.get(), nullptr);
        const auto* body = w->model->getComponent<engine::Renderer>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isVisible());
        // Having no entry is allowed: such a template has passed the common checks above and needs
        // nothing more.
        auto parts = partsByTemplate().find(t.name);
        if (parts != partsByTemplate().end()) parts->second(*w);
        engine::GameObject::destroy(object);
    }
    EXPECT_EQ(kinds.size(), 39u) << "every placed kind has its template (lasers come in two directions)";
    EXPECT_FALSE(engine::Prefabs::isRegistered("Conditions/Target")) << "targets are placed as clams";
}

// No two kinds look alike: each template's body differs in shape, size or colour.
TEST_F(TemplatesTest, KindsLookApart) {
    startObstacles();
    std::map<std::string, std::string> looks;
    for (const obstacles::ConditionTemplate& t : obstacles::conditionTemplates()) {
        engine::GameObject* object = engine::Prefabs::instantiate(std::string("Conditions/") + t.name);
        const WC& w = *object->getComponent<WC>();
        const engine::Renderer& r = *w.model->getComponent<engine::Renderer>();
        // The look is a text key: shape name, then size and colour in rounded hundredths, then the
        // numbers of child objects and pins. Rounding makes near-equal values the same, so colour
        // parts of 0.249 and 0.254 both become 25 and do not tell two templates apart.
        std::string look = std::string(engine::toString(r.shape()));
        for (float v : {r.size().x, r.size().y, r.size().z, r.color().r, r.color().g, r.color().b}) {
            look += " " + std::to_string(static_cast<int>(std::round(v * 100.0f)));
        }
        // Two templates with identical bodies still pass if their child or pin counts differ.
        look += " parts " + std::to_string(w.model->transform().children().size()) + "/" + std::to_string(w.pins.size());
        // The test goes by the last letter of the name alone, so LaserAutoV and LaserManualV are
        // neither compared nor recorded. Any other template whose name ended in a capital V would
        // be left out as well.
        const bool horizontalPair = std::string(t.name).back() == 'V';  // a laser's two directions
        if (!horizontalPair) {
            // The message is evaluated only on failure, when the key is already in the map, so
            // looks[look] never adds an empty entry by being read here.
            EXPECT_EQ(looks.count(look), 0u) << t.name << " looks like " << looks[look];
            looks[look] = t.name;
        }
        engine::GameObject::destroy(object);
    }
}

TEST_F(TemplatesTest, RingMarkersCarryTheirRowAndDirection) {
    startObstacles();
    engine::GameObject* right = engine::Prefabs::instantiate("Conditions/RingSwapMarkerRight");
    engine::GameObject* left = engine::Prefabs::instantiate("Conditions/RingSwapMarkerLeft");
    // The components are asserted before their flags are read, since the lines below dereference
    // them directly.
    ASSERT_NE(right->getComponent<obstacles::RingSwapper>(), nullptr);
    ASSERT_NE(left->getComponent<obstacles::RingSwapper>(), nullptr);
    EXPECT_TRUE(right->getComponent<obstacles::RingSwapper>()->right);
    EXPECT_FALSE(left->getComponent<obstacles::RingSwapper>()->right);
}

// A cage whose first wait is 7 s rattles at 7, 24 and 41 s, alternating its two sounds.
TEST_F(TemplatesTest, VoodooCageRattlesOnItsOwnSchedule) {
    startObstacles();
    obstacles::voodieJailBehaviour* cage = nullptr;
    double started = 0.0;
    // The first wait is random, so cages are made until one draws 7, with a limit of 400 tries to
    // keep the loop finite. Rejected cages are destroyed because their rattles would go into the
    // same list of played clips and spoil the count of three.
    for (int attempt = 0; attempt < 400 && cage == nullptr; ++attempt) {
        engine::GameObject* object = engine::Prefabs::instantiate("Conditions/VoodieJail");
        // The time is taken before the step in which the cage starts, so the measured waits run
        // from its creation.
        started = engine::Time::time();
        step(1);  // its start draws the wait
        auto* c = object->getComponent<WC>()->model->getComponent<obstacles::voodieJailBehaviour>();
        if (c->rand == 7) {
            cage = c;
        } else {
            engine::GameObject::destroy(object);
        }
    }
    ASSERT_NE(cage, nullptr) << "no cage drew a first wait of 7 s";
    // The flag has to be read before the first rattle, as the sounds alternate from then on. True
    // means that jailMove comes first.
    const bool firstIsMove = cage->sound;
    std::vector<std::pair<double, std::string>> rattles;
    // Starting at the present length skips the clips played before the watch began.
    std::size_t seen = sound().playedClips.size();
    // At 60 frames a second this is 45 s: long enough for the rattle at 41 s, and short of the
    // next one, which a 17 s gap would put at 58 s.
    for (int frame = 0; frame < 45 * 60; ++frame) {
        step(1);
        const auto& played = sound().playedClips;
        // One frame may add several clips, so the index catches up with the whole list, passing
        // over sounds that are not rattles.
        for (; seen < played.size(); ++seen) {
            if (played[seen] == "jailMove" || played[seen] == "jailMove2") {
                rattles.emplace_back(engine::Time::time() - started, played[seen]);
            }
        }
    }
    ASSERT_EQ(rattles.size(), 3u);
    const double expected[] = {7.0, 24.0, 41.0};
    for (std::size_t i = 0; i < 3; ++i) {
        // The tolerance of 0.05 s is about three frames at 60 a second.
        EXPECT_NEAR(rattles[i].first, expected[i], 0.05) << i;
        // Even rattles use the first sound and odd ones the other. With firstIsMove true, i = 1
        // gives false == true, so jailMove2 is expected.
        const bool move = (i % 2 == 0) == firstIsMove;
        EXPECT_EQ(rattles[i].second, move ? "jailMove" : "jailMove2") << i;
    }
}

}  // namespace
