#pragma once

#include "cvnproduct_export.h"
#include "productdataheader.h"
#include "vbaseformdialog.h"

#ifndef Q_MOC_RUN
#include <QDateTime>
#include <QMetaObject>
#endif

class CvnProduct;
class ModStatusWidget;
class QAction;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class VHexView;

// Every field of a product's data header, each as an editor and as a hex view of its bytes at
// their place in device 0, kept in step whichever is edited. Reads and writes device 0 directly
// through the product, independently of OK and Cancel. Asks for no password.
class CVNPRODUCT_EXPORT AdvancedProductPropertiesDialog : public VBaseFormDialog
{
    Q_OBJECT

public:
    AdvancedProductPropertiesDialog();

    void setProduct(CvnProduct *product);
    QString productModel() const;
    QString serialNumber() const;
    uint modStatus() const;
    QString buildConfiguration() const;
    void setUseDefaultData(const bool &on);
    bool useDefaultData() const;

    void setProductName(const QString &name);
    void setSerialNumber(const QString &serialNumber);
    void setModStatus(const uint &modStatus);
    void setProductCrc(const uint &crc);
    void setBuildConfiguration(const QString &buildConfiguration);
    void setCreatedDateTime(const QDateTime &dateTime);
    void setCorvaneVersion(const QString &version);
    void setProgrammedDateTime(const QDateTime &dateTime);
    void setDataCrc(const uint &crc);

    void mapHeaderDataToWidgets(const ProductDataHeader &header);
    void mapHeaderDataFromWidgets(ProductDataHeader &header);

    void readSettings() override;
    void saveSettings() override;

protected slots:
    void productNameChanged();
    void productNameHexChanged();
    void serialNumberChanged();
    void serialNumberHexChanged();
    void modStatusChanged();
    void modStatusHexChanged();
    void buildConfigChanged();
    void buildConfigHexChanged();
    void createdDateTimeChanged();
    void createdDateTimeHexChanged();
    void readDevice0Triggered();
    void writeDevice0Triggered();
    void readDevice0Finished(const bool &ok, const QByteArray &data);
    void writeDevice0Finished(const bool &ok);

protected:
    void showEvent(QShowEvent *event) override;

private:
    VHexView *addRow(int row, const QString &label, QWidget *editor, int offset, int size, bool editable);

    QLineEdit *m_productName;
    VHexView *m_productNameHex = nullptr;
    QLineEdit *m_serialNumber;
    VHexView *m_serialNumberHex = nullptr;
    ModStatusWidget *m_modStatus;
    VHexView *m_modStatusHex = nullptr;
    QLineEdit *m_productCrc;
    VHexView *m_productCrcHex = nullptr;
    QComboBox *m_buildConfiguration;
    VHexView *m_buildConfigurationHex = nullptr;
    QDateTimeEdit *m_created;
    VHexView *m_createdHex = nullptr;
    QPushButton *m_today;
    QLineEdit *m_corvaneVersion;
    VHexView *m_corvaneVersionHex = nullptr;
    QDateTimeEdit *m_programmed;
    VHexView *m_programmedHex = nullptr;
    QLineEdit *m_dataCrc;
    VHexView *m_dataCrcHex = nullptr;
    QAction *m_readDevice0;
    QAction *m_writeDevice0;
    QCheckBox *m_readAfterWrite;
    QCheckBox *m_useDefaultData;
    CvnProduct *m_product = nullptr;
    ProductDataHeader m_header;
    QMetaObject::Connection m_readConnection;
    QMetaObject::Connection m_writeConnection;
};
