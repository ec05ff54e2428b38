#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/render/screen.h"
#include "game/game_controll.h"
#include "game/placeholder_scenes.h"
#include "save/pref_keys.h"
#include "save/save_file.h"
#include "save/save_test_support.h"
#include "save/sql_query.h"
#include "save/stack_sql.h"
#include "shell/least_form_window.h"
#include "shell/manager_window_v2.h"
#include "shell/map_pop_ups.h"
#include "support/engine_fixture.h"

namespace shell_test {

// A map with the pop-up queue and every window it shows, without the wheel: the queue
// first, the map shell, a portrait, the queue's windows, the controller. The queue's rows
// are the test's own.
class WindowStack : public testing_support::EngineTest {
public:
    struct Row {
        std::string tag;
        int priority = 1;
        int sub = 1;
        std::string levels = "0";
        std::string dates = "0";
        int available = 0;
    };

    void engineStarted() override { registerScene(); }
    WindowStack() { registerScene(); }

    // Tags whose objects the scene leaves untagged, so the queue finds none for them.
    std::vector<std::string> untagged;

    std::filesystem::path queueFile() const { return save::SaveFile::savedPath(save::SaveFileId::WindowStack); }

    // Replaces the saved queue by these rows, in this order; the saved file counts as current.
    void useRows(const std::vector<Row>& rows) {
        save::StackSQL::getWindowInfo();  // the template's first copy
        std::string sql = "DELETE FROM WindowStack;";
        for (const Row& r : rows) {
            sql += "INSERT INTO WindowStack VALUES ('" + r.tag + "', " + std::to_string(r.priority) + ", " +
                   std::to_string(r.sub) + ", 0, 0, '" + r.levels + "', '" + r.dates + "', " +
                   std::to_string(r.available) + ");";
        }
        save_test::exec(queueFile(), sql);
        save::keys::VersionDBStack.set(10);
    }
    void setHighestLevel(int level) { save::SqlQuery::insertLevel(level, 3, 1, level / 25, 1000); }
    int available(const std::string& tag) {
        const auto found = save_test::rows(queueFile(), "SELECT Available FROM WindowStack WHERE Tag = '" + tag + "'");
        return found.empty() ? -1 : std::stoi(found[0][0]);
    }

    // Loads the map and runs its first frame (the back-end manager's start).
    void load() {
        engine::Screen::setSize(1280, 720);
        engine().scenes().loadScene("QueueMap");
        step(1);
    }
    // Loads the map and lets its start routine take the first window.
    void loadAndStart() {
        load();
        runFor(0.2);
    }
    // Loads the map with its start routine held back, for calling the passes directly.
    void loadHeld() {
        load();
        game::GameControll::instance()->allowStackManager = false;
        runFor(0.2);
    }

    shell::ManagerWindow_v2& manager() {
        return *engine::GameObject::find("ManagerWindow_v2")->getComponent<shell::ManagerWindow_v2>();
    }
    // The stand-in of a tag's window (active or not), or nullptr.
    template <class T>
    T* standIn(const std::string& tag) {
        engine::GameObject* object = manager().windowForTag(tag);
        return object != nullptr ? object->getComponent<T>() : nullptr;
    }
    template <class T>
    std::vector<std::string> callsOf(const std::string& tag) {
        T* form = standIn<T>(tag);
        return form != nullptr ? form->calls() : std::vector<std::string>{"(no stand-in)"};
    }
    bool windowShown(const std::string& name) {
        engine::GameObject* object = engine().scenes().activeScene()->findNamed(name);
        return object != nullptr && object->activeInHierarchy();
    }

private:
    void registerScene() {
        engine::SceneManager::registerScene("QueueMap", [this](engine::Scene& scene) {
            shell::ManagerWindow_v2& queue = shell::buildManagerWindow();
            game::buildMapShell();
            engine::GameObject::create("MapPortrait");
            shell::buildMapPopUps(queue);
            for (const std::string& tag : untagged) {
                for (const auto& object : scene.objects()) {
                    if (object->tag() == tag) object->setTag("Untagged");
                }
            }
            game::buildControllerObject();
        });
    }
};

}  // namespace shell_test
