/*
 * Orders the canvases, finds the graphics under a pointer and passes presses, drags and clicks on
 * to widgets. A press is resolved once, from the topmost graphic up to the nearest press and drag
 * widgets, and these are held as handles until the pointer lifts. Moves and the lift then go to
 * the held widgets, wherever the pointer is. Separately, each frame compares a key of the layout's
 * inputs with that of the last pass and lays the canvases out only when it differs.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/system_access.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// A separately sorted canvas: a root canvas or one that overrides its sorting.
bool sortsOnItsOwn(const Canvas& c) { return c.isRootCanvas() || c.overrideSorting(); }

// Walks from the graphic up to its separately sorted canvas. One enabled mask that misses the
// point is enough to reject it.
bool insideMasks(const Graphic& g, const Vec2& pixels) {
    for (const Transform* t = &g.transform(); t != nullptr; t = t->parent()) {
        const GameObject& o = t->gameObject();
        if (const RectMask* mask = o.getComponent<RectMask>()) {
            if (mask->enabled()) {
                const RectTransform* rt = o.getComponent<RectTransform>();
                if (rt != nullptr && !rt->containsWorldPoint(pixels)) return false;
            }
        }
        // Tested after the mask, so a mask on the canvas object itself still counts, while those
        // above it do not.
        if (const Canvas* c = o.getComponent<Canvas>(); c != nullptr && sortsOnItsOwn(*c)) break;
    }
    return true;
}

// Lays out one active subtree. An inactive object ends the walk, so its children keep their old
// layout.
void refreshTree(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    // The parent's rectangle comes before the children's, since their anchors are resolved against
    // it.
    if (RectTransform* rt = object.getComponent<RectTransform>()) rt->refreshLayout();
    // Children are sized first (a fitter may depend on them), then placed by the group.
    for (Transform* child : object.transform().children()) refreshTree(child->gameObject());
    if (ContentSizeFitter* fitter = object.getComponent<ContentSizeFitter>(); fitter != nullptr && fitter->enabled()) {
        fitter->fit();
        // The fitter may have changed the size, so the rectangle is refreshed before the group
        // arranges the children in it.
        if (RectTransform* rt = object.getComponent<RectTransform>()) rt->refreshLayout();
    }
    if (LayoutGroup* group = object.getComponent<LayoutGroup>(); group != nullptr && group->enabled()) {
        group->arrange();
    }
}

}  // namespace

// As a layer of the touch input, this system receives the pointer calls below.
UiSystem::UiSystem() { TouchInput::current().addLayer(*this); }
// Systems go down together with the engine: no other system is touched here.
UiSystem::~UiSystem() = default;

UiSystem& UiSystem::current() { return systemInstance<UiSystem>(); }

void UiSystem::add(Canvas& canvas) {
    const Handle<Canvas> h(&canvas);
    // Adding a canvas twice keeps one entry at its first place.
    if (std::find(canvases_.begin(), canvases_.end(), h) == canvases_.end()) canvases_.push_back(h);
    RayOrder::noteChange();
}

void UiSystem::remove(Canvas& canvas) {
    const Handle<Canvas> h(&canvas);
    // Handles whose canvas has died are swept out in the same pass.
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                   [&h](const Handle<Canvas>& x) { return x == h || !x; }),
                    canvases_.end());
    RayOrder::noteChange();
}

std::vector<Canvas*> UiSystem::canvasesInDrawOrder() const {
    std::vector<Canvas*> list;
    for (const Handle<Canvas>& h : canvases_) {
        Canvas* c = h.get();
        if (c != nullptr && c->isActiveAndEnabled() && !c->isDestroying() && sortsOnItsOwn(*c)) list.push_back(c);
    }
    // The sort is stable, so canvases with equal keys stay in the order they were added.
    std::stable_sort(list.begin(), list.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortKey() < b->sortKey();
    });
    return list;
}

void UiSystem::collect(const Canvas& canvas, std::vector<Graphic*>& r_drawOrder) const {
    // Depth first, parents before children, as drawn; nested canvases that sort on their
    // own are left to their own turn.
    // The walk enters only active objects, so below the canvas each object's own flag
    // says whether it is active in the hierarchy.
    if (!canvas.gameObject().activeInHierarchy()) return;
    std::vector<const Transform*> stack{&canvas.transform()};
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        const GameObject& o = t->gameObject();
        // The starting canvas is exempt from both tests: it may override sorting itself, and would
        // otherwise skip its own tree.
        if (t != &canvas.transform()) {
            if (!o.activeSelf()) continue;
            if (const Canvas* nested = o.getComponent<Canvas>(); nested != nullptr && nested->overrideSorting()) continue;
        }
        o.appendComponents(r_drawOrder);
        const auto& children = t->children();
        // Pushed in reverse because the stack pops the last one first: children A, B, C go in as
        // C, B, A, and A's whole subtree is visited before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
}

std::vector<Graphic*> UiSystem::graphicsInDrawOrder(const Canvas& canvas) const {
    std::vector<Graphic*> drawn;
    collect(canvas, drawn);
    return drawn;
}

std::optional<Rect> UiSystem::clipRectOf(const Graphic& graphic) {
    std::optional<Rect> clip;
    // A mask clips what is below it, not its own graphic.
    for (const Transform* t = graphic.transform().parent(); t != nullptr; t = t->parent()) {
        const GameObject& o = t->gameObject();
        if (const RectMask* mask = o.getComponent<RectMask>(); mask != nullptr && mask->enabled()) {
            if (const RectTransform* rt = o.getComponent<RectTransform>()) {
                const Rect r = rt->screenRect();
                if (!clip) {
                    clip = r;
                } else {
                    const float x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
                    const float x1 = std::min(clip->x + clip->width, r.x + r.width);
                    const float y1 = std::min(clip->y + clip->height, r.y + r.height);
                    // Keeps the overlap: masks spanning x 0 to 100 and 60 to 160 leave x 60 and
                    // width 40. Masks that lie apart give a negative difference, held at 0, so the
                    // result is an empty rectangle and not the nullopt that means unclipped.
                    clip = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
                }
            }
        }
        if (const Canvas* c = o.getComponent<Canvas>(); c != nullptr && sortsOnItsOwn(*c)) break;
    }
    return clip;
}

std::vector<Graphic*> UiSystem::raycastAll(const Vec2& pixels) const {
    std::vector<Graphic*> hits;
    const std::vector<Canvas*> canvases = canvasesInDrawOrder();
    // Canvases and their graphics are both walked against the drawing order, so what is drawn last
    // is hit first.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        const Canvas& canvas = **c;
        if (canvas.renderMode() == CanvasRenderMode::WorldSpace) continue;
        // collect() supplies the list in drawing order. The entries are handles and are checked
        // one by one below, since a graphic may have died or been disabled; collect() itself looks
        // only at whether objects are active.
        const auto& drawn =
            rayOrder_.graphicsOf(canvas.objectId(), [&](std::vector<Graphic*>& r_list) { collect(canvas, r_list); });
        for (auto g = drawn.rbegin(); g != drawn.rend(); ++g) {
            Graphic* graphic = g->get();
            if (graphic == nullptr || !graphic->isActiveAndEnabled() || !graphic->raycastTarget()) continue;
            // The point first: most graphics are elsewhere, and the group walk goes up to the root.
            if (!graphic->rectTransform().containsWorldPoint(pixels)) continue;
            if (!CanvasGroup::effectOn(graphic->gameObject()).blocksRaycasts) continue;
            if (!insideMasks(*graphic, pixels)) continue;
            hits.push_back(graphic);
        }
    }
    return hits;
}

Graphic* UiSystem::raycast(const Vec2& pixels) const {
    const auto hits = raycastAll(pixels);
    return hits.empty() ? nullptr : hits.front();
}

// Climbs to the nearest enabled widget that handles the wanted kind of event. It does not ask
// acceptsPointer(), so a widget that is not interactable still ends the search and a press does
// not slip through to one further up.
PointerTarget* UiSystem::findTarget(Graphic& hit, bool forDrag) {
    for (const Transform* t = &hit.transform(); t != nullptr; t = t->parent()) {
        const GameObject& o = t->gameObject();
        for (const auto& component : o.components()) {
            auto* target = dynamic_cast<PointerTarget*>(component.get());
            if (target == nullptr || target->isDestroying() || !target->enabled()) continue;
            if (forDrag ? target->handlesDrag() : target->handlesPress()) return target;
        }
        if (const Canvas* c = o.getComponent<Canvas>(); c != nullptr && sortsOnItsOwn(*c)) break;
    }
    return nullptr;
}

bool UiSystem::isOver(const Vec2& pixels) const { return raycast(pixels) != nullptr; }

UiSystem::PressResolution UiSystem::resolvePress(const Vec2& pixels) const {
    PressResolution r;
    Graphic* hit = raycast(pixels);
    if (hit == nullptr) return r;
    // Looked up separately, since the press may belong to one widget and the drag to another above
    // it.
    r.press = findTarget(*hit, false);
    r.drag = findTarget(*hit, true);
    // A refusing widget is dropped without a second search. If the other role is dropped or empty
    // too, the canvas decides below.
    if (r.press != nullptr && !r.press->acceptsPointer()) r.press = nullptr;
    if (r.drag != nullptr && !r.drag->acceptsPointer()) r.drag = nullptr;
    if (r.press != nullptr || r.drag != nullptr) {
        r.taken = true;
        return r;
    }
    // Nothing here takes pointers: the scene's, unless the canvas says it blocks them.
    for (const Transform* t = &hit->transform(); t != nullptr; t = t->parent()) {
        const Canvas* c = t->gameObject().getComponent<Canvas>();
        if (c != nullptr && sortsOnItsOwn(*c)) {
            r.taken = c->blocksScenePointers();
            break;
        }
    }
    return r;
}

GameObject* UiSystem::pressTargetAt(const Vec2& pixels) const {
    const PressResolution r = resolvePress(pixels);
    // The press widget goes first; the drag widget counts only where nothing takes the press.
    PointerTarget* target = r.press != nullptr ? r.press : r.drag;
    return target != nullptr ? &target->gameObject() : nullptr;
}

bool UiSystem::pointerDown(const Vec2& pixels) {
    // Cleared before the hit test, so a press left to the scene leaves no old widget to receive
    // later moves.
    press_.reset();
    drag_.reset();
    dragStarted_ = false;
    const PressResolution r = resolvePress(pixels);
    if (!r.taken) return false;
    data_ = PointerEventData{};
    data_.position = pixels;
    data_.pressPosition = pixels;
    // Stored before the callback, as handles: the handler may destroy its widget, and later events
    // look it up again.
    press_ = Handle<PointerTarget>(r.press);
    drag_ = Handle<PointerTarget>(r.drag);
    if (PointerTarget* press = r.press) {
        data_.pointerPress = Handle<GameObject>(&press->gameObject());
        Engine::guard("onPointerDown", press, [&] { press->onPointerDown(data_); });
    }
    return true;
}

void UiSystem::pointerMove(const Vec2& pixels) {
    data_.delta = pixels - data_.position;
    data_.position = pixels;
    PointerTarget* drag = drag_.get();
    if (drag == nullptr) return;
    if (!dragStarted_) {
        // The distance is measured from the press, not from the last move. With a threshold of 8,
        // a press at (100, 100) moved to (105, 105) has gone about 7.1 pixels and is no drag yet;
        // at (106, 106) it is about 8.5 and the drag begins.
        if (glm::length(pixels - data_.pressPosition) < dragThreshold_) return;
        dragStarted_ = true;
        data_.dragging = true;
        // Once a drag has begun, the lift no longer counts as a click, even back over the same
        // widget.
        data_.eligibleForClick = false;
        // The first drag covers the whole move since the press.
        data_.delta = pixels - data_.pressPosition;
        Engine::guard("onBeginDrag", drag, [&] { drag->onBeginDrag(data_); });
    }
    // Looked up again because onBeginDrag may have destroyed the widget.
    if (PointerTarget* d = drag_.get()) Engine::guard("onDrag", d, [&] { d->onDrag(data_); });
}

void UiSystem::pointerUp(const Vec2& pixels) {
    // A lift at a new place is first handled as a move, so the drag sees the final position and
    // may even begin here.
    if (pixels != data_.position) pointerMove(pixels);
    data_.delta = Vec2(0);
    PointerTarget* press = press_.get();
    PointerTarget* upTarget = nullptr;
    if (Graphic* hit = raycast(pixels)) upTarget = findTarget(*hit, false);
    if (press != nullptr) {
        Engine::guard("onPointerUp", press, [&] { press->onPointerUp(data_); });
        // A click needs the lift over the widget that was pressed, no drag in between, and a
        // widget that still accepts pointers after onPointerUp.
        if (data_.eligibleForClick && upTarget == press && press->acceptsPointer()) {
            Engine::guard("onPointerClick", press, [&] { press->onPointerClick(data_); });
        }
    }
    if (dragStarted_) {
        if (PointerTarget* drag = drag_.get()) Engine::guard("onEndDrag", drag, [&] { drag->onEndDrag(data_); });
    }
    press_.reset();
    drag_.reset();
    dragStarted_ = false;
}

// Gathers cheap counters and sizes, so an unchanged layout is recognised without walking the
// trees.
UiSystem::LayoutKey UiSystem::layoutKey() const {
    LayoutKey key;
    key.width = Screen::width();
    key.height = Screen::height();
    key.structure = GameObject::structureChanges();
    key.layout = RectTransform::layoutRevision();
    key.canvases = canvases_.size();
    return key;
}

void UiSystem::refreshLayouts() {
    if (layoutKey() == laidOut_) return;  // nothing resized, came or went
    ++layoutPasses_;
    // The canvases are listed before any is laid out, so a change to canvases_ during the pass
    // cannot disturb the loop.
    layoutCanvases_.clear();
    for (const Handle<Canvas>& h : canvases_) {
        Canvas* c = h.get();
        if (c != nullptr && c->isActiveAndEnabled() && !c->isDestroying() && sortsOnItsOwn(*c)) layoutCanvases_.push_back(c);
    }
    for (Canvas* c : layoutCanvases_) {
        // The canvas is fitted first, since the rectangles below it depend on its size.
        c->fitToScreen();
        refreshTree(c->gameObject());
    }
    // What the pass itself moved is laid out already.
    laidOut_ = layoutKey();
}

void UiSystem::beginFrame() { refreshLayouts(); }

void UiSystem::endFrame() { refreshLayouts(); }

}  // namespace engine
