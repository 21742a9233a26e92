#pragma once

#include <QMessageBox>
#include <QWidget>
#include <memory>

#include "platform/files/error_display.h"

namespace lumera {

// The player's error box: caption "Лумера", the stop icon, one OK button and
// the message as plain text. Messages quote what the player's files hold
// (a settings line, a map name), so the text is never read as markup: a
// line like <img src=...> is shown as it stands and nothing is loaded.
std::unique_ptr<QMessageBox> makeErrorBox(const std::string& text, QWidget* owner = nullptr);

// Shows the box modally, so the window takes no input while it is open; its
// own event loop keeps the game's timer ticking behind it. A box with an
// owner is the owner's child: the window system keeps it above the owner's
// window (transient for it on X11, its child on Wayland), so a click on the
// game cannot hide it.
class MessageBoxErrorDisplay : public ErrorDisplay {
public:
    explicit MessageBoxErrorDisplay(QWidget* owner = nullptr) : owner_(owner) {}
    void show(const std::string& text) override;
    void setOwner(QWidget* owner) { owner_ = owner; }

private:
    QWidget* owner_;
};

} // namespace lumera
