// The 100 ms tick as the window runs it: the menu refresh, the core's tick,
// and the frame shown when the tick drew; a tick that changed nothing puts
// the clock to sleep until something wakes it.
#include "main_window.h"

namespace lumera {

void MainWindow::runWindowTick()
{
    refreshMenu();
    const TickResult result = core_.tick();
    const Surface& frame = core_.frame().surface();
    if (result == TickResult::drew || !clientArea_->shows(frame)) clientArea_->present(frame);
    if (result == TickResult::skipped) clock_.sleep();
}

void MainWindow::refreshMenu()
{
    const std::int32_t textureSet = core_.settings().textureSet;
    if (textureSet == kLightTextures) {
        menu_.lightTexturesOption->setChecked(true);
        menu_.darkTexturesOption->setChecked(false);
    }
    if (textureSet == kDarkTextures) {
        menu_.darkTexturesOption->setChecked(true);
        menu_.lightTexturesOption->setChecked(false);
    }
    if (!panelShown_) {
        setLabelShown(false);
        mapList_->setSelectedIndex(-1);
        menu_.chooseMapCommand->setText(QStringLiteral("Выбрать"));
    } else {
        menu_.chooseMapCommand->setText(QStringLiteral("Отмена"));
    }
    menu_.historyCommand->setText(historyShown_ ? QStringLiteral("Закрыть историю") : QStringLiteral("История"));
}

} // namespace lumera
