#include "app/access/request_screening.h"

#include <QStringView>
#include <cstdint>
#include <cstring>
#include <optional>

namespace lumera {
namespace {

// What an integer argument is, and so what it is measured against:
//   '-' anything the bridge takes as it comes
//   'o' a character offset in the part's text, -1 to its length (-1 reads
//       as "the end" where an end is asked for)
//   'r' a row of the part's table, 'c' a column of it
//   'x' a cell of the table counted row by row
struct BridgeRequest {
    const char* interface;
    const char* member;
    const char* signature;
    const char* roles; // one letter for each argument of `signature`
};

constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
constexpr const char* kAction = "org.a11y.atspi.Action";
constexpr const char* kApplication = "org.a11y.atspi.Application";
constexpr const char* kComponent = "org.a11y.atspi.Component";
constexpr const char* kEditableText = "org.a11y.atspi.EditableText";
constexpr const char* kSelection = "org.a11y.atspi.Selection";
constexpr const char* kTable = "org.a11y.atspi.Table";
constexpr const char* kText = "org.a11y.atspi.Text";
constexpr const char* kValue = "org.a11y.atspi.Value";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";

// Every request of Qt 6.4's and 6.8's bridges that reads an argument.
constexpr BridgeRequest kBridgeRequests[] = {
    {kProperties, "Get", "ss", "--"},
    {kProperties, "Set", "ssv", "---"},
    {kAccessible, "GetChildAtIndex", "i", "-"},
    {kAction, "DoAction", "i", "-"},
    {kAction, "GetName", "i", "-"},
    {kAction, "GetDescription", "i", "-"},
    {kAction, "GetKeyBinding", "i", "-"},
    {kApplication, "GetLocale", "u", "-"},
    {kComponent, "Contains", "iiu", "---"},
    {kComponent, "GetAccessibleAtPoint", "iiu", "---"},
    {kComponent, "GetExtents", "u", "-"},
    {kComponent, "GetPosition", "u", "-"},
    {kComponent, "SetExtents", "iiiiu", "-----"},
    {kComponent, "SetPosition", "iiu", "---"},
    {kComponent, "SetSize", "ii", "--"},
    {kEditableText, "SetTextContents", "s", "-"},
    {kEditableText, "InsertText", "isi", "o--"},
    {kEditableText, "CopyText", "ii", "oo"},
    {kEditableText, "CutText", "ii", "oo"},
    {kEditableText, "DeleteText", "ii", "oo"},
    {kEditableText, "PasteText", "i", "o"},
    {kSelection, "GetSelectedChild", "i", "-"},
    {kSelection, "SelectChild", "i", "-"},
    {kSelection, "DeselectSelectedChild", "i", "-"},
    {kSelection, "IsChildSelected", "i", "-"},
    {kSelection, "DeselectChild", "i", "-"},
    {kTable, "GetAccessibleAt", "ii", "rc"},
    {kTable, "GetIndexAt", "ii", "rc"},
    {kTable, "GetRowAtIndex", "i", "-"},
    {kTable, "GetColumnAtIndex", "i", "-"},
    {kTable, "GetRowDescription", "i", "r"},
    {kTable, "GetColumnDescription", "i", "c"},
    {kTable, "GetRowExtentAt", "ii", "rc"},
    {kTable, "GetColumnExtentAt", "ii", "rc"},
    {kTable, "GetRowHeader", "i", "r"},
    {kTable, "GetColumnHeader", "i", "c"},
    {kTable, "IsRowSelected", "i", "r"},
    {kTable, "IsColumnSelected", "i", "c"},
    {kTable, "IsSelected", "ii", "rc"},
    {kTable, "AddRowSelection", "i", "r"},
    {kTable, "AddColumnSelection", "i", "c"},
    {kTable, "RemoveRowSelection", "i", "r"},
    {kTable, "RemoveColumnSelection", "i", "c"},
    {kTable, "GetRowColumnExtentsAtIndex", "i", "x"},
    {kText, "GetStringAtOffset", "iu", "o-"},
    {kText, "GetText", "ii", "oo"},
    {kText, "SetCaretOffset", "i", "o"},
    {kText, "GetTextBeforeOffset", "iu", "o-"},
    {kText, "GetTextAtOffset", "iu", "o-"},
    {kText, "GetTextAfterOffset", "iu", "o-"},
    {kText, "GetCharacterAtOffset", "i", "o"},
    {kText, "GetAttributeValue", "is", "o-"},
    {kText, "GetAttributes", "i", "o"},
    {kText, "GetCharacterExtents", "iu", "o-"},
    {kText, "GetOffsetAtPoint", "iiu", "---"},
    {kText, "GetSelection", "i", "-"},
    {kText, "AddSelection", "ii", "oo"},
    {kText, "RemoveSelection", "i", "-"},
    {kText, "SetSelection", "iii", "-oo"},
    {kText, "GetRangeExtents", "iiu", "oo-"},
    {kText, "GetAttributeRun", "ib", "o-"},
    {kText, "ScrollSubstringTo", "iiu", "oo-"},
    {kValue, "SetCurrentValue", "d", "-"},
};

const BridgeRequest* bridgeRequest(const QString& interface, const QString& member)
{
    for (const BridgeRequest& request : kBridgeRequests)
        if (interface == QLatin1StringView(request.interface) && member == QLatin1StringView(request.member))
            return &request;
    return nullptr;
}

bool measured(char role)
{
    return role != '-';
}

ScreenedRequest refusal(const char* errorName, const QString& text)
{
    return {true, QString::fromLatin1(errorName), text};
}

ScreenedRequest invalidArgument(const QString& text)
{
    return refusal("org.freedesktop.DBus.Error.InvalidArgs", text);
}

// Why `value`, in the role `role`, does not fit `part`; empty when it fits
// or the part has nothing to measure it against.
QString misfit(char role, std::int64_t value, const RequestedPart& part)
{
    const auto outside = [value](std::int64_t first, std::int64_t last) { return value < first || value > last; };
    switch (role) {
    case 'o':
        if (part.characters >= 0 && outside(-1, part.characters))
            return QStringLiteral("offset %1 lies outside the text of %2 characters").arg(value).arg(part.characters);
        break;
    case 'r':
        if (part.rows >= 0 && outside(0, part.rows - 1))
            return QStringLiteral("row %1 lies outside the table of %2 rows").arg(value).arg(part.rows);
        break;
    case 'c':
        if (part.columns >= 0 && outside(0, part.columns - 1))
            return QStringLiteral("column %1 lies outside the table of %2 columns").arg(value).arg(part.columns);
        break;
    case 'x':
        if (part.rows >= 0 && part.columns >= 0 &&
            outside(0, std::int64_t{part.rows} * std::int64_t{part.columns} - 1))
            return QStringLiteral("cell %1 lies outside the table of %2 by %3 cells")
                .arg(value)
                .arg(part.rows)
                .arg(part.columns);
        break;
    default:
        break;
    }
    return {};
}

} // namespace

ScreenedRequest screenRequest(const QString& interface, const QString& member, const QString& signature,
                              const QVariantList& arguments, const std::function<RequestedPart()>& findPart)
{
    // The bridge reads a property's interface and name from every request
    // of this interface, and so reads past the one argument of GetAll.
    if (interface == QLatin1StringView(kProperties) && member == QStringLiteral("GetAll"))
        return refusal("org.freedesktop.DBus.Error.NotSupported", QStringLiteral("GetAll is not offered; ask for each property"));
    // The bridge takes this one but sends no answer, which leaves the client
    // waiting until it gives up.
    if (interface == QLatin1StringView(kText) && member == QStringLiteral("GetBoundedRanges"))
        return refusal("org.freedesktop.DBus.Error.NotSupported", QStringLiteral("GetBoundedRanges is not offered"));

    const BridgeRequest* request = bridgeRequest(interface, member);
    if (!request) return {};
    if (signature != QLatin1StringView(request->signature) || arguments.size() != qsizetype(std::strlen(request->roles)))
        return invalidArgument(QStringLiteral("%1.%2 takes arguments of the signature \"%3\", not \"%4\"")
                                   .arg(interface, member, QLatin1StringView(request->signature), signature));
    std::optional<RequestedPart> part;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const char role = request->roles[i];
        if (!measured(role)) continue;
        if (!part) part = findPart();
        const QString why = misfit(role, arguments[i].toLongLong(), *part);
        if (!why.isEmpty()) return invalidArgument(why);
    }
    return {};
}

} // namespace lumera
