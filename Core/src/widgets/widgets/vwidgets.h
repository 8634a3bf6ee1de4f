#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QIcon>
#include <QModelIndexList>
#include <QPixmap>
#include <QString>
#endif

class QAbstractItemView;
class QColor;
class QDataWidgetMapper;
class QModelIndex;
class QWidget;

// Free functions that several widgets and dialogs of the library share.
namespace VWidgets {

// Index mapping between a view's sort-filter proxy and its source model; indexes pass unchanged
// through a view whose model is no sort-filter proxy. An invalid index to
// proxyIndexToModelIndex() stands for the view's current index.
VAWIDGETS_EXPORT QModelIndex modelIndexToProxyIndex(const QAbstractItemView *view,
                                                    const QModelIndex &index);
VAWIDGETS_EXPORT QModelIndex proxyIndexToModelIndex(const QAbstractItemView *view,
                                                    const QModelIndex &index);

// Shows a non-blocking message box that hides itself after msecs milliseconds. The box stays a
// child of parent until the parent goes.
VAWIDGETS_EXPORT void popUpMessage(const QString &title, const QString &text, int msecs,
                                   QWidget *parent);

// Makes every change of a known editor kind commit to the model at once. False when the mapper
// does not map the widget or the widget is of no known kind (those commit on focus-out).
VAWIDGETS_EXPORT bool connectMappedWidget(QWidget *widget, QDataWidgetMapper *mapper);
// Writes the widget's value into the model through the mapper's item delegate.
VAWIDGETS_EXPORT void commitData(QWidget *widget, QDataWidgetMapper *mapper);
// Marks an editor whose value the model finds invalid; false removes any style sheet.
VAWIDGETS_EXPORT void showWidgetInvalid(QWidget *widget, bool invalid);

// The first of Qt's standard colour names that gives the colour; a null string when none does.
VAWIDGETS_EXPORT QString VFindStandardColorName(const QColor &colour);

// Column-0 indexes of the view's fully selected rows whose cell in column may be edited.
VAWIDGETS_EXPORT QModelIndexList viewSelectionEnabledForEditList(const QAbstractItemView *view,
                                                                 int column);
VAWIDGETS_EXPORT bool viewSelectionEnabledForEdit(const QAbstractItemView *view, int column);

// A transparent width-by-width pixmap with the number drawn centred in a width-by-height box.
VAWIDGETS_EXPORT QPixmap numberToPixMap(int number, int width, int height);

// The icon of a file, read once: a resource (":...") never changes while the program runs, so
// every later call shares the first one's decoded pictures (QIcon of a file name decodes the
// whole file each time). Other files are read afresh. The window's thread only.
VAWIDGETS_EXPORT QIcon fileIcon(const QString &fileName);

} // namespace VWidgets
