/*
 * Builds the map's controller object and fills its fields with objects found by name in a scene
 * that must already stand. A short-lived lookup, made from four named roots and the camera, serves
 * first the linking of the side objects and then the binding of input. A name that is not found
 * gives a warning and a null, and the build goes on. The sibling components are added after the
 * links, and the hard levels are read last.
 */
#include "map/swipe_map_wiring.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "map/last_world_targets.h"
#include "map/map_inert_parts.h"
#include "map/map_signs.h"
#include "map/move_on_path.h"
#include "map/swipe_map_v4.h"
#include "map/world_names.h"
#include "rewards/gift_box_controller.h"
#include "rewards/screen_shot_button.h"

namespace map {
namespace {

using engine::GameObject;

// Inactive objects too, depth first.
GameObject* findUnder(const engine::Transform& root, const std::string& name) {
    for (engine::Transform* child : root.children()) {
        // A child is tested before its own subtree, and that subtree before the next sibling, so
        // the first match in this order wins when names repeat. `root` itself is not tested.
        if (child->gameObject().name() == name) return &child->gameObject();
        if (GameObject* found = findUnder(*child, name)) return found;
    }
    return nullptr;
}

// Looked up under the map's root objects; a missing one is reported.
class MapObjects {
public:
    explicit MapObjects(engine::Camera& camera) {
        for (const char* root : {"MapWheel", "MapCanvas", "MapBackdrop", "MapScrollCanvas"}) {
            // An absent root is skipped without a warning here; names that stood under it are
            // reported when they are asked for.
            if (GameObject* object = GameObject::find(root)) roots_.push_back(object);
        }
        // Searched last, so a name that also stands under one of the roots above is found there
        // first.
        roots_.push_back(&camera.gameObject());
    }
    GameObject* get(const std::string& name) const {
        for (GameObject* root : roots_) {
            if (root->name() == name) return root;
            if (GameObject* found = findUnder(root->transform(), name)) return found;
        }
        engine::Log::warning("SwipeMap: the map has no \"" + name + "\"");
        return nullptr;
    }
    template <class T>
    T* component(const std::string& name) const {
        // Null comes back only when the object is missing; an object without the component is
        // given one.
        GameObject* object = get(name);
        if (object == nullptr) return nullptr;
        if (T* found = object->getComponent<T>()) return found;
        return &object->addComponent<T>();
    }

private:
    std::vector<GameObject*> roots_;
};

void linkSideObjects(SwipeMap_v4& map, const MapObjects& objects) {
    map.portrait = objects.component<MoveOnPath>("MapPortrait");
    map.dificultySign = objects.get("DifficultySign");
    map.GiftMarker = objects.component<rewards::GiftBoxController>("GiftMarker");
    map.FirstGiftInMap = objects.get("FirstGiftInMap");
    map.SceenshotButton = objects.component<rewards::ScreenShotButton>("ScreenShotButton");
    map.WorldBannerSignal = objects.get("WorldBannerSignal");
    // Called for its effect, adding the component if the object has none; the result is not
    // needed.
    objects.component<MapSignController>("WorldBannerSignal");
    map.bcSingLeft = objects.get("bcSingLeft");
    map.bcSingRigth = objects.get("bcSingRigth");
    objects.component<LastWorldSignal>("LastWorldSignal");
    if (GameObject* background = objects.get("MapBackground")) map.backgroundRenderer = background->getComponent<engine::Image>();
    for (int k = 0; k < map.NumerOfPlayableWorlds; ++k) {
        // An entry is added even for a missing effect, so entry k stays world k's.
        map.WorldParticules.emplace_back(objects.get("WorldEffect" + std::to_string(k)));
    }
    map.BottomBarObject = objects.get("BottomBarObject");
    map.BottomBarImage = objects.get("BottomBarImage");
    map.BottomPanelIphone = objects.get("BottomPanelIphone");
}

void bindInput(SwipeMap_v4& map, const MapObjects& objects) {
    if (auto* area = objects.component<engine::EventTrigger>("MapScroll")) {
        // The press runs two handlers; ClickDown, in spite of its name, runs on the release.
        area->onPointerDownEvent().add(&map, &SwipeMap_v4::OneClickDown);
        area->onPointerDownEvent().add(&map, &SwipeMap_v4::ClickDown2);
        area->onPointerUpEvent().add(&map, &SwipeMap_v4::ClickDown);
    }
    if (GameObject* bar = objects.get("scrollVert")) {
        if (auto* scrollbar = bar->getComponent<engine::Scrollbar>()) {
            map.scrollVert = scrollbar;
            // Goes through a handle and does nothing once the handle gives null. The new value is
            // ignored, as movingY takes no argument.
            scrollbar->onValueChanged().add(map, [handle = engine::Handle<SwipeMap_v4>(&map)](float) {
                if (SwipeMap_v4* target = handle.get()) target->movingY();
            });
        }
    }
}

}  // namespace

SwipeMap_v4& buildSwipeMap(engine::Camera& camera) {
    const MapObjects objects(camera);
    GameObject& object = GameObject::create("SwipeMap");
    auto& map = object.addComponent<SwipeMap_v4>();
    map.world = objects.get("MapWheel");
    map.pos1 = objects.get("pos1");
    map.botones = objects.get("botones");
    linkSideObjects(map, objects);
    bindInput(map, objects);
    // The last-world sign's targets and the map's inert parts ride on the controller.
    map.endlessWindowController = &object.addComponent<ShowEndless>();
    map.dlcWindowController = &object.addComponent<LoadSE>();
    object.addComponent<FillLevels>();
    object.addComponent<FillWorld>();
    object.addComponent<CollisionMap>();
    // The hard levels marked in the star file join the scene's list before the start-up.
    map.readDificulty();
    return map;
}

}  // namespace map
