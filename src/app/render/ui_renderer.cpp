/*
 * Draws the engine's UI for one layer at a time through the overlay renderer. Canvases and their
 * graphics are walked in the UI system's draw order, the clip is kept in step with each graphic's
 * mask, and images and texts take separate paths. A text is split into lines, wrapped and shrunk
 * if asked, then placed line by line in coloured pieces. Rectangles are held as two corners with y
 * growing upwards, so y1 is the top edge.
 */
#include "app/render/ui_renderer.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace app {
namespace {

using Rect = OverlayRenderer::Rect;

engine::Color multiply(const engine::Color& a, const engine::Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The state tint of the widget whose target this graphic is (pressed, disabled), else white.
engine::Color tintFor(const engine::Graphic& graphic) {
    // The search starts at the graphic's own object and climbs to the root, and the nearest
    // selectable that targets this graphic wins. A label under a button keeps white when the
    // button targets its background image instead.
    for (const engine::Transform* t = &graphic.transform(); t != nullptr; t = t->parent()) {
        for (engine::Selectable* s : t->gameObject().getComponents<engine::Selectable>()) {
            if (s->targetGraphic() == &graphic) return s->currentTint();
        }
    }
    return engine::Color::white();
}

Rect toRect(const engine::Rect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

// Relies on the anchors being numbered row by row, three to a row: value 5 gives column 2 and row
// 1, the middle right.
int column(engine::TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int row(engine::TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

}  // namespace

bool UiRenderer::drawnIn(engine::CanvasRenderMode mode, Layer layer) {
    // Comparing the two tests covers both cases: camera canvases match only the layer behind the
    // scene, and other modes match only a layer that is not behind it.
    return (mode == engine::CanvasRenderMode::ScreenSpaceCamera) == (layer == Layer::BehindScene);
}

void UiRenderer::draw(Layer layer) {
    engine::UiSystem& ui = engine::UiSystem::current();
    std::optional<Rect> current;
    // Stays false until the first clip is set. Without it, a first graphic with no mask would
    // equal the empty `current` and inherit whatever clip the overlay already had.
    bool clipped = false;
    for (engine::Canvas* canvas : ui.canvasesInDrawOrder()) {
        if (canvas == nullptr || !canvas->isActiveAndEnabled()) continue;
        // A nested canvas draws with its root's layer.
        const engine::Canvas* root = canvas;
        // There is no break: the climb goes on to the top so that the outermost canvas decides,
        // not the nearest one.
        for (const engine::Transform* t = canvas->transform().parent(); t != nullptr; t = t->parent()) {
            if (const auto* above = t->gameObject().getComponent<engine::Canvas>()) root = above;
        }
        if (!drawnIn(root->renderMode(), layer)) continue;
        for (engine::Graphic* g : ui.graphicsInDrawOrder(*canvas)) {
            if (g == nullptr || !g->isVisible()) continue;
            // Scroll view viewports: the masks above a graphic clip it.
            const std::optional<engine::Rect> mask = engine::UiSystem::clipRectOf(*g);
            const std::optional<Rect> clip = mask ? std::optional<Rect>(toRect(*mask)) : std::nullopt;
            // The corners are compared only when both sides hold a rectangle, so neither optional
            // is read while empty. Graphics in a row under the same mask cause a single setClip.
            const bool same = clip.has_value() == current.has_value() &&
                              (!clip || (clip->x0 == current->x0 && clip->y0 == current->y0 &&
                                         clip->x1 == current->x1 && clip->y1 == current->y1));
            if (!same || !clipped) {
                overlay_.setClip(clip ? &*clip : nullptr);
                current = clip;
                clipped = true;
            }
            if (const auto* image = dynamic_cast<const engine::Image*>(g)) {
                drawImage(*image);
            } else if (const auto* text = dynamic_cast<const engine::Text*>(g)) {
                drawText(*text);
            }
        }
    }
    // Cleared so that the last mask does not cut what is drawn through the overlay next.
    overlay_.setClip(nullptr);
}

void UiRenderer::drawImage(const engine::Image& image) {
    Rect r = toRect(image.rectTransform().screenRect());
    Rect uv{image.textureOffset().x, image.textureOffset().y, image.textureOffset().x + image.textureScale().x,
            image.textureOffset().y + image.textureScale().y};
    if (image.type() == engine::ImageType::Filled) {
        const float f = std::clamp(image.fillAmount(), 0.0f, 1.0f);
        if (f <= 0.0f) return;
        if (image.fillMethod() == engine::FillMethod::Horizontal) {
            // The rectangle and its texture range shrink by the same share, so the picture is
            // uncovered and not squeezed. An image from x 100 to 300 filled to 0.25 ends at 150
            // and shows the first quarter of its texture range.
            r.x1 = r.x0 + (r.x1 - r.x0) * f;
            uv.x1 = uv.x0 + (uv.x1 - uv.x0) * f;
        } else {
            // Vertical and the radial fills (drawn as a rising fill).
            r.y1 = r.y0 + (r.y1 - r.y0) * f;
            uv.y1 = uv.y0 + (uv.y1 - uv.y0) * f;
        }
    }
    if (r.x1 <= r.x0 || r.y1 <= r.y0) return;
    const engine::Color colour = multiply(image.effectiveColor(), tintFor(image));
    if (colour.a <= 0.0f) return;
    overlay_.rect(r, colour, textures_.find(image.sprite()), uv);
    // Drawn after the image to lie on top, and given the already shortened rectangle so the band
    // stays within the filled part.
    drawBand(image, r, colour.a);
}

void UiRenderer::drawBand(const engine::Image& image, const Rect& r, float alpha) {
    const engine::Image::Band& band = image.band();
    const float seen = band.opacity * alpha;
    // Written as negated comparisons so that a NaN also returns here.
    if (!(seen > 0.0f) || !(band.width > 0.0f)) return;
    const float w = r.x1 - r.x0;
    // Position and width are shares of the rectangle. Over 0 to 200, position 0.5 and width 0.2
    // cover 80 to 120; at position 0 the band would span -20 to 20 and is cut to 0 to 20.
    const float middle = r.x0 + band.position * w;
    const float x0 = std::max(r.x0, middle - 0.5f * band.width * w);
    const float x1 = std::min(r.x1, middle + 0.5f * band.width * w);
    if (x1 <= x0) return;
    overlay_.rect({x0, r.y0, x1, r.y1}, engine::Color{1.0f, 1.0f, 1.0f, std::min(1.0f, seen)});
}

void UiRenderer::drawText(const engine::Text& text) {
    std::vector<engine::Color> tagColours;
    const std::vector<ShownLine> given = shownLines(text, tagColours);
    if (given.empty()) return;
    const engine::Color colour = multiply(text.effectiveColor(), tintFor(text));
    if (colour.a <= 0.0f) return;
    const Rect r = toRect(text.rectTransform().screenRect());
    // Scaled to nothing (a closed window that stays active): nothing shows, as for images.
    if (r.x1 <= r.x0 || r.y1 <= r.y0) return;
    const engine::Canvas* canvas = text.canvas();
    const float scale = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
    int size = std::max(1, engine::safeRoundToInt(text.fontSize() * static_cast<double>(scale), 14));
    const bool bold = text.font().find("Bold") != std::string::npos || text.font().find("bold") != std::string::npos;

    const float room = r.x1 - r.x0;
    // `size` is captured by reference, so the fitting loop below measures at its latest value
    // without making a new function.
    const auto measure = [this, &size, bold](const std::string& line) { return overlay_.measure(line, size, bold); };
    std::vector<ShownLine> lines = text.wrap() ? wrapLines(given, room, measure) : given;
    // Best fit: a text wider than its rectangle (or, wrapped, taller) is drawn smaller until
    // it fits; a few steps at most.
    if (text.bestFit() && room > 0.0f) {
        const float height = r.y1 - r.y0;
        for (int step = 0; step < 24 && size > 6; ++step) {
            float widest = 0.0f;
            for (const ShownLine& line : lines) widest = std::max(widest, measure(line.text));
            // Height counts only for wrapped texts; an unwrapped one is fitted by width alone.
            const bool tooTall = text.wrap() && static_cast<float>(size) * 1.15f * static_cast<float>(lines.size()) > height;
            if (widest <= room && !tooTall) break;
            // Unwrapped text gets there in one step: at size 40, a width of 200 in a room of 100
            // gives 20. The division is sound because this point is reached only with `widest`
            // above a positive room. Wrapped text goes down by tenths, 18 to 16 to 14, and stops
            // at 6.
            size = !text.wrap() ? std::max(1, static_cast<int>(static_cast<float>(size) * room / widest))
                                : std::max(6, static_cast<int>(static_cast<float>(size) * 0.9f));
            if (!text.wrap()) break;
            // Wraps the given lines afresh, not the last result, because smaller words may now
            // share a line.
            lines = wrapLines(given, room, measure);
        }
    }

    const float lineHeight = static_cast<float>(size) * 1.15f;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Two lines at size 20 make a block of 46. In a rectangle from 0 to 100, middle alignment puts
    // its top at 73 and the line centres at 61.5 and 38.5; lower alignment puts the top at 46.
    float top = r.y1;
    switch (row(text.alignment())) {
        case 1: top = 0.5f * (r.y0 + r.y1) + 0.5f * blockHeight; break;
        case 2: top = r.y0 + blockHeight; break;
        default: break;
    }
    const int col = column(text.alignment());
    const auto align = col == 0 ? OverlayRenderer::Align::Left
                       : col == 1 ? OverlayRenderer::Align::Center
                                  : OverlayRenderer::Align::Right;
    const float x = col == 0 ? r.x0 : col == 1 ? 0.5f * (r.x0 + r.x1) : r.x1;
    // Tag colours keep the label's opacity and its widget's state tint.
    std::vector<engine::Color> shades;
    // Shades keep the order of tagColours, since the lines refer to them by index.
    for (const engine::Color& tag : tagColours) {
        shades.push_back(multiply({tag.r, tag.g, tag.b, tag.a * text.effectiveColor().a}, tintFor(text)));
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float y = top - lineHeight * (static_cast<float>(i) + 0.5f);
        drawLine(lines[i], x, y, size, bold, align, colour, shades);
    }
}

void UiRenderer::drawLine(const ShownLine& line, float x, float y, int size, bool bold, OverlayRenderer::Align align,
                          const engine::Color& own, const std::vector<engine::Color>& shades) {
    const auto shade = [&own, &shades](int index) {
        // An index of -1, or one beyond the shades, falls back to the label's own colour.
        return index >= 0 && static_cast<std::size_t>(index) < shades.size() ? shades[static_cast<std::size_t>(index)] : own;
    };
    const std::vector<ColourPiece> pieces = colourPieces(line);
    // A line of one colour, an empty one included, leaves the alignment to the overlay and needs
    // no measuring.
    if (pieces.size() == 1) {
        overlay_.text(line.text, x, y, size, shade(pieces.front().colour), align, bold);
        return;
    }
    // Pieces are drawn left-aligned, so the alignment is settled once for the whole line:
    // right-aligned at x 300 with a width of 80, it starts at 220.
    const float width = overlay_.measure(line.text, size, bold);
    const float left = align == OverlayRenderer::Align::Left     ? x
                       : align == OverlayRenderer::Align::Center ? x - 0.5f * width
                                                                 : x - width;
    for (const ColourPiece& piece : pieces) {
        // Each piece is placed by measuring all the text before it, so rounding in the widths of
        // separate pieces does not add up along the line.
        const float at = left + overlay_.measure(line.text.substr(0, piece.begin), size, bold);
        overlay_.text(line.text.substr(piece.begin, piece.end - piece.begin), at, y, size, shade(piece.colour),
                      OverlayRenderer::Align::Left, bold);
    }
}

}  // namespace app
