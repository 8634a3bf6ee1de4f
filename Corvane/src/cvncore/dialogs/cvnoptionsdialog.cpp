/*
 * Lets the user choose two COM port numbers and a time limit for outside tools, beside a list of
 * the ports found on the machine. The constructor builds the widgets and fills that list once, so
 * it shows the ports as they were then. Nothing here loads or stores the settings: the spin boxes
 * are handed out through the accessors for that. Once connectSignals has run, a change in a spin
 * box calls the inherited onDataChanged, and isValid compares the two ports.
 */
#include "cvnoptionsdialog.h"

#include "cvnoptions.h"
#include "serialport.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const int firstComPort = 1;
// Offered by the second box only. The first box starts at 1, so a second port of 0 never equals
// the first in isValid.
const int noComPort = 0;
const int lastComPort = 255;

QSpinBox *portSpinBox(int minimum, QWidget *parent)
{
    auto *spinBox = new QSpinBox(parent);
    spinBox->setRange(minimum, lastComPort);
    // Stepping up from 255 goes on at the box's minimum, 1 or 0.
    spinBox->setWrapping(true);
    return spinBox;
}

} // namespace

CvnOptionsDialog::CvnOptionsDialog()
    : m_comPortSpinBox(portSpinBox(firstComPort, this))
    , m_comPort2SpinBox(portSpinBox(noComPort, this))
    , m_toolTimeLimitSpinBox(new QSpinBox(this))
    , m_portsTextEdit(new QTextEdit(this))
{
    setObjectName(QStringLiteral("CvnOptionsDialog"));
    setWindowTitle(tr("Application Options"));

    m_portsTextEdit->setReadOnly(true);
    m_portsTextEdit->setHtml(QStringLiteral("The following COM ports are currently available:<br>"));
    const QMap<int, QString> ports = SerialPort::availablePorts();
    for (const QString &port : ports)
        m_portsTextEdit->setHtml(m_portsTextEdit->toHtml() + port);

    m_toolTimeLimitSpinBox->setRange(0, CvnOptions::LongestToolTimeLimit);
    m_toolTimeLimitSpinBox->setSuffix(tr(" s"));
    // Qt shows this text in place of the number at the range's minimum, so the minimum must stay
    // 0.
    m_toolTimeLimitSpinBox->setSpecialValueText(tr("No limit"));
    m_toolTimeLimitSpinBox->setToolTip(
        tr("How long pdftk, Ghostscript, wkhtmltopdf or SoX may run before it is "
           "stopped with every process it started; 0 for no limit."));

    auto *formLayout = new QFormLayout;
    formLayout->addRow(tr("Product Configuration COM Port:"), m_comPortSpinBox);
    formLayout->addRow(tr("Product Control COM Port (VKM/VRX-001/VRX2-001 Only):"), m_comPort2SpinBox);
    formLayout->addRow(tr("Outside Tool Time Limit:"), m_toolTimeLimitSpinBox);

    auto *gridLayout = new QGridLayout;
    gridLayout->addLayout(formLayout, 0, 0);
    gridLayout->addWidget(m_portsTextEdit, 1, 0);
    m_mainLayout->insertLayout(0, gridLayout);

    m_comPortSpinBox->setFocus();
}

QSpinBox *CvnOptionsDialog::comPortSpinBox() const
{
    return m_comPortSpinBox;
}

QSpinBox *CvnOptionsDialog::comPort2SpinBox() const
{
    return m_comPort2SpinBox;
}

QSpinBox *CvnOptionsDialog::toolTimeLimitSpinBox() const
{
    return m_toolTimeLimitSpinBox;
}

QTextEdit *CvnOptionsDialog::portsTextEdit() const
{
    return m_portsTextEdit;
}

bool CvnOptionsDialog::isValid() const
{
    return m_comPortSpinBox->value() != m_comPort2SpinBox->value();
}

void CvnOptionsDialog::connectSignals()
{
    // The base calls this on every show: connect once.
    const auto valueChanged = QOverload<int>::of(&QSpinBox::valueChanged);
    // Picks the overload without parameters; the new value is dropped. Qt::UniqueConnection needs
    // a member function here, since it cannot recognise a repeated lambda.
    const auto dataChanged = QOverload<>::of(&CvnOptionsDialog::onDataChanged);
    connect(m_comPortSpinBox, valueChanged, this, dataChanged, Qt::UniqueConnection);
    connect(m_comPort2SpinBox, valueChanged, this, dataChanged, Qt::UniqueConnection);
    connect(m_toolTimeLimitSpinBox, valueChanged, this, dataChanged, Qt::UniqueConnection);
}
