#include "characters/tiger_dialogs.h"

#include "characters/level_links.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"

namespace characters {
namespace {

constexpr float kGrowSeconds = 0.75f;
constexpr float kFlyDelay = 0.5f;
constexpr float kFlySeconds = 0.75f;
constexpr float kGrownScale = 4.0f;

}  // namespace

engine::Image* TigerDialogs::image() { return gameObject().getComponent<engine::Image>(); }

void TigerDialogs::showDialog(int idDialog) {
    const board::TowerControll* tower = links::tower();
    if (tower != nullptr && tower->endSecuence) return;
    if (idDialog < 0 || static_cast<std::size_t>(idDialog) >= dialogs.size()) {
        // A short list of pictures shows nothing rather than read past its end.
        if (!shortListLogged_) {
            engine::Log::warning("TigerDialogs: " + std::to_string(dialogs.size()) + " bubble pictures, bubble " +
                                 std::to_string(idDialog) + " not shown");
            shortListLogged_ = true;
        }
        return;
    }
    engine::Image* picture = image();
    if (picture == nullptr) return;
    engine::Transform& t = transform();
    t.setLocalPosition(engine::Vec3(0.0f));
    const std::string& name = dialogs[static_cast<std::size_t>(idDialog)];
    picture->setSprite(name);
    // A picture that does not ship is left out; the bubble's timing runs on.
    picture->setEnabled(shipped_.has(name));
    picture->setColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));

    engine::Tween fadeIn = engine::Tween::fade(*picture, 1.0f, kGrowSeconds).setEase(engine::Ease::OutQuad);
    engine::Tween::scale(t, kGrownScale, kGrowSeconds).setEase(engine::Ease::OutQuart);
    engine::Tween::localMoveY(t, static_cast<float>(engine::Screen::height()) * 0.25f, kFlySeconds)
        .setEase(engine::Ease::OutQuart)
        .setDelay(kFlyDelay);
    engine::Handle<TigerDialogs> self(this);
    // The fade-out starts from the alpha the fade-in has reached and takes over from it.
    engine::Tween::fade(*picture, 0.0f, kFlySeconds)
        .setEase(engine::Ease::OutQuad)
        .setDelay(kFlyDelay)
        .onStart([fadeIn]() mutable { fadeIn.kill(); })
        .onComplete([self] {
            if (TigerDialogs* dialog = self.get()) dialog->hideDialog();
        });
}

void TigerDialogs::hideDialog() {
    transform().setLocalScale(engine::Vec3(0.0f));
    if (engine::Image* picture = image()) picture->setColor(engine::Color::white());
}

}  // namespace characters
