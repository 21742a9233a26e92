#include "app/window/menu_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QStyle>

namespace lumera {
namespace {

QAction* firstMenu(const QMenuBar& bar)
{
    for (QAction* action : bar.actions())
        if (action->isVisible() && action->isEnabled()) return action;
    return nullptr;
}

void openFirstMenu(QMenuBar& bar)
{
    if (QAction* menu = firstMenu(bar)) bar.setActiveAction(menu);
}

// Alt pressed and released with nothing in between opens the first menu,
// where the bar's style does not take Alt to the bar itself. (Where it does,
// the bar shows its current title: KeyboardMenuBar.)
class AltOpensMenus : public QObject {
public:
    AltOpensMenus(QWidget& window, QMenuBar& bar) : QObject(&bar), window_(window), bar_(bar) {}

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        switch (event->type()) {
        // A key event reaches the window system's window first, then the
        // widgets that have the keyboard; only the widgets' count.
        case QEvent::KeyPress:
            if (!inTheWindow(receiver)) break;
            altAlone_ = isAlt(event) && !static_cast<QKeyEvent*>(event)->isAutoRepeat();
            if (barHoldsATitle(receiver)) {
                QCoreApplication::sendEvent(&bar_, event);
                return true;
            }
            break;
        case QEvent::KeyRelease:
            if (!inTheWindow(receiver)) break;
            if (altAlone_ && isAlt(event) && !styleTakesAlt()) {
                altAlone_ = false;
                openFirstMenu(bar_);
                return true;
            }
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) altAlone_ = false;
            break;
        // Not on a focus change inside the window, which the bar itself
        // makes when the style takes Alt to it.
        case QEvent::MouseButtonPress:
        case QEvent::WindowDeactivate:
            altAlone_ = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A title without a menu (История) reached from an open menu is current
    // while the keyboard has gone back to the widget that had it (the
    // board): the bar's keys go to the bar until it lets the title go. A
    // title the pointer merely rests on is the mouse's, not the keyboard's.
    bool barHoldsATitle(QObject* receiver) const
    {
        return receiver != &bar_ && bar_.activeAction() != nullptr && !bar_.underMouse() &&
               QApplication::activePopupWidget() == nullptr;
    }
    static bool isAlt(QEvent* event) { return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt; }
    bool styleTakesAlt() const { return bar_.style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, &bar_) != 0; }
    bool inTheWindow(QObject* receiver) const
    {
        auto* widget = qobject_cast<QWidget*>(receiver);
        return widget != nullptr && widget->window() == &window_;
    }

    QWidget& window_;
    QMenuBar& bar_;
    bool altAlone_ = false;
};

} // namespace

void openMenusFromTheKeyboard(QWidget& window, QMenuBar& bar)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    QObject::connect(f10, &QShortcut::activated, &bar, [&bar] { openFirstMenu(bar); });
    // Key events go to whichever widget has the focus, so Alt is watched
    // application-wide, for this window's widgets only.
    QApplication::instance()->installEventFilter(new AltOpensMenus(window, bar));
}

} // namespace lumera
