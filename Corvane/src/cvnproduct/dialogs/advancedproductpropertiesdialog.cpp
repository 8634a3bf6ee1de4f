#include "advancedproductpropertiesdialog.h"

#include "cvnmodel.h"
#include "cvnproduct.h"
#include "logger.h"
#include "modstatuswidget.h"
#include "productsmodel.h"
#include "vactionbutton.h"
#include "vhex.h"
#include "vhexview.h"
#include "vsettings.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Where each field stands in the 56-byte header, and its size.
struct HeaderField
{
    int offset;
    int size;
};
constexpr HeaderField ModelField{0, 16};
constexpr HeaderField SerialField{16, 8};
constexpr HeaderField ModStatusField{24, 4};
constexpr HeaderField ProductCrcField{28, 4};
constexpr HeaderField CreatedField{32, 4};
constexpr HeaderField BuildField{36, 4};
constexpr HeaderField VersionField{40, 8};
constexpr HeaderField ProgrammedField{48, 4};
constexpr HeaderField DataCrcField{52, 4};

constexpr int AddressDigits = 2;
constexpr int ModStatusBits = 0x3FF;
const QString DateTimeFormat = QStringLiteral("MMMM dd, yyyy hh:mm:ss");

// Padded with NULs to the field size; a longer text is kept whole.
QByteArray textToBytes(const QString &text, int size)
{
    QByteArray bytes = text.toLatin1();
    if (bytes.size() < size)
        bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

QString bytesToText(const QByteArray &bytes)
{
    const int end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
}

uint secondsOf(const QDateTime &dateTime)
{
    return uint(dateTime.toSecsSinceEpoch());
}

QDateTime dateTimeOf(uint seconds)
{
    return QDateTime::fromSecsSinceEpoch(qint64(seconds));
}

// Replaces the view's bytes when they stand for another value; the view's address stays the
// field's place in the header.
void showBytes(VHexView *view, const QByteArray &bytes, const HeaderField &field)
{
    view->setData(bytes);
    view->setAddressOffset(field.offset);
}

} // namespace

AdvancedProductPropertiesDialog::AdvancedProductPropertiesDialog()
    : m_productName(new QLineEdit(this))
    , m_serialNumber(new QLineEdit(this))
    , m_modStatus(new ModStatusWidget(this))
    , m_productCrc(new QLineEdit(this))
    , m_buildConfiguration(new QComboBox(this))
    , m_created(new QDateTimeEdit(this))
    , m_today(new QPushButton(tr("Today")))
    , m_corvaneVersion(new QLineEdit(this))
    , m_programmed(new QDateTimeEdit(this))
    , m_dataCrc(new QLineEdit(this))
    , m_readDevice0(new QAction(QIcon(QStringLiteral(":/images/download")), tr("Read Device 0"), this))
    , m_writeDevice0(new QAction(QIcon(QStringLiteral(":/images/upload")), tr("Write Device 0"), this))
    , m_readAfterWrite(new QCheckBox(tr("Read After Writing."), this))
    , m_useDefaultData(new QCheckBox(tr("Use Default Data"), this))
{
    setObjectName(QStringLiteral("AdvancedProductPropertiesDialog"));
    setWindowTitle(tr("Product Properties - Advanced"));

    m_productName->setObjectName(QStringLiteral("productName"));
    m_productName->setMaxLength(ModelField.size);
    m_serialNumber->setObjectName(QStringLiteral("serialNumber"));
    m_serialNumber->setMaxLength(SerialField.size);
    m_modStatus->setObjectName(QStringLiteral("modStatus"));
    m_productCrc->setObjectName(QStringLiteral("productCrc"));
    m_productCrc->setReadOnly(true);
    m_buildConfiguration->setObjectName(QStringLiteral("buildConfiguration"));
    m_created->setObjectName(QStringLiteral("created"));
    m_created->setCalendarPopup(true);
    m_created->setDisplayFormat(DateTimeFormat);
    m_corvaneVersion->setObjectName(QStringLiteral("corvaneVersion"));
    m_corvaneVersion->setReadOnly(true);
    m_programmed->setObjectName(QStringLiteral("programmed"));
    m_programmed->setReadOnly(true);
    m_programmed->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_programmed->setDisplayFormat(DateTimeFormat);
    m_dataCrc->setObjectName(QStringLiteral("dataCrc"));
    m_dataCrc->setReadOnly(true);
    m_readAfterWrite->setObjectName(QStringLiteral("readAfterWrite"));
    m_useDefaultData->setObjectName(QStringLiteral("useDefaultData"));
    m_useDefaultData->setToolTip(tr("When Initializing a Product, check this box if you want default data programmed "
                                    "into the unit.  Otherwise, the current data will be used."));
    m_readDevice0->setObjectName(QStringLiteral("readDevice0"));
    m_writeDevice0->setObjectName(QStringLiteral("writeDevice0"));

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    m_mainLayout->insertLayout(0, grid);
    m_productNameHex = addRow(0, QStringLiteral("Product Model:"), m_productName, ModelField.offset, ModelField.size, true);
    m_serialNumberHex = addRow(1, QStringLiteral("Serial Number:"), m_serialNumber, SerialField.offset, SerialField.size, true);
    m_modStatusHex = addRow(2, QStringLiteral("Mod Status:"), m_modStatus, ModStatusField.offset, ModStatusField.size, true);
    m_productCrcHex = addRow(3, QStringLiteral("Product CRC:"), m_productCrc, ProductCrcField.offset, ProductCrcField.size, false);
    m_buildConfigurationHex = addRow(4, QStringLiteral("Build Configuration:"), m_buildConfiguration, BuildField.offset, BuildField.size, true);
    m_createdHex = addRow(5, QStringLiteral("Initialized:"), m_created, CreatedField.offset, CreatedField.size, true);
    m_corvaneVersionHex = addRow(6, QStringLiteral("Corvane Version:"), m_corvaneVersion, VersionField.offset, VersionField.size, false);
    m_programmedHex = addRow(7, QStringLiteral("Last Programmed:"), m_programmed, ProgrammedField.offset, ProgrammedField.size, false);
    m_dataCrcHex = addRow(8, QStringLiteral("Data CRC:"), m_dataCrc, DataCrcField.offset, DataCrcField.size, false);

    // "Today" sits in the calendar pop-up of the creation time.
    m_today->setObjectName(QStringLiteral("today"));
    if (QLayout *calendarLayout = m_created->calendarWidget()->layout())
        calendarLayout->addWidget(m_today);
    connect(m_today, &QPushButton::clicked, this, [this] { m_created->setDateTime(QDateTime::currentDateTime()); });

    auto *device0 = new QHBoxLayout;
    device0->setSpacing(10);
    auto *readButton = new VActionButton(m_readDevice0, this);
    readButton->setObjectName(QStringLiteral("readDevice0Button"));
    auto *writeButton = new VActionButton(m_writeDevice0, this);
    writeButton->setObjectName(QStringLiteral("writeDevice0Button"));
    device0->addWidget(readButton);
    device0->addWidget(writeButton);
    device0->addWidget(m_readAfterWrite);
    device0->addWidget(m_useDefaultData);
    device0->addStretch(1);
    grid->addWidget(new QLabel(QStringLiteral("Device0:"), this), 9, 0);
    grid->addLayout(device0, 9, 1);

    connect(m_productName, &QLineEdit::editingFinished, this, &AdvancedProductPropertiesDialog::productNameChanged);
    connect(m_productNameHex, &VHexView::dataChanged, this, &AdvancedProductPropertiesDialog::productNameHexChanged);
    connect(m_serialNumber, &QLineEdit::editingFinished, this, &AdvancedProductPropertiesDialog::serialNumberChanged);
    connect(m_serialNumberHex, &VHexView::dataChanged, this, &AdvancedProductPropertiesDialog::serialNumberHexChanged);
    connect(m_modStatus, &ModStatusWidget::modStatusChanged, this, &AdvancedProductPropertiesDialog::modStatusChanged);
    connect(m_modStatusHex, &VHexView::dataChanged, this, &AdvancedProductPropertiesDialog::modStatusHexChanged);
    connect(m_buildConfiguration, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AdvancedProductPropertiesDialog::buildConfigChanged);
    connect(m_buildConfigurationHex, &VHexView::dataChanged, this, &AdvancedProductPropertiesDialog::buildConfigHexChanged);
    connect(m_created, &QDateTimeEdit::dateTimeChanged, this, &AdvancedProductPropertiesDialog::createdDateTimeChanged);
    connect(m_createdHex, &VHexView::dataChanged, this, &AdvancedProductPropertiesDialog::createdDateTimeHexChanged);
    connect(m_readDevice0, &QAction::triggered, this, &AdvancedProductPropertiesDialog::readDevice0Triggered);
    connect(m_writeDevice0, &QAction::triggered, this, &AdvancedProductPropertiesDialog::writeDevice0Triggered);
}

VHexView *AdvancedProductPropertiesDialog::addRow(int row, const QString &label, QWidget *editor, int offset,
                                                  int size, bool editable)
{
    auto *grid = static_cast<QGridLayout *>(m_mainLayout->itemAt(0)->layout());
    auto *view = new VHexView(this);
    view->setObjectName(editor->objectName() + QStringLiteral("Hex"));
    view->setBytesPerLine(size + 1);
    view->setAddressWidth(AddressDigits);
    view->setAddressOffset(offset);
    view->setMaximumHeight(m_productName->sizeHint().height());
    view->setEnabled(editable);
    view->setReadOnly(!editable);
    grid->addWidget(new QLabel(label, this), row, 0);
    grid->addWidget(editor, row, 1);
    grid->addWidget(view, row, 2);
    return view;
}

void AdvancedProductPropertiesDialog::setProduct(CvnProduct *product)
{
    m_product = product;
    const ProductDataHeader *header = product ? product->productDataHeader(ProductDataHeader::CurrentHeader) : nullptr;
    if (!header)
        return;
    mapHeaderDataToWidgets(*header);
    if (header->model().isEmpty() && product->model)
        setProductName(product->model->productModel());
}

QString AdvancedProductPropertiesDialog::productModel() const
{
    return m_productName->text();
}

QString AdvancedProductPropertiesDialog::serialNumber() const
{
    return m_serialNumber->text();
}

uint AdvancedProductPropertiesDialog::modStatus() const
{
    return m_modStatus->modStatus();
}

QString AdvancedProductPropertiesDialog::buildConfiguration() const
{
    return m_buildConfiguration->currentText();
}

void AdvancedProductPropertiesDialog::setUseDefaultData(const bool &on)
{
    m_useDefaultData->setChecked(on);
}

bool AdvancedProductPropertiesDialog::useDefaultData() const
{
    return m_useDefaultData->isChecked();
}

void AdvancedProductPropertiesDialog::setProductName(const QString &name)
{
    LOG_TRACE() << name;
    if (m_productName->text() != name)
        m_productName->setText(name);
    // The list always follows the model, also when it did not change.
    m_buildConfiguration->clear();
    m_buildConfiguration->addItems(ProductsModel::instance()->buildConfigurations(name));
    m_buildConfiguration->setCurrentIndex(m_buildConfiguration->count() - 1);
    if (bytesToText(m_productNameHex->data()) != name)
        showBytes(m_productNameHex, textToBytes(name, ModelField.size), ModelField);
}

void AdvancedProductPropertiesDialog::setSerialNumber(const QString &serialNumber)
{
    LOG_TRACE() << serialNumber;
    if (m_serialNumber->text() != serialNumber)
        m_serialNumber->setText(serialNumber);
    if (bytesToText(m_serialNumberHex->data()) != serialNumber)
        showBytes(m_serialNumberHex, textToBytes(serialNumber, SerialField.size), SerialField);
}

void AdvancedProductPropertiesDialog::setModStatus(const uint &modStatus)
{
    LOG_TRACE() << modStatus;
    // The boxes hold bits 0 to 9 only; higher bits may stand in the hex view.
    if (m_modStatus->modStatus() != (modStatus & ModStatusBits))
        m_modStatus->setModStatus(modStatus);
    if (VHex::BufferToUint(m_modStatusHex->data()) != modStatus || m_modStatusHex->data().isEmpty())
        showBytes(m_modStatusHex, VHex::UintToBuffer(modStatus), ModStatusField);
}

void AdvancedProductPropertiesDialog::setProductCrc(const uint &crc)
{
    m_productCrc->setText(VHex::IntToString(crc));
    if (VHex::BufferToUint(m_productCrcHex->data()) != crc || m_productCrcHex->data().isEmpty())
        showBytes(m_productCrcHex, VHex::UintToBuffer(crc), ProductCrcField);
}

void AdvancedProductPropertiesDialog::setBuildConfiguration(const QString &buildConfiguration)
{
    if (m_buildConfiguration->currentText() != buildConfiguration) {
        const int index = m_buildConfiguration->findText(buildConfiguration,
                                                         Qt::MatchExactly | Qt::MatchCaseSensitive);
        m_buildConfiguration->setCurrentIndex(index < 0 ? 0 : index);
    }
    if (bytesToText(m_buildConfigurationHex->data()) != buildConfiguration)
        showBytes(m_buildConfigurationHex, textToBytes(buildConfiguration, BuildField.size), BuildField);
}

void AdvancedProductPropertiesDialog::setCreatedDateTime(const QDateTime &dateTime)
{
    LOG_TRACE() << dateTime;
    if (secondsOf(m_created->dateTime()) != secondsOf(dateTime))
        m_created->setDateTime(dateTime);
    if (VHex::BufferToUint(m_createdHex->data()) != secondsOf(dateTime) || m_createdHex->data().isEmpty())
        showBytes(m_createdHex, VHex::UintToBuffer(secondsOf(dateTime)), CreatedField);
}

void AdvancedProductPropertiesDialog::setCorvaneVersion(const QString &version)
{
    LOG_TRACE() << version;
    if (m_corvaneVersion->text() != version)
        m_corvaneVersion->setText(version);
    if (bytesToText(m_corvaneVersionHex->data()) != version || m_corvaneVersionHex->data().isEmpty())
        showBytes(m_corvaneVersionHex, textToBytes(version, VersionField.size), VersionField);
}

void AdvancedProductPropertiesDialog::setProgrammedDateTime(const QDateTime &dateTime)
{
    LOG_TRACE() << dateTime;
    if (secondsOf(m_programmed->dateTime()) != secondsOf(dateTime))
        m_programmed->setDateTime(dateTime);
    if (VHex::BufferToUint(m_programmedHex->data()) != secondsOf(dateTime) || m_programmedHex->data().isEmpty())
        showBytes(m_programmedHex, VHex::UintToBuffer(secondsOf(dateTime)), ProgrammedField);
}

void AdvancedProductPropertiesDialog::setDataCrc(const uint &crc)
{
    m_dataCrc->setText(VHex::IntToString(crc));
    if (VHex::BufferToUint(m_dataCrcHex->data()) != crc || m_dataCrcHex->data().isEmpty())
        showBytes(m_dataCrcHex, VHex::UintToBuffer(crc), DataCrcField);
}

void AdvancedProductPropertiesDialog::mapHeaderDataToWidgets(const ProductDataHeader &header)
{
    setProductName(header.model());
    setSerialNumber(header.serialNumber());
    setModStatus(header.modStatus());
    setProductCrc(header.headerCrc());
    setBuildConfiguration(header.buildConfiguration());
    setCreatedDateTime(header.createdDateTime());
    setCorvaneVersion(header.programVersion());
    setProgrammedDateTime(header.lastProgrammedDateTime());
    setDataCrc(header.productDataCrc());
}

void AdvancedProductPropertiesDialog::mapHeaderDataFromWidgets(ProductDataHeader &header)
{
    const uint created = secondsOf(m_created->dateTime());
    // setProductInfo stamps the creation time; the dialog's time replaces the stamp.
    header.setProductInfo(m_productName->text(), m_serialNumber->text(), m_modStatus->modStatus(),
                          m_buildConfiguration->currentText());
    header.setCreatedTime(created);
}

void AdvancedProductPropertiesDialog::productNameChanged()
{
    setProductName(m_productName->text());
}

void AdvancedProductPropertiesDialog::productNameHexChanged()
{
    setProductName(bytesToText(m_productNameHex->data()));
}

void AdvancedProductPropertiesDialog::serialNumberChanged()
{
    setSerialNumber(m_serialNumber->text());
}

void AdvancedProductPropertiesDialog::serialNumberHexChanged()
{
    setSerialNumber(bytesToText(m_serialNumberHex->data()));
}

void AdvancedProductPropertiesDialog::modStatusChanged()
{
    setModStatus(m_modStatus->modStatus());
}

void AdvancedProductPropertiesDialog::modStatusHexChanged()
{
    setModStatus(VHex::BufferToUint(m_modStatusHex->data()));
}

void AdvancedProductPropertiesDialog::buildConfigChanged()
{
    setBuildConfiguration(m_buildConfiguration->currentText());
}

void AdvancedProductPropertiesDialog::buildConfigHexChanged()
{
    setBuildConfiguration(bytesToText(m_buildConfigurationHex->data()));
}

void AdvancedProductPropertiesDialog::createdDateTimeChanged()
{
    setCreatedDateTime(m_created->dateTime());
}

void AdvancedProductPropertiesDialog::createdDateTimeHexChanged()
{
    setCreatedDateTime(dateTimeOf(VHex::BufferToUint(m_createdHex->data())));
}

void AdvancedProductPropertiesDialog::readDevice0Triggered()
{
    if (!m_product)
        return;
    disconnect(m_readConnection);
    m_readConnection = connect(m_product, &CvnProduct::readDataHeaderFinished, this,
                               &AdvancedProductPropertiesDialog::readDevice0Finished);
    m_product->readDataHeader();
}

void AdvancedProductPropertiesDialog::readDevice0Finished(const bool &ok, const QByteArray &data)
{
    disconnect(m_readConnection);
    // A failed read's buffer is not the unit's header: shown, and written back with the next
    // write, it would wipe the header. The product has said the read failed.
    if (!ok)
        return;
    m_header.setData(data);
    mapHeaderDataToWidgets(m_header);
}

void AdvancedProductPropertiesDialog::writeDevice0Triggered()
{
    ProductDataHeader *header = m_product ? m_product->productDataHeader(ProductDataHeader::ReadHeader) : nullptr;
    if (!header)
        return;
    mapHeaderDataFromWidgets(*header);
    header->punchProgramTime();
    disconnect(m_writeConnection);
    m_writeConnection = connect(m_product, &CvnProduct::writeDataHeaderFinished, this,
                                &AdvancedProductPropertiesDialog::writeDevice0Finished);
    m_product->writeDataHeader();
}

void AdvancedProductPropertiesDialog::writeDevice0Finished(const bool &ok)
{
    disconnect(m_writeConnection);
    // The read is a new link run: start it once this one has ended, and only after a write
    // that went through.
    if (ok && m_readAfterWrite->isChecked())
        QMetaObject::invokeMethod(this, &AdvancedProductPropertiesDialog::readDevice0Triggered, Qt::QueuedConnection);
}

void AdvancedProductPropertiesDialog::showEvent(QShowEvent *event)
{
    VBaseFormDialog::showEvent(event);
    enableOk();
    if (event->type() == QEvent::Show)
        m_serialNumber->setFocus(Qt::OtherFocusReason);
}

void AdvancedProductPropertiesDialog::readSettings()
{
    VBaseFormDialog::readSettings();
    VSettings settings;
    m_readAfterWrite->setChecked(settings.value(objectName() + QStringLiteral("/readAfterWrite"), false).toBool());
}

void AdvancedProductPropertiesDialog::saveSettings()
{
    VBaseFormDialog::saveSettings();
    VSettings settings;
    settings.setValue(objectName() + QStringLiteral("/readAfterWrite"), m_readAfterWrite->isChecked());
}
