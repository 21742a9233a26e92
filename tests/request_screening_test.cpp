/*
 * Checks screenRequest, which decides whether an accessibility request over D-Bus goes on to the
 * bridge or is refused with a D-Bus error. A request is given by interface, member, signature and
 * arguments, plus a function that finds the requested part's size: a text length and a table's
 * rows and columns. A -1 or a default part means the part has none. Arguments are measured against
 * that size, the signature must carry the arguments the member needs, and the part is looked up
 * only when arguments need measuring.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "app/access/request_screening.h"

namespace lumera {
namespace {

const QString kTable = QStringLiteral("org.a11y.atspi.Table");
const QString kText = QStringLiteral("org.a11y.atspi.Text");

// The board as a table, and the status panel's text of 60 characters.
const RequestedPart kBoard{-1, 32, 32};
// 60 characters make 60 the end offset, which GetTextAtOffset accepts while 61 is refused; the -1
// rows and columns mark that this part has no table.
const RequestedPart kPanelText{60, -1, -1};

// One request and whether it must be refused; what names the row in failure messages.
struct Row {
    const char* what;
    QString interface;
    const char* member;
    const char* signature;
    QVariantList arguments;
    RequestedPart part;
    bool refused;
};

TEST(RequestScreeningTest, ArgumentsOutsideThePartAreRefusedAndThoseInsideGoThrough)
{
    // 32 x 32 cells give rows and columns 0 to 31 and cell indices 0 to 1023. For GetRangeExtents
    // an end of -1 means the text's end and passes, while INT_MAX and INT_MAX - 1 are refused. A
    // Properties Get needs both its strings, GetAll and GetBoundedRanges are refused whatever
    // their arguments, and a member screenRequest does not know passes.
    const std::vector<Row> rows{
        // The cells a client may name, and those Qt 6.4's bridge would use unchecked.
        {"a cell of the board", kTable, "IsSelected", "ii", {31, 0}, kBoard, false},
        {"a row below the board", kTable, "IsSelected", "ii", {32, 0}, kBoard, true},
        {"a column left of the board", kTable, "GetColumnExtentAt", "ii", {0, -1}, kBoard, true},
        {"a row above the board", kTable, "GetRowExtentAt", "ii", {-1, 0}, kBoard, true},
        {"the last cell by index", kTable, "GetRowColumnExtentsAtIndex", "i", {1023}, kBoard, false},
        {"a cell past the last by index", kTable, "GetRowColumnExtentsAtIndex", "i", {1024}, kBoard, true},
        {"a negative cell index", kTable, "GetRowColumnExtentsAtIndex", "i", {INT_MIN}, kBoard, true},
        {"the largest row's description", kTable, "GetRowDescription", "i", {INT_MAX}, kBoard, true},
        {"the first column's description", kTable, "GetColumnDescription", "i", {0}, kBoard, false},
        {"a child index the bridge checks itself", kTable, "GetRowAtIndex", "i", {INT_MAX}, kBoard, false},
        // Text ranges: the bridge walks GetRangeExtents' range character by character.
        {"the whole text's extents", kText, "GetRangeExtents", "iiu", {0, 60, 0u}, kPanelText, false},
        {"extents to the end, by -1", kText, "GetRangeExtents", "iiu", {0, -1, 0u}, kPanelText, false},
        {"extents to the largest offset", kText, "GetRangeExtents", "iiu", {0, INT_MAX, 0u}, kPanelText, true},
        {"extents to just below it", kText, "GetRangeExtents", "iiu", {0, INT_MAX - 1, 0u}, kPanelText, true},
        {"extents from the smallest offset", kText, "GetRangeExtents", "iiu", {INT_MIN, 2, 0u}, kPanelText, true},
        {"the whole text", kText, "GetText", "ii", {0, -1}, kPanelText, false},
        {"a character past the end", kText, "GetCharacterAtOffset", "i", {61}, kPanelText, true},
        {"the largest character offset", kText, "GetCharacterAtOffset", "i", {INT_MAX}, kPanelText, true},
        {"a word at the end", kText, "GetTextAtOffset", "iu", {60, 1u}, kPanelText, false},
        // A part without text or table: the bridge itself says it has none.
        {"a range of a part without text", kText, "GetRangeExtents", "iiu", {0, INT_MAX, 0u}, RequestedPart{}, false},
        {"a cell of a part without table", kTable, "IsSelected", "ii", {32, 0}, RequestedPart{}, false},
        // Arguments the bridge would read past, or of other types.
        {"a request without its arguments", kText, "GetRangeExtents", "", {}, kPanelText, true},
        {"a request with too few", kTable, "IsSelected", "i", {0}, kBoard, true},
        {"a request with strings for numbers", kTable, "IsSelected", "ss", {QStringLiteral("0"), QStringLiteral("0")}, kBoard, true},
        {"a property asked for without its name", QStringLiteral("org.freedesktop.DBus.Properties"), "Get", "s",
         {QStringLiteral("org.a11y.atspi.Accessible")}, RequestedPart{}, true},
        {"a property asked for by name", QStringLiteral("org.freedesktop.DBus.Properties"), "Get", "ss",
         {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")}, RequestedPart{}, false},
        {"every property at once", QStringLiteral("org.freedesktop.DBus.Properties"), "GetAll", "s",
         {QStringLiteral("org.a11y.atspi.Accessible")}, RequestedPart{}, true},
        {"ranges in a rectangle, which the bridge never answers", kText, "GetBoundedRanges", "iiiiuuu",
         {0, 0, 10, 10, 0u, 0u, 0u}, kPanelText, true},
        {"a request the bridge does not know", QStringLiteral("org.a11y.atspi.Collection"), "GetMatches", "", {},
         RequestedPart{}, false},
    };
    // Every refusal must carry an error name under org.freedesktop.DBus.Error. and a nonempty
    // text.
    for (const Row& row : rows) {
        const ScreenedRequest screened = screenRequest(row.interface, QString::fromLatin1(row.member),
                                                       QString::fromLatin1(row.signature), row.arguments,
                                                       [&row] { return row.part; });
        EXPECT_EQ(screened.refused, row.refused) << row.what;
        if (screened.refused) {
            EXPECT_TRUE(screened.errorName.startsWith(QStringLiteral("org.freedesktop.DBus.Error."))) << row.what;
            EXPECT_FALSE(screened.errorText.isEmpty()) << row.what;
        }
    }
}

TEST(RequestScreeningTest, OnlyRequestsWithMeasuredArgumentsNeedTheirPart)
{
    // Finding a part may build its whole text (the history's, up to 4 MiB).
    const auto timesFound = [](const QString& interface, const char* member, const char* signature, QVariantList arguments) {
        int found = 0;
        screenRequest(interface, QString::fromLatin1(member), QString::fromLatin1(signature), arguments, [&found] {
            ++found;
            return kBoard;
        });
        return found;
    };
    EXPECT_EQ(timesFound(kText, "GetRangeExtents", "iiu", {0, 5, 0u}), 1);
    EXPECT_EQ(timesFound(kTable, "IsSelected", "ii", {0, 0}), 1);
    EXPECT_EQ(timesFound(kTable, "GetRowAtIndex", "i", {0}), 0);
    EXPECT_EQ(timesFound(QStringLiteral("org.a11y.atspi.Accessible"), "GetChildAtIndex", "i", {0}), 0);
    EXPECT_EQ(timesFound(QStringLiteral("org.a11y.atspi.Accessible"), "GetRole", "", {}), 0);
}

TEST(RequestScreeningTest, ARefusalSaysWhatDidNotFit)
{
    // Row 0, column 32: one past the last of 32 columns, so the text names both the value and the
    // size.
    const ScreenedRequest screened =
        screenRequest(kTable, QStringLiteral("GetColumnExtentAt"), QStringLiteral("ii"), {0, 32}, [] { return kBoard; });
    EXPECT_EQ(screened.errorName.toStdString(), "org.freedesktop.DBus.Error.InvalidArgs");
    EXPECT_EQ(screened.errorText.toStdString(), "column 32 lies outside the table of 32 columns");
}

} // namespace
} // namespace lumera
