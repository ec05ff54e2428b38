// The map's scroll view: a drag moves its bar linearly by a fixed number of pixels a level,
// and the bar's one change event hears drags, inertia and code sets, once a frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/touch_input.h"
#include "engine/render/screen.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "map/map_scroll.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;

class MapScroll : public testing_support::EngineTest {
protected:
    void build(int width, int height) {
        engine::Screen::setSize(width, height);
        map::buildMapScroll();
        bar_ = GameObject::find("scrollVert")->getComponent<engine::Scrollbar>();
        bar_->onValueChanged().add([this](float v) {
            values_.push_back(v);
            frames_.push_back(engine::Time::frameCount());
        });
        step(2);
    }
    // Down, moves over `frames` frames, held still for half a second, then up.
    void dragBy(float pixels, int frames, const Vec2& from) {
        auto& input = engine::TouchInput::source();
        input.pointerDown(from);
        step(1);
        for (int i = 1; i <= frames; ++i) {
            input.pointerMove(from + Vec2(0, pixels * static_cast<float>(i) / static_cast<float>(frames)));
            step(1);
        }
        step(30);
        input.pointerUp(from + Vec2(0, pixels));
        step(1);
    }
    engine::Scrollbar* bar_ = nullptr;
    std::vector<float> values_;
    std::vector<std::uint64_t> frames_;
};

TEST_F(MapScroll, ADragOfTenLevelsPixelsMovesTheBarTenLevelsInEveryWindowShape) {
    for (const Vec2 shape : {Vec2(1280, 720), Vec2(720, 1280)}) {
        SCOPED_TRACE(shape.x);
        restartEngine();
        values_.clear();
        frames_.clear();
        build(static_cast<int>(shape.x), static_cast<int>(shape.y));
        const float start = 400.0f / map::kMapLevels;
        bar_->setValue(start);  // a code set fires at once
        ASSERT_EQ(values_.size(), 1u);
        EXPECT_FLOAT_EQ(values_.back(), start);
        step(2);
        values_.clear();
        frames_.clear();

        // Downwards is forward.
        dragBy(-10.0f * map::kScrollPixelsPerLevel, 12, shape * 0.5f);
        const float expected = start + 10.0f / map::kMapLevels;
        EXPECT_NEAR(bar_->value() - start, 10.0f / map::kMapLevels, 0.01f * 10.0f / map::kMapLevels);
        ASSERT_GE(values_.size(), 12u);  // every frame the view moved
        for (std::size_t i = 1; i < frames_.size(); ++i) EXPECT_NE(frames_[i], frames_[i - 1]) << "twice in one frame";
        EXPECT_FLOAT_EQ(values_.back(), bar_->value());
        // Settled within a second of the release.
        runFor(1.0);
        EXPECT_NEAR(bar_->value(), expected, 0.01f * 10.0f / map::kMapLevels);
        const std::size_t heard = values_.size();
        step(30);
        EXPECT_EQ(values_.size(), heard);
    }
}

TEST_F(MapScroll, AFlingGoesOnAfterTheReleaseAndStopsWithinASecond) {
    build(1280, 720);
    bar_->setValue(0.5f);
    step(2);
    values_.clear();
    frames_.clear();
    engine::TouchInput::source().drag({640, 600}, {640, 200}, 4);  // quick, released while moving
    step(6);
    const float atRelease = bar_->value();
    runFor(1.0);
    EXPECT_GT(bar_->value(), atRelease + 1.0f / map::kMapLevels);  // inertia carried it on
    for (std::size_t i = 1; i < frames_.size(); ++i) EXPECT_NE(frames_[i], frames_[i - 1]) << "twice in one frame";
    const float settled = bar_->value();
    const std::size_t heard = values_.size();
    step(30);
    EXPECT_EQ(bar_->value(), settled);
    EXPECT_EQ(values_.size(), heard);
}

}  // namespace
