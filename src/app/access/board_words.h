#pragma once

#include <QString>

#include "board/press.h"
#include "core/drawn_position.h"

namespace lumera {

// The board and the status panel in words, for assistive technology.

// What a cell shows: the panel's colour word for colours 1..6 ("Красный"),
// and words of their own for the map-only colour, a bubble and an empty
// cell.
QString cellWord(CellCode code);

// What a left press on a cell would do: the size of its group and the
// points it scores, or that it cannot be removed.
QString groupDescription(PressOutcome outcome);

// How a game starts, for the first board, which no press can play.
QString howAGameStarts();

// A cell of the drawn board described: its row and column as the player
// counts them (from 1), then what a left press on it would do, or, on the
// first board, which no press can play, how a game starts.
QString cellDescription(const DrawnPosition& drawn, Cell cell);

// What a left press did, said once it is made: the group it removed and its
// points, then the score; a refused press cannot be removed (or, on the
// first board, how a game starts).
QString pressMessage(PressOutcome outcome, std::int32_t colourCount, std::int32_t scoreAfter);

// The status panel's lines as it shows them, one per line: a count for each
// colour in play ("Красный=175"), then "Очки=" and the score.
QString panelText(const DrawnPosition& drawn);

} // namespace lumera
