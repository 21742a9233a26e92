#pragma once

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <optional>

#include "app/window/map_list_box.h"
#include "app/window/picture_view.h"
#include "core/map_names.h"
#include "core/picture_component.h"
#include "platform/files/line_buffer.h"

namespace lumera {

// What the overlay panel's parts show, as the core holds it, and what the
// chooser's presses run.
struct OverlayContent {
    PictureComponent& preview;
    const MapNames& names;
    const LineBuffer& history; // Windows-1251
    PressHandler pressMapList;
    PressHandler pressPreview;
};

// The panel that lies over the board: the map chooser (the list of names,
// the preview and its caption) or the history text. It takes the presses on
// its own area, so they never fall through to the board beneath it, and it
// keeps the Visible flags its parts were given (a hidden panel hides what it
// holds whatever their own flags say). The keyboard reaches only what the
// player sees: the chooser's list and preview while the chooser shows, not
// under the history or in a hidden panel; the chooser takes the keyboard
// into its list when it opens, and a part that the player no longer sees
// gives the keyboard back to the window.
//
// The chooser's parts and the history view are made the first time they
// show (or are asked for), as they would have stood had they been there
// from the start: a game whose player never opens them pays nothing for
// them, neither their memory nor their faces.
class OverlayPanel : public QFrame {
public:
    OverlayPanel(QWidget* parent, OverlayContent content);

    MapListBox& mapList() { return chooser().list; }
    PictureView& mapPreview() { return chooser().preview; }
    QLabel& previewCaption() { return chooser().caption; }
    QPlainTextEdit& historyView();

    // Setting the value a flag holds changes nothing.
    bool panelShown() const { return panelShown_; }
    void setPanelShown(bool shown) { setShown(shown, historyShown_); }
    bool historyShown() const { return historyShown_; }
    // Both flags at once: a part that would show only between two steps is
    // neither shown nor made.
    void setShown(bool panel, bool history);
    bool captionShown() const { return captionShown_; }
    void setCaptionShown(bool shown);

    // The chooser's list with nothing selected.
    void clearSelection();
    // The history view takes the core's history text again.
    void showHistoryText();
    // The chooser takes the names added to the core's list since, the name
    // of the map previewed (-1 for none), and repaints the preview.
    void showChooser(int previewedMap);

    // The name of the map the preview shows, empty before any; for
    // assistive technology, which is told when it changes.
    const QString& previewedMapName() const { return previewedMapName_; }

    // The panel covering the board, as the game lays it out.
    void layOutForGame();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct MapChooser {
        MapListBox& list;
        PictureView& preview;
        QLabel& caption;
    };

    MapChooser& chooser();
    MapChooser makeChooser();
    QPlainTextEdit* makeHistoryView();
    void layOutChooserForGame();
    void layOutHistoryForGame();
    void setPreviewedMapName(const QString& name);
    bool chooserShown() const { return panelShown_ && !historyShown_; }
    void updateKeyboardReach(bool chooserWasShown);
    void letKeyboardReachChooser(bool reachable);
    // Whether the keyboard is with a part that keeps it when the panel
    // hides: not the board, the panel or the menu bar.
    bool heldOutside(const QWidget* focus) const;

    OverlayContent content_;
    std::optional<MapChooser> chooser_;
    QPlainTextEdit* historyView_ = nullptr;
    bool panelShown_ = false;
    bool historyShown_ = false;
    bool captionShown_ = true;
    bool laidOutForGame_ = false;
    QString previewedMapName_;
};

} // namespace lumera
