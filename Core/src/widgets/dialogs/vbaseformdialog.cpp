#include "vbaseformdialog.h"

#include "logger.h"
#include "vmodelroles.h"
#include "vwidgets.h"

#include <QComboBox>
#include <QDataWidgetMapper>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

VBaseFormDialog::VBaseFormDialog()
    : VBaseDialog(),
      m_editType(VCore::EditRecord),
      m_readOnly(false),
      m_title(tr("Title Not Set")),
      m_mapper(new QDataWidgetMapper(this))
{
    m_mapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);

    QPushButton *ok = m_buttonBox->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    ok->setText(tr("&OK"));
    // The dialog's own default: Close/Cancel is the default only while it holds the focus.
    ok->setDefault(true);
    QPushButton *cancel = m_buttonBox->button(QDialogButtonBox::Cancel);
    cancel->setText(tr("&Close"));
    cancel->show();

    // A form is finished through its buttons only.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);

    VBaseFormDialog::showTitle();

    connect(m_mapper, &QDataWidgetMapper::currentIndexChanged, this,
            &VBaseFormDialog::onCurrentModelIndexChanged);
}

// Destroyed while shown, the dialog hides first and its focused editor loses the focus: without
// its mapping, that editor would write into the model and call back into a half-destroyed form.
VBaseFormDialog::~VBaseFormDialog()
{
    m_mapper->clearMapping();
}

bool VBaseFormDialog::recordIndexValid() const
{
    return m_modelIndex.isValid();
}

QAbstractItemModel *VBaseFormDialog::model() const
{
    return recordIndexValid() ? const_cast<QAbstractItemModel *>(m_modelIndex.model()) : nullptr;
}

void VBaseFormDialog::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    if (readOnly) {
        m_buttonBox->button(QDialogButtonBox::Ok)->hide();
        showTitle();
    }
}

void VBaseFormDialog::setFormOptions(FormOptions options)
{
    m_formOptions = options;
}

void VBaseFormDialog::addMapping(QWidget *widget, int column)
{
    m_mapper->addMapping(widget, column);
}

void VBaseFormDialog::addMapping(QWidget *widget, int column, const QByteArray &propertyName)
{
    m_mapper->addMapping(widget, column, propertyName);
}

void VBaseFormDialog::setHideFormRowForColumn(const QFormLayout *layout, int column, bool hide)
{
    QWidget *widget = m_mapper->mappedWidgetAt(column);
    if (!widget)
        return;
    widget->setHidden(hide);
    if (layout) {
        if (QWidget *label = layout->labelForField(widget))
            label->setHidden(hide);
    }
}

QList<QWidget *> VBaseFormDialog::mappedEditors() const
{
    QList<QWidget *> editors;
    if (!recordIndexValid())
        return editors;
    const int columns = model()->columnCount();
    for (int column = 0; column < columns; ++column) {
        if (QWidget *widget = m_mapper->mappedWidgetAt(column))
            editors << widget;
    }
    return editors;
}

void VBaseFormDialog::connectSignals()
{
    for (QWidget *widget : mappedEditors())
        connectMappedWidget(widget);
}

void VBaseFormDialog::connectMappedWidget(QWidget *widget)
{
    if (!VWidgets::connectMappedWidget(widget, m_mapper))
        return;
    // Typing in an editable combo box re-checks the form without committing.
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        connect(combo, &QComboBox::editTextChanged, combo, [this] { onDataChanged(); },
                Qt::DirectConnection);
}

void VBaseFormDialog::commitData(QWidget *widget)
{
    if (!m_readOnly)
        VWidgets::commitData(widget, m_mapper);
}

void VBaseFormDialog::onCurrentModelIndexChanged(int index)
{
    Q_UNUSED(index)
    connectSignals();
}

void VBaseFormDialog::onDataChanged()
{
    enableObjects();
    enableOk();
}

void VBaseFormDialog::onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                    const QVector<int> &roles)
{
    Q_UNUSED(topLeft)
    Q_UNUSED(bottomRight)
    Q_UNUSED(roles)
    onDataChanged();
}

void VBaseFormDialog::afterModelSubmitted() {}

QString VBaseFormDialog::recordId() const
{
    return QString();
}

bool VBaseFormDialog::isValid() const
{
    if (!recordIndexValid())
        return true;
    const QModelIndex first = model()->index(m_modelIndex.row(), 0, m_modelIndex.parent());
    return first.data(VModelRoles::RowValidRole).toBool();
}

QString VBaseFormDialog::title() const
{
    return m_title;
}

void VBaseFormDialog::addMappings() {}

void VBaseFormDialog::enableOk()
{
    QPushButton *ok = m_buttonBox->button(QDialogButtonBox::Ok);
    if (!m_readOnly)
        ok->setEnabled(isValid());
    // Visible to the dialog, so that this also holds before the dialog is first shown.
    if (ok->isVisibleTo(this) && ok->isEnabled())
        m_buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
}

void VBaseFormDialog::enableObjects()
{
    if (!recordIndexValid())
        return;
    QAbstractItemModel *itemModel = model();
    const int columns = itemModel->columnCount();
    for (int column = 0; column < columns; ++column) {
        QWidget *widget = m_mapper->mappedWidgetAt(column);
        if (!widget)
            continue;
        if (m_readOnly) {
            widget->setEnabled(false);
            continue;
        }
        if (widget->inherits("QLabel"))
            continue;
        const QModelIndex cell = itemModel->index(m_modelIndex.row(), column,
                                                  m_modelIndex.parent());
        const bool editable = cell.data(VModelRoles::EditableRole).toInt() == 1
                              && itemModel->flags(cell).testFlag(Qt::ItemIsEnabled);
        widget->setEnabled(editable);
        // Style sheets that depend on the enabled state take effect.
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        if (!cell.data(VModelRoles::ItemValidRole).toBool())
            showWidgetInvalid(widget, true);
        else if (!widget->styleSheet().isEmpty())
            showWidgetInvalid(widget, false);
    }
}

void VBaseFormDialog::showTitle()
{
    const QString text = title();
    QString windowTitle;
    bool withRecordId = true;
    if (m_editType == VCore::NewRecord) {
        windowTitle = tr("%1 [New Record]").arg(text);
        setWindowIcon(QIcon(QStringLiteral(":/images/newrecord")));
        withRecordId = false;
    } else if (!recordIndexValid()) {
        windowTitle = text;
        withRecordId = false;
    } else if (m_readOnly) {
        windowTitle = tr("View %1").arg(text);
        setWindowIcon(QIcon(QStringLiteral(":/images/readonly")));
    } else if (m_editType == VCore::CopyRecord) {
        windowTitle = tr("Copy %1").arg(text);
        setWindowIcon(QIcon(QStringLiteral(":/images/editrecord")));
    } else {
        windowTitle = tr("Edit %1").arg(text);
        setWindowIcon(QIcon(QStringLiteral(":/images/editrecord")));
    }
    const QString id = withRecordId ? recordId() : QString();
    if (!id.isEmpty())
        windowTitle += QStringLiteral(" [%1]").arg(id);
    setWindowTitle(windowTitle);
}

void VBaseFormDialog::showWidgetInvalid(QWidget *widget, bool invalid)
{
    VWidgets::showWidgetInvalid(widget, invalid);
}

void VBaseFormDialog::setModelIndex(const QModelIndex &index, VCore::EditTypes editType)
{
    LOG_TRACE() << objectName() << index;
    m_modelIndex = index;
    m_editType = editType;
    if (recordIndexValid()) {
        m_mapper->setModel(model());
        addMappings();
        m_mapper->setRootIndex(index.parent());
        m_mapper->setCurrentIndex(index.row());
    } else {
        addMappings();
        connectSignals();
    }
    if (model() && !m_readOnly)
        connectModel();
    showTitle();
}

void VBaseFormDialog::connectModel()
{
    connect(model(), &QAbstractItemModel::dataChanged, this,
            qOverload<const QModelIndex &, const QModelIndex &, const QVector<int> &>(
                &VBaseFormDialog::onDataChanged));
}

void VBaseFormDialog::disconnectModel()
{
    disconnect(model(), &QAbstractItemModel::dataChanged, this, nullptr);
}

void VBaseFormDialog::showEvent(QShowEvent *event)
{
    if (!recordIndexValid())
        connectSignals();
    enableObjects();
    if (m_editType == VCore::NewRecord || m_editType == VCore::CopyRecord
        || m_formOptions.testFlag(EnableOkOnShow))
        enableOk();
    if (!event->spontaneous())
        focusFirstEditor();
    VBaseDialog::showEvent(event);
}

// The button box comes first in the focus chain; left to Qt, Close would take the focus and,
// with it, Return.
void VBaseFormDialog::focusFirstEditor()
{
    QWidget *current = focusWidget();
    if (current && !m_buttonBox->isAncestorOf(current))
        return; // the form or the user already chose a field
    for (QWidget *widget = nextInFocusChain(); widget && widget != this;
         widget = widget->nextInFocusChain()) {
        if (widget->window() != this || m_buttonBox->isAncestorOf(widget))
            continue;
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()
            && widget->isVisibleTo(this)) {
            widget->setFocus();
            return;
        }
    }
}

QWidget *VBaseFormDialog::mappedEditor(QWidget *widget) const
{
    for (; widget && widget != this; widget = widget->parentWidget()) {
        if (m_mapper->mappedSection(widget) != -1)
            return widget;
    }
    return nullptr;
}

// QDialog presses the default button on these keys, but an editor writes its text into the
// model only when it loses the focus: commit it first, so that OK follows what is shown and
// one press accepts a valid record.
void VBaseFormDialog::keyPressEvent(QKeyEvent *event)
{
    // The keys QDialog takes for the default button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = !event->modifiers()
                       || (event->modifiers().testFlag(Qt::KeypadModifier)
                           && event->key() == Qt::Key_Enter);
    if (enter && plain) {
        if (QWidget *editor = mappedEditor(focusWidget()))
            commitData(editor);
    }
    VBaseDialog::keyPressEvent(event);
}

void VBaseFormDialog::commitEditors()
{
    for (QWidget *widget : mappedEditors())
        commitData(widget);
}

bool VBaseFormDialog::recordAcceptable()
{
    if (m_readOnly)
        return true;
    commitEditors();
    if (isValid())
        return true;
    onDataChanged();
    return false;
}

bool VBaseFormDialog::submitRecord()
{
    disconnectModel();
    if (m_mapper->submit())
        return true;
    if (!m_readOnly)
        connectModel();
    return false;
}

// Whatever asks for it (OK, Return, a caller), only a valid record is accepted.
void VBaseFormDialog::accept()
{
    if (!recordAcceptable())
        return;
    if (!model()) {
        QDialog::accept();
        return;
    }
    if (!submitRecord())
        return;
    afterModelSubmitted();
    QDialog::accept();
}

void VBaseFormDialog::reject()
{
    if (recordIndexValid())
        m_mapper->revert();
    if (QAbstractItemModel *itemModel = model())
        itemModel->revert();
    QDialog::reject();
}
