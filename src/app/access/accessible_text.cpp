#include "app/access/accessible_text.h"

#include <algorithm>

namespace lumera {

void PlainAccessibleText::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString PlainAccessibleText::text(int startOffset, int endOffset) const
{
    const QString all = shownText();
    const qsizetype size = all.size();
    // A client may ask for any range; -1 as the end means the end.
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, size);
    const qsizetype end = endOffset < 0 ? size : std::clamp<qsizetype>(endOffset, start, size);
    return all.mid(start, end - start);
}

QString PlainAccessibleText::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One run without attributes covers the whole text.
    const int size = characterCount();
    if (offset < 0 || offset > size) {
        *startOffset = -1;
        *endOffset = -1;
    } else {
        *startOffset = 0;
        *endOffset = size;
    }
    return {};
}

} // namespace lumera
