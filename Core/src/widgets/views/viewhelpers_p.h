#pragma once

#include <QList>

#include <functional>

class QAbstractItemModel;
class QAbstractItemView;
class QAction;
class QMenu;
class QModelIndex;
class QUrl;
class VCrudToolBar;

namespace ViewHelpers {

// Model roles of the table models that the views read.
constexpr int CursorRole = 0x0100 + 6;
constexpr int LinkRole = 0x0100 + 7;
constexpr int LinkFlagsRole = 0x0100 + 8;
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

} // namespace ViewHelpers
