#pragma once

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>

#include "app/window/map_list_box.h"
#include "app/window/picture_view.h"
#include "core/map_names.h"
#include "core/picture_component.h"

namespace lumera {

// The panel that lies over the board: the map chooser (the list of names,
// the preview and its caption) or the history text. It takes the presses on
// its own area, so they never fall through to the board beneath it, and it
// keeps the Visible flags its parts were given (a hidden panel hides what it
// holds whatever their own flags say). The keyboard reaches only what the
// player sees: the chooser's list and preview while the chooser shows, not
// under the history or in a hidden panel; the chooser takes the keyboard
// into its list when it opens, and a part that the player no longer sees
// gives the keyboard back to the window.
class OverlayPanel : public QFrame {
public:
    OverlayPanel(QWidget* parent, PictureComponent& preview, const MapNames& names);

    MapListBox& mapList() { return *mapList_; }
    PictureView& mapPreview() { return *mapPreview_; }
    QLabel& previewCaption() { return *previewCaption_; }
    QPlainTextEdit& historyView() { return *historyView_; }

    // Setting the value a flag holds changes nothing.
    bool panelShown() const { return panelShown_; }
    void setPanelShown(bool shown);
    bool historyShown() const { return historyShown_; }
    void setHistoryShown(bool shown);
    bool captionShown() const { return captionShown_; }
    void setCaptionShown(bool shown) { setShown(captionShown_, previewCaption_, shown); }

    // The name of the map the preview shows, empty before any; for
    // assistive technology, which is told when it changes.
    const QString& previewedMapName() const { return previewedMapName_; }
    void setPreviewedMapName(const QString& name);

    // The panel covering the board, as the game lays it out.
    void layOutForGame();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    static void setShown(bool& flag, QWidget* part, bool shown);
    bool chooserShown() const { return panelShown_ && !historyShown_; }
    void updateKeyboardReach(bool chooserWasShown);
    // Whether the keyboard is with a part that keeps it when the panel
    // hides: not the board, the panel or the menu bar.
    bool heldOutside(const QWidget* focus) const;
    void buildMapChooser(PictureComponent& preview, const MapNames& names);
    void buildHistoryView();

    const PictureComponent& preview_; // sized by the core's layout
    PictureView* mapPreview_ = nullptr;
    QLabel* previewCaption_ = nullptr;
    MapListBox* mapList_ = nullptr;
    QPlainTextEdit* historyView_ = nullptr;
    bool panelShown_ = false;
    bool historyShown_ = false;
    bool captionShown_ = true;
    QString previewedMapName_;
};

} // namespace lumera
