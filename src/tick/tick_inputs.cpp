/*
 * Snapshots by value everything a tick reads, so TickSkipper can compare one tick's inputs with
 * the next by equality; the frame's own version is passed to it separately.
 */
#include "tick/tick_inputs.h"

namespace lumera {

TickInputs tickInputsOf(const Game& game, const TickState& state, const RightButtonPreview& preview,
                        const Options& options, const FrameTargets& targets)
{
    TickInputs inputs;
    inputs.board = game.board;
    inputs.score = game.score;
    inputs.colourCount = game.colourCount;
    inputs.state = state;
    inputs.preview = preview;
    inputs.options = options;
    inputs.frameState = targets.frame.drawingState();
    inputs.frameWidth = targets.frame.width();
    inputs.frameHeight = targets.frame.height();
    inputs.pictureVersion = targets.picture.version();
    inputs.texturesVersion = targets.textures.version();
    return inputs;
}

} // namespace lumera
