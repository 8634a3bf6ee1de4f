#include "va38latchingrelays.h"

#include "cvncom.h"
#include "cvnmodel.h"
#include "cvnproduct.h"
#include "device.h"
#include "logger.h"
#include "productinterface.h"
#include "sc18im700.h"

namespace {

// The receive board's expander that drives the relay coils, on bus 0, and its first I/O control
// register.
constexpr quint8 Va38RelayExpander = 0xA0;
constexpr quint8 Va38RelayControlRegister = 0xF2;
// The bridge's GPIO value that selects bus 0.
constexpr quint8 Va38RelayBus0Select = 0x0F;
// Pins 0, 3 and 4 are plain outputs and keep their level; the coil pins are released.
constexpr quint8 Va38PlainOutputPins = 0x19;

QByteArray va38RelayWrite(const QByteArray &pins)
{
    return SC18IM700::writeExternalDeviceCommands(Va38RelayExpander, char(Va38RelayControlRegister) + pins);
}

int va38RelayRowValue(const CvnModel *model, int row)
{
    return model ? model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt() : 0;
}

} // namespace

Va38LatchingRelays::Va38LatchingRelays(CvnProduct *product, std::function<void()> run)
    : QObject(product)
    , m_product(product)
    , m_run(std::move(run))
{
}

Va38LatchingRelays::~Va38LatchingRelays() = default;

// The field write of an edit has finished when this runs (executeCommands returns only then);
// after a read or a write the finished slot of the link is still on the stack.
void Va38LatchingRelays::request(const bool &deferred)
{
    m_pending = true;
    if (deferred || m_product->busy)
        QMetaObject::invokeMethod(this, &Va38LatchingRelays::runPending, Qt::QueuedConnection);
    else
        runPending();
}

bool Va38LatchingRelays::pending() const
{
    return m_pending;
}

void Va38LatchingRelays::runPending()
{
    if (!m_pending)
        return;
    if (m_product->busy && g_cvnCom) {
        // Every list ends with this signal; the finished slot may hand the link straight to the
        // next list of the run (a verify), so busy is looked at again after it.
        connect(g_cvnCom, &CvnCom::commandsFinished, this, &Va38LatchingRelays::runPending,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        return;
    }
    if (g_cvnCom)
        disconnect(g_cvnCom, &CvnCom::commandsFinished, this, &Va38LatchingRelays::runPending);
    m_pending = false;
    if (m_product->connected && m_run)
        m_run();
}

QByteArray Va38LatchingRelays::drivenPins(const CvnModel *model, const Rows &rows)
{
    const int routing = va38RelayRowValue(model, rows.directRouting);
    const int leftCvr = va38RelayRowValue(model, rows.leftCvr);
    const int rightCvr = va38RelayRowValue(model, rows.rightCvr);
    quint8 pins = 0;
    if (va38RelayRowValue(model, rows.muteRx) == 0)
        pins |= 0x01;
    pins |= routing == 1 ? 0x02 : 0x04;
    if (va38RelayRowValue(model, rows.normalCrossover) == 1)
        pins |= 0x08;
    if (va38RelayRowValue(model, rows.composite) == 1)
        pins |= 0x10;
    pins |= leftCvr == 1 ? 0x20 : 0x40;
    if (rightCvr == 1)
        pins |= 0x80;
    QByteArray bytes;
    bytes.append(char(pins)).append(char(rightCvr == 1 ? 0x00 : 0x01));
    return bytes;
}

QByteArray Va38LatchingRelays::releasedPins(const QByteArray &driven)
{
    QByteArray bytes;
    bytes.append(char((driven.isEmpty() ? 0 : quint8(driven.at(0))) & Va38PlainOutputPins)).append(char(0x00));
    return bytes;
}

void Va38LatchingRelays::write(const QByteArray &driven, const ProductInterface *interface, const int &pulseMs)
{
    if (!g_cvnCom)
        return;
    g_cvnCom->setComMode(CvnCom::DirectMode);
    g_cvnCom->directWriteBuffer(SC18IM700::writeGpioCommands(Va38RelayBus0Select), 0);
    LOG_TRACE() << "Energizing DEVICE A0 Latching Relay...";
    g_cvnCom->directWriteBuffer(va38RelayWrite(driven), 0);
    CvnCom::sleep(pulseMs);
    LOG_TRACE() << "De-Energizing DEVICE A0 Latching Relay...";
    g_cvnCom->directWriteBuffer(va38RelayWrite(releasedPins(driven)), 0);
    // The release starts the expander's store: nothing reaches it until that is done.
    if (const Device *expander = interface ? interface->device(0, Va38RelayExpander) : nullptr)
        CvnCom::sleep(expander->storeTimeMs());
    g_cvnCom->setComMode(CvnCom::ProtocolMode);
}
