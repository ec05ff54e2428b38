// The figures outside the tower: the result windows' hero, the intro figure, the animation
// sequencer, the map's sign bearers and the older mode's character list.
#include <fstream>
#include <string>
#include <vector>

#include "characters/bee_controller.h"
#include "characters/char_counter.h"
#include "characters/figure_picture.h"
#include "characters/figure_sequences.h"
#include "characters/figure_skeletons.h"
#include "characters/kv_end_game_sprite_switch.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "save/save_file.h"
#include "save/sqlite_queries_class.h"
#include "support/engine_fixture.h"

namespace figure_tests {
namespace {

using engine::GameObject;

// Checks how the state of a figure turns into what it shows, on objects built by hand. Where a
// component acts on activation, its object stays inactive until the fields are set. The result
// window's hero has the longest path: SwitchSprites sets the pose and the held prop on the
// skeleton, and FigurePicture reads both back in a later frame to choose pictures. The other tests
// cover a queued intro, a sequencer that starts over on activation, skins picked by world number
// and a list filled once from the save.
class HeroFigures : public testing_support::EngineTest {
protected:
    struct Hero {
        characters::KvEndGameSpriteSwitch* pose;
        engine::SkeletonAnimation* figure;
    };
    Hero makeHero() {
        GameObject& object = GameObject::create("hero");
        object.setActive(false);  // set up, then shown as its window shows it
        auto& figure = object.addComponent<engine::SkeletonAnimation>(characters::figures::hero());
        auto& pose = object.addComponent<characters::KvEndGameSpriteSwitch>();
        pose.skeletonAnimation = &figure;
        pose.spriteAttacher.slot = characters::figures::kHeroPropSlot;
        pose.props = {"prop_0", "prop_1", "prop_2", "prop_3", "prop_4"};
        pose.balloons = &GameObject::create("balloons", &object);
        pose.voodie = &GameObject::create("voodie", &object);
        // Switching the object on runs the component's reset with its fields in place, which is
        // where the first pose and prop_2 come from.
        object.setActive(true);
        return {&pose, &figure};
    }
    // An empty name means that the hero holds nothing. The slot is not checked for null, so the
    // figure must have it.
    static std::string prop(const Hero& h) {
        return h.figure->skeleton().findSlot(characters::figures::kHeroPropSlot)->attachment;
    }
    static std::string poseOf(const Hero& h) { return h.figure->state().currentName(0); }
};

TEST_F(HeroFigures, TheLoseKeyChoosesPosePropBalloonsAndInvader) {
    Hero h = makeHero();
    step(1);
    EXPECT_EQ(poseOf(h), "Pose_llorando") << "reset as it became active";
    EXPECT_EQ(prop(h), "prop_2");
    struct Case {
        const char* key;
        const char* pose;
        const char* prop;
        bool balloons, voodie;
    };
    const Case cases[] = {
        {"moves", "Pose_llorando", "prop_2", false, false},  {"bbombs", "Pose_llorando", "prop_3", false, false},
        {"pool8s", "Pose_llorando", "prop_1", false, false}, {"voodieBallons", "Pose_asustado", "prop_4", true, false},
        {"voodie", "Pose_asustado", "prop_4", false, true},  {"Moves", "Pose_llorando", "prop_2", false, false},
    };
    for (const Case& c : cases) {
        // What one key sets can outlast the next, as the test below shows, so this call comes
        // between the cases. The last one would otherwise follow straight on the fright and the
        // invader of the one before.
        h.pose->SwitchSprites("");
        h.pose->SwitchSprites(c.key);
        EXPECT_EQ(poseOf(h), c.pose) << c.key;
        EXPECT_EQ(prop(h), c.prop) << c.key;
        EXPECT_EQ(h.pose->balloons->activeSelf(), c.balloons) << c.key;
        EXPECT_EQ(h.pose->voodie->activeSelf(), c.voodie) << c.key;
    }
}

TEST_F(HeroFigures, TheInvaderThenMovesKeepsTheFrightAndTheInvaderWithPropTwo) {
    Hero h = makeHero();
    step(1);
    h.pose->SwitchSprites("voodie");
    // After the invader this key changes the prop alone: it neither takes back the fright nor
    // hides the invader, so the result depends on the order of the calls.
    h.pose->SwitchSprites("moves");
    EXPECT_EQ(poseOf(h), "Pose_asustado");
    EXPECT_TRUE(h.pose->voodie->activeSelf());
    EXPECT_EQ(prop(h), "prop_2");
    // Shown again, the window's hero starts over.
    h.pose->gameObject().setActive(false);
    h.pose->gameObject().setActive(true);
    EXPECT_EQ(poseOf(h), "Pose_llorando");
    EXPECT_FALSE(h.pose->voodie->activeSelf());
}

TEST_F(HeroFigures, AShortPropListHoldsNothingWithOneLogLine) {
    Hero h = makeHero();
    // Positions 0 and 1 remain, while the keys below ask for 3 and 4. The slot is emptied rather
    // than left with the earlier prop_2, and the second miss adds no log line.
    h.pose->props.resize(2);
    step(1);
    h.pose->SwitchSprites("bbombs");
    h.pose->SwitchSprites("voodie");
    EXPECT_EQ(prop(h), "");
    EXPECT_EQ(log_.count("props, prop"), 1);
}

TEST_F(HeroFigures, ThePlaceholderShowsTheFamilyPictureAndTheHeldProp) {
    Hero h = makeHero();
    GameObject& object = h.pose->gameObject();
    object.setActive(false);
    auto& body = object.addComponent<engine::Image>();
    auto& picture = object.addComponent<characters::FigurePicture>();
    picture.picturePrefix = "hero_";
    picture.propSlot = characters::figures::kHeroPropSlot;
    auto& held = GameObject::create("prop", &object).addComponent<engine::Image>();
    picture.prop = &held;
    object.setActive(true);
    step(2);
    EXPECT_EQ(body.sprite(), "Sprites/Figures/hero_crying");
    EXPECT_EQ(held.sprite(), "Sprites/Figures/prop_2");
    EXPECT_TRUE(held.enabled());
    h.pose->SwitchSprites("voodieBallons");
    step(1);
    EXPECT_EQ(body.sprite(), "Sprites/Figures/hero_scared");
    EXPECT_EQ(held.sprite(), "Sprites/Figures/prop_4");
    // With no track playing there is no animation name to choose a picture by, and the prop's
    // image is hidden along with the body.
    h.figure->state().clearTracks();
    step(1);
    EXPECT_FALSE(body.enabled()) << "no animation, no picture";
    EXPECT_FALSE(held.enabled());
    struct Family {
        const char* animation;
        const char* family;
    };
    // A number at the end does not matter for idle_1.1 and idle2, but idle_6.2 belongs to another
    // family, so a match on the word idle is not enough.
    const Family families[] = {{"idle_1.1", "idle"},        {"idle2", "idle"},          {"idle_6.2", "win"},
                               {"Preocupado Idle", "worried"}, {"Festejo (combo)", "cheer"}, {"Saludo (inicio)2", "cheer"},
                               {"Triste (derrota)", "sad"},  {"blanco2", "blank"},       {"In", "inout"},
                               {"Out", "inout"},            {"Megafono", "megaphone"},  {"Cheer_v2", "cheer"}};
    for (const Family& f : families) EXPECT_EQ(characters::FigurePicture::familyOf(f.animation), f.family) << f.animation;

    // A picture the assets folder lacks is left out, logged once.
    picture.picturePrefix = "nobody_";
    // The tracks were cleared above, so this call gives the figure a pose again; otherwise the
    // body would be hidden for want of an animation, not of a picture. Three frames pass to show
    // that the log line is not repeated.
    h.pose->SwitchSprites("");
    step(3);
    EXPECT_FALSE(body.enabled());
    EXPECT_TRUE(held.enabled()) << "the prop's picture ships";
    EXPECT_EQ(log_.count("Sprites/Figures/nobody_crying\" missing"), 1);
}

TEST_F(HeroFigures, TheIntroFigureJumpsInThenIdles) {
    GameObject& object = GameObject::create("intro");
    auto& figure = object.addComponent<engine::SkeletonGraphic>(characters::figures::hero());
    object.addComponent<characters::KvIntroAnimationSequence>().skeletonTiger = &figure;
    step(1);
    EXPECT_EQ(figure.state().currentName(0), "Inicio_jump");
    EXPECT_EQ(figure.state().queuedNames(0), (std::vector<std::string>{"Inicio_idel"}));
    runFor(0.7);
    EXPECT_EQ(figure.state().currentName(0), "Inicio_idel");
    EXPECT_TRUE(figure.state().isLooping(0));
}

TEST_F(HeroFigures, TheSequencerPlaysItsListOnEveryActivationAndClearsOnTheWayOut) {
    GameObject& object = GameObject::create("sequenced");
    object.setActive(false);
    auto& figure = object.addComponent<engine::SkeletonGraphic>(characters::figures::hero());
    auto& sequencer = object.addComponent<characters::SkeletonAnimationSequencer>();
    sequencer.skeletonTiger = &figure;
    // A record holds the track, the animation, whether it loops and a delay in seconds. The 5 s
    // here would hold back the jump if the first record's delay counted.
    sequencer.states = {{0, "Inicio_jump", false, 5.0f}};
    object.setActive(true);
    EXPECT_EQ(figure.state().currentName(0), "Inicio_jump") << "the first record's delay is not used";
    EXPECT_EQ(figure.state().queuedCount(0), 0);
    EXPECT_TRUE(figure.skeleton().clipping);
    // Clipping is on from activation and goes off after 0.2 s; the checks fall at 0.15 s and 0.25
    // s.
    runFor(0.15);
    EXPECT_TRUE(figure.skeleton().clipping);
    runFor(0.1);
    EXPECT_FALSE(figure.skeleton().clipping) << "0.2 s in";

    object.setActive(false);
    EXPECT_EQ(figure.state().currentName(0), "");
    // The list is read again on activation, so it can be replaced while the object is off. The
    // second record on track 0 queues behind the first, while the one on track 1 starts at once
    // beside them.
    sequencer.states = {{0, "Inicio_jump", false, 0.0f}, {0, "Inicio_idel", true, 0.66f}, {1, "Pose_llorando", true, 0.0f}};
    object.setActive(true);
    EXPECT_EQ(figure.state().currentName(0), "Inicio_jump");
    EXPECT_EQ(figure.state().queuedNames(0), (std::vector<std::string>{"Inicio_idel"}));
    EXPECT_EQ(figure.state().currentName(1), "Pose_llorando");
}

TEST_F(HeroFigures, SignBearersWearTheirWorldsSkinWithinTheList) {
    std::vector<std::string> skins;
    for (int k = 0; k < 12; ++k) skins.push_back("world" + std::to_string(k));
    GameObject& object = GameObject::create("bee");
    auto& figure = object.addComponent<engine::SkeletonGraphic>(characters::figures::signBearer(skins));
    auto& bee = object.addComponent<characters::BeeController>();
    bee.TypeOf = characters::BeeController::TypeOfObject::UIComponent;
    bee.skinNames = skins;
    bee.awake();  // the figure finds its own skeleton
    struct Case {
        int world;
        int index;
        bool eyes;
    };
    // With 12 skins the index is held to 0 to 11: 20 becomes 11 and -3 becomes 0, while
    // currentSkin keeps the number as given. The eyes show at indices 0 and 10 and are hidden at 6
    // and 11.
    for (const Case& c : {Case{11, 11, false}, Case{20, 11, false}, Case{10, 10, true}, Case{6, 6, false}, Case{-3, 0, true}}) {
        bee.SetSkin(c.world);
        EXPECT_EQ(bee.WorldIndex(), c.index) << c.world;
        EXPECT_EQ(bee.currentSkin, c.world);
        EXPECT_EQ(figure.skeleton().skinName(), skins[static_cast<std::size_t>(c.index)]) << c.world;
        EXPECT_FLOAT_EQ(figure.skeleton().findSlot("Ojos")->color.a, c.eyes ? 1.0f : 0.0f) << c.world;
    }
    // Without its skeleton the figure keeps what it had.
    auto& bare = GameObject::create("bare").addComponent<characters::BeeController>();
    bare.skinNames = skins;
    // SetSkin stops before it stores the number when there is no skeleton, so currentSkin stays 0
    // and does not become 4.
    bare.SetSkin(4);
    EXPECT_EQ(bare.currentSkin, 0);
}

TEST_F(HeroFigures, TheCharacterListReadsOwnedOverMaximumOnce) {
    save::SQLiteQueriesClass::setChar("Knight", 3);
    GameObject& list = GameObject::create("CharCounter");
    GameObject& rows = GameObject::create("rows", &list);
    // Builds a row with four children in a fixed order, the count last. The row's own name has a
    // suffix, so the plain character name is found on its first child.
    auto row = [&rows](const char* character) {
        GameObject& r = GameObject::create(std::string(character) + "Row", &rows);
        GameObject::create(character, &r);
        GameObject::create("icon", &r);
        GameObject::create("name", &r);
        auto& text = GameObject::create("count", &r).addComponent<engine::Text>();
        text.setText("-");
        return &text;
    };
    engine::Text* knight = row("Knight");
    engine::Text* archer = row("Archer");  // still locked: no entry
    auto& counter = list.addComponent<characters::CharCounter>();
    counter.characters = &rows;
    step(1);
    EXPECT_EQ(knight->text(), "3/10");
    EXPECT_EQ(archer->text(), "-");
    // The flag goes off once the list has been filled, so the later change to 4 does not reach the
    // text. A character without an entry in the save keeps its dash.
    EXPECT_FALSE(counter.setChars);
    save::SQLiteQueriesClass::setChar("Knight", 4);
    step(1);
    EXPECT_EQ(knight->text(), "3/10") << "filled once";
}

TEST_F(HeroFigures, ADamagedOlderSaveIsReplacedAndTheListReadsTheFreshOne) {
    save::SQLiteQueriesClass::getChars();  // the save exists
    // The temporary stream closes at the end of this statement, so the bad content is on disk
    // before the list reads the save.
    std::ofstream(save::SaveFile::savedPath(save::SaveFileId::Legacy), std::ios::trunc) << "not a database";
    GameObject& list = GameObject::create("CharCounter");
    GameObject& r = GameObject::create("KnightRow", &list);
    for (const char* child : {"Knight", "icon", "name"}) GameObject::create(child, &r);
    auto& text = GameObject::create("count", &r).addComponent<engine::Text>();
    text.setText("-");
    auto& counter = list.addComponent<characters::CharCounter>();
    counter.characters = &list;
    step(1);
    // The list counts as filled even though the save had to be replaced first. The text changes
    // from its dash to the 5 Knights of a fresh save, which shows that the new file was read.
    EXPECT_FALSE(counter.setChars);
    // The save layer sets the damaged file aside and starts afresh: the list reads the new save.
    EXPECT_EQ(text.text(), "5/10");
    EXPECT_TRUE(log_.contains("damaged")) << "the damaged save is reported";
}

}  // namespace
}  // namespace figure_tests
