/*
 * Turns the drawn board, the status panel and press outcomes into Russian phrases for assistive
 * technology. Counts go through plural and counted, so each noun agrees with its number.
 * cellDescription and pressMessage fall back to howAGameStarts while no colours are in play;
 * otherwise they build on groupDescription and pointsWorth.
 */
#include "app/access/board_words.h"

#include <cstdint>

namespace lumera {
namespace {

// panelText stops at this many lines or at the number of colours in play, whichever is fewer.
constexpr int kPanelLines = kPanelColours;

// The Russian plural of a count: one (1, 21, …), few (2–4, 22–24, …) or many.
const char* plural(std::int32_t n, const char* one, const char* few, const char* many)
{
    // Traced: 21 gives last 1 and lastTwo 21, so it takes one. 11 fails the first test on lastTwo
    // and becomes many. 23 gives few. 112 has last 2 but lastTwo 12, so it takes many.
    const std::int32_t lastTwo = n % 100;
    const std::int32_t last = n % 10;
    if (last == 1 && lastTwo != 11) return one;
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return few;
    return many;
}

// A count and its noun in the form the count takes: "21 клетка".
QString counted(std::int32_t n, const char* one, const char* few, const char* many)
{
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(plural(n, one, few, many));
}

QString pointsWorth(PressOutcome outcome)
{
    return counted(outcome.points, "очко", "очка", "очков");
}

QString colourWord(CellCode colour)
{
    QString word = QString::fromUtf8(panelLabel(colour));
    word.chop(1); // the panel's "="
    return word;
}

} // namespace

QString cellWord(CellCode code)
{
    // Codes 1..kPanelColours are tested first, so they take the panel's words before any other
    // case. A code matching no case reads "Неизвестно".
    if (code >= 1 && code <= kPanelColours) return colourWord(code);
    if (code == kMapOnlyColour) return QStringLiteral("Розовый с меткой");
    if (isBubble(code)) return QStringLiteral("Пузырь");
    if (code == kEmpty) return QStringLiteral("Пусто");
    return QStringLiteral("Неизвестно");
}

QString groupDescription(PressOutcome outcome)
{
    if (outcome.groupSize <= 0) return QStringLiteral("Не убирается");
    // "из" takes the genitive: one is "клетки", every other count "клеток".
    return QStringLiteral("Группа из %1: %2")
        .arg(counted(outcome.groupSize, "клетки", "клеток", "клеток"), pointsWorth(outcome));
}

QString howAGameStarts()
{
    return QStringLiteral("Игра не начата. Чтобы начать, откройте меню клавишей F10 и выберите "
                          "«Файл», «Случайное поле» и сложность, или готовую карту в «Файл», «Изображение», «Выбрать»");
}

QString cellDescription(const DrawnPosition& drawn, Cell cell)
{
    // Cells count from 0 in code and from 1 for the player: a cell with x 0 and y 2 reads "Ряд 3,
    // столбец 1."
    const QString where = QStringLiteral("Ряд %1, столбец %2. ").arg(cell.y + 1).arg(cell.x + 1);
    if (drawn.colourCount <= 0) return where + howAGameStarts();
    // A fresh Game holding only the drawn board and its colour count is asked, so the answer
    // matches what the player last saw.
    Game probe;
    probe.board = drawn.board;
    probe.colourCount = drawn.colourCount;
    return where + groupDescription(rightPress(probe, cell));
}

QString pressMessage(PressOutcome outcome, std::int32_t colourCount, std::int32_t scoreAfter)
{
    if (colourCount <= 0) return howAGameStarts();
    // A refused press reads as the same "Не убирается" that cellDescription gives.
    if (outcome.groupSize <= 0) return groupDescription(outcome);
    return QStringLiteral("Убрано %1: %2. Всего %3")
        .arg(counted(outcome.groupSize, "клетка", "клетки", "клеток"), pointsWorth(outcome))
        .arg(scoreAfter);
}

QString panelText(const DrawnPosition& drawn)
{
    QString text;
    for (CellCode colour = 1; colour <= kPanelLines && colour <= drawn.colourCount; ++colour)
        text += QString::fromUtf8(panelLabel(colour)) + QString::number(drawn.tally[static_cast<std::size_t>(colour)]) +
                QLatin1Char('\n');
    return text + QStringLiteral("Очки=") + QString::number(drawn.score);
}

} // namespace lumera
