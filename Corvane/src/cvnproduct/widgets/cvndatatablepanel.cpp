#include "cvndatatablepanel.h"

#include "cvnmodel.h"
#include "cvnproduct.h"
#include "scrollablegroupbox.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// The hardware configuration letter of layout version 1 is "A".
constexpr int ConfigurationLetterBase = 64;

} // namespace

CvnDataTablePanel::CvnDataTablePanel(CvnProduct *product, const QString &name, QWidget *parent)
    : SectionPanel(product ? product->widgets : nullptr, name, parent),
      m_product(product)
{
    setTitle(tr("Data Table"));
    setIconName(QStringLiteral(":images/file"));
    m_groupBox = new ScrollableGroupBox(this, tr("Data Model Not Assigned"), vboxFactory());
    mainLayout->addWidget(m_groupBox, 0);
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

void CvnDataTablePanel::refresh()
{
    const CvnModel *m = m_product ? m_product->model : nullptr;
    auto *label = m_groupBox->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly);
    if (!m || !label)
        return;
    label->setText(tr("Product: %1  Corvane Version: %2  H/W Configuration: %3")
                       .arg(m->productModel(), m->fileVersion(),
                            QString(QChar(ConfigurationLetterBase + m->modelVersion()))));
}
