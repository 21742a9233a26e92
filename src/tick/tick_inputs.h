#pragma once

#include <cstdint>

#include "board/game.h"
#include "board/options.h"
#include "platform/drawing/surface.h"
#include "tick/frame_targets.h"
#include "tick/tick_state.h"

namespace lumera {

// Everything a tick reads, as it stands when the tick begins: the board,
// the score and the colour count, the tick's own state, the right button's
// preview, the options, the frame's drawing state and size, and the
// versions of the background picture and the textures.
struct TickInputs {
    Board board;
    std::int32_t score = 0;
    std::int32_t colourCount = 0;
    TickState state;
    RightButtonPreview preview;
    Options options;
    Surface::DrawingState frameState{};
    int frameWidth = 0;
    int frameHeight = 0;
    std::uint64_t pictureVersion = 0;
    std::uint64_t texturesVersion = 0;
    friend bool operator==(const TickInputs&, const TickInputs&) = default;
};

TickInputs tickInputsOf(const Game& game, const TickState& state, const RightButtonPreview& preview,
                        const Options& options, const FrameTargets& targets);

// Tells when a tick may be left out whole. A tick sets each pixel it
// touches to a value its inputs fix, and leaves every other pixel as it
// was, so a tick run again on the same inputs changes no pixel. So when the
// last full tick left its own inputs as it found them, and neither they nor
// the frame it wrote (its version) have changed since, the next tick would
// change nothing at all, and is skipped.
class TickSkipper {
public:
    bool canSkip(const TickInputs& now, std::uint64_t frameVersion) const
    {
        return settled_ && frameVersion == frameVersion_ && now == last_;
    }
    // Called around every full tick; a tick that fails between the two
    // leaves the next one to run in full.
    void beginFullTick(const TickInputs& before)
    {
        settled_ = false;
        last_ = before;
    }
    void endFullTick(const TickInputs& after, std::uint64_t frameVersion)
    {
        settled_ = after == last_;
        last_ = after;
        frameVersion_ = frameVersion;
    }

private:
    TickInputs last_;
    std::uint64_t frameVersion_ = 0;
    bool settled_ = false;
};

} // namespace lumera
