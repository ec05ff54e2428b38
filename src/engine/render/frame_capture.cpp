/*
 * Passes a picture from the side that draws to the side that asked, through one flag, one kept
 * frame and one writer held in the engine's state. A request empties the kept frame, so hasFrame
 * turns true only after a later deliver brings a well-formed one. writeLastFrame then hands that
 * frame to the installed writer.
 */
#include "engine/render/frame_capture.h"

#include <utility>

#include "engine/core/engine_state.h"

namespace engine {
namespace {

struct CaptureState {
    bool requested = false;
    CapturedFrame frame;
    FrameCapture::FileWriter writer;
};

CaptureState& capture() { return engineState<CaptureState>(); }

}  // namespace

void FrameCapture::requestNextFrame() {
    CaptureState& state = capture();
    state.frame = CapturedFrame{};
    state.requested = true;
}

bool FrameCapture::requested() { return capture().requested; }

void FrameCapture::deliver(CapturedFrame frame) {
    CaptureState& state = capture();
    state.requested = false;
    state.frame = std::move(frame);
}

bool FrameCapture::hasFrame() { return !capture().frame.empty(); }

const CapturedFrame& FrameCapture::lastFrame() { return capture().frame; }

void FrameCapture::setFileWriter(FileWriter writer) { capture().writer = std::move(writer); }

bool FrameCapture::writeLastFrame(const std::filesystem::path& file, std::string& r_error) {
    const CaptureState& state = capture();
    // A buffer of the wrong length counts as no frame too: 2x2 with 12 bytes instead of 16 never
    // reaches the writer.
    if (state.frame.empty()) {
        r_error = state.requested ? "the frame asked for has not been drawn yet" : "no frame has been captured";
        return false;
    }
    if (!state.writer) {
        r_error = "no picture writer is installed";
        return false;
    }
    return state.writer(file, state.frame, r_error);
}

}  // namespace engine
