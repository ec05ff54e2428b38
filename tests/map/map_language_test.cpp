// The map's language window and label fillers, in the running "Map" scene: a confirmed
// language is stored, current at once, and reaches the map's labels when the map loads again.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "map/map_scene.h"
#include "services/play_fab_manager.h"
#include "shell/window_animation.h"
#include "support/engine_fixture.h"
#include "text/endless_translations.h"
#include "text/languages_button.h"
#include "text/languages_controller.h"
#include "text/system_language.h"

namespace {

using engine::GameObject;

// The map is loaded before each test body, with the device language already replaced, so the
// labels have been filled by the time a test reads them.
class MapLanguage : public testing_support::EngineTest {
protected:
    void SetUp() override {
        engine::Screen::setSize(1280, 720);
        map::registerMapScene();
        engine().scenes().loadScene("Map");
        step(2);
    }
    // The login state outlives a map load, and one test sets it. Left on, it would change the text
    // of ConnectToFB for the tests that follow.
    void TearDown() override { services::PlayFabManager::setLoggedIn(false); }
    // Active or not, as the scripts' find looks objects up; none when missing.
    GameObject* named(const std::string& name) {
        // Objects being destroyed are passed over, so a lookup around a reload does not return one
        // of the old map. Among equal names the first one found wins.
        for (engine::Scene* scene : engine().scenes().loadedScenes()) {
            for (const auto& object : scene->objects()) {
                if (!object->isDestroying() && object->name() == name) return object.get();
            }
        }
        return nullptr;
    }
    std::string textOf(const std::string& name) {
        GameObject* object = named(name);
        const auto* label = object != nullptr ? object->getComponent<engine::Text>() : nullptr;
        // A missing label gives a text that names it, so the comparison fails with a readable
        // message instead of a null access.
        return label != nullptr ? label->text() : "<no label " + name + ">";
    }
    // A failed ASSERT leaves only this helper, and the calling test goes on. Each press also moves
    // the clock on by 0.6 s, which counts in tests that measure time.
    void press(const std::string& name) {
        GameObject* object = named(name);
        ASSERT_NE(object, nullptr) << name;
        auto* button = object->getComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << name;
        button->press();
        runFor(0.6);
    }
    // Returns the index of each entry whose mark is showing. Children without a LanguagesButton
    // are skipped, and a missing list gives an empty result, so comparing with {0} also proves
    // that the list exists.
    std::vector<int> highlighted() {
        std::vector<int> out;
        GameObject* list = named("LanguageList");
        if (list == nullptr) return out;
        for (engine::Transform* child : list->transform().children()) {
            const auto* entry = child->gameObject().getComponent<text::LanguagesButton>();
            if (entry != nullptr && entry->selectedElement && entry->selectedElement->activeSelf()) out.push_back(entry->index);
        }
        return out;
    }

    // A member is built before SetUp runs, so the override is in force when the map first loads.
    // It lasts as long as the fixture.
    text::SystemLanguage::ScopedOverride device_{"C"};
};

TEST_F(MapLanguage, TheMapsLabelsFillInTheLanguageOfTheDevice) {
    EXPECT_EQ(textOf("jugar"), "Play");
    EXPECT_EQ(textOf("nivel"), "Level");
    EXPECT_EQ(textOf("ConnectToFB"), "Log in");
    EXPECT_EQ(textOf("BottomLabel0"), "Adventure");
    EXPECT_EQ(textOf("ExitQuestion"), "Do you want to leave the game?");
    EXPECT_FALSE(log_.contains("is not set"));
}

TEST_F(MapLanguage, ConfirmingSpanishStoresItAndTheMapReloadsThreeSecondsLater) {
    // Kept only to be compared by address later, which tells whether the map has been rebuilt. It
    // must not be followed after the reload.
    GameObject* firstFiller = named("LoadTextMap");
    // A window of the map not enabled yet, as later windows of this scene will be.
    GameObject& later = GameObject::create("LaterWindow");
    auto& laterFiller = later.addComponent<text::TranslateWinEndless>();
    auto& laterPlay = GameObject::create("textoJugar", &later).addComponent<engine::Text>();
    laterFiller.textoJugar = &laterPlay;
    laterFiller.textoWindow = &GameObject::create("textoWindow", &later).addComponent<engine::Text>();
    // No step runs between creating the window and switching it off, so its filler has had no
    // frame in which to fill the label with English.
    later.setActive(false);
    // The labels are filled by now, so ConnectToFB goes on saying "Log in" until the reload, and
    // only then shows the logged-in text in Spanish.
    services::PlayFabManager::setLoggedIn(true);  // a login during this visit

    press("LanguageButton");
    // Entry 0 is English and entry 1 Spanish, the same numbers that are stored below.
    EXPECT_EQ(highlighted(), std::vector<int>{0});
    press("LanguageEntry1");
    press("LanguageYes");
    EXPECT_EQ(engine::prefs().getInt("DefaultLanguage", 0), 1);
    EXPECT_EQ(engine::prefs().getInt("SelectedLanguage", 0), 1);
    const game::GameControll* controller = game::GameControll::instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->dataBase.get(), nullptr);
    EXPECT_TRUE(controller->dataBase->language.isSpanish());
    EXPECT_TRUE(named("LoadingOverlay")->activeSelf());

    // Until the reload the filled labels keep their language; a window enabled now fills in Spanish.
    EXPECT_EQ(textOf("jugar"), "Play");
    EXPECT_EQ(textOf("ConnectToFB"), "Log in");
    later.setActive(true);
    step();
    EXPECT_EQ(laterPlay.text(), "Jugar");

    // The press took 0.6 s and 2.2 s follow, which stays just under the three seconds, so the old
    // map must still stand. The next 1.0 s goes past them.
    runFor(2.2);  // 2.8 s after the yes
    EXPECT_EQ(named("LoadTextMap"), firstFiller);
    runFor(1.0);
    ASSERT_NE(named("LoadTextMap"), nullptr);
    EXPECT_NE(named("LoadTextMap"), firstFiller);
    EXPECT_EQ(textOf("jugar"), "Jugar");
    EXPECT_EQ(textOf("ConnectToFB"), "Desconectar");
    EXPECT_EQ(textOf("BottomLabel1"), "Mapas");
    EXPECT_EQ(textOf("ExitQuestion"), "¿Quieres salir del juego?");
}

TEST_F(MapLanguage, OpeningTheWindowTwiceBuildsTheListOnceWithTheFirstHighlight) {
    press("LanguageButton");
    auto* window = named("LanguagesWindow")->getComponent<shell::WindowAnimation>();
    window->HideWindow();
    runFor(0.6);
    // The stored language changes while the window is closed. The second opening must not read it:
    // the mark stays on entry 0, and the list keeps 2 children where building it again would add
    // more.
    engine::prefs().setInt("DefaultLanguage", 1);
    engine::prefs().setInt("SelectedLanguage", 1);
    press("LanguageButton");
    EXPECT_EQ(named("LanguageList")->transform().childCount(), 2u);
    EXPECT_EQ(highlighted(), std::vector<int>{0});
}

TEST_F(MapLanguage, DecliningClosesTheConfirmationAndKeepsThePick) {
    press("LanguageButton");
    press("LanguageEntry1");
    press("LanguageNo");
    EXPECT_FALSE(named("LanguageConfirm")->activeSelf());
    EXPECT_FALSE(named("LoadingOverlay")->activeSelf());
    // The default of -1 coming back proves that the key was never written; a stored 0 would look
    // different. The pick lives on only in the controller's internalIndex.
    EXPECT_EQ(engine::prefs().getInt("SelectedLanguage", -1), -1);
    EXPECT_EQ(named("LanguagesWindow")->getComponent<text::LanguagesController>()->internalIndex, 1);
}

}  // namespace
