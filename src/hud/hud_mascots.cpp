// The skeletal figures of the HUD: the mascot in its frame with its speech bubble, and the
// second mascot that rests under the screen's bottom edge until a win or a megaphone roar.
#include <string>

#include "characters/figure_picture.h"
#include "characters/figure_skeletons.h"
#include "characters/tiger_control.h"
#include "characters/tiger_dialogs.h"
#include "characters/tiger_hud_control.h"
#include "engine/core/transform.h"
#include "hud/game_huds.h"
#include "hud/hud_blocks.h"
#include "hud/hud_widgets.h"

namespace hud {

using namespace widgets;

namespace {

constexpr int kBubblePictures = 14;  // ids 2 to 13 are asked for
constexpr float kHudMascotSide = 200.0f;

// A figure drawn by its placeholder picture, over the whole of `place`.
template <class Skeleton>
Skeleton& figure(const std::string& name, engine::GameObject& parent, const Place& place,
                 std::shared_ptr<const engine::SkeletonData> data, const char* prefix) {
    engine::GameObject& object = element(name, parent, place);
    auto& skeleton = object.addComponent<Skeleton>(std::move(data));
    object.addComponent<engine::Image>().setRaycastTarget(false);
    object.addComponent<characters::FigurePicture>().picturePrefix = prefix;
    return skeleton;
}

}  // namespace

void buildMascotFigures(GameHuds& huds, engine::GameObject& canvas) {
    if (characters::TigerControl* tiger = huds.tigerControl.get()) {
        if (engine::GameObject* frame = tiger->tigerMask.get()) {
            tiger->skeletonTiger = &figure<engine::SkeletonGraphic>("skeletonTiger", *frame, fill(24),
                                                                    characters::figures::mascot(), "mascot_");
            // The bubble grows from the frame's middle; it is hidden (scale 0) until asked for.
            engine::GameObject& bubble = element("tigerDialog", *frame, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 40}});
            bubble.addComponent<engine::Image>().setRaycastTarget(false);
            auto& dialogs = bubble.addComponent<characters::TigerDialogs>();
            for (int id = 0; id < kBubblePictures; ++id) {
                dialogs.dialogs.push_back("Sprites/Figures/bubble_" + std::to_string(id));
            }
            dialogs.hideDialog();
            tiger->tigerDialog = &dialogs;
        }
    }

    // The second mascot, under the bottom edge; its places are bottom points of the screen.
    const engine::Vec2 bottomMiddle{0.5f, 0.0f}, bottomLeft{0.0f, 0.0f};
    auto place = [&canvas](const char* name, const engine::Vec2& corner, const engine::Vec2& offset) {
        return &element(name, canvas, {corner, {0.5f, 0.0f}, offset, {0, 0}});
    };
    engine::GameObject* hide = place("tigerHudHidePosition", bottomMiddle, {0, -kHudMascotSide - 10});
    engine::GameObject* megaphone = place("tigerHudMegaphonePosition", bottomLeft, {150, 20});
    engine::GameObject* win = place("tigerHudWinPosition", bottomMiddle, {0, 20});
    auto& skeleton = figure<engine::SkeletonGraphic>("tigerHudControl", canvas,
                                                     {bottomMiddle, {0.5f, 0}, {0, -kHudMascotSide - 10},
                                                      {kHudMascotSide, kHudMascotSide}},
                                                     characters::figures::hudMascot(), "mascot_");
    engine::GameObject& mascot = skeleton.gameObject();
    auto& control = mascot.addComponent<characters::TigerHudControl>();
    control.skeletonTiger = &skeleton;
    control.hidePosition = hide;
    control.megaphonePosition = megaphone;
    control.winPosition = win;
    huds.tigerHudControl = &control;
    mascot.setActive(false);
}

}  // namespace hud
