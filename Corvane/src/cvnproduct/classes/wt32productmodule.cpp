#include "wt32productmodule.h"

#include "consolewidget.h"
#include "cvncom.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "logger.h"
#include "wt32bluetoothcontrol.h"

#include <QBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString WT32WriteModuleCommand = QStringLiteral("writebtmodule");

} // namespace

WT32ProductModule::WT32ProductModule(CvnProduct *product, WT32BlueToothControl *control,
                                     std::function<QString()> defaultDeviceName)
    : QObject(product), m_product(product), m_control(control), m_defaultDeviceName(std::move(defaultDeviceName))
{
    if (!control)
        return;
    // A run holds the product link from its start to its end: nothing else goes on the line while
    // it is the module's.
    connect(control, &WT32BlueToothControl::starting, this, [this](const int &count) {
        if (g_cvnCom)
            g_cvnCom->beginOperation();
        if (m_control)
            m_control->openInDirectMode(g_cvnCom);
        WT32BlueToothControl::showRunStarting(m_product->progressBar, m_product->statusBar, count);
    });
    connect(control, &WT32BlueToothControl::sendingCommand, this,
            [this]() { WT32BlueToothControl::showRunCommand(m_product->progressBar); });
    connect(control, &WT32BlueToothControl::finished, this, [this]() {
        if (m_control)
            m_control->closeToProtocolMode();
        WT32BlueToothControl::showRunFinished(m_product->progressBar, m_product->statusBar);
        if (g_cvnCom)
            g_cvnCom->endOperation();
    });
}

WT32ProductModule::~WT32ProductModule() = default;

WT32BlueToothControl *WT32ProductModule::control() const
{
    return m_control;
}

QString WT32ProductModule::defaultDeviceName() const
{
    return m_defaultDeviceName ? m_defaultDeviceName() : QString();
}

bool WT32ProductModule::consoleAllowed()
{
    return g_cvnOptions && (g_cvnOptions->flags() & CvnOptions::SuperUser);
}

void WT32ProductModule::attachSettings(QPushButton *clearPairing, QPushButton *setDefaults, QPushButton *editName,
                                       QBoxLayout *consoleLayout)
{
    if (m_control && clearPairing)
        connect(clearPairing, &QPushButton::clicked, m_control, &WT32BlueToothControl::clearPairingInfo);
    if (setDefaults)
        connect(setDefaults, &QPushButton::clicked, this, &WT32ProductModule::setDefaults);
    if (editName)
        connect(editName, &QPushButton::clicked, this, &WT32ProductModule::askDeviceName);
    if (m_control && consoleLayout && consoleAllowed()) {
        consoleLayout->addWidget(m_control->console, 1);
        connect(m_control->console, &ConsoleWidget::command, m_control, &WT32BlueToothControl::write);
    }
}

void WT32ProductModule::initialize()
{
    if (m_control) {
        m_control->setDeviceName(defaultDeviceName());
        m_control->setDefaults();
    }
    emit cacheChanged();
}

void WT32ProductModule::setDefaults()
{
    if (!m_control)
        return;
    m_control->setDefaults();
    emit cacheChanged();
}

void WT32ProductModule::askDeviceName()
{
    if (!m_control)
        return;
    const QString proposal = m_control->cache.contains(WT32BlueToothControl::DeviceName)
                                 ? m_control->cache.value(WT32BlueToothControl::DeviceName).toString()
                                 : defaultDeviceName();
    bool accepted = false;
    const QString name = QInputDialog::getText(nullptr, tr("Set Device Name"), tr("Device name:"), QLineEdit::Normal,
                                               proposal, &accepted);
    const QString clean = WT32BlueToothControl::withoutControlCharacters(name);
    if (!accepted || clean.isEmpty())
        return;
    m_control->setDeviceName(clean);
    emit cacheChanged();
}

QStringList WT32ProductModule::commandNames()
{
    return {WT32WriteModuleCommand};
}

QVariant WT32ProductModule::runCommand(const QStringList &words, const char *caller) const
{
    if (words.isEmpty() || words.first().toLower() != WT32WriteModuleCommand || !m_control)
        return QVariant();
    const QString argument = words.value(1);
    if (WT32BlueToothControl::hasControlCharacters(argument)) {
        LOG_WARNING() << caller << "refused a module line with control characters";
        return QVariant();
    }
    m_control->write(argument);
    return QVariant();
}
