/*
 * Builds the game's window and its components, then keeps them in step with the game core. Every
 * press, tick and menu command reaches the core through guarded, which wakes the clock and routes
 * errors to the error box. After each action, showCore copies the core's history, names, preview,
 * menu checks and layout into the widgets. Components start at their design geometry;
 * layOutForGame moves them to the game geometry once, when the core first reports it is laid out.
 */
#include "main_window.h"

#include <QLayout>
#include <QResizeEvent>
#include <algorithm>

#include "app_title.h"
#include "colour.h"
#include "cp1251.h"
#include "font_faces.h"
#include "game_icon.h"
#include "menu_keys.h"
#include "window_geometry.h"

namespace lumera {
namespace {

QColor qColour(Colour colour)
{
    const Colour c = resolvedColour(colour);
    // The Colour's low byte is red, the next green, the third blue: 0x00FF8040 gives red 0x40,
    // green 0x80, blue 0xFF.
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

QFont pixelFont(const char* face, int pixels, bool bold = false, bool italic = false)
{
    QFont font = gameFont(QString::fromUtf8(face), pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QRect qRect(const geometry::Rect& r)
{
    return QRect(r.x, r.y, r.width, r.height);
}

void paint(QWidget* widget, QPalette::ColorRole role, Colour colour)
{
    // The colour is set for every colour group, so it also holds for a disabled widget such as the
    // history view.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::All, role, qColour(colour));
    widget->setPalette(palette);
}

} // namespace

MainWindow::MainWindow(GameCore& core, ErrorDisplay& errors) : core_(core), errors_(errors)
{
    setWindowTitle(applicationTitle());
    setWindowIcon(windowIcon32());
    // No maximize hint is given; together with the fixed-size layout below, the window cannot be
    // resized by the player.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(pixelFont("MS Serif", 11));
    move(geometry::kDesignPosition.x, geometry::kDesignPosition.y);

    menu_.build(menuBar());
    openMenusFromTheKeyboard(*this, *menuBar());
    clientArea_ = new ClientArea(this);
    setCentralWidget(clientArea_);
    // With a fixed size constraint the window follows its size hint, so each change of the client
    // area's size resizes the window to fit.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setClientSize(geometry::kDesignClient.width, geometry::kDesignClient.height);
    // Press handlers go through guarded, so a failing press shows in the error box instead of
    // leaving the event loop.
    clientArea_->setPressHandler(
        [this](Qt::MouseButton b, int x, int y) { guarded([&] { pressOnClientArea(b, x, y); }); });
    clientArea_->setReleaseHandler(
        [this](Qt::MouseButton b, int x, int y) { guarded([&] { releaseOnClientArea(b, x, y); }); });

    // Components need the client area as their parent, so they are built after it exists.
    buildComponents();
    connectMenu();

    // The clock starts last: its tick runs through the window's components, which all exist by
    // now.
    clock_.setHandler([this] { guarded([this] { runWindowTick(); }); });
    clock_.start();
}

MainWindow::~MainWindow()
{
    // The handler captures this; stopping the clock and dropping the handler keeps a tick from
    // reaching the window while it is torn down.
    clock_.stop();
    clock_.setHandler({});
}

void MainWindow::buildComponents()
{
    overlayPanel_ = new Panel(clientArea_);
    overlayPanel_->setGeometry(qRect(geometry::kDesignOverlayPanel));
    overlayPanel_->setAutoFillBackground(true);
    paint(overlayPanel_, QPalette::Window, kSkyBlue);
    // Hidden at first, matching panelShown_ being false.
    overlayPanel_->hide();

    mapPreview_ = new PictureView(overlayPanel_, core_.mapPreview());
    mapPreview_->setGeometry(qRect(geometry::kDesignMapPreview));
    mapPreview_->setPressHandler([this](Qt::MouseButton, int, int) { guarded([this] { loadPreviewedMap(); }); });

    previewCaption_ = new QLabel(QStringLiteral("Для пpодолжения нажмите на изображение"), overlayPanel_);
    previewCaption_->setGeometry(qRect(geometry::kDesignPreviewCaption));
    previewCaption_->setTextFormat(Qt::PlainText);
    previewCaption_->setWordWrap(true);
    previewCaption_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    previewCaption_->setFont(pixelFont("MS Serif", 11));
    // The caption was made for a narrow face: in the faces this machine has
    // it needs a third line, so the label grows downward just enough.
    const int captionWidth = previewCaption_->width();
    // heightForWidth gives the height the wrapped text needs at this width; max keeps the design
    // height when that is already enough.
    previewCaption_->resize(captionWidth,
                            std::max(previewCaption_->height(), previewCaption_->heightForWidth(captionWidth)));
    paint(previewCaption_, QPalette::WindowText, kDesktopColour);

    mapList_ = new MapListBox(overlayPanel_, core_.mapNames());
    mapList_->setGeometry(qRect(geometry::kDesignMapList));
    mapList_->setPressHandler([this](Qt::MouseButton, int, int) { guarded([this] { previewSelectedMap(); }); });
    mapList_->setFrameShape(QFrame::Box);
    mapList_->setFrameShadow(QFrame::Plain);
    mapList_->setLineWidth(1);
    mapList_->setFont(pixelFont("Book Antiqua", 11, false, true));
    paint(mapList_, QPalette::Base, kSkyBlue);
    paint(mapList_, QPalette::Text, rgb(255, 0, 0));
    // The keyboard goes from the list to the preview, as the player does.
    QWidget::setTabOrder(mapList_, mapPreview_);

    historyView_ = new QPlainTextEdit(overlayPanel_);
    historyView_->setGeometry(qRect(geometry::kDesignHistoryView));
    historyView_->setReadOnly(true);
    // Disabled so it takes neither focus nor input; paint sets the colours for all groups, so the
    // disabled view keeps them.
    historyView_->setEnabled(false);
    historyView_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    historyView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    historyView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    historyView_->setFont(pixelFont("Comic Sans MS", 11, true));
    paint(historyView_, QPalette::Base, kInfoBackgroundColour);
    paint(historyView_, QPalette::Text, kBlack);
    // Hidden at first, matching historyShown_ being false.
    historyView_->hide();
}

void MainWindow::showCore()
{
    // The text is rebuilt only when the core's count of history reads has moved since the last
    // show, so unchanged history is not converted from CP1251 again.
    if (core_.historyReads() != historyReadsShown_) {
        historyReadsShown_ = core_.historyReads();
        historyView_->setPlainText(QString::fromStdString(cp1251ToUtf8(core_.history().text())));
    }
    mapList_->showAddedNames();
    mapPreview_->update();
    // Each option item is checked from its member of the settings' options, reached through a
    // pointer to member.
    for (const auto& [item, option] : menu_.optionItems()) item->setChecked(core_.settings().options.*option);
    menu_.picturesOffOption->setEnabled(core_.picturesAvailable());
    // Done once: laidOutForGame_ keeps later calls from moving the components back.
    if (core_.laidOut() && !laidOutForGame_) layOutForGame();
}

void MainWindow::setClientSize(int width, int height)
{
    clientArea_->setClientSize(width, height);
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

// A component's own Visible flag; setting the value it holds changes nothing.
void MainWindow::setShown(bool& flag, QWidget* component, bool shown)
{
    if (shown == flag) return;
    flag = shown;
    component->setVisible(shown);
}

void MainWindow::layOutForGame()
{
    using namespace geometry;
    // Set first so that a showCore reached during the relayout does not start it a second time.
    laidOutForGame_ = true;
    // The client area grows first, and the window follows it through the fixed size constraint.
    setClientSize(kGameClient.width, kGameClient.height);
    overlayPanel_->resize(kOverlayPanel.width, kOverlayPanel.height);
    historyView_->setGeometry(qRect(kHistoryView));
    overlayPanel_->move(kOverlayPanel.x, kOverlayPanel.y);
    mapList_->move(kMapList.x, kMapList.y);
    // The preview keeps its current y; only its left edge and its size change.
    mapPreview_->setGeometry(kMapPreviewLeft, mapPreview_->y(), kMapPreview.width, kMapPreview.height);
    mapList_->resize(kMapList.width, kMapList.height);
    previewCaption_->move(kPreviewCaption.x, kPreviewCaption.y);
}

} // namespace lumera
