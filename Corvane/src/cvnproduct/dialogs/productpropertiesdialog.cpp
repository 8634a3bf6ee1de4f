#include "productpropertiesdialog.h"

#include "cspinbox.h"
#include "logger.h"
#include "modstatuswidget.h"
#include "productsmodel.h"
#include "propertiespassword.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

ProductPropertiesDialog::ProductPropertiesDialog(const bool &modelEditable)
    : m_productModel(new QLineEdit(this))
    , m_serialNumber(new CSpinBox(this))
    , m_modStatus(new ModStatusWidget(this))
    , m_buildConfiguration(new QComboBox(this))
    , m_useDefaultData(new QCheckBox(tr("(When not checked, uses current data)"), this))
    , m_password(new QLineEdit(this))
{
    setObjectName(QStringLiteral("ProductPropertiesDialog"));
    setWindowTitle(tr("Product Properties"));

    m_productModel->setObjectName(QStringLiteral("productModel"));
    m_productModel->setMaxLength(ModelLength);
    m_productModel->setReadOnly(!modelEditable);
    m_serialNumber->setObjectName(QStringLiteral("serialNumber"));
    m_serialNumber->setRange(0, MaxSerialNumber);
    m_serialNumber->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_modStatus->setObjectName(QStringLiteral("modStatus"));
    m_buildConfiguration->setObjectName(QStringLiteral("buildConfiguration"));
    m_buildConfiguration->addItems({QStringLiteral("A"), QStringLiteral("B")});
    m_useDefaultData->setObjectName(QStringLiteral("useDefaultData"));
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);

    auto *form = new QFormLayout;
    form->addRow(tr("Product Model:"), m_productModel);
    form->addRow(tr("Serial Number:"), m_serialNumber);
    form->addRow(tr("Mod Status:"), m_modStatus);
    form->addRow(tr("Build Configuration:"), m_buildConfiguration);
    form->addRow(tr("Initialize with Default Data:"), m_useDefaultData);
    form->addRow(tr("Password:"), m_password);
    m_mainLayout->insertLayout(0, form);

    connect(m_password, &QLineEdit::textChanged, this, [this] { onDataChanged(); });
    connect(m_productModel, &QLineEdit::editingFinished, this, &ProductPropertiesDialog::productChanged);
}

void ProductPropertiesDialog::setProductModel(const QString &model)
{
    m_productModel->setText(model);
    productChanged();
}

QString ProductPropertiesDialog::productModel() const
{
    return m_productModel->text();
}

void ProductPropertiesDialog::productChanged()
{
    LOG_TRACE() << m_productModel->text();
    m_buildConfiguration->clear();
    m_buildConfiguration->addItems(ProductsModel::instance()->buildConfigurations(m_productModel->text()));
    m_buildConfiguration->setCurrentIndex(m_buildConfiguration->count() - 1);
}

void ProductPropertiesDialog::setSerialNumber(const QString &serialNumber)
{
    bool ok = false;
    const int number = serialNumber.toInt(&ok, 10);
    m_serialNumber->setValue(ok ? number : 0);
    m_serialNumber->moveCursorToEnd();
}

QString ProductPropertiesDialog::serialNumber() const
{
    return QString::number(m_serialNumber->value());
}

void ProductPropertiesDialog::setModStatus(const uint &modStatus)
{
    m_modStatus->setModStatus(modStatus);
}

uint ProductPropertiesDialog::modStatus() const
{
    return m_modStatus->modStatus();
}

void ProductPropertiesDialog::setBuildConfiguration(const QString &buildConfiguration)
{
    const int index = m_buildConfiguration->findText(buildConfiguration, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_buildConfiguration->setCurrentIndex(index < 0 ? 0 : index);
}

QString ProductPropertiesDialog::buildConfiguration() const
{
    return m_buildConfiguration->currentText();
}

void ProductPropertiesDialog::setUseDefaultData(const bool &on)
{
    m_useDefaultData->setChecked(on);
}

bool ProductPropertiesDialog::useDefaultData() const
{
    return m_useDefaultData->isChecked();
}

void ProductPropertiesDialog::setPassword(const QString &password)
{
    m_password->setText(password);
}

QString ProductPropertiesDialog::password() const
{
    return m_password->text();
}

bool ProductPropertiesDialog::isValid() const
{
    return PropertiesPassword::matches(m_password->text());
}

void ProductPropertiesDialog::showEvent(QShowEvent *event)
{
    VBaseFormDialog::showEvent(event);
    if (event->type() == QEvent::Show)
        m_serialNumber->setFocus(Qt::OtherFocusReason);
}
