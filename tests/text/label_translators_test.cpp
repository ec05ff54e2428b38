/*
 * Checks how label-filling components write table texts into on-screen labels. A test stores a
 * language, builds a LanguageState, binds it as the controller texts, then creates labels and a
 * component and advances with step(). The order matters: the state reads the language when it is
 * constructed, and a component's labels must be set before the step that fills them. The last test
 * makes no binding, to show that labels then keep their text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"
#include "text/controller_texts.h"
#include "text/dlc_translation.h"
#include "text/language_state.h"
#include "text/text_translate.h"

namespace {

class LabelTranslatorsTest : public testing_support::EngineTest {
protected:
    // DefaultLanguage must be 1 for the index to count; with 0 the device language decides
    // instead. Call this before constructing a LanguageState, or call languageStep() afterwards,
    // because an existing state does not notice the change by itself.
    void useLanguage(int index) {
        engine::prefs().setInt("DefaultLanguage", 1);
        engine::prefs().setInt("SelectedLanguage", index);
    }
    engine::Text& label(const std::string& name, const std::string& initial) {
        auto& text = engine::GameObject::create(name).addComponent<engine::Text>();
        text.setText(initial);
        return text;
    }
};

TEST_F(LabelTranslatorsTest, TextTranslateFillsEachPairInTheCurrentLanguage) {
    useLanguage(1);
    text::LanguageState texts;
    text::ControllerTexts::ScopedBinding bind(texts);
    // The starting texts differ from the expected ones, so a label that was never written cannot
    // pass.
    auto& share = label("ShareLabel", "?");
    auto& unknown = label("UnknownLabel", "placeholder");
    auto& blanks = label("LevelLabel", "?");
    auto& translator = engine::GameObject::create("Translator").addComponent<text::TextTranslate>();
    // The null label in the third pair must be skipped without ending the loop: the pair after it
    // is still expected to be filled.
    translator.translatableObjects = {{share, "shareFB"}, {unknown, "noSuchKeyAnywhere"}, {nullptr, "pause"},
                                      {blanks, "status"}};
    step();
    EXPECT_EQ(share.text(), "Compartir");
    // A key without an entry empties the label instead of leaving the placeholder, and does so
    // without a log line.
    EXPECT_EQ(unknown.text(), "");
    EXPECT_EQ(blanks.text(), "Nivel ");
    EXPECT_FALSE(log_.contains("noSuchKeyAnywhere"));
}

TEST_F(LabelTranslatorsTest, ColourMarkupReachesTheLabelWhole) {
    useLanguage(0);
    text::LanguageState texts;
    text::ControllerTexts::ScopedBinding bind(texts);
    auto& lives = label("LivesTutorial", "");
    auto& translator = engine::GameObject::create("Translator").addComponent<text::TextTranslate>();
    translator.translatableObjects = {{lives, "LifesTutorial"}};
    step();
    // text() keeps the colour tags as stored in the table, while plainText() gives the same
    // sentence without them.
    EXPECT_EQ(lives.text(), "Use the green button to get <color=#2c9aa9>more Lives</color>!");
    EXPECT_EQ(lives.plainText(), "Use the green button to get more Lives!");
}

TEST_F(LabelTranslatorsTest, ChangeKeyAtWaitsForTheNextFill) {
    useLanguage(0);
    text::LanguageState texts;
    text::ControllerTexts::ScopedBinding bind(texts);
    auto& title = label("Title", "");
    auto& translator = engine::GameObject::create("Translator").addComponent<text::TextTranslate>();
    translator.translatableObjects = {{title, "pause"}};
    step();
    ASSERT_EQ(title.text(), "Pause");
    // This changes only the stored key. The first step has already filled the label and a later
    // step does not fill it again, so "Pause" stays until translate() is called.
    translator.ChangeKeyAt(0, "victory");
    translator.ChangeKeyAt(3, "defeat");  // no such pair: nothing changes
    step();
    EXPECT_EQ(title.text(), "Pause");
    EXPECT_EQ(translator.translatableObjects[0].dbkey, "victory");
    EXPECT_TRUE(log_.contains("no pair at index 3"));
    translator.translate();
    EXPECT_EQ(title.text(), "Level complete ");
}

TEST_F(LabelTranslatorsTest, FilledLabelsKeepTheirTextAfterALanguageStep) {
    useLanguage(1);
    text::LanguageState texts;
    text::ControllerTexts::ScopedBinding bind(texts);
    auto& back = label("GoBack", "");
    auto& dlc = engine::GameObject::create("DLC").addComponent<text::DLCTranslation>();
    dlc.GoBackText = back;
    step();
    ASSERT_EQ(back.text(), "Regresar");
    // languageStep() makes the bound state read the new preference, so its lookups turn English.
    // The label holds text written earlier and is not refilled by the next step.
    useLanguage(0);
    texts.languageStep();
    step();
    EXPECT_EQ(back.text(), "Regresar");
    EXPECT_EQ(*texts.getGUI_Text("regresarMapa"), "go back");
    // A component created after the switch fills its label on its first step from the same bound
    // state, and so gets the English text.
    auto& again = label("GoBackAgain", "");
    auto& next = engine::GameObject::create("DLC2").addComponent<text::DLCTranslation>();
    next.GoBackText = again;
    step();
    EXPECT_EQ(again.text(), "go back");
}

// With no bound texts both components leave their labels untouched, unlike an unknown key, which
// empties the label.
TEST_F(LabelTranslatorsTest, WithoutControllerTextsLabelsAreLeftAlone) {
    auto& back = label("GoBack", "as set with the scene");
    auto& dlc = engine::GameObject::create("DLC").addComponent<text::DLCTranslation>();
    dlc.GoBackText = back;
    auto& other = label("Other", "kept");
    auto& translator = engine::GameObject::create("Translator").addComponent<text::TextTranslate>();
    translator.translatableObjects = {{other, "pause"}};
    step();
    EXPECT_EQ(back.text(), "as set with the scene");
    EXPECT_EQ(other.text(), "kept");
    EXPECT_TRUE(log_.contains("no game controller texts"));
}

}  // namespace
