/*
 * Gathers stateless helpers for item views, mapped editors and small pictures; the one thing kept
 * between calls is the icon cache in fileIcon(). Editors are tied to a model in two steps:
 * connectMappedWidget() picks the change signal that suits the editor's type, and each such signal
 * then runs commitData(), which asks the mapper's delegate to write the value.
 */
#include "vwidgets.h"

#include "vclearlineedit.h"
#include "vdateedit.h"
#include "vdoublelineedit.h"
#include "vfilechooser.h"
#include "vimagefilelabel.h"
#include "vlabellineedit.h"
#include "vmodelroles.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QDoubleSpinBox>
#include <QHash>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTimer>

namespace {

const QLatin1String invalidStyleSheet("border: 1.5px red; background-color: #FFD2D7;");

// Null for a missing view as well as for a view on another kind of model, so callers treat both as
// having nothing to map.
const QSortFilterProxyModel *sortFilterProxy(const QAbstractItemView *view)
{
    return view ? qobject_cast<const QSortFilterProxyModel *>(view->model()) : nullptr;
}

// Connects the editor's change signal(s) to an immediate commit. The widget is the context, so
// the connection ends with it; the mapper may go first (it is usually created before the editors
// and so deleted before them), hence the guard.
template <class Widget, class... Signals>
void commitOn(Widget *widget, QDataWidgetMapper *mapper, Signals... signalList)
{
    const QPointer<QDataWidgetMapper> guard(mapper);
    // The lambda takes no arguments, so it fits signals of any signature; the fold expression
    // below connects it to each signal passed in.
    auto commit = [widget, guard] {
        if (guard)
            VWidgets::commitData(widget, guard);
    };
    (QObject::connect(widget, signalList, widget, commit, Qt::DirectConnection), ...);
}

} // namespace

namespace VWidgets {

QModelIndex modelIndexToProxyIndex(const QAbstractItemView *view, const QModelIndex &index)
{
    const QSortFilterProxyModel *proxy = sortFilterProxy(view);
    // A source row that the filter hides has no proxy index, so the result is invalid.
    return proxy ? proxy->mapFromSource(index) : index;
}

QModelIndex proxyIndexToModelIndex(const QAbstractItemView *view, const QModelIndex &index)
{
    QModelIndex start = index;
    // The view's current index already belongs to the proxy, so it takes the same mapping as an
    // index passed in.
    if (!start.isValid() && view)
        start = view->currentIndex();
    const QSortFilterProxyModel *proxy = sortFilterProxy(view);
    return proxy ? proxy->mapToSource(start) : start;
}

void popUpMessage(const QString &title, const QString &text, int msecs, QWidget *parent)
{
    auto *box = new QMessageBox(parent);
    box->setWindowTitle(title);
    box->setText(text);
    box->show();
    // Painted now, before the caller goes on with whatever made it wait.
    QCoreApplication::processEvents();
    // With the box as context, the timer is dropped if the parent deletes the box first.
    QTimer::singleShot(msecs, box, &QMessageBox::hide);
}

bool connectMappedWidget(QWidget *widget, QDataWidgetMapper *mapper)
{
    // The mapping has to be added before this call, as an unmapped widget has section -1 and is
    // refused.
    if (!widget || !mapper || mapper->mappedSection(widget) == -1)
        return false;

    // The first matching type wins and a subclass matches its base, so a type derived from one
    // listed here needs its branch ahead of that one. Check boxes use clicked, which setChecked()
    // does not emit, so a value loaded by the mapper is not written straight back.
    if (auto *w = qobject_cast<QCheckBox *>(widget)) {
        commitOn(w, mapper, &QCheckBox::clicked);
    } else if (auto *w = qobject_cast<QComboBox *>(widget)) {
        commitOn(w, mapper, qOverload<int>(&QComboBox::currentIndexChanged));
    } else if (auto *w = qobject_cast<QDoubleSpinBox *>(widget)) {
        commitOn(w, mapper, qOverload<double>(&QDoubleSpinBox::valueChanged));
    } else if (auto *w = qobject_cast<QSpinBox *>(widget)) {
        commitOn(w, mapper, qOverload<int>(&QSpinBox::valueChanged));
    } else if (auto *w = qobject_cast<VFileChooser *>(widget)) {
        commitOn(w, mapper, &VFileChooser::fileChanged);
    } else if (auto *w = qobject_cast<VClearLineEdit *>(widget)) {
        // Only the clear button commits at once here; typed text waits for the mapper's normal
        // commit.
        commitOn(w, mapper, &VClearLineEdit::clearTriggered);
    } else if (auto *w = qobject_cast<VDateEdit *>(widget)) {
        commitOn(w, mapper, &VDateEdit::dateChanged, &VDateEdit::dateTimeChanged);
    } else if (auto *w = qobject_cast<VLabelLineEdit *>(widget)) {
        commitOn(w, mapper, &VLabelLineEdit::textChanged);
    } else if (auto *w = qobject_cast<VDoubleLineEdit *>(widget)) {
        commitOn(w, mapper, &VDoubleLineEdit::valueChanged);
    } else if (auto *w = qobject_cast<VImageFileLabel *>(widget)) {
        commitOn(w, mapper, &VImageFileLabel::fileChanged);
    } else {
        return false;
    }
    return true;
}

void commitData(QWidget *widget, QDataWidgetMapper *mapper)
{
    // The mapper listens to its delegate's commitData and writes that editor into the model.
    if (mapper && mapper->itemDelegate())
        emit mapper->itemDelegate()->commitData(widget);
}

void showWidgetInvalid(QWidget *widget, bool invalid)
{
    widget->setStyleSheet(invalid ? QString(invalidStyleSheet) : QString());
}

QString VFindStandardColorName(const QColor &colour)
{
    const QStringList names = QColor::colorNames();
    for (const QString &name : names) {
        // The comparison covers alpha and the colour model too, so a half-transparent red or a
        // colour held as HSV finds no name. Where two names share a value the first in the list is
        // returned: cyan comes back as "aqua".
        if (QColor(name) == colour)
            return name;
    }
    return QString();
}

QModelIndexList viewSelectionEnabledForEditList(const QAbstractItemView *view, int column)
{
    QModelIndexList enabled;
    if (!view || !view->selectionModel())
        return enabled;
    // A row counts only when its whole width is selected; single selected cells are left out.
    const QModelIndexList rows = view->selectionModel()->selectedRows(0);
    for (const QModelIndex &row : rows) {
        // The row's own model is the view's model, so the returned indexes are proxy indexes when
        // a proxy is set and need proxyIndexToModelIndex() before use on the source.
        const QModelIndex cell = row.model()->index(row.row(), column, QModelIndex());
        // A model that gives no value for this role yields 0, so its rows count as not editable.
        if (cell.data(VModelRoles::EditableRole).toInt() == 1)
            enabled << row;
    }
    return enabled;
}

bool viewSelectionEnabledForEdit(const QAbstractItemView *view, int column)
{
    return !viewSelectionEnabledForEditList(view, column).isEmpty();
}

QPixmap numberToPixMap(int number, int width, int height)
{
    QPixmap pixmap(width, width);
    // A new pixmap has undefined contents until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.drawText(QRect(0, 0, width, height), Qt::AlignCenter, QString::number(number));
    return pixmap;
}

QIcon fileIcon(const QString &fileName)
{
    if (!fileName.startsWith(QLatin1Char(':')))
        return QIcon(fileName);
    // Kept until the process ends: pictures must not outlive the application's own statics.
    static auto *icons = new QHash<QString, QIcon>;
    auto it = icons->find(fileName);
    // A resource that fails to load is stored as well, so it is not tried again.
    if (it == icons->end())
        it = icons->insert(fileName, QIcon(fileName));
    return it.value();
}

} // namespace VWidgets
