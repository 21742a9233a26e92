#include "core/game_core.h"

#include "board/deal.h"
#include "board/prepared_map.h"
#include "board/press.h"
#include "core/map_preview.h"
#include "tick/floating_messages.h"
#include "tick/tick.h"

namespace lumera {

GameCore::GameCore(GameFiles files) : files_(std::move(files)) {}

void GameCore::dealRandom(std::int32_t colourCount)
{
    // The frame is shown only at the end of a tick, so clearing it as the
    // next tick's first step looks the same as clearing it now. Its size is
    // fixed now all the same: a start that lays the game out before that
    // tick must not change what the clear covers.
    frame_.surface();
    clearPending_ = true;
    game_.colourCount = colourCount;
    dealBoard(game_.board, game_.colourCount, game_.random);
    changeBackgroundPicture();
}

LineBuffer GameCore::readMap(int index) const
{
    LineBuffer map;
    map.load(files_.map(mapNames_.name(index)));
    return map;
}

void GameCore::previewMap(int index)
{
    game_.score = 0;
    const LineBuffer map = readMap(index);
    previewedMap_ = index;
    drawMapPreview(PreparedMap(map), mapPreview_);
}

void GameCore::loadMap(int index)
{
    game_.score = 0;
    const LineBuffer map = readMap(index);
    loadPreparedMap(PreparedMap(map), game_);
}

PressOutcome GameCore::leftPress(std::int32_t x, std::int32_t y)
{
    const PressOutcome outcome = lumera::leftPress(game_, geometry::cellUnder(x, y));
    queueFloatingMessage(tickState_.messages, outcome.groupSize, x, y);
    return outcome;
}

void GameCore::rightPress(std::int32_t x, std::int32_t y)
{
    rightButtonPreview_ = RightButtonPreview{lumera::rightPress(game_, geometry::cellUnder(x, y)).points, x, y};
}

void GameCore::release()
{
    rightButtonPreview_ = RightButtonPreview{};
}

TickResult GameCore::tick()
{
    if (clearPending_) clearBoardAndPanel();
    const Options& options = settings_.options;
    const FrameTargets targets{frame_.surface(), backgroundPicture_.surface(), textures_};
    const TickInputs before = tickInputsOf(game_, tickState_, rightButtonPreview_, options, targets);
    if (skipUnchangedTicks_ && tickSkipper_.canSkip(before, targets.frame.version())) return TickResult::skipped;
    tickSkipper_.beginFullTick(before);
    runTick(game_, tickState_, rightButtonPreview_, options, targets);
    tickSkipper_.endFullTick(tickInputsOf(game_, tickState_, rightButtonPreview_, options, targets), targets.frame.version());
    keepDrawnPosition();
    return TickResult::drew;
}

void GameCore::keepDrawnPosition()
{
    drawn_.board = game_.board;
    drawn_.colourCount = game_.colourCount;
    drawn_.score = game_.score;
    drawn_.tally = tickState_.tally;
    ++drawn_.ticksDrawn;
}

void GameCore::clearBoardAndPanel()
{
    Surface& frame = frame_.surface();
    frame.setBrushColour(kBlack);
    frame.rectangle(0, 0, geometry::kFrame.width, geometry::kClearedBottom);
    clearPending_ = false;
}

void GameCore::toggleOption(bool Options::*option)
{
    settings_.options.*option = !(settings_.options.*option);
}

void GameCore::chooseTextureSet(std::int32_t set)
{
    settings_.textureSet = set;
    // Removes the ten entries of the set in use, not whatever the list holds
    // as a restart does: after a set that failed to load part way fewer are
    // there, and the choice fails with the list's own error.
    for (int i = 0; i < GameFiles::kTexturesPerSet; ++i) textures_.remove(0);
    addTextureSet();
}

void GameCore::changeBackgroundPicture()
{
    if (!settings_.options.picturesOff) loadBackgroundPicture();
}

void GameCore::saveSettings() const
{
    if (startProgress_ < StartProgress::settingsReached) return;
    lumera::saveSettings(files_.settings(), settings_);
}

} // namespace lumera
