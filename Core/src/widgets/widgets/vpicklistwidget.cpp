/*
 * Keeps a selection in two places, the comma-joined text of the line edit and the ticks in the
 * dialog's model. The text leads: it is copied into the model before the dialog opens and whenever
 * it changes, and an accepted dialog is copied back into it. Without a dialog the text methods
 * still work, while the index and model methods return empty or null results or do nothing.
 */
#include "vpicklistwidget.h"

#include "vpicklistdialog.h"
#include "vpicklistmodel.h"

#include <QAction>
#include <QEvent>
#include <QMouseEvent>
#include <QSet>

#include <algorithm>

namespace {

// A picked string must not contain this character, since "a,b" would come back from the text as
// two strings.
const QChar separatorPickList = QLatin1Char(',');

// Going through sets drops duplicates and leaves the order of the result undefined.
QStringList missingFrom(const QStringList &strings, const QStringList &other)
{
    QSet<QString> result(strings.begin(), strings.end());
    result.subtract(QSet<QString>(other.begin(), other.end()));
    return result.values();
}

} // namespace

VPickListWidget::VPickListWidget(QWidget *parent)
    : VClearLineEdit(parent), m_openAction(new QAction(this))
{
    // Sends a read-only change to changeEvent() at once, which is why the open action is already
    // created in the initializer list.
    setReadOnly(true);
    setCursor(Qt::PointingHandCursor);
    setText(QString());

    m_openAction->setIcon(QIcon(QStringLiteral(":/images/open")));
    addAction(m_openAction, QLineEdit::TrailingPosition);
    connect(m_openAction, &QAction::triggered, this, &VPickListWidget::onOpenTriggered);
    connect(this, &QLineEdit::textChanged, this, &VPickListWidget::onTextChanged);
}

VPickListWidget::~VPickListWidget()
{
    // The guarded pointer is null if the dialog was destroyed earlier, and the delete then does
    // nothing.
    delete m_dialog;
}

VPickListDialog *VPickListWidget::dialog() const
{
    return m_dialog;
}

void VPickListWidget::setDialog(VPickListDialog *dialog)
{
    m_dialog = dialog;
}

QAbstractItemModel *VPickListWidget::model() const
{
    return m_dialog ? m_dialog->model() : nullptr;
}

VPickListModel *VPickListWidget::sourceModel() const
{
    return m_dialog ? m_dialog->pickListModel() : nullptr;
}

void VPickListWidget::setStrings(const QStringList &strings, const QStringList &descriptions)
{
    if (m_dialog)
        sourceModel()->setStrings(strings, descriptions);
}

void VPickListWidget::fromStringList(const QStringList &strings)
{
    setText(strings.join(separatorPickList));
}

QStringList VPickListWidget::toStringList() const
{
    // An empty text yields a list with one empty string, not an empty list.
    return text().split(separatorPickList, Qt::KeepEmptyParts);
}

void VPickListWidget::fromIndexes(const QList<int> &indexes)
{
    if (!m_dialog)
        return;
    // The model turns the indexes into strings, so the strings have to be set before this call.
    sourceModel()->setSelectedStringIndexes(indexes);
    fromStringList(sourceModel()->selectedStrings());
}

QList<int> VPickListWidget::toIndexes() const
{
    if (!m_dialog)
        return QList<int>();
    QList<int> rows = sourceModel()->selectedStringIndexes();
    // Callers get ascending rows, whatever order the model reports.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void VPickListWidget::onOpenTriggered()
{
    if (!m_dialog)
        return;
    // Comes before the ticks are set, so a listener can still refill the list of strings.
    emit beforeOpen();
    sourceModel()->setSelectedStrings(toStringList());
    if (m_dialog->exec() != QDialog::Accepted)
        return;
    if (sourceModel()->selectedStrings() == toStringList())
        return;
    // Taken before the text is overwritten, as the signal needs both states. Going from "A,B" to
    // "B,C" reports C as added and A as removed.
    const QStringList oldList = toStringList();
    fromStringList(sourceModel()->selectedStrings());
    const QStringList newList = toStringList();
    emit selectionChanged(missingFrom(newList, oldList), missingFrom(oldList, newList));
}

void VPickListWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // The dialog is modal, so the base class handles this release after the dialog has closed.
    if (event->button() == Qt::LeftButton)
        onOpenTriggered();
    VClearLineEdit::mouseReleaseEvent(event);
}

void VPickListWidget::changeEvent(QEvent *event)
{
    VClearLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        m_openAction->setEnabled(isEnabled());
    } else if (event->type() == QEvent::ReadOnlyChange) {
        // Read-only bars typing, not picking or clearing, so the actions found on the widget are
        // enabled again after the base class has handled the change.
        const auto actions = findChildren<QAction *>();
        for (QAction *action : actions)
            action->setEnabled(true);
    }
}

void VPickListWidget::onTextChanged()
{
    // Typing or clearing keeps the dialog's ticks in step with the text.
    if (m_dialog && sourceModel()->selectedStrings() != toStringList())
        sourceModel()->setSelectedStrings(toStringList());
}
