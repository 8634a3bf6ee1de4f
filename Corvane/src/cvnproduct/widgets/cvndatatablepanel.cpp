#include "cvndatatablepanel.h"

#include "cvncore.h"
#include "cvndatatableview.h"
#include "cvndatatableviewdelegate.h"
#include "cvnmemorymapmodel.h"
#include "cvnmemorymaptreemodel.h"
#include "cvnmemorymaptreeview.h"
#include "cvnmodel.h"
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "scrollablegroupbox.h"
#include "vcore.h"
#include "vsettings.h"

#include <QButtonGroup>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The hardware configuration letter of layout version 1 is "A".
constexpr int ConfigurationLetterBase = 64;
constexpr int SortBarMargin = 8;
constexpr int SortBarSpacing = 10;
const char *const SortSettingsKey = "datatable/buttongroupid";
const char *const ExportFolder = "export";

} // namespace

CvnDataTablePanel::CvnDataTablePanel(CvnProduct *product, const QString &name, QWidget *parent)
    : SectionPanel(product ? product->widgets : nullptr, name, parent),
      m_product(product)
{
    setTitle(tr("Data Table"));
    setIconName(QStringLiteral(":images/file"));

    m_tableView = new CvnDataTableView(QStringLiteral("DataTableView3"), this);
    m_tableView->setModel(model());
    // A value accepted in the table is an edit as one on a page: one undo step, and the
    // connected product updated (or the change said not written).
    if (auto *delegate = qobject_cast<CvnDataTableViewDelegate *>(m_tableView->itemDelegate())) {
        const QPointer<CvnProductWidgets> widgets(product ? product->widgets : nullptr);
        if (widgets)
            delegate->setValueWriter([widgets](int row, const QVariant &value) {
                if (widgets)
                    widgets->setModelData(row, value);
            });
    }

    auto *sortBar = new QHBoxLayout;
    sortBar->setContentsMargins(SortBarMargin, SortBarMargin, SortBarMargin, SortBarMargin);
    sortBar->setSpacing(SortBarSpacing);
    sortBar->addWidget(new QLabel(tr("Sort Method:"), this));
    m_sortButtons = new QButtonGroup(this);
    m_sortButtons->setExclusive(true);
    const QStringList sortTexts = {tr("By Model Row#"), tr("Memory Map"), tr("Manual (Click On Column Header)")};
    for (int id = 0; id < sortTexts.size(); ++id) {
        auto *button = new QRadioButton(sortTexts.at(id), this);
        button->setChecked(id == ModelRowSort);
        m_sortButtons->addButton(button, id);
        sortBar->addWidget(button);
    }
    sortBar->addStretch(1);

    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));

    auto *dataWidget = new QWidget(this);
    dataWidget->setObjectName(QStringLiteral("dataWidget"));
    QVBoxLayout *dataBox = vboxFactory();
    dataBox->addLayout(sortBar, 0);
    dataBox->addWidget(m_tableView, 1);
    dataBox->addWidget(m_statusLabel, 0);
    dataWidget->setLayout(dataBox);

    m_memoryMapView = new CvnMemoryMapTreeView(QStringLiteral("MemMapTreeView1"), this);
    if (m_product && m_product->productInterface) {
        // The panel owns the tree model, so it goes with the panel.
        m_memoryMapModel = new CvnMemoryMapTreeModel(m_product, this);
        m_memoryMapView->setModel(m_memoryMapModel);
        connect(m_memoryMapView, &CvnMemoryMapTreeView::saveData, this, &CvnDataTablePanel::saveMemoryMap);
    }
    auto *memMapWidget = new QWidget(this);
    memMapWidget->setObjectName(QStringLiteral("memMapWidget"));
    QVBoxLayout *memMapBox = vboxFactory();
    memMapBox->addWidget(m_memoryMapView, 1);
    memMapWidget->setLayout(memMapBox);

    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("dataTabWidget"));
    m_tabWidget->addTab(dataWidget, tr(" Data "));
    m_tabWidget->addTab(memMapWidget, tr(" Memory Map "));
    QVBoxLayout *tabBox = vboxFactory();
    tabBox->addWidget(m_tabWidget);
    m_groupBox = new ScrollableGroupBox(this, tr("Data Model Not Assigned"), tabBox);
    mainLayout->addWidget(m_groupBox, 0);

    readSettings();
    onButtonClicked(m_sortButtons->checkedId());
    if (QItemSelectionModel *selection = m_tableView->selectionModel())
        connect(selection, &QItemSelectionModel::selectionChanged, this, &CvnDataTablePanel::onSelectionChanged);
    connect(m_sortButtons, &QButtonGroup::idClicked, this,
            &CvnDataTablePanel::onButtonClicked);
}

CvnDataTablePanel::~CvnDataTablePanel()
{
    saveSettings();
}

bool CvnDataTablePanel::isPrintable() const
{
    return false;
}

QString CvnDataTablePanel::caption() const
{
    const auto *label = m_groupBox->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly);
    return label ? label->text() : QString();
}

QString CvnDataTablePanel::statusText() const
{
    return m_statusLabel->text();
}

QString CvnDataTablePanel::memoryMapFileName() const
{
    const QString code = m_product && m_product->model ? m_product->model->productModel() : QString();
    return VCore::programPath(QLatin1String(ExportFolder)) + QStringLiteral("/%1-memorymap.json").arg(code);
}

void CvnDataTablePanel::refresh()
{
    const CvnModel *m = m_product ? m_product->model : nullptr;
    auto *label = m_groupBox->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly);
    if (m && label) {
        label->setText(tr("Product: %1  Corvane Version: %2  H/W Configuration: %3")
                           .arg(m->productModel(), m->fileVersion(),
                                QString(QChar(ConfigurationLetterBase + m->modelVersion()))));
    }
    if (m_memoryMapModel)
        m_memoryMapModel->refresh();
}

void CvnDataTablePanel::saveMemoryMap()
{
    if (!m_memoryMapModel || !m_product || !m_product->model)
        return;
    const QString text = m_memoryMapModel->toJson(m_product->model->fileVersion());
    QDir().mkpath(VCore::programPath(QLatin1String(ExportFolder)));
    CvnCore::saveToTextFile(memoryMapFileName(), text);
}

void CvnDataTablePanel::onSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    updateStatusLabel();
}

void CvnDataTablePanel::onButtonClicked(int id)
{
    CvnMemoryMapModel *proxy = m_tableView->memoryMapModel();
    switch (id) {
    case MemoryMapSort:
        m_tableView->setSortingEnabled(false);
        proxy->setSortEnabled(true);
        break;
    case ManualSort:
        proxy->setSortEnabled(false);
        m_tableView->setSortingEnabled(true);
        break;
    default:
        proxy->setSortEnabled(false);
        m_tableView->setSortingEnabled(false);
        break;
    }
    updateStatusLabel();
}

void CvnDataTablePanel::updateStatusLabel()
{
    const QAbstractItemModel *source = model();
    m_statusLabel->setText(tr(" %1 Rows of %2.").arg(m_tableView->memoryMapModel()->rowCount())
                                                 .arg(source ? source->rowCount() : 0)
                           + tr(" Current Row = %1.").arg(m_tableView->currentIndex().row()));
}

void CvnDataTablePanel::readSettings()
{
    m_tableView->restoreState();
    m_memoryMapView->restoreState();
    VSettings settings;
    const int id = settings.value(QLatin1String(SortSettingsKey), int(ModelRowSort)).toInt();
    // A stored id that names no button keeps the default order.
    if (QAbstractButton *button = m_sortButtons->button(id))
        button->setChecked(true);
}

void CvnDataTablePanel::saveSettings()
{
    m_tableView->saveState(QString(), QString());
    m_memoryMapView->saveState();
    VSettings settings;
    settings.setValue(QLatin1String(SortSettingsKey), m_sortButtons->checkedId());
}
