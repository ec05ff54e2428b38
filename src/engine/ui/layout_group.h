#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/text_anchor.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its object one after another (rows, columns or a grid),
// in child order, each keeping its own size. The UI applies it each frame before drawing
// and before pointers are tested; call arrange() when the result is needed at once.
class LayoutGroup : public Component {
public:
    const Padding& padding() const { return padding_; }
    void setPadding(const Padding& p) { padding_ = p; }
    TextAnchor childAlignment() const { return alignment_; }
    void setChildAlignment(TextAnchor a) { alignment_ = a; }

    virtual void arrange() = 0;
    // Size the children need, padding included (what a content size fitter gives).
    virtual Vec2 preferredSize() const = 0;
    bool wantsUpdate() const override { return false; }

protected:
    // Moves a child so its rectangle's upper left corner sits at `topLeft` (in the
    // group's rectangle, measured from its upper left corner, y down).
    void place(RectTransform& child, const Vec2& topLeft) const;
    // Offset of a block of `content` size inside the rectangle, by the alignment.
    Vec2 alignmentOffset(const Vec2& content) const;

    Padding padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

// Children side by side (horizontal) or stacked top to bottom (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float s) { spacing_ = s; }
    void arrange() override;
    Vec2 preferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool horizontal) : horizontal_(horizontal) {}

private:
    bool horizontal_;
    float spacing_ = 0.0f;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

// Children in cells of one size, filled row by row from the upper left; with a column
// count the rows have that many cells, else as many as fit the width.
class GridLayoutGroup final : public LayoutGroup {
public:
    const Vec2& cellSize() const { return cellSize_; }
    void setCellSize(const Vec2& s) { cellSize_ = s; }
    const Vec2& spacing() const { return spacing_; }
    void setSpacing(const Vec2& s) { spacing_ = s; }
    int constraintColumns() const { return columns_; }
    void setConstraintColumns(int columns) { columns_ = columns; }  // 0: as many as fit

    void arrange() override;
    Vec2 preferredSize() const override;

private:
    int columnCount() const;

    Vec2 cellSize_{100, 100};
    Vec2 spacing_{0, 0};
    int columns_ = 0;
};

// Sizes its object's rectangle to what the layout group on it needs, on the axes asked.
class ContentSizeFitter final : public Component {
public:
    bool fitHorizontal() const { return horizontal_; }
    void setFitHorizontal(bool v) { horizontal_ = v; }
    bool fitVertical() const { return vertical_; }
    void setFitVertical(bool v) { vertical_ = v; }
    void fit();
    bool wantsUpdate() const override { return false; }

private:
    bool horizontal_ = false;
    bool vertical_ = true;
};

}  // namespace engine
