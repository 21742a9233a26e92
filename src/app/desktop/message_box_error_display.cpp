/*
 * Builds the game's plain-text error box, and shows it modally for the player.
 */
#include "app/desktop/message_box_error_display.h"

#include <QPixmap>

#include "app/window/app_title.h"

namespace lumera {

std::unique_ptr<QMessageBox> makeErrorBox(const std::string& text, QWidget* owner)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, applicationTitle(), QString(), QMessageBox::Ok, owner);
    box->setTextFormat(Qt::PlainText);
    box->setText(QString::fromStdString(text));
    return box;
}

void MessageBoxErrorDisplay::show(const std::string& text)
{
    // The box is a temporary: it is destroyed as soon as exec returns.
    makeErrorBox(text, owner_)->exec();
}

} // namespace lumera
