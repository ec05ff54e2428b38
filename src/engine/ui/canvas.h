#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Camera;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// Root of a UI tree. Screen canvases cover the screen: their object sits at the screen's
// centre in pixels, so world x and y of the widgets below are screen pixels (divided by
// the scale factor inside the canvas). Canvases draw and take pointers by sorting
// order, higher on top; a nested canvas follows its parent's order unless it overrides it.
class Canvas final : public Component {
public:
    ~Canvas() override;

    CanvasRenderMode renderMode() const { return renderMode_; }
    void setRenderMode(CanvasRenderMode mode);
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool value);
    const std::string& sortingLayerName() const { return sortingLayer_; }
    void setSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float factor);  // positive and finite, else 1
    // Scale with the screen: with a reference resolution set, the scale factor follows the
    // screen, matching its width (0), its height (1) or a blend (log scale) in between.
    const Vec2& referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(const Vec2& resolution, float matchWidthOrHeight = 0.5f);
    void clearReferenceResolution() { referenceResolution_ = Vec2(0); }
    // Screen-space camera canvases: the camera and the distance of the plane in front of it.
    float planeDistance() const { return planeDistance_; }
    void setPlaneDistance(float d) { planeDistance_ = d; }
    Camera* worldCamera() const;
    void setWorldCamera(Camera* camera);

    // Sorting layers draw in the order given here ("Default" first unless placed
    // elsewhere); within a layer the sorting order decides. Unknown names sort as "Default".
    static void setSortingLayers(const std::vector<std::string>& namesInOrder);
    static int sortingLayerIndex(const std::string& name);
    // Layer index, then sorting order: the canvas with the greater key draws on top.
    std::pair<int, int> sortKey() const;

    // Normally only a widget that takes pointers keeps a press from the 3D scene. With this
    // set, any graphic of this canvas that pointers hit does (a modal window's backdrop).
    bool blocksScenePointers() const { return blocksScene_; }
    void setBlocksScenePointers(bool value) { blocksScene_ = value; }

    bool isRootCanvas() const;
    // The order this canvas draws in: its own when root or overriding, else its root's.
    int effectiveSortingOrder() const;
    // Places the canvas object over the screen (screen canvases).
    void fitToScreen();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    bool wantsUpdate() const override { return false; }

private:
    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    std::string sortingLayer_ = "Default";
    bool blocksScene_ = false;
    float scaleFactor_ = 1.0f;
    Vec2 referenceResolution_{0, 0};
    float match_ = 0.5f;
    float planeDistance_ = 100.0f;
    Handle<Camera> worldCamera_;
};

}  // namespace engine
