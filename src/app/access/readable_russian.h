#pragma once

#include <QString>

namespace lumera {

// The caption as a speech synthesizer should read it. Some of the game's
// captions draw a Latin letter that looks like a Cyrillic one inside a
// Russian word ("cетку" with a Latin c); the screen keeps them, but a
// synthesizer reads such a word letter by letter or in the wrong language.
// In every word that holds a Cyrillic letter, the Latin look-alikes become
// the Cyrillic letters they look like; other words stay as they are.
QString readableRussian(const QString& caption);

} // namespace lumera
