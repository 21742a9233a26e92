#pragma once

#include <QAccessibleTextInterface>
#include <QString>

namespace lumera {

// The text interface of a part that shows plain text the player cannot
// select or edit: offsets count UTF-16 code units of `shownText()`, there is
// no selection and no caret, and words and lines are found by Qt's own
// boundary rules.
class PlainAccessibleText : public QAccessibleTextInterface {
public:
    // What the part shows now; empty while the player does not see it.
    virtual QString shownText() const = 0;

    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
};

} // namespace lumera
