/*
 * Opens the map on a level and keeps its slots and the wheel's two halves dressed. start reads the
 * progress, centerLevel picks the level and turns the wheel to it, fillNumbers writes the slot
 * numbers, and changeIconStatus reads those numbers back to choose meshes, stars, portrait and
 * difficulty sign. The slots' text is therefore shared state: numbers must be written, and
 * SaveStars run, before the icons are refreshed. The scroll handler later reuses writeSlot,
 * changeIconStatus and WorldSpawn, so these must stay callable at any point after start-up.
 */
#include "map/swipe_map_v4.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/scrollbar.h"
#include "map/map_meshes.h"
#include "map/map_signs.h"
#include "map/move_on_path.h"
#include "map/world_names.h"
#include "rewards/gift_box_controller.h"
#include "rewards/screen_shot_button.h"
#include "save/pref_keys.h"
#include "save/sql_query.h"

namespace map {
namespace {

namespace keys = save::keys;
using engine::GameObject;

// A "levelPlayed" the map can open on, else 0 (said once per start-up).
int levelPlayedOnMap(bool report) {
    const int stored = keys::levelPlayed.get();
    // Zero passes through without a log line, since callers read it as "no level stored"; other
    // values off the map become zero too.
    if (stored == 0 || rules::isMapLevel(stored)) return stored;
    if (report) {
        engine::Log::warning("map: \"levelPlayed\" " + std::to_string(stored) + " lies outside levels 1 to " +
                             std::to_string(rules::kMaxLevel) + "; ignored");
    }
    return 0;
}

std::optional<int> numberIn(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "12a" stops early at the "a" and is refused, as is an empty
    // text.
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

// --- Start-up ---------------------------------------------------------------------

void SwipeMap_v4::start() {
    GameObject* wheel = world.get();
    // Several of these handles are dereferenced below without another test, so start must give up
    // here, before changing anything, if one is empty.
    if (wheel == nullptr || !pos1 || !botones || !scrollVert || !portrait || !GiftMarker || !FirstGiftInMap ||
        !SceenshotButton) {
        engine::Log::error("SwipeMap_v4: the map lacks its wheel, slots, scroll bar, portrait, gifts or screenshot "
                           "button; the map stays as built");
        return;
    }
    // 1.
    storePos = wheel->transform().localEulerAngles();
    // Lets the first changeIconStatus pass choose a slot for the difficulty sign again.
    alreadySelectedAHardLevel = false;
    // 2. A developer row past the map's end opens the map on its last level.
    levelMaxPlayed = save::SqlQuery::getMaxLevel();
    currentLevel = levelMaxPlayed == 0 ? 1 : std::min(levelMaxPlayed, maxLevel);
    // 3.
    const engine::Vec3 at = pos1->transform().localPosition();
    for (const bool first : {true, false}) {
        WorldSpawn(first, halfModelName(first ? currentWorld : currentWorld + 1));
        GameObject* half = (first ? world1 : world2).get();
        if (half == nullptr) continue;
        half->transform().setLocalScale(engine::Vec3(1.0f));
        // Both halves take pos1's place. WorldSpawn hands an old half's position and rotation to
        // its successor, so what is set here carries over to the halves centerLevel spawns.
        half->transform().setLocalPosition(at);
    }
    if (GameObject* second = world2.get()) {
        const engine::Quat q = second->transform().localRotation();
        second->transform().rotate(engine::Vec3(std::trunc(q.x), q.y, q.z));
    }
    // 4.
    previousLevel = currentLevel;
    worldNumber = worldNumberReturn(currentLevel);
    // Gifts, banner and screenshot lock go by progress, while worldNumber goes by currentLevel,
    // which was raised to 1 or capped at maxLevel above.
    const int progressWorld = worldNumberReturn(levelMaxPlayed);
    // 5.
    if (!keys::LastWorldGift.exists() || keys::LastWorldGift.get() < progressWorld) keys::LastWorldGift.set(progressWorld);
    // 6.
    if (levelMaxPlayed >= 1 && levelMaxPlayed >= 25 * progressWorld + 21 &&
        keys::LastCompletedLevel.get() < levelMaxPlayed) {
        // With progressWorld 1 the gift shows from level 25 * 1 + 21 = 46, and only while
        // LastCompletedLevel is still behind the progress.
        GiftMarker->showGift();
    } else {
        GiftMarker->hideGift();
    }
    // 7.
    if (!BannerController) {
        if (GameObject* sign = WorldBannerSignal.get()) BannerController = sign->getComponent<MapSignController>();
    }
    if (MapSignController* banner = BannerController.get()) {
        // With progressWorld 1 the banner can play from level 43, but not at 50, a multiple of 25.
        // The count test also keeps the remainder below from dividing by zero.
        if (levelMaxPlayed % 25 != 0 && levelMaxPlayed >= 25 * progressWorld + 18 && NumerOfPlayableWorlds > 0) {
            // The world index wraps: progressWorld 15 of 16 playable worlds gives 0.
            banner->PlayIn((progressWorld + 1) % NumerOfPlayableWorlds);
        }
    }
    // 8.
    FirstGiftInMap->setActive(keys::FirstWorldReward.get() == 0 && levelMaxPlayed <= 12);
    // 9.
    applyScreenshotLock(rules::screenshotLock(levelMaxPlayed, progressWorld,
                                              worldNumberReturn(levelPlayedOnMap(true)), screenshotUnlockLevel));
    // 10.
    SaveStars();
    lastScrollPos = scrollVert->value();
    // Must be cleared before centerLevel moves the bar, so that movingY takes that event as the
    // centring's own and ignores it.
    bandRotateScroll = false;
    // 11.
    centerLevel();
    fillNumbers();
    // Type 0 marks the opening pass, the one in which the portrait may walk; the scroll handler
    // passes 1.
    changeIconStatus(0);
    testMoving();
}

void SwipeMap_v4::centerLevel() {
    // start has already logged an unusable value, so this read stays silent.
    const int levelPlayed = levelPlayedOnMap(false);
    const rules::Opening opening = rules::openingLevel(levelMaxPlayed, levelPlayed, keys::goLevel.get());
    currentLevel = opening.level;
    if (opening.goLevelToOne) keys::goLevel.set(1);
    if (opening.levelPlayedToOne) keys::levelPlayed.set(1);

    // The scroll handler swallows the event this raises.
    if (engine::Scrollbar* bar = scrollVert.get()) {
        // maxSizeMap cancels out, leaving currentLevel / maxLevel: level 100 of 400 puts the bar
        // at 0.25. The tests avoid a division by zero.
        const float value = maxLevel > 0 && maxSizeMap != 0.0f
                                ? (maxSizeMap * static_cast<float>(currentLevel) / static_cast<float>(maxLevel)) / maxSizeMap
                                : 0.0f;
        bar->setValue(value);
    }
    previousLevel = currentLevel;
    changeBG(worldNumberReturn(currentLevel), false);

    if (GameObject* wheel = world.get()) {
        const float share = numLevels > 0 ? static_cast<float>(currentLevel) / static_cast<float>(numLevels) : 0.0f;
        // The angle is computed afresh from the level, not added to the old one, so repeated
        // centring does not drift. Only y and z come from the stored angles.
        const engine::Vec3 angles(share * maxSizeMap - rules::kCentreBack, storePos.y, storePos.z);
        wheel->transform().setLocalEulerAngles(angles);
        storePos = angles;
    }
    if (NumerOfPlayableWorlds >= 1) {
        const rules::Dressing dressing = rules::dressingFor(currentLevel, NumerOfPlayableWorlds, numLevels);
        WorldSpawn(true, dressing.first);
        WorldSpawn(false, dressing.second);
    }
}

void SwipeMap_v4::fillNumbers() {
    const int levelPlayed = levelPlayedOnMap(false);
    // A stored level that differs from the progress becomes the level the slots are numbered
    // around, and previousLevel moves with it so the last line below keeps it.
    if (levelPlayed != 0 && levelPlayed != levelMaxPlayed) {
        currentLevel = previousLevel = levelPlayed;
        worldNumber = worldNumberReturn(currentLevel);
    }
    const auto numbers = rules::slotNumbers(currentLevel);
    for (int s = 0; s < rules::kSlotCount; ++s) writeSlot(s, numbers[static_cast<std::size_t>(s)]);
    currentLevel = previousLevel;
}

void SwipeMap_v4::fixFirstWorldNumbers(int level) {
    // The flag makes this a single write of 1 to 25, so later scroll events do not undo
    // scrolledForward's renumbering. Level 21 leaves the flag alone: going 20, 21, 20 writes
    // nothing new, while 20, 22, 20 writes again.
    if (level <= 20 && !numbersChecked) {
        for (int s = 0; s < rules::kSlotCount; ++s) writeSlot(s, s + 1);
        numbersChecked = true;
    }
    if (level > 21) numbersChecked = false;
}

// --- Slots ------------------------------------------------------------------------

GameObject* SwipeMap_v4::slot(int index) const {
    GameObject* parent = botones.get();
    // A negative index must be refused before the cast, which would turn it into a huge unsigned
    // value.
    if (parent == nullptr || index < 0) return nullptr;
    engine::Transform* child = parent->transform().child(static_cast<std::size_t>(index));
    return child != nullptr ? &child->gameObject() : nullptr;
}

std::string SwipeMap_v4::slotText(const GameObject& slotObject) {
    const engine::Transform* number = slotObject.transform().child(0);
    const auto* text = number != nullptr ? number->gameObject().getComponent<engine::TextMesh>() : nullptr;
    // A missing number object reads as empty text, which numberIn refuses, so callers need no
    // separate case.
    return text != nullptr ? text->text() : std::string();
}

void SwipeMap_v4::setSlotText(GameObject& slotObject, int number) {
    const engine::Transform* child = slotObject.transform().child(0);
    auto* text = child != nullptr ? child->gameObject().getComponent<engine::TextMesh>() : nullptr;
    if (text != nullptr) text->setText(std::to_string(number));
}

void SwipeMap_v4::writeSlot(int index, int number) {
    if (GameObject* s = slot(index)) setSlotText(*s, number);
}

std::optional<int> SwipeMap_v4::slotLevel(const GameObject& slotObject) {
    const std::string text = slotText(slotObject);
    const std::optional<int> level = numberIn(text);
    if (!level) engine::Log::warning("map: slot " + slotObject.name() + " shows \"" + text + "\", which is no level");
    return level;
}

void SwipeMap_v4::changeIconStatus(int type) {
    MoveOnPath* walker = portrait.get();
    const auto setPortraitActive = [walker](bool active) {
        if (walker != nullptr) walker->gameObject().setActive(active);
    };
    for (int s = 0; s < rules::kSlotCount; ++s) {
        GameObject* slotObject = slot(s);
        if (slotObject == nullptr) continue;
        const std::optional<int> shown = slotLevel(*slotObject);
        // A slot without a readable number keeps its present mesh and stars.
        if (!shown) continue;
        const int a = *shown;
        auto* look = slotObject->getComponent<engine::Renderer>();
        const auto setMesh = [look](const char* mesh) {
            if (look != nullptr) look->setMesh(mesh);
        };
        // The first hard level above progress, in slot order, carries the sign.
        if (a > levelMaxPlayed && !alreadySelectedAHardLevel &&
            std::find(DificultLevels.begin(), DificultLevels.end(), a) != DificultLevels.end()) {
            // Slot order is not level order once slots are renumbered: if slot 0 shows 26 and slot
            // 4 shows 5, both hard and unplayed, 26 gets the sign. The flag holds that choice
            // across later passes.
            difSingIndex = a;
            alreadySelectedAHardLevel = true;
            if (GameObject* sign = dificultySign.get()) sign->transform().setPosition(slotObject->transform().position());
        }
        if (a == levelMaxPlayed + 1) {
            setMesh(kMeshNext);
            if (walker != nullptr) {
                walker->child = slotObject;
                walker->setLevel(slotText(*slotObject));
                walker->setCurrent(s);
            }
            // With every level played, the next number is maxLevel + 1, which is no level, so the
            // portrait is hidden.
            portraitBand = a <= maxLevel;
            cleanStars(*slotObject);
            setPortraitActive(portraitBand);
            if (walker != nullptr && keys::backflvl.get() == 1 && type == 0) walker->movePortrait();
        } else if (a > levelMaxPlayed) {
            // Until the pass meets the next level's slot, each other slot hides the portrait; that
            // slot shows it again and the flag protects it from the slots after. If no slot shows
            // the next level, the portrait ends hidden.
            if (!portraitBand) setPortraitActive(false);
            setMesh(kMeshLocked);
            cleanStars(*slotObject);
        } else {
            setMesh(kMeshUnlocked);
            if (!portraitBand) setPortraitActive(false);
            fillStars(*slotObject);
        }
    }
    // Each pass must begin with the flag down, or a portrait whose slot was renumbered would stay
    // visible.
    portraitBand = false;
}

void SwipeMap_v4::SaveStars() {
    stars = save::SqlQuery::getStarsUpTo(levelMaxPlayed);
    const auto odd = std::find_if(stars.begin(), stars.end(), [](int n) { return n < 0 || n > 3; });
    if (odd != stars.end()) {
        // Index 4 is level 5, hence the + 1. Only the first odd entry is reported.
        engine::Log::warning("map: level " + std::to_string(odd - stars.begin() + 1) + " holds " + std::to_string(*odd) +
                             " stars; its slot's stars are left as they are");
    }
}

namespace {

// The lit-star object of star holder `k` of a slot (child 1 holds the three holders).
GameObject* litStar(const GameObject& slotObject, int k) {
    const engine::Transform* holders = slotObject.transform().child(1);
    const engine::Transform* holder = holders != nullptr ? holders->child(static_cast<std::size_t>(k)) : nullptr;
    const engine::Transform* lit = holder != nullptr ? holder->child(0) : nullptr;
    return lit != nullptr ? &lit->gameObject() : nullptr;
}

void light(const GameObject& slotObject, int k, bool on) {
    GameObject* star = litStar(slotObject, k);
    // The switch is made only on a real change, as refreshes run again and again while scrolling.
    if (star != nullptr && star->activeSelf() != on) star->setActive(on);
}

}  // namespace

void SwipeMap_v4::fillStars(GameObject& slotObject) {
    const std::optional<int> shown = numberIn(slotText(slotObject));
    const int a = shown.value_or(0);
    // Level 7 reads stars[6]; a level outside the list counts as 0 stars.
    const int n = a >= 1 && static_cast<std::size_t>(a) <= stars.size() ? stars[static_cast<std::size_t>(a - 1)] : 0;
    const rules::StarLights lights = rules::starLights(n);
    // An invalid count leaves the lights untouched, whatever the slot showed before; SaveStars has
    // warned about it.
    if (!lights.valid) return;
    for (int k = 2; k >= 0; --k) light(slotObject, k, lights.lit[static_cast<std::size_t>(k)]);
}

void SwipeMap_v4::cleanStars(GameObject& slotObject) {
    for (int k = 0; k < 3; ++k) light(slotObject, k, false);
}

// --- Halves -------------------------------------------------------------------------

void SwipeMap_v4::WorldSpawn(bool isIFirtsWorld, const std::string& name) {
    // References, so that the writes below land in the chosen half's own members.
    engine::Handle<GameObject>& current = isIFirtsWorld ? world1 : world2;
    engine::Vec3& keptPosition = isIFirtsWorld ? WorldPos1 : WorldPos2;
    engine::Quat& keptRotation = isIFirtsWorld ? WorldRot1 : WorldRot2;
    GameObject* wheel = world.get();
    if (wheel == nullptr) return;
    if (!engine::Prefabs::isRegistered(name)) {
        engine::Log::warning("map: no half-model \"" + name + "\"; the wheel keeps its current half");
        return;
    }
    GameObject* old = current.get();
    if (old != nullptr) {
        // The new half takes over the old one's place and turn, but not its scale. With no old
        // half, the last kept values serve.
        keptPosition = old->transform().localPosition();
        keptRotation = old->transform().localRotation();
    }
    // The new half first, then the old one off the wheel at once: its destruction waits for
    // the end of the frame, and until then nothing may read it as a half of the wheel.
    GameObject* copy = engine::Prefabs::instantiate(name, &wheel->transform(), engine::Prefabs::CopyName::Clone);
    // The old half is still in place here, so a failed copy leaves the wheel as it was.
    if (copy == nullptr) return;
    copy->transform().setLocalPosition(keptPosition);
    copy->transform().setLocalRotation(keptRotation);
    if (old != nullptr) {
        old->transform().setParent(nullptr, false);
        old->setActive(false);
        GameObject::destroy(old);
    }
    // From here on, wear and WorldCheck learn which half-model is worn from this copy's name,
    // "(Clone)" suffix included.
    current = copy;
}

}  // namespace map
