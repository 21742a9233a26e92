#include "app/window/main_window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QResizeEvent>
#include <algorithm>

#include "app/access/game_accessibility.h"
#include "app/window/app_title.h"
#include "app/window/keyboard_menu_bar.h"
#include "app/window/menu_keys.h"
#include "app/window/widget_style.h"
#include "app/window/window_geometry.h"
#include "art/window_icon.h"

namespace lumera {

MainWindow::MainWindow(GameCore& core, ErrorDisplay& errors) : core_(core), errors_(errors)
{
    installGameAccessibility();
    setWindowTitle(applicationTitle());
    setWindowIcon(windowIcon32());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(pixelFont("MS Serif", 11));
    move(geometry::kDesignPosition.x, geometry::kDesignPosition.y);

    setMenuBar(new KeyboardMenuBar(this));
    menu_.build(menuBar());
    openMenusFromTheKeyboard(*this, *menuBar());
    clientArea_ = new ClientArea(this, *this);
    readBoardFrom(*clientArea_, core_.drawnPosition());
    setCentralWidget(clientArea_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    clientArea_->setClientSize(geometry::kDesignClient.width, geometry::kDesignClient.height);
    overlayPanel_ = new OverlayPanel(clientArea_, OverlayContent{
                                                      .preview = core_.mapPreview(),
                                                      .names = core_.mapNames(),
                                                      .history = core_.history(),
                                                      .pressMapList = [this] { act(&MainWindow::previewSelectedMap, this); },
                                                      .pressPreview = [this] { act(&MainWindow::loadPreviewedMap, this); },
                                                  });

    connectAnnouncements();
    connectMenu();
    clientArea_->setFocus(Qt::OtherFocusReason);
    clock_.setHandler([this] { runGuarded(errors_, [this] { runWindowTick(); }); });
    clock_.start();
}

MainWindow::~MainWindow()
{
    clock_.stop();
    clock_.setHandler({});
}

void MainWindow::start()
{
    act(&GameCore::start, core_);
}

void MainWindow::connectAnnouncements()
{
    clientArea_->setKeyboardHandler([this] { announceBoardFocus(*clientArea_); });
    clientArea_->setCursorHandler([this] { announceCursorMove(*clientArea_); });
}

void MainWindow::connectMenu()
{
    onChoice(menu_.restartCommand, &MainWindow::restart, this);
    for (std::size_t i = 0; i < kDifficultyRows.size(); ++i)
        onChoice(menu_.difficultyItems[i], &MainWindow::dealRandomBoard, this, kDifficultyRows[i].difficulty);
    onChoice(menu_.chooseMapCommand, &MainWindow::toggleMapChooser, this);
    for (std::size_t i = 0; i < kOptionRows.size(); ++i)
        onChoice(menu_.optionItems[i], &GameCore::toggleOption, &core_, kOptionRows[i].option);
    for (std::size_t i = 0; i < kTextureSetRows.size(); ++i)
        onChoice(menu_.textureSetItems[i], &GameCore::chooseTextureSet, &core_, kTextureSetRows[i].set);
    onChoice(menu_.historyCommand, &MainWindow::toggleHistory, this);
}

// The 100 ms tick as the window runs it: the menu refresh, the core's tick,
// and the frame shown when the tick drew; a tick that changed nothing puts
// the clock to sleep until something wakes it.
void MainWindow::runWindowTick()
{
    refreshMenu();
    const TickResult result = core_.tick();
    const Surface& frame = core_.frame().surface();
    if (result == TickResult::drew || !clientArea_->shows(frame)) clientArea_->present(frame);
    announceTick(*clientArea_);
    if (result == TickResult::skipped) clock_.sleep();
}

void MainWindow::refreshMenu()
{
    const std::int32_t textureSet = core_.settings().textureSet;
    // A set the menu does not offer leaves the marks as they were.
    const bool offered = std::any_of(kTextureSetRows.begin(), kTextureSetRows.end(),
                                     [textureSet](const TextureSetRow& row) { return row.set == textureSet; });
    if (offered)
        for (std::size_t i = 0; i < kTextureSetRows.size(); ++i)
            showCheckMark(*menu_.textureSetItems[i], kTextureSetRows[i].set == textureSet);
    if (!overlayPanel_->panelShown()) {
        overlayPanel_->setCaptionShown(false);
        overlayPanel_->clearSelection();
        menu_.chooseMapCommand->setText(QStringLiteral("Выбрать"));
    } else {
        menu_.chooseMapCommand->setText(QStringLiteral("Отмена"));
    }
    menu_.historyCommand->setText(overlayPanel_->historyShown() ? QStringLiteral("Закрыть историю")
                                                                : QStringLiteral("История"));
}

void MainWindow::pressBoard(Qt::MouseButton button, QPoint at)
{
    if (button == Qt::LeftButton) {
        if (const auto outcome = act(&GameCore::leftPress, core_, at.x(), at.y()))
            announcePress(*clientArea_, *outcome, core_.game().score);
    } else if (button == Qt::RightButton) {
        act(&GameCore::rightPress, core_, at.x(), at.y());
    }
}

void MainWindow::releaseBoard()
{
    act(&GameCore::release, core_);
}

void MainWindow::restart()
{
    overlayPanel_->setPanelShown(false);
    core_.restart();
}

void MainWindow::dealRandomBoard(Difficulty difficulty)
{
    overlayPanel_->setPanelShown(false);
    core_.dealRandom(difficulty);
}

// From the history the chooser takes its place; otherwise it opens or
// closes.
void MainWindow::toggleMapChooser()
{
    const bool panelShown = overlayPanel_->panelShown();
    overlayPanel_->setShown(overlayPanel_->historyShown() ? panelShown : !panelShown, false);
    core_.changeBackgroundPicture();
}

void MainWindow::toggleHistory()
{
    const bool historyWasShown = overlayPanel_->historyShown();
    overlayPanel_->setShown(!historyWasShown, !historyWasShown);
}

// The preview shows whatever was drawn, also when a bad cell stopped it.
void MainWindow::previewSelectedMap()
{
    core_.previewMap(overlayPanel_->mapList().selectedIndex());
    overlayPanel_->setCaptionShown(true);
}

void MainWindow::loadPreviewedMap()
{
    const int selected = overlayPanel_->mapList().selectedIndex();
    if (selected != -1) core_.loadMap(selected);
    overlayPanel_->setPanelShown(false);
}

void MainWindow::showCore()
{
    if (core_.historyReads() != historyReadsShown_) {
        historyReadsShown_ = core_.historyReads();
        overlayPanel_->showHistoryText();
    }
    overlayPanel_->showChooser(core_.previewedMap());
    for (const OptionRow& row : kOptionRows) showCheckMark(*menu_.item(row.option), core_.settings().options.*row.option);
    menu_.item(&Options::picturesOff)->setEnabled(core_.picturesAvailable());
    if (core_.laidOut() && !laidOutForGame_) layOutForGame();
}

void MainWindow::showCoreThenFailure(const std::exception_ptr& failure)
{
    runGuarded(errors_, [&] {
        showCore();
        if (failure) std::rethrow_exception(failure);
    });
}

void MainWindow::layOutForGame()
{
    laidOutForGame_ = true;
    clientArea_->setClientSize(geometry::kGameClient.width, geometry::kGameClient.height);
    overlayPanel_->layOutForGame();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Under display scaling Qt asks the window manager for a resize step of
    // one logical pixel in device pixels (2 x 2 at 1.5), counted from the
    // base size, 0 x 0 unless set; a manager that keeps to the steps then
    // cuts the fixed size to an even one (900 x 794 for 900 x 795). Counted
    // from the fixed size itself, no step is needed.
    setBaseSize(event->size());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A settings file that cannot be written keeps the window open; the next
    // close tries again.
    clock_.wake();
    const bool saved = runGuarded(errors_, [this] { core_.saveSettings(); });
    if (saved) event->accept();
    else event->ignore();
}

} // namespace lumera
