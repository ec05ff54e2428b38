/*
 * Where the label fillers get their texts from: the running game controller's language state, or a
 * source bound in its place.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/prefs/prefs.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/placeholder_scenes.h"
#include "game/running_level.h"
#include "support/engine_fixture.h"
#include "text/controller_texts.h"

namespace {

class ControllerTextsTest : public testing_support::EngineTest {};

TEST_F(ControllerTextsTest, FillersReadTheRunningControllersTexts) {
    EXPECT_EQ(text::ControllerTexts::current(), nullptr);
    // The language is chosen before the scene builds the controller, so its texts come up in
    // Spanish and jugar reads "Jugar".
    engine::prefs().setInt("DefaultLanguage", 1);
    engine::prefs().setInt("SelectedLanguage", 1);
    engine::SceneManager::registerScene("TextsBoot", [](engine::Scene&) { game::buildControllerObject(); });
    engine().scenes().loadScene("TextsBoot");
    step(2);
    game::GameControll* controller = game::runningController();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->dataBase.get(), nullptr);
    const text::LanguageState* texts = text::ControllerTexts::current();
    // The addresses must match: the fillers share the controller's own state, not a copy.
    EXPECT_EQ(texts, &controller->dataBase->language);
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(*texts->getGUI_Text("jugar"), "Jugar");
}

TEST_F(ControllerTextsTest, ABoundSourceTakesPrecedence) {
    text::LanguageState own;
    {
        // The binding lasts as long as this inner block; with no controller running, the source is
        // null again afterwards.
        text::ControllerTexts::ScopedBinding bind(own);
        EXPECT_EQ(text::ControllerTexts::current(), &own);
    }
    EXPECT_EQ(text::ControllerTexts::current(), nullptr);
}

}  // namespace
