#pragma once

#include <QString>

#include "board/game.h"
#include "board/press.h"
#include "tick/tick_state.h"

namespace lumera {

// The board and the status panel in words, for assistive technology.

// What a cell shows: the panel's colour word for colours 1..6 ("Красный"),
// and words of their own for the map-only colour, a bubble and an empty
// cell.
QString cellWord(CellCode code);

// What a left press on a cell would do: the size of its group and the
// points it scores, or that it cannot be removed.
QString groupDescription(PressOutcome outcome);

// The status panel's lines as it shows them, one per line: a count for each
// colour in play ("Красный=175"), then "Очки=" and the score.
QString panelText(const Game& game, const CodeTally& tally);

} // namespace lumera
