#pragma once

#include <QMainWindow>
#include <QSignalBlocker>
#include <cstdint>
#include <exception>

#include "app/window/client_area.h"
#include "app/window/game_clock.h"
#include "app/window/main_menu.h"
#include "app/window/overlay_panel.h"
#include "core/game_core.h"
#include "platform/files/error_display.h"

namespace lumera {

// The game's one window: a view of the game core. It forwards the player's
// presses and commands to the core's operations, runs the core's tick on its
// clock, shows the core's frame, names, history and settings, and keeps only
// what is its own: its parts and which of them are shown.
//
// Every action of the player runs as one: the clock woken, the handler, the
// core shown as the handler left it (also when it failed part way), and any
// error shown in the error box, after which the game goes on.
class MainWindow : public QMainWindow {
public:
    MainWindow(GameCore& core, ErrorDisplay& errors);
    ~MainWindow() override;

    // Starts the game once the window exists, before it is shown; an error
    // shows in the error box and leaves the window as far as it came.
    void start() { act([this] { loadGame(); }); }

    // --- handlers: each hands the player's action to the core ------------
    void loadGame() { core_.start(); }
    void runWindowTick();
    void pressOnClientArea(Qt::MouseButton button, int x, int y);
    void releaseOnClientArea() { core_.release(); }
    void restart();
    void dealRandomBoard(Difficulty difficulty);
    void toggleOption(bool Options::*option) { core_.toggleOption(option); }
    void chooseTextureSet(std::int32_t set) { core_.chooseTextureSet(set); }
    void toggleMapChooser();
    void toggleHistory();
    void previewSelectedMap();
    void loadPreviewedMap();

    // --- the window's parts, for whoever drives it ------------------------
    const MainMenu& menu() const { return menu_; }
    GameClock& clock() { return clock_; }
    QSize clientSize() const { return clientArea_->size(); }
    ClientArea& clientArea() { return *clientArea_; }
    OverlayPanel& overlayPanel() { return *overlayPanel_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A player's action. Whatever it does may change what the tick reads, so
    // the clock wakes first; then the handler, the core shown as the handler
    // left it (also when it failed part way), and only then any error in
    // the error box, after which the game goes on.
    template <typename Handler>
    void act(Handler&& handler)
    {
        clock_.wake();
        std::exception_ptr failure;
        try {
            handler();
        } catch (...) {
            failure = std::current_exception();
        }
        runGuarded(errors_, [&] {
            showCore();
            if (failure) std::rethrow_exception(failure);
        });
    }

    // A menu item that runs a player's action. Qt flips a checkable item's
    // mark before it says the item was chosen; the mark is put back, since
    // the marks show the settings and only showing them sets them.
    template <typename Handler>
    void onChoice(QAction* item, Handler handler)
    {
        connect(item, &QAction::triggered, this, [this, item, handler](bool checked) {
            if (item->isCheckable()) {
                const QSignalBlocker quiet(item);
                item->setChecked(!checked);
            }
            act(handler);
        });
    }

    void connectMenu();
    void connectPresses();
    void showCore();
    void refreshMenu();
    void layOutForGame();

    GameCore& core_;
    ErrorDisplay& errors_;
    GameClock clock_;
    MainMenu menu_;
    ClientArea* clientArea_ = nullptr;
    OverlayPanel* overlayPanel_ = nullptr;
    bool laidOutForGame_ = false;
    std::uint64_t historyReadsShown_ = 0;
};

} // namespace lumera
