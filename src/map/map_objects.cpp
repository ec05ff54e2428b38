/*
 * Builds the map's movable props from simple shapes, one group as children of the wheel and one as
 * children of the camera. Wheel objects go through onRim, which turns a rim angle into a position
 * and a facing, so they travel with the wheel; camera objects have fixed offsets and stay put in
 * the view. Signs, the first gift, the banner and the world effects start inactive, while the
 * portrait, the gift marker and the hidden object start active. Object names are the link to the
 * map's controller, so renaming one here breaks that link.
 */
#include "map/map_objects.h"

#include <string>
#include <vector>

#include "characters/bee_controller.h"
#include "characters/figure_skeletons.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/template_kit.h"
#include "map/wheel_geometry.h"
#include "map/world_looks.h"
#include "map/world_names.h"

namespace map {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RenderShape;
using engine::Vec3;

// An object standing on the rim at `degrees`, `sideways` along x, facing the camera side.
GameObject& onRim(GameObject& wheel, const std::string& name, float degrees, float outward, float sideways) {
    // The wheel turns about x, so overwriting x only slides the object along the axle; its angle
    // and its distance from the rim stay as computed.
    Vec3 at = wheel::rimPoint(degrees, outward);
    at.x = sideways;
    GameObject& object = engine::makeChild(wheel, name, at);
    object.transform().setLocalRotation(wheel::faceTurn(degrees));
    return object;
}

void buildPortrait(GameObject& wheel) {
    // Beside the first slot (leaving its face to the tap ray) until the controller walks it.
    GameObject& portrait = onRim(wheel, "MapPortrait", wheel::slotRimAngle(0), 0.6f, 1.9f);
    // Centred at x 1.9 and 1.6 wide, the picture covers x 1.1 to 2.7. The widest slot mesh, 2.2,
    // reaches just 1.1 from its own middle.
    auto& picture = engine::addShapeLook(portrait, RenderShape::Sprite, Vec3(1.6f, 1.6f, 1.0f), Color::white(),
                                         "MapPortrait");
    picture.setSprite("Sprites/Figures/mascot_idle");
    picture.setSortingOrder(2);
    portrait.addComponent<engine::BoxCollider>(Vec3(1.6f, 1.6f, 0.3f));
}

void buildDifficultySign(GameObject& wheel) {
    // Slot indices count from 0, so index 4 is the fifth slot of a world.
    GameObject& sign = onRim(wheel, "DifficultySign", wheel::slotRimAngle(4), 1.0f, 1.3f);
    engine::addShapeLook(sign, RenderShape::RoundedBox, Vec3(0.9f, 0.6f, 0.15f), {0.86f, 0.16f, 0.18f, 1}, "DifficultySign");
    // The sign is 0.15 deep, so its face lies 0.075 in front of its middle. The skull, 0.05 deep
    // and centred 0.1 in front, begins exactly there and sits on the face.
    engine::makeShapeChild(sign, "Skull", Vec3(0.0f, 0.0f, -0.1f), RenderShape::Sphere, Vec3(0.3f, 0.3f, 0.05f),
                           Color::white(), "DifficultySign");
    sign.setActive(false);
}

void buildGiftMarker(GameObject& wheel) {
    // At the world's last slot, where its present waits.
    GameObject& marker = onRim(wheel, "GiftMarker", wheel::slotRimAngle(24), 1.0f, -1.6f);
    const Color box{0.9f, 0.25f, 0.45f, 1};
    const Color ribbon{1.0f, 0.86f, 0.3f, 1};
    // The box spans heights -0.45 to 0.15 and the lid 0.15 to 0.35, so they meet without a gap.
    // Changing one height or offset means adjusting the other.
    engine::makeShapeChild(marker, "bottom", Vec3(0.0f, -0.15f, 0.0f), RenderShape::Box, Vec3(0.8f, 0.6f, 0.8f), box,
                           "GiftBox");
    engine::makeShapeChild(marker, "top", Vec3(0.0f, 0.25f, 0.0f), RenderShape::Box, Vec3(0.9f, 0.2f, 0.9f), ribbon,
                           "GiftRibbon");
    // This sphere spans -0.2 to 0.2 and is enclosed by box and lid, so it can be seen only once
    // they move or are hidden.
    GameObject& inside = engine::makeShapeChild(marker, "inside", Vec3(0.0f, 0.0f, 0.0f), RenderShape::Sphere,
                                                Vec3(0.4f), ribbon, "GiftInside");
    inside.setActive(false);
    // Floats above the closed lid: it spans 0.5 to 0.9 and the lid ends at 0.35.
    GameObject& single = engine::makeShapeChild(marker, "single gift", Vec3(0.0f, 0.7f, 0.0f), RenderShape::Box,
                                                Vec3(0.4f), box, "GiftBox");
    single.setActive(false);
}

void buildFirstGift(GameObject& wheel) {
    // By level 12, whose win brings the first world's present.
    GameObject& gift = onRim(wheel, "FirstGiftInMap", wheel::slotRimAngle(11), 1.0f, 1.6f);
    engine::addShapeLook(gift, RenderShape::Box, Vec3(0.7f), {0.3f, 0.7f, 0.95f, 1}, "GiftBox");
    // The box top is at 0.35 and the ribbon spans 0.32 to 0.44, so it sinks in slightly and leaves
    // no gap.
    engine::makeShapeChild(gift, "ribbon", Vec3(0.0f, 0.38f, 0.0f), RenderShape::Box, Vec3(0.8f, 0.12f, 0.8f),
                           {1.0f, 0.86f, 0.3f, 1}, "GiftRibbon");
    gift.setActive(false);
}

void buildLastWorldSign(GameObject& wheel) {
    // Past level 1150, the last slot of the last world (rim angle 36, modulo a turn).
    GameObject& sign = onRim(wheel, "LastWorldSignal", 36.0f - 2.0f * wheel::kDegreesPerLevel, 1.2f, 0.0f);
    engine::addShapeLook(sign, RenderShape::RoundedBox, Vec3(2.6f, 1.2f, 0.2f), {0.95f, 0.78f, 0.3f, 1}, "LastWorldSign");
    sign.addComponent<engine::BoxCollider>(Vec3(2.6f, 1.2f, 0.3f));
    sign.setActive(false);
}

// A bearer of the banner, with a skin for each look.
void buildBearer(GameObject& banner, const char* name, float x) {
    // Skins are collected in look order, so the skin at index k belongs to look k.
    std::vector<std::string> skins;
    for (int k = 0; k < kNumerOfPlayableWorlds; ++k) skins.emplace_back(worldLook(k).name);
    GameObject& bearer = engine::makeChild(banner, name, Vec3(x, -0.3f, 0.0f));
    bearer.addComponent<engine::SkeletonAnimation>(characters::figures::signBearer(skins));
    auto& bee = bearer.addComponent<characters::BeeController>();
    // The same list the skeleton was built from; a name that is only here would have no skin to
    // show.
    bee.skinNames = skins;
    engine::addShapeLook(bearer, RenderShape::Sphere, Vec3(0.7f), {1.0f, 0.8f, 0.2f, 1}, "SignBearer");
}

void buildBannerSign(GameObject& camera) {
    // High in the view, waiting for the next world's name; the camera carries it.
    GameObject& banner = engine::makeChild(camera, "WorldBannerSignal", Vec3(0.0f, 5.2f, 13.0f));
    engine::addShapeLook(banner, RenderShape::RoundedBox, Vec3(3.2f, 1.0f, 0.2f), {0.98f, 0.92f, 0.76f, 1},
                         "WorldBanner");
    // The sign reaches 1.6 to each side and the bearers, 0.7 wide and centred at 2, begin at 1.65,
    // just clear of its ends. Their names must keep this spelling, because the controller finds
    // them by it.
    buildBearer(banner, "bcSingLeft", -2.0f);
    buildBearer(banner, "bcSingRigth", 2.0f);
    banner.setActive(false);
}

void buildHiddenObject(GameObject& camera) {
    // At the top left of the view in both window shapes, drawn by nothing.
    GameObject& egg = engine::makeChild(camera, "eGGameObject", Vec3(-1.8f, 6.2f, 13.0f));
    // No look is added, so the collider is the only thing a tap can hit.
    egg.addComponent<engine::BoxCollider>(Vec3(0.8f, 0.8f, 0.2f));
}

void buildWorldEffects(GameObject& camera) {
    // Each look gets a holder, even one without an effect, so that the number in the name matches
    // the look's index with no gaps.
    for (int k = 0; k < kNumerOfPlayableWorlds; ++k) {
        GameObject& holder = engine::makeChild(camera, "WorldEffect" + std::to_string(k), Vec3(0.0f, 2.0f, 9.0f));
        const WorldLook& look = worldLook(k);
        if (look.hasEffect) {
            // At 6 particles a second, each living 2.5 seconds, about 15 are alive at once.
            auto& motes = holder.addComponent<engine::ParticleSystem>();
            motes.loop = true;
            motes.startLifetime = 2.5f;
            motes.emissionRate = 6.0f;
            for (int i = 0; i < 4; ++i) {
                // A copy, so lowering its alpha leaves the look's own ornament colour unchanged.
                Color glow = look.ornament;
                glow.a = 0.7f;
                // The four motes stand at x -3, -1, 1 and 3 with heights 0, 0.8, 0 and 0.8, a
                // zigzag across the view.
                engine::makeShapeChild(holder, "Mote" + std::to_string(i),
                                       Vec3(-3.0f + 2.0f * static_cast<float>(i), 0.8f * static_cast<float>(i % 2), 0.0f),
                                       RenderShape::Sphere, Vec3(0.22f), glow, "WorldEffect");
            }
        }
        holder.setActive(false);
    }
}

}  // namespace

void buildWheelObjects(GameObject& wheel) {
    buildPortrait(wheel);
    buildDifficultySign(wheel);
    buildGiftMarker(wheel);
    buildFirstGift(wheel);
    buildLastWorldSign(wheel);
}

void buildViewObjects(GameObject& camera) {
    buildBannerSign(camera);
    buildHiddenObject(camera);
    buildWorldEffects(camera);
}

}  // namespace map
