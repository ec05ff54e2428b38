// The language window's list, highlight and confirmation, on a fixture window.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "shell/loading.h"
#include "shell/window_animation.h"
#include "shell/window_scene.h"
#include "support/engine_fixture.h"
#include "text/language_state.h"
#include "text/languages_button.h"
#include "text/languages_controller.h"
#include "text/system_language.h"

namespace {

using engine::GameObject;

// Builds a canvas with the language window, its list, the confirmation window and the loading
// overlay, and connects them to one controller. The list stays empty until a test calls
// setWindow(), so preferences and the device locale must be set before that call if they are to
// decide the highlight. A choice then takes two calls: changeLanguage() notes the index and
// yesChangeLanguage() stores it.
class LanguagesWindow : public testing_support::EngineTest {
protected:
    void SetUp() override { build(); }
    // Kept apart from SetUp() because one test builds the window again after each engine restart.
    // It sets all the pointers below anew, and pointers taken before the restart must not be used
    // afterwards.
    void build() {
        text::registerSelectButtonTemplate();
        canvas_ = &GameObject::create("Canvas");
        canvas_->addComponent<engine::Canvas>();
        GameObject& window = GameObject::create("LanguagesWindow", canvas_);
        controller_ = &window.addComponent<text::LanguagesController>();
        list_ = &GameObject::create("LanguageList", &window);
        controller_->scrollView = list_;
        GameObject& confirm = GameObject::create("LanguageConfirm", canvas_);
        confirm_ = &shell::animateWindow(confirm, *canvas_, 2);
        controller_->areyouSureWindoiw = confirm_;
        overlay_ = &shell::buildLoadingOverlay(*canvas_).gameObject();
        controller_->loadingwin = overlay_;
    }
    // The entries shown highlighted, by index.
    std::vector<int> highlighted() const {
        // Collects every highlighted entry instead of stopping at the first, so two highlights at
        // once would show up as two numbers. An empty result means that nothing is highlighted.
        std::vector<int> out;
        for (engine::Transform* child : list_->transform().children()) {
            // Children without this component or without a highlight element are passed over. The
            // index reported is the button's own, not the child's position.
            const auto* entry = child->gameObject().getComponent<text::LanguagesButton>();
            if (entry != nullptr && entry->selectedElement && entry->selectedElement->activeSelf()) out.push_back(entry->index);
        }
        return out;
    }
    // An empty optional leaves the preference unset, which is not the same as storing 0.
    static void storeChoice(std::optional<int> defaultLanguage, std::optional<int> selected) {
        if (defaultLanguage) engine::prefs().setInt("DefaultLanguage", *defaultLanguage);
        if (selected) engine::prefs().setInt("SelectedLanguage", *selected);
    }

    // These only point at objects created through the engine; the fixture does not delete them.
    // They are null until build() runs.
    GameObject* canvas_ = nullptr;
    GameObject* list_ = nullptr;
    GameObject* overlay_ = nullptr;
    text::LanguagesController* controller_ = nullptr;
    shell::WindowAnimation* confirm_ = nullptr;
};

TEST_F(LanguagesWindow, TheListHoldsEnglishAndSpanishEntriesNamedForScripts) {
    controller_->setWindow();
    // Must stop the test on a wrong count, because the loop below reads children 0 and 1 without
    // checking.
    ASSERT_EQ(list_->transform().childCount(), 2u);
    // The position in the list is also the index that a confirmation stores: 0 for English, 1 for
    // Spanish.
    const std::vector<std::string> names = {"English", "Español"};
    for (int i = 0; i < 2; ++i) {
        const GameObject& entry = list_->transform().child(i)->gameObject();
        EXPECT_EQ(entry.name(), "LanguageEntry" + std::to_string(i));
        const auto* button = entry.getComponent<text::LanguagesButton>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->index, i);
        EXPECT_EQ(button->lengText->text(), names[static_cast<std::size_t>(i)]);
        EXPECT_EQ(button->windowLaun.get(), controller_);
    }
}

TEST_F(LanguagesWindow, TheHighlightFollowsTheStoredChoiceOrElseTheDevice) {
    struct Case {
        const char* device;
        int defaultLanguage;
        int selected;
        std::vector<int> want;
    };
    std::vector<Case> cases;
    for (const char* device : {"es_ES.UTF-8", "fr_FR.UTF-8", "C"}) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        const bool spanish = std::string(device).rfind("es", 0) == 0;
        for (int selected : {0, 1, 2, 9, 10, -1}) {
            // With default 0 the stored index is ignored and the device decides: es_ES expects
            // entry 1, fr_FR and C expect entry 0, whatever was selected.
            cases.push_back({device, 0, selected, {spanish ? 1 : 0}});
            // With default 1 the index decides, but the list has entries only for 0 and 1. Indexes
            // 2 and 9 choose French and Korean, which it does not offer, so like 10 and -1 they
            // leave nothing highlighted.
            cases.push_back({device, 1, selected, selected == 0 || selected == 1 ? std::vector<int>{selected} : std::vector<int>{}});
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " default " + std::to_string(c.defaultLanguage) + " selected " +
                     std::to_string(c.selected));
        // A second setWindow() on the same window would keep the first list and highlight, so each
        // of the 36 cases needs a restarted engine and a new window.
        restartEngine();
        build();
        // Declared inside the loop so that it ends with the case, and placed before setWindow(),
        // which needs the locale when default is 0.
        text::SystemLanguage::ScopedOverride device(c.device);
        storeChoice(c.defaultLanguage, c.selected);
        controller_->setWindow();
        EXPECT_EQ(highlighted(), c.want);
        // Confirming Spanish makes it current whatever came before.
        controller_->changeLanguage(1);
        // Confirming has to write both preferences: in the cases with default 0, storing index 1
        // alone would have no effect.
        controller_->yesChangeLanguage();
        EXPECT_EQ(engine::prefs().getInt("DefaultLanguage", 0), 1);
        EXPECT_EQ(engine::prefs().getInt("SelectedLanguage", -5), 1);
        // A newly built state reads the preferences again, so this checks that what was stored
        // really selects Spanish, also on devices that are not Spanish.
        EXPECT_TRUE(text::LanguageState().isSpanish());
    }
}

TEST_F(LanguagesWindow, ASecondPreparationKeepsTheFirstListAndHighlight) {
    text::SystemLanguage::ScopedOverride device("C");
    controller_->setWindow();
    // The preferences now say Spanish, but the entries already exist. The second call neither adds
    // entries nor moves the highlight, which stays at 0 as chosen from the C locale.
    storeChoice(1, 1);
    controller_->setWindow();
    EXPECT_EQ(list_->transform().childCount(), 2u);
    EXPECT_EQ(highlighted(), std::vector<int>{0});
}

TEST_F(LanguagesWindow, APickAsksForConfirmationAndStoresNothingYet) {
    controller_->setWindow();
    step();
    auto* spanish = list_->transform().child(1)->gameObject().getComponent<engine::Button>();
    ASSERT_NE(spanish, nullptr);
    spanish->press();
    step();
    // Until the confirmation, the pick lives only in internalIndex. The -1 read back below is the
    // fallback value, showing that neither preference was written.
    EXPECT_EQ(controller_->internalIndex, 1);
    EXPECT_TRUE(confirm_->gameObject().activeSelf());
    EXPECT_EQ(engine::prefs().getInt("DefaultLanguage", -1), -1);
    EXPECT_EQ(engine::prefs().getInt("SelectedLanguage", -1), -1);
    EXPECT_FALSE(overlay_->activeSelf());
}

TEST_F(LanguagesWindow, ConfirmingWithoutAControllerStoresLogsAndStillReloads) {
    storeChoice(1, 0);
    // setWindow() is not called here, so storing a choice does not depend on the list having been
    // filled.
    controller_->changeLanguage(1);
    controller_->yesChangeLanguage();
    EXPECT_EQ(engine::prefs().getInt("DefaultLanguage", 0), 1);
    EXPECT_EQ(engine::prefs().getInt("SelectedLanguage", 0), 1);
    // No controller texts are bound in this test. That is logged but does not end the
    // confirmation: both preferences are stored and the overlay still appears.
    EXPECT_TRUE(log_.contains("no game controller data base"));
    EXPECT_TRUE(overlay_->activeSelf());
}

}  // namespace
