/*
 * Builds the skeleton data of the figures as tables of animation names and lengths in seconds,
 * plus skins and slots. The mascots and the hero are made on the first call and shared by later
 * callers, while a sign bearer is built anew for each call because its skins come from the caller.
 */
#include "characters/figure_skeletons.h"

namespace characters::figures {
namespace {

std::shared_ptr<const engine::SkeletonData> withAnimations(
    std::initializer_list<std::pair<const char*, float>> animations) {
    auto data = std::make_shared<engine::SkeletonData>();
    for (const auto& [name, seconds] : animations) data->animations.emplace(name, seconds);
    data->skins = {"default"};
    return data;
}

}  // namespace

// FigurePicture::familyOf sorts names like these by how they begin, so a renamed entry can change
// its picture: "Triste (derrota)2" gives "sad" and "idle_6.0" gives "win".
std::shared_ptr<const engine::SkeletonData> mascot() {
    static const auto data = withAnimations({
        {"idle_1.1", 2.0f},  {"idle_1.2", 2.0f},  {"idle_2.0", 0.66f}, {"idle_2.1", 2.0f},
        {"idle_2.2", 2.0f},  {"idle_2.0B", 0.66f}, {"idle_3.0", 0.66f}, {"idle_3.1", 2.0f},
        {"idle_3.2", 2.0f},  {"idle_3.0B", 0.66f}, {"idle_4.0", 0.6f},  {"idle_4.1", 2.0f},
        {"idle_4.0B", 0.65f}, {"idle_5.1", 2.0f}, {"idle_5.0B", 0.65f}, {"idle_6.0", 0.66f},
        {"idle_6.1", 2.0f},  {"idle_6.2", 2.0f},  {"idle2", 2.0f},     {"Preocupado Idle", 2.0f},
        {"Preocupado Idle2", 2.0f}, {"Festejo (combo)", 1.5f}, {"Preocupado (pocos movimientos)", 1.5f},
        {"Preocupado (pocos movimientos)2", 1.5f}, {"In", 0.66f}, {"Out", 0.66f}, {"Saludo (inicio)", 1.5f},
        {"Saludo (inicio)2", 1.5f}, {"Triste (derrota)", 2.0f}, {"Triste (derrota)2", 2.0f},
        {"blanco", 0.5f},    {"blanco2", 0.5f},
    });
    return data;
}

std::shared_ptr<const engine::SkeletonData> hudMascot() {
    static const auto data = withAnimations({{"Megafono", 1.0f}, {"Cheer", 1.0f}, {"Cheer_v2", 1.0f}});
    return data;
}

std::shared_ptr<const engine::SkeletonData> hero() {
    static const auto data = [] {
        // The helper returns const data, so the hero takes a copy, adds its slot to that and hands
        // it out as const again.
        auto d = std::make_shared<engine::SkeletonData>(*withAnimations({{"Pose_asustado", 1.0f},
                                                                         {"Pose_llorando", 1.0f},
                                                                         {"Inicio_jump", 0.66f},
                                                                         {"Inicio_idel", 1.5f}}));
        // The slot starts with no attachment, which FigurePicture takes as no prop to show.
        d->slots.push_back({kHeroPropSlot, engine::Color::white(), ""});
        return std::shared_ptr<const engine::SkeletonData>(d);
    }();
    return data;
}

std::shared_ptr<const engine::SkeletonData> signBearer(const std::vector<std::string>& skins) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->animations.emplace("idle", 1.5f);
    data->skins = skins;
    // Unlike the hero's prop, the eyes are attached from the start.
    data->slots.push_back({"Ojos", engine::Color::white(), "eyes"});
    return data;
}

}  // namespace characters::figures
