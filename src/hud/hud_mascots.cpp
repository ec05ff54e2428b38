// The skeletal figures of the HUD: the mascot in its frame with its speech bubble, and the
// second mascot that rests under the screen's bottom edge until a win or a megaphone roar.
#include <string>

#include "characters/figure_picture.h"
#include "characters/figure_skeletons.h"
#include "characters/kv_end_game_sprite_switch.h"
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
constexpr int kHeroProps = 5;        // entries 1 to 4 are held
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

// The hero on `holder`: its pose picture over the holder, its prop beside its hand, the
// voodoo balloons and the invader at its sides.
void buildHero(engine::GameObject& holder) {
    auto& hero = holder.addComponent<engine::SkeletonAnimation>(characters::figures::hero());
    holder.addComponent<engine::Image>().setRaycastTarget(false);
    auto& picture = holder.addComponent<characters::FigurePicture>();
    picture.picturePrefix = "hero_";
    picture.propSlot = characters::figures::kHeroPropSlot;
    picture.prop = &image("heroProp", holder, {{0.8f, 0.35f}, {0.5f, 0.5f}, {0, 0}, {0.45f * 90, 0.45f * 90}}, "");
    auto& pose = holder.addComponent<characters::KvEndGameSpriteSwitch>();
    pose.skeletonAnimation = &hero;
    pose.spriteAttacher.slot = characters::figures::kHeroPropSlot;
    for (int k = 0; k < kHeroProps; ++k) pose.props.push_back("prop_" + std::to_string(k));
    engine::Image& balloons = image("balloons", holder, {{0, 0.7f}, {1, 0.5f}, {0, 0}, {40, 60}}, "Sprites/Figures/balloons");
    balloons.gameObject().setActive(false);
    pose.balloons = &balloons.gameObject();
    engine::Image& invader = image("voodie", holder, {{1, 0.3f}, {0, 0.5f}, {0, 0}, {40, 40}}, "Sprites/Figures/invader");
    invader.gameObject().setActive(false);
    pose.voodie = &invader.gameObject();
    holder.setActive(false);
}

}  // namespace

void buildHeroFigures(GameHuds& huds) {
    if (engine::GameObject* result = huds.spriteSwitchStars.get()) buildHero(*result);
    if (engine::GameObject* offer = huds.moreMovesWindow.get()) {
        engine::GameObject& hero = element("spriteSwitch", *offer, {{1, 0.5f}, {1, 0.5f}, {-24, 10}, {110, 110}});
        huds.spriteSwitch = &hero;
        buildHero(hero);
    }
}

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
