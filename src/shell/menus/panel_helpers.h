#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Small show-and-swap helpers of the map's panels.
namespace shell::menus {

class ShowDescription final : public engine::Component {
public:
    engine::Handle<engine::GameObject> desc;
    engine::Handle<engine::Text> description;
    engine::Handle<engine::Text> tittle;
    std::string descripcion;
    std::string Titulo;

    void showDesc();
    bool wantsUpdate() const override { return false; }
};

// Hides one set of objects, then shows another (an object in both ends up shown).
class UIHelper final : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> hide;
    std::vector<engine::Handle<engine::GameObject>> show;

    void _Run();
    bool wantsUpdate() const override { return false; }
};

// Puts one picture into every listed image when first enabled.
class ChangeImage final : public engine::Component {
public:
    std::vector<engine::Handle<engine::Image>> imageLocations;
    std::string newImage;

    void start() override;
    bool wantsUpdate() const override { return false; }
};

// Kept for the scroll views that carry it: it reads nothing.
class GetValueScroll final : public engine::Component {
public:
    void ValueX() {}
    void ValueY() {}
    bool wantsUpdate() const override { return false; }
};

}  // namespace shell::menus
