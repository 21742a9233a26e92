#pragma once

#include <QMainWindow>
#include <QSignalBlocker>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <variant>

#include "app/window/board_presses.h"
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
class MainWindow : public QMainWindow, public BoardPresses {
public:
    MainWindow(GameCore& core, ErrorDisplay& errors);
    ~MainWindow() override;

    // Starts the game once the window exists, before it is shown; an error
    // shows in the error box and leaves the window as far as it came.
    void start();

    // --- handlers: each hands the player's action to the core ------------
    void runWindowTick();
    // A press on the board; the status panel's presses are refused by the core.
    void pressBoard(Qt::MouseButton button, QPoint at) override;
    void releaseBoard() override;
    void restart();
    void dealRandomBoard(Difficulty difficulty);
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
    // A player's action: `operation` on `arguments`, a handler of the window
    // or an operation of the core itself. Whatever it does may change what
    // the tick reads, so the clock wakes first; then the operation, the core
    // shown as the operation left it (also when it failed part way), and
    // only then any error in the error box, after which the game goes on.
    // Gives what the operation returned, nothing when it failed.
    template <typename Operation, typename... Arguments>
    auto act(Operation operation, Arguments&&... arguments)
    {
        using Result = std::invoke_result_t<Operation, Arguments...>;
        std::optional<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>> outcome;
        clock_.wake();
        std::exception_ptr failure;
        try {
            if constexpr (std::is_void_v<Result>) {
                std::invoke(operation, std::forward<Arguments>(arguments)...);
                outcome.emplace();
            } else {
                outcome.emplace(std::invoke(operation, std::forward<Arguments>(arguments)...));
            }
        } catch (...) {
            failure = std::current_exception();
        }
        showCoreThenFailure(failure);
        return outcome;
    }

    // A menu item that runs a player's action. Qt flips a checkable item's
    // mark before it says the item was chosen; the mark is put back, since
    // the marks show the settings and only showing them sets them.
    template <typename Operation, typename... Arguments>
    void onChoice(QAction* item, Operation operation, Arguments... arguments)
    {
        connect(item, &QAction::triggered, this, [this, item, operation, arguments...](bool checked) {
            if (item->isCheckable()) {
                const QSignalBlocker quiet(item);
                item->setChecked(!checked);
            }
            act(operation, arguments...);
        });
    }

    void connectMenu();
    void connectAnnouncements();
    void showCore();
    void showCoreThenFailure(const std::exception_ptr& failure);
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
