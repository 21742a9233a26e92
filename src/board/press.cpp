/*
 * Turns a left or right button press on a cell into an outcome. Only the left button removes the
 * group and adds to the score.
 */
#include "board/press.h"

#include "board/group_search.h"
#include "platform/files/wrapping.h"

namespace lumera {
namespace {

bool accepted(const Game& game, std::optional<Cell> cell)
{
    return cell && groupPressAccepted(game.board, game.colourCount, cell->x, cell->y);
}

PressOutcome outcomeOf(std::int32_t groupSize)
{
    // The points are the size squared: a group of 5 cells is worth 25.
    return PressOutcome{groupSize, groupSize * groupSize}; // at most 1024 squared
}

} // namespace

PressOutcome leftPress(Game& game, std::optional<Cell> cell)
{
    if (!accepted(game, cell)) return {};
    const CellCode code = game.board.at(cell->x, cell->y);
    const PressOutcome outcome = outcomeOf(removeGroup(game.board, cell->x, cell->y, code));
    // The score is added with wrapping, so a total past the int32 range wraps rather than
    // overflowing.
    game.score = wrappingAdd(game.score, outcome.points);
    return outcome;
}

PressOutcome rightPress(const Game& game, std::optional<Cell> cell)
{
    if (!accepted(game, cell)) return {};
    return outcomeOf(measureGroup(game.board, cell->x, cell->y, game.board.at(cell->x, cell->y)));
}

} // namespace lumera
