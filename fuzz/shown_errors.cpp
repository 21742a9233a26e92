/*
 * Gives fuzz targets one offscreen QApplication, made on first need, and runs actions under
 * runGuarded with a laid-out error display.
 */
#include "shown_errors.h"

#include <QApplication>

#include "app/desktop/laid_out_error_display.h"
#include "platform/files/error_display.h"

namespace lumera::fuzz {

void ensureApplication()
{
    if (QApplication::instance()) return;
    // These are static because QApplication keeps argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "lumera-fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
}

void runShowingErrors(const std::function<void()>& action)
{
    ensureApplication();
    LaidOutErrorDisplay display;
    runGuarded(display, action);
}

} // namespace lumera::fuzz
