#pragma once

#include "vmodelroles.h"

#ifndef Q_MOC_RUN
#include <QList>
#endif

#include <functional>

class QAbstractItemModel;
class QAbstractItemView;
class QAction;
class QHeaderView;
class QMenu;
class QModelIndex;
class QPoint;
class QString;
class QUrl;
class QWidget;
class VCrudToolBar;

namespace ViewHelpers {

// Model roles of the table models that the views read.
constexpr int CursorRole = VModelRoles::CursorShapeRole;
constexpr int LinkRole = VModelRoles::LinkRole;
constexpr int LinkFlagsRole = VModelRoles::LinkFlagsRole;
// Link flag bits that keep a link cell from opening.
constexpr int LinkDisabledFlags = 0x1 | 0x2;

// Adds the tool bar's entries to the menu: separators, tool-button menus as submenus, plain
// tool buttons' actions, clickable labels' actions wired to the label; other widgets are left out.
void addToolBarActions(QMenu *menu, const VCrudToolBar *toolBar, const QList<QAction *> &excluded = {});

// Whether a link taken from model data may be handed on for opening: web and mail links, and
// local files of the document types the program itself writes.
bool isOpenableLink(const QUrl &url);

// The link of a double-clicked cell, or an empty URL when it has none, is disabled or unsafe.
QUrl cellLink(const QModelIndex &index, bool logFlags);

// Moving to another row must not submit the model's pending edits.
void keepEditsOnRowChange(QAbstractItemView *view);

// The columns of the model's top level that are not hidden, ascending.
QList<int> visibleColumns(const QAbstractItemModel *model, const std::function<bool(int)> &isHidden);

// Where a view keeps its header layout in the settings: one key per view object name.
QString settingsKey(const QWidget *view);

// Stores the header's layout at the view's key, and hands it back (nothing stored: an empty
// state, which the header ignores).
void saveHeaderState(const QWidget *view, const QHeaderView *header);
void restoreHeaderState(const QWidget *view, QHeaderView *header);

// Shows the menu at the global position and deletes it; a menu without entries is deleted
// unseen, so that the user gets no empty frame. A null menu shows nothing.
void execContextMenu(QMenu *menu, const QPoint &globalPos);

// The cursor the cell asks for, or the arrow when it asks for none.
void showCellCursor(QWidget *view, const QModelIndex &index);

} // namespace ViewHelpers
