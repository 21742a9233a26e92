#pragma once

#include <QAccessibleWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <vector>

#include "app/access/accessible_text.h"
#include "app/access/virtual_child.h"
#include "app/window/map_list_box.h"
#include "app/window/overlay_panel.h"
#include "app/window/picture_view.h"

namespace lumera {

// The overlay panel's parts to assistive technology. A part the player does
// not see, because it or its panel is hidden or the history lies over it,
// is not showing, has no name or text, and offers no action.

// Whether the player sees a part of the overlay panel.
bool playerSees(const QWidget& part);

// The panel: named for what it shows, the map chooser or the history.
class OverlayPanelAccessible : public QAccessibleWidget {
public:
    explicit OverlayPanelAccessible(OverlayPanel* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}
    QString text(QAccessible::Text kind) const override;
};

// The map list: its items named by the maps, each one's action previewing
// it as a press on it does.
class MapListAccessible : public QAccessibleWidget {
public:
    explicit MapListAccessible(MapListBox* list) : QAccessibleWidget(list, QAccessible::List) {}
    ~MapListAccessible() override;

    MapListBox* list() const { return static_cast<MapListBox*>(widget()); }
    int childCount() const override { return list()->count(); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

private:
    mutable std::vector<QAccessibleInterface*> items_; // made when first asked for
};

class MapListItemAccessible : public VirtualLeafAccessible, public QAccessibleActionInterface {
public:
    MapListItemAccessible(MapListAccessible* list, int row) : VirtualLeafAccessible(list), list_(list), row_(row) {}

    // Valid while the list holds its row.
    bool isValid() const override { return VirtualLeafAccessible::isValid() && row_ < list_->list()->count(); }
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool shown() const;
    MapListAccessible* list_;
    int row_;
};

// The preview: named by the map it shows; its action loads the map as a
// press on it does.
class MapPreviewAccessible : public QAccessibleWidget {
public:
    explicit MapPreviewAccessible(PictureView* preview) : QAccessibleWidget(preview, QAccessible::Graphic) {}
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;
};

// The caption under the preview.
class CaptionAccessible : public QAccessibleWidget {
public:
    explicit CaptionAccessible(QLabel* caption) : QAccessibleWidget(caption, QAccessible::StaticText) {}
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
};

// The history: its text, read only, while it is shown.
class HistoryAccessible : public QAccessibleWidget, public PlainAccessibleText {
public:
    explicit HistoryAccessible(QPlainTextEdit* history) : QAccessibleWidget(history, QAccessible::EditableText) {}
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    QString shownText() const override;
};

} // namespace lumera
