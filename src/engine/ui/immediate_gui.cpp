/*
 * Keeps the list of enabled drawers and runs their onGui in the order they were added. A drawer
 * joins in onEnable and leaves in onDisable or its destructor; the list holds handles, which
 * drawAll resolves just before use.
 */
#include "engine/ui/immediate_gui.h"

#include <algorithm>

#include "engine/core/system_access.h"

namespace engine {

GuiDrawer::~GuiDrawer() {
    if (ImmediateGuiSystem* s = existingSystem<ImmediateGuiSystem>()) s->remove(*this);
}

void GuiDrawer::onEnable() { ImmediateGuiSystem::current().add(*this); }
void GuiDrawer::onDisable() {
    if (ImmediateGuiSystem* s = existingSystem<ImmediateGuiSystem>()) s->remove(*this);
}

ImmediateGuiSystem& ImmediateGuiSystem::current() { return systemInstance<ImmediateGuiSystem>(); }

void ImmediateGuiSystem::add(GuiDrawer& d) {
    const Handle<GuiDrawer> h(&d);
    // Adding a drawer twice keeps its first place.
    if (std::find(drawers_.begin(), drawers_.end(), h) == drawers_.end()) drawers_.push_back(h);
}

void ImmediateGuiSystem::remove(GuiDrawer& d) {
    const Handle<GuiDrawer> h(&d);
    // Dead handles are swept out in the same pass.
    drawers_.erase(std::remove_if(drawers_.begin(), drawers_.end(),
                                  [&h](const Handle<GuiDrawer>& x) { return x == h || !x; }),
                   drawers_.end());
}

std::size_t ImmediateGuiSystem::drawerCount() const {
    return static_cast<std::size_t>(
        std::count_if(drawers_.begin(), drawers_.end(), [](const Handle<GuiDrawer>& h) { return h.alive(); }));
}

void ImmediateGuiSystem::drawAll(ImmediateGui& gui) {
    const auto drawers = drawers_;  // a screen may open or close another
    for (const Handle<GuiDrawer>& h : drawers) {
        GuiDrawer* d = h.get();
        // Tested per entry, because an onGui earlier in this loop may have disabled or destroyed
        // this drawer.
        if (d == nullptr || !d->isActiveAndEnabled() || d->isDestroying()) continue;
        Engine::guard("onGui", d, [d, &gui] { d->onGui(gui); });
    }
}

}  // namespace engine
