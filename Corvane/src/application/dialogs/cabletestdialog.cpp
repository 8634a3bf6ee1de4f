/*
 * Runs a loop-back test on one of two serial ports and reports each stage in a status label. The
 * constructor closes the product link if it was open and remembers that. The buttons lead through
 * test1() or test2() to test(), which opens, writes, reads and closes the dialog's own port within
 * one call. The destructor frees that port and reopens the link.
 */
#include "cabletestdialog.h"

#include "cvncom.h"
#include "cvnoptions.h"
#include "pixmapwidget.h"
#include "portresolver.h"
#include "serialport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int testBaud = 9600;
constexpr int noParity = 0;
constexpr int dataBits = 8;
constexpr int stopBits = 1;
constexpr int readStepMs = 10;
const QLatin1String echoText("Hello World!");

} // namespace

CableTestDialog::CableTestDialog()
    : m_statusLabel(new QLabel),
      m_configurationButton(new QPushButton(tr("Test Configuration Cable"))),
      m_controlButton(new QPushButton(tr("Test Control Cable"))),
      m_pixMapWidget(new PixMapWidget),
      m_pictureLayout(new QVBoxLayout),
      m_serialPort(new SerialPort(this))
{
    Q_INIT_RESOURCE(cabletest);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    m_statusLabel->setTextFormat(Qt::RichText);
    m_configurationButton->setObjectName(QStringLiteral("configurationButton"));
    m_controlButton->setObjectName(QStringLiteral("controlButton"));
    setWindowTitle(tr("Corvane - Cable Test"));
    m_pixMapWidget->setPixMapName(QStringLiteral(":/icons/cable-test"));

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_configurationButton);
    buttonRow->addWidget(m_controlButton);
    buttonRow->addWidget(m_statusLabel, 1);
    m_pictureLayout->addWidget(m_pixMapWidget);
    m_pictureLayout->addLayout(buttonRow);
    // Index 0 puts the picture and buttons above whatever the base class has already placed in
    // m_mainLayout.
    m_mainLayout->insertLayout(0, m_pictureLayout);

    connect(m_configurationButton, &QPushButton::clicked, this, &CableTestDialog::test1);
    connect(m_controlButton, &QPushButton::clicked, this, &CableTestDialog::test2);

    // The configuration cable's port is the product link's: it must be free for the test.
    m_productPortWasOpen = g_cvnCom && g_cvnCom->serialPort()->isOpen();
    if (m_productPortWasOpen)
        g_cvnCom->comClose();
}

CableTestDialog::~CableTestDialog()
{
    // The dialog's own port is closed first, because the configuration test uses the same port
    // number that comOpen() is given next. A link that was closed before the dialog opened stays
    // closed.
    m_serialPort->close();
    if (m_productPortWasOpen && g_cvnCom && g_cvnOptions)
        g_cvnCom->comOpen(g_cvnOptions->comPortNumber());
}

void CableTestDialog::test1()
{
    test(ConfigurationCable);
}

void CableTestDialog::test2()
{
    test(ControlCable);
}

void CableTestDialog::test(const int &cable)
{
    const bool control = cable == ControlCable;
    const QString cableName = control ? tr("Control") : tr("Configuration");
    const int portNumber = g_cvnOptions ? (control ? g_cvnOptions->comPort2Number() : g_cvnOptions->comPortNumber()) : 0;
    const QString portName = PortResolver::portName(portNumber);
    const QString testing = tr("Testing %1 cable.  ").arg(cableName);

    m_statusLabel->setText(testing + tr("<b>Opening %1...</b>").arg(portName));
    if (!m_serialPort->open(portName, testBaud, noParity, dataBits, stopBits, SerialPort::Polled)) {
        m_serialPort->close();
        m_statusLabel->setText(testing + tr("<b>Error Opening %1.</b>").arg(portName));
        return;
    }
    m_statusLabel->setText(testing + tr("<b>%1 Open.</b>").arg(portName));

    m_serialPort->writeString(echoText, 0);
    // The 12 characters at 9600 baud, 10 bits each with start and stop bit, take 12.5 ms on the
    // wire, well inside the default window of 500 ms. An empty or short reply such as "Hello Wor"
    // fails the check below.
    const QByteArray echo = m_serialPort->readBuffer(echoText.size(), readStepMs, m_replyWindow);
    // Only the text sent proves the loop; a plug that adds bytes behind it still passes.
    if (echo.startsWith(QByteArray(echoText.data(), echoText.size())))
        m_statusLabel->setText(testing + tr("<b>Read OK!</b>"));
    else
        m_statusLabel->setText(testing + tr("<b>Error Reading %1.</b>").arg(portName));

    m_serialPort->close();
    // The label is the timer's context object, so a dialog closed within the delay takes the
    // pending clear with it. A failed open returns earlier and schedules no clear.
    QTimer::singleShot(m_statusClearDelay, m_statusLabel, &QLabel::clear);
}
