#pragma once

#include <QString>
#include <QVariantList>
#include <functional>

namespace lumera {

// What an assistive technology client may ask of the game, checked before
// Qt's AT-SPI bridge answers it. The bridge trusts its callers: it reads
// arguments a request may lack, hands the table's cells it is asked for to
// code that uses them unchecked (Qt 6.4), and walks a text range one
// character at a time however long the range (up to 2^31 characters, which
// never ends). Any client of the bus may send such a request, so each one
// is measured against the part it is for and refused when it does not fit.

// The extents of the part a request is for; -1 where it has none.
struct RequestedPart {
    int characters = -1;
    int rows = -1;
    int columns = -1;
};

struct ScreenedRequest {
    bool refused = false;
    QString errorName; // a D-Bus error name, when refused
    QString errorText;
};

// `interface` and `member` name the request, `signature` is the D-Bus
// signature of its arguments. A request that is not one of the bridge's is
// let through: the bridge reads no argument of a request it does not know.
// `findPart` gives the extents of the part the request is for; it is asked
// only for a request with an argument to measure, and at most once.
ScreenedRequest screenRequest(const QString& interface, const QString& member, const QString& signature,
                              const QVariantList& arguments, const std::function<RequestedPart()>& findPart);

} // namespace lumera
