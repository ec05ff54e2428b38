#include "obstacles/win_box.h"

#include <cmath>

#include "characters/npc.h"
#include "effects/effect_burst.h"
#include "engine/anim/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/prefabs.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/prefs/prefs.h"
#include "engine/render/renderer.h"
#include "engine/render/template_kit.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "shell/sound_control.h"

namespace obstacles {
namespace {

bool musicOff() { return engine::prefs().getInt("MusicOff", 0) != 0; }

engine::AudioSource* musicSource(const engine::Component& c) { return c.gameObject().getComponent<engine::AudioSource>(); }

void playAt(const std::string& clip, const engine::Vec3& at) {
    if (!clip.empty()) engine::AudioSystem::current().playAtPoint(clip, at, 1.0f);
}

}  // namespace

bool WinBox::alternativeMusicFor(int level) {
    // Whole-number division rounding down, also below 0.
    const int group = level >= 0 ? level / 5 : -((4 - level) / 5);
    return group % 2 != 0;
}

void WinBox::awake() {
    // Nothing plays before the clip is chosen.
    if (engine::AudioSource* source = musicSource(*this)) source->stop();
}

void WinBox::start() {
    engine::AudioSource* source = musicSource(*this);
    if (source == nullptr) return;
    const game::GameControll* gc = game::runningController();
    const shell::SoundControl* sound = gc != nullptr ? gc->soundControll.get() : nullptr;
    const int level = gc != nullptr ? gc->level : 0;
    const bool alternative = alternativeMusicFor(level);
    std::string clip = alternative ? "alternativeMusic" : "baseMusic";
    if (sound != nullptr) clip = alternative ? sound->alternativeMusic : sound->baseMusic;
    source->setClip(engine::AudioClip(clip));
    if (!musicOff()) source->play();
}

void WinBox::playMusic() {
    if (musicOff()) return;
    if (engine::AudioSource* source = musicSource(*this)) source->play();
}

void WinBox::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& entered = other.gameObject();
    if (!entered.compareTag("NPC")) return;
    // A stray collider tagged "NPC" whose parent is no character is not one.
    engine::Transform* parent = entered.transform().parent();
    auto* npc = parent != nullptr ? parent->gameObject().getComponent<characters::NPC>() : nullptr;
    if (npc != nullptr) npc->reachTop();
}

void WinBox::winSecuence() {
    if (executeOnce) return;
    executeOnce = true;
    playAt(winSound, transform().position());
    startRoutine(fireworkRoutine());
}

engine::Routine WinBox::fireworkRoutine() {
    for (std::size_t n = 0;; ++n) {
        co_await engine::waitSeconds(0.75);
        if (n >= winSpawnPoints.size()) co_return;
        // The music ends at the first firework.
        if (engine::AudioSource* source = musicSource(*this)) source->stop();
        const engine::GameObject* spawn = winSpawnPoints[n].get();
        const engine::Vec3 at = spawn != nullptr ? spawn->transform().position() : transform().position();
        playAt(winFireworkSound, at);
        if (engine::Prefabs::isRegistered(winFireWorkPrefab)) {
            engine::Prefabs::instantiate(winFireWorkPrefab, at, engine::Quat(1, 0, 0, 0));
        }
    }
}

void WinBox::looseSecuence() {
    if (executeOnce) return;
    executeOnce = true;
    if (engine::AudioSource* source = musicSource(*this)) source->stop();
    playAt(loseSound, transform().position());
}

WinBox& buildWinBox(engine::GameObject& crown, float rowHeight) {
    engine::registerPrefabOnce("winFireWork", [](engine::GameObject& root) {
        effects::EffectBurst::build(root, {engine::RenderShape::Sphere, {1.0f, 0.78f, 0.25f, 0.7f}, 0.08f, 1.0f, 24, 0.6f});
    });
    engine::GameObject& box = engine::GameObject::create("WinBox", &crown);
    box.setLayer(characters::kUnpickedLayer);
    auto& music = box.addComponent<engine::AudioSource>();
    music.setLoop(true);
    music.setVolume(0.6f);
    // The spare row's pillows stand one row below the crown. A character that has climbed
    // onto one of them, to its walk point or its win point, is inside; one on its way up
    // from the row below comes in only in its last steps, and the hit collider of one
    // standing on that row ends well under the trigger's floor, also when it is drawn larger.
    const float bottom = -0.05f * rowHeight;
    const float top = rowHeight;
    auto& trigger = box.addComponent<engine::BoxCollider>(engine::Vec3(2.8f, top - bottom, 2.8f),
                                                          engine::Vec3(0.0f, 0.5f * (top + bottom), 0.0f));
    trigger.setTrigger(true);
    auto& winBox = box.addComponent<WinBox>();
    const engine::Vec3 points[] = {{-0.6f, 0.5f, 0.0f}, {0.0f, 0.8f, 0.3f}, {0.6f, 0.5f, 0.0f}};
    int i = 0;
    for (const engine::Vec3& p : points) {
        engine::GameObject& spawn = engine::GameObject::create("winSpawnPoint" + std::to_string(++i), &box);
        spawn.transform().setLocalPosition(p);
        winBox.winSpawnPoints.emplace_back(&spawn);
    }
    return winBox;
}

}  // namespace obstacles
