/*
 * Shows a checkable list of strings that can be narrowed by typing, and reports which ones are
 * ticked. The strings and ticks are held by m_model; m_proxy sits between it and the list view to
 * filter, so ticks set and read through the dialog's methods go straight to m_model whatever the
 * filter shows. Typing or the starts-with box leads to onFilterTextChanged(), which sets a new
 * pattern on the proxy. Model signals and filter changes both end in updateStatusLabel(), which
 * counts from the two models.
 */
#include "vpicklistdialog.h"

#include "vsearchlineedit.h"
#include "vsettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRegExp>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

namespace {

const char *const startsWithKey = "startswithchecked";
const int layoutMargin = 8;
const int layoutSpacing = 8;
const int filterEditStretch = 3;

} // namespace

VPickListDialog::VPickListDialog()
    : m_allButton(new QPushButton(tr("All"))),
      m_noneButton(new QPushButton(tr("None"))),
      m_titleLabel(new QLabel(this)),
      m_startsWithCheckBox(new QCheckBox(tr("Starts with:"), this)),
      m_filterEdit(new VSearchLineEdit(this)),
      m_listView(new QListView(this)),
      m_statusLabel(new QLabel(this)),
      m_statusLayout(new QHBoxLayout),
      m_model(new VPickListModel(this)),
      m_proxy(new QSortFilterProxyModel(this))
{
    // This name is also the settings group used by readSettings() and saveSettings().
    setObjectName(QStringLiteral("VPickListDialog"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/selectcolumn")));
    m_titleLabel->hide();

    QPushButton *ok = m_buttonBox->button(QDialogButtonBox::Ok);
    ok->setText(tr("&OK"));
    ok->setEnabled(true);
    ok->show();
    QPushButton *cancel = m_buttonBox->button(QDialogButtonBox::Cancel);
    cancel->setText(tr("&Cancel"));
    cancel->setEnabled(true);
    cancel->show();
    m_buttonBox->addButton(m_allButton, QDialogButtonBox::ResetRole);
    m_buttonBox->addButton(m_noneButton, QDialogButtonBox::ResetRole);

    m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->setFilterKeyColumn(0);
    m_proxy->setSourceModel(m_model);
    m_listView->setModel(m_proxy);
    m_listView->setModelColumn(0);

    setSelectionMode(SingleSelection);
    setCheckMode(CheckAndUncheck);

    auto *filterLayout = new QHBoxLayout;
    filterLayout->addWidget(m_startsWithCheckBox, 0);
    filterLayout->addWidget(m_filterEdit, filterEditStretch);
    filterLayout->addStretch(1);
    m_statusLayout->addWidget(m_statusLabel, 0);
    m_statusLayout->addStretch(1);

    m_mainLayout->setContentsMargins(layoutMargin, layoutMargin, layoutMargin, layoutMargin);
    m_mainLayout->setSpacing(layoutSpacing);
    // Positions 0 to 3 place these ahead of whatever the main layout already holds; of the four
    // only the list has a stretch factor, so it takes the spare height.
    m_mainLayout->insertWidget(0, m_titleLabel);
    m_mainLayout->insertLayout(1, filterLayout);
    m_mainLayout->insertWidget(2, m_listView, 1);
    m_mainLayout->insertLayout(3, m_statusLayout);

    // Both buttons call m_model directly, so the proxy's filter takes no part in what they tick or
    // clear.
    connect(m_allButton, &QPushButton::clicked, m_model, &VPickListModel::selectAll);
    connect(m_noneButton, &QPushButton::clicked, m_model, &VPickListModel::clearSelection);
    // Connected after setSourceModel(), so the proxy handles each signal first and its row count
    // is up to date when the label is written.
    connect(m_model, &QAbstractItemModel::modelReset, this, &VPickListDialog::updateStatusLabel);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &VPickListDialog::onDataChanged);
    updateStatusLabel();
}

void VPickListDialog::setTitleLabelText(const QString &text)
{
    m_titleLabel->setText(text);
    m_titleLabel->show();
}

void VPickListDialog::setSelectionMode(const SelectionMode &mode)
{
    m_model->setSelectionMode(static_cast<VPickListModel::SelectionMode>(mode));
    m_allButton->setHidden(mode == SingleSelection);
}

VPickListDialog::SelectionMode VPickListDialog::selectionMode() const
{
    return m_model->selectionMode() == VPickListModel::MultipleSelection ? MultipleSelection
                                                                           : SingleSelection;
}

void VPickListDialog::setCheckMode(CheckMode mode)
{
    m_model->setCheckMode(static_cast<VPickListModel::CheckMode>(mode));
    m_noneButton->setHidden(mode == CheckOnly);
    m_allButton->setHidden(mode == UncheckOnly);
}

VPickListDialog::CheckMode VPickListDialog::checkMode() const
{
    switch (m_model->checkMode()) {
    case VPickListModel::CheckOnly:
        return CheckOnly;
    case VPickListModel::UncheckOnly:
        return UncheckOnly;
    default:
        return CheckAndUncheck;
    }
}

void VPickListDialog::setStrings(const QStringList &strings, const QStringList &descriptions)
{
    m_model->setStrings(strings, descriptions);
}

void VPickListDialog::setSelectedStrings(const QStringList &strings)
{
    m_model->setSelectedStrings(strings);
}

void VPickListDialog::setSelectedStringIndexes(const QList<int> &indexes)
{
    m_model->setSelectedStringIndexes(indexes);
}

QStringList VPickListDialog::selectedStrings() const
{
    return m_model->selectedStrings();
}

QList<int> VPickListDialog::selectedStringIndexes() const
{
    return m_model->selectedStringIndexes();
}

QAbstractItemModel *VPickListDialog::model() const
{
    // Rows of this model are filtered rows; map them with mapToSource() before using them with
    // pickListModel().
    return m_proxy;
}

VPickListModel *VPickListDialog::pickListModel() const
{
    return m_model;
}

void VPickListDialog::readSettings()
{
    {
        VSettings settings;
        settings.beginGroup(objectName());
        // Until the first showEvent() the check box is not connected to the filter, so restoring
        // it before then does not start a filter run.
        m_startsWithCheckBox->setChecked(
            settings.value(QLatin1String(startsWithKey), false).toBool());
        settings.endGroup();
    }
    VBaseDialog::readSettings();
}

void VPickListDialog::saveSettings()
{
    {
        VSettings settings;
        settings.beginGroup(objectName());
        settings.setValue(QLatin1String(startsWithKey), m_startsWithCheckBox->isChecked());
        settings.endGroup();
    }
    VBaseDialog::saveSettings();
}

void VPickListDialog::onDataChanged(const QModelIndex &, const QModelIndex &, const QVector<int> &)
{
    updateStatusLabel();
}

void VPickListDialog::updateStatusLabel()
{
    const int total = m_model->rowCount();
    const int shown = m_proxy->rowCount();
    const int selected = m_model->selectedCount();
    // With 10 strings and 3 ticked this gives [3/10 Selected]; once a filter leaves 4 rows it
    // gives [3 Selected. Showing 4/10]. A filter that matches every string reads like no filter.
    if (shown == total)
        m_statusLabel->setText(tr("[%1/%2 Selected]").arg(selected).arg(total));
    else
        m_statusLabel->setText(
            tr("[%1 Selected. Showing %2/%3]").arg(selected).arg(shown).arg(total));
}

void VPickListDialog::onFilterStartsWithStateChanged(int)
{
    onFilterTextChanged(m_filterEdit->text());
}

void VPickListDialog::onFilterTextChanged(const QString &text)
{
    // The user's text is a pattern on purpose: it is not escaped.
    const QString pattern = m_startsWithCheckBox->isChecked() ? QLatin1Char('^') + text : text;
    // The regular expression carries its own case setting, which replaces the one given to the
    // proxy in the constructor, so it is stated again. With the box ticked, ab becomes ^ab, and an
    // empty text becomes ^, which still matches every string.
    m_proxy->setFilterRegExp(QRegExp(pattern, Qt::CaseInsensitive));
    // With no matching row the index is invalid and the list has no current item.
    m_listView->setCurrentIndex(m_proxy->index(0, 0));
    // A filter change sends no signal from m_model, so the label is updated here.
    updateStatusLabel();
}

void VPickListDialog::showEvent(QShowEvent *event)
{
    VBaseDialog::showEvent(event);
    // A dialog can be shown more than once; the unique connection keeps each signal from running
    // its slot twice.
    connect(m_startsWithCheckBox, &QCheckBox::stateChanged, this,
            &VPickListDialog::onFilterStartsWithStateChanged, Qt::UniqueConnection);
    connect(m_filterEdit, &QLineEdit::textChanged, this, &VPickListDialog::onFilterTextChanged,
            Qt::UniqueConnection);
    m_filterEdit->setFocus();
}
