#include "selectproductdialog.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

SelectProductDialog::SelectProductDialog()
    : m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("SelectProductDialog"));
    setWindowTitle(tr("Initialize Device"));
    auto *label = new QLabel(
        tr("    The connected product has not been previously programmed, or is not recognized by this "
           "version of Corvane.<br>    <b>If the connected product appears in the list below, select it and "
           "then press OK to have it initialized.</b><br>    Otherwise, choose Cancel and check with Varnel "
           "Avionics to see if you need to upgrade to a new version of Corvane.<br>  "),
        this);
    label->setTextFormat(Qt::RichText);
    label->setObjectName(QStringLiteral("explanationLabel"));
    m_mainLayout->insertWidget(0, label);
    m_mainLayout->insertWidget(1, m_list);
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { onDataChanged(); });
}

void SelectProductDialog::setProductNames(const QStringList &names)
{
    m_list->addItems(names);
}

QString SelectProductDialog::selectedProductName() const
{
    const QListWidgetItem *item = m_list->currentItem();
    return item ? item->text() : QString();
}

bool SelectProductDialog::isValid() const
{
    return m_list->currentRow() >= 0;
}
