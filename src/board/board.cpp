/*
 * Converts the board to and from the digit text that fixtures use, and checks that the guard ring
 * around the 32 x 32 field still holds only 0s.
 */
#include "board/board.h"

#include <stdexcept>

namespace lumera {

bool Board::guardRingIsClear() const
{
    // The index runs from -1 to 32, so each side of the ring is read in full, corners included.
    for (int i = -1; i <= kSize; ++i) {
        if (at(i, -1) != 0 || at(i, kSize) != 0 || at(-1, i) != 0 || at(kSize, i) != 0) return false;
    }
    return true;
}

Board Board::fromText(std::string_view text, CellCode fill)
{
    Board board;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) board.set(x, y, fill);
    int x = 0;
    int y = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A line break moves to the next row and back to column 0: for the text "12\n3", (0,0)
        // holds 1, (1,0) holds 2, (0,1) holds 3, and every other cell holds fill.
        if (c == '\n') {
            ++y;
            x = 0;
            continue;
        }
        if (c < '0' || c > '9') throw std::invalid_argument("board text holds a character that is not a digit");
        // This check comes before the write because set drops writes outside the field without a
        // word, so oversized text would otherwise be lost silently.
        if (x >= kSize || y >= kSize) throw std::invalid_argument("board text is larger than the field");
        board.set(x++, y, c - '0');
    }
    return board;
}

std::string Board::toText() const
{
    std::string text;
    // 32 rows of 32 digits plus a line break each: 1056 characters.
    text.reserve(kSize * (kSize + 1));
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const CellCode code = at(x, y);
            text.push_back(code >= 0 && code <= 9 ? static_cast<char>('0' + code) : '?');
        }
        text.push_back('\n');
    }
    return text;
}

} // namespace lumera
