#include "app/access/bridge_guard.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QPointer>

#include "app/access/request_screening.h"

namespace lumera {
namespace {

// Where the bridge answers for every accessible part, one path below it each;
// and the name it gives its connection to the accessibility bus.
const QString kPartsPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString kBusConnectionName = QStringLiteral("a11y");

// The part a request's path names: "root" for the application, else the
// part's accessibility id.
QAccessibleInterface* partAtPath(const QString& path)
{
    if (!path.startsWith(kPartsPath + QLatin1Char('/'))) return nullptr;
    const QStringView name = QStringView(path).mid(kPartsPath.size() + 1);
    if (name == QStringLiteral("root")) return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    bool isNumber = false;
    const QAccessible::Id id = name.toUInt(&isNumber);
    return isNumber ? QAccessible::accessibleInterface(id) : nullptr;
}

// AT-SPI's role of a menu item with a check mark. Qt gives it the plain
// menu item's role, and before 6.8 not its checkable state either, so a
// screen reader would leave out the state of an item not checked.
constexpr quint32 kCheckMenuItemRole = 8;

bool isCheckMenuItem(QAccessibleInterface* part)
{
    return part && part->isValid() && part->role() == QAccessible::MenuItem && part->state().checkable;
}

bool asksRole(const QDBusMessage& message)
{
    return message.interface() == QStringLiteral("org.a11y.atspi.Accessible") && message.member() == QStringLiteral("GetRole");
}

RequestedPart extentsOf(QAccessibleInterface* part)
{
    RequestedPart extents;
    if (!part || !part->isValid()) return extents;
    if (QAccessibleTextInterface* text = part->textInterface()) extents.characters = text->characterCount();
    if (QAccessibleTableInterface* table = part->tableInterface()) {
        extents.rows = table->rowCount();
        extents.columns = table->columnCount();
    }
    return extents;
}

// Takes every request for the bridge's parts, and hands on those that fit.
class BridgeGuard : public QDBusVirtualObject {
public:
    explicit BridgeGuard(QDBusVirtualObject* bridge) : QDBusVirtualObject(bridge), bridge_(bridge) {}

    QString introspect(const QString& path) const override { return bridge_ ? bridge_->introspect(path) : QString(); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (!bridge_) return false;
        const ScreenedRequest screened =
            screenRequest(message.interface(), message.member(), message.signature(), message.arguments(),
                          [&message] { return extentsOf(partAtPath(message.path())); });
        if (screened.refused) {
            connection.send(message.createErrorReply(screened.errorName, screened.errorText));
            return true;
        }
        if (asksRole(message) && isCheckMenuItem(partAtPath(message.path()))) {
            connection.send(message.createReply(QVariant::fromValue(kCheckMenuItemRole)));
            return true;
        }
        return bridge_->handleMessage(message, connection);
    }

private:
    QPointer<QDBusVirtualObject> bridge_;
};

class GuardOnActivation : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        // The bridge registers itself on the bus right after it tells the
        // observers; the queued call comes before any request it is sent.
        if (active)
            QMetaObject::invokeMethod(QCoreApplication::instance(), [] { guardAccessibilityBridge(); }, Qt::QueuedConnection);
    }
};

} // namespace

void guardAccessibilityBridge()
{
    QDBusConnection bus(kBusConnectionName);
    if (!bus.isConnected()) return;
    QObject* registered = bus.objectRegisteredAt(kPartsPath);
    auto* bridge = dynamic_cast<QDBusVirtualObject*>(registered);
    if (!bridge || dynamic_cast<BridgeGuard*>(registered)) return;
    auto* guard = new BridgeGuard(bridge); // the bridge's child: it goes with the bridge
    bus.unregisterObject(kPartsPath);
    if (!bus.registerVirtualObject(kPartsPath, guard, QDBusConnection::SubPath)) {
        bus.registerVirtualObject(kPartsPath, bridge, QDBusConnection::SubPath);
        delete guard;
    }
}

void sendDescriptionChange(QAccessibleInterface* part, const QString& text)
{
    QDBusConnection bus(kBusConnectionName);
    if (!part || !bus.isConnected() || !dynamic_cast<BridgeGuard*>(bus.objectRegisteredAt(kPartsPath))) return;
    const QString path = kPartsPath + QLatin1Char('/') + QString::number(QAccessible::uniqueId(part));
    QDBusMessage signal =
        QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    signal << QStringLiteral("accessible-description") << 0 << 0 << QVariant::fromValue(QDBusVariant(text))
           << QVariantMap();
    bus.send(signal);
}

void keepAccessibilityBridgeGuarded()
{
    static GuardOnActivation observer;
    static const bool observing = [] {
        QAccessible::installActivationObserver(&observer);
        return true;
    }();
    (void)observing;
    // Without a bridge there is nothing to guard, and asking for the bus
    // would start Qt's D-Bus thread for nothing.
    if (QAccessible::isActive()) guardAccessibilityBridge();
}

} // namespace lumera
