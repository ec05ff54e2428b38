/*
 * Arranges a group's children in a row, a column or a grid, and can size an object to fit them.
 * Each arrange takes preferredSize less the padding as the content block, shifts that block by the
 * alignment and passes every child's upper left corner to place. Positions run y down from the
 * group's upper left corner until place converts them to anchored positions. Rows and columns
 * measure the children's current sizes, while a grid imposes its cell size on them.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

std::vector<RectTransform*> layoutChildren(const GameObject& object) {
    std::vector<RectTransform*> out;
    for (Transform* child : object.transform().children()) {
        GameObject& o = child->gameObject();
        // Tests the child's own flag, so children still count when an ancestor of the group is
        // inactive.
        if (!o.activeSelf() || o.isDestroying()) continue;
        out.push_back(&rectTransformOf(o));
    }
    return out;
}

float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

void LayoutGroup::place(RectTransform& child, const Vec2& topLeft) const {
    // Read before the anchors change, because under stretched anchors the size depends on the
    // parent. With both anchors at one point the size delta is the size itself, so writing it back
    // keeps the child as large as it was.
    const Vec2 size = child.rect().size();
    // Fixed anchors at the group's upper left corner, so the numbers below are plain.
    if (child.anchorMin() != Vec2(0, 1) || child.anchorMax() != Vec2(0, 1)) {
        child.setAnchors({0, 1}, {0, 1});
        child.setSizeDelta(size);
    }
    const Vec2 pivot = child.pivot();
    // The anchored position locates the pivot, with y up. A 100x40 child with its pivot at (0.5,
    // 0.5) and topLeft (10, 20) goes to (60, -40).
    child.setAnchoredPosition({topLeft.x + pivot.x * size.x, -topLeft.y - (1.0f - pivot.y) * size.y});
}

Vec2 LayoutGroup::alignmentOffset(const Vec2& content) const {
    const Rect own = rectTransformOf(gameObject()).rect();
    const Vec2 room = own.size() - Vec2(padding_.left + padding_.right, padding_.top + padding_.bottom) - content;
    // Relies on the anchor values running row by row, three to a row. Value 5 is column 2, row 1,
    // so a room of (80, 40) gives an offset of (80, 20). Room is negative when the content is too
    // large, and a centred block then overhangs both sides equally.
    const int column = static_cast<int>(alignment_) % 3;  // left, centre, right
    const int row = static_cast<int>(alignment_) / 3;     // upper, middle, lower
    return {room.x * 0.5f * static_cast<float>(column), room.y * 0.5f * static_cast<float>(row)};
}

void HorizontalOrVerticalLayoutGroup::arrange() {
    const auto children = layoutChildren(gameObject());
    const Vec2 content = preferredSize() - Vec2(padding_.left + padding_.right, padding_.top + padding_.bottom);
    const Vec2 offset = alignmentOffset(content);
    float cursor = 0.0f;
    for (RectTransform* child : children) {
        const Vec2 size = child->rect().size();
        Vec2 topLeft(padding_.left + offset.x, padding_.top + offset.y);
        if (horizontal_) {
            topLeft.x += cursor;
            // Across the row, each child sits by the alignment within the row's height.
            const int row = static_cast<int>(alignment_) / 3;
            // content.y is the tallest child's height: in a row 50 high, a child 30 high moves
            // down 10 when aligned to the middle and 20 when aligned to the bottom.
            topLeft.y += (content.y - size.y) * 0.5f * static_cast<float>(row);
            cursor += size.x + finiteOr(spacing_, 0.0f);
        } else {
            topLeft.y += cursor;
            const int column = static_cast<int>(alignment_) % 3;
            topLeft.x += (content.x - size.x) * 0.5f * static_cast<float>(column);
            cursor += size.y + finiteOr(spacing_, 0.0f);
        }
        place(*child, topLeft);
    }
}

Vec2 HorizontalOrVerticalLayoutGroup::preferredSize() const {
    const auto children = layoutChildren(gameObject());
    Vec2 total(0);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 size = children[i]->rect().size();
        // Gaps lie only between children, so two 50 wide with a spacing of 10 need 110.
        const float gap = i > 0 ? finiteOr(spacing_, 0.0f) : 0.0f;
        if (horizontal_) {
            total.x += size.x + gap;
            total.y = std::max(total.y, size.y);
        } else {
            total.y += size.y + gap;
            total.x = std::max(total.x, size.x);
        }
    }
    return total + Vec2(padding_.left + padding_.right, padding_.top + padding_.bottom);
}

int GridLayoutGroup::columnCount() const {
    if (columns_ > 0) return columns_;
    const Rect own = rectTransformOf(gameObject()).rect();
    // One spacing is added because n cells have only n - 1 gaps. A width of 320 with cells of 100
    // and a spacing of 10 gives 330 / 110 = 3 columns.
    const float room = own.width - padding_.left - padding_.right + spacing_.x;
    const float step = cellSize_.x + spacing_.x;
    // Also catches a NaN step. The result is at least 1 on each path, which the divisions by the
    // column count depend on.
    if (!(step > 0.0f) || !std::isfinite(room)) return 1;
    return std::max(1, static_cast<int>(std::floor(std::max(room, 0.0f) / step)));
}

void GridLayoutGroup::arrange() {
    const auto children = layoutChildren(gameObject());
    const int columns = columnCount();
    const Vec2 content = preferredSize() - Vec2(padding_.left + padding_.right, padding_.top + padding_.bottom);
    const Vec2 offset = alignmentOffset(content);
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        // Anchors and size are set before place, which reads the child's size to find its pivot.
        child->setAnchors({0, 1}, {0, 1});
        child->setSizeDelta(cellSize_);
        const int col = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const Vec2 topLeft(padding_.left + offset.x + static_cast<float>(col) * (cellSize_.x + spacing_.x),
                           padding_.top + offset.y + static_cast<float>(row) * (cellSize_.y + spacing_.y));
        place(*child, topLeft);
    }
}

Vec2 GridLayoutGroup::preferredSize() const {
    const auto children = layoutChildren(gameObject());
    const int count = static_cast<int>(children.size());
    const int columns = columnCount();
    const int usedColumns = std::min(count, columns);
    // Rounds up, so 7 children in 3 columns take 3 rows.
    const int rows = count > 0 ? (count + columns - 1) / columns : 0;
    Vec2 size(0);
    if (usedColumns > 0) size.x = static_cast<float>(usedColumns) * cellSize_.x + static_cast<float>(usedColumns - 1) * spacing_.x;
    if (rows > 0) size.y = static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y;
    return size + Vec2(padding_.left + padding_.right, padding_.top + padding_.bottom);
}

void ContentSizeFitter::fit() {
    const LayoutGroup* group = gameObject().getComponent<LayoutGroup>();
    // Without an enabled group the rectangle keeps its size.
    if (group == nullptr || !group->enabled()) return;
    RectTransform& rt = rectTransformOf(gameObject());
    const Vec2 wanted = group->preferredSize();
    Vec2 size = rt.rect().size();
    if (horizontal_) size.x = wanted.x;
    if (vertical_) size.y = wanted.y;
    if (size != rt.rect().size()) rt.setSize(size);
}

}  // namespace engine
