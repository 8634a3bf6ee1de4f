#pragma once

#include "cvnproduct_export.h"
#include "sectionpanel.h"

class CvnDataTableView;
class CvnMemoryMapTreeModel;
class CvnMemoryMapTreeView;
class CvnProduct;
class QButtonGroup;
class QItemSelection;
class QLabel;
class QTabWidget;
class ScrollableGroupBox;

// The engineering view of a product's data, made only for the super user: every model row with
// all its columns, sortable three ways, and the product's memory map, which can be saved as JSON.
class CVNPRODUCT_EXPORT CvnDataTablePanel : public SectionPanel
{
    Q_OBJECT

public:
    enum SortMethod { ModelRowSort = 0, MemoryMapSort = 1, ManualSort = 2 };

    CvnDataTablePanel(CvnProduct *product, const QString &name, QWidget *parent = nullptr);
    ~CvnDataTablePanel() override;

    bool isPrintable() const override;
    // The caption text of the box: product, data version and hardware configuration.
    QString caption() const;
    QString statusText() const;
    // Where saveMemoryMap writes: "<program folder>/export/<model code>-memorymap.json".
    QString memoryMapFileName() const;

    CvnDataTableView *tableView() const { return m_tableView; }
    CvnMemoryMapTreeView *memoryMapView() const { return m_memoryMapView; }
    CvnMemoryMapTreeModel *memoryMapModel() const { return m_memoryMapModel; }
    QButtonGroup *sortButtons() const { return m_sortButtons; }

    void updateStatusLabel();
    void readSettings();
    void saveSettings();

public slots:
    void refresh();
    void saveMemoryMap();
    virtual void onSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    virtual void onButtonClicked(int id);

private:
    CvnProduct *m_product = nullptr;
    CvnDataTableView *m_tableView = nullptr;
    CvnMemoryMapTreeModel *m_memoryMapModel = nullptr;
    CvnMemoryMapTreeView *m_memoryMapView = nullptr;
    ScrollableGroupBox *m_groupBox = nullptr;
    QLabel *m_statusLabel = nullptr;
    QButtonGroup *m_sortButtons = nullptr;
    QTabWidget *m_tabWidget = nullptr;
};
