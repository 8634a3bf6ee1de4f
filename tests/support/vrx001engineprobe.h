#pragma once

// Remote audio controllers' engines without a product on a simulated unit's control link, as
// their tests drive them. Header only.

#include "consolewidget.h"
#include "cvnoptions.h"
#include "productsim.h"
#include "remoteconsole.h"
#include "serialport.h"
#include "vcore.h"
#include "vrx001abstractremotecontrol.h"

#ifndef Q_MOC_RUN
#include <QMap>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#endif

#include <memory>

// What a test reaches of a product-less engine, whichever its generation.
class Vrx001ProbeAccess
{
public:
    virtual ~Vrx001ProbeAccess() = default;
    virtual Vrx001AbstractRemoteControl *engine() = 0;
    virtual QMap<int, QVariant> &values() = 0;
    virtual int &watchDogLevel() = 0;
    virtual QTimer *timer() = 0;
    virtual SerialPort *serial() = 0;
    // One poll, as the timer runs it.
    virtual void pollOnce() = 0;
    virtual QStringList consoleMessages() const = 0;

    bool watchDog = false;
    int modelWrites = 0;
};

// The engine of one generation without a product: the value map is what the test puts in it.
template <class Engine>
class Vrx001EngineProbe : public Engine, public Vrx001ProbeAccess
{
public:
    Vrx001EngineProbe()
        : Engine(nullptr, nullptr, AbstractRemoteControl::NoOpenAction)
    {
    }

    Vrx001AbstractRemoteControl *engine() override { return this; }
    QMap<int, QVariant> &values() override { return this->deviceValues; }
    int &watchDogLevel() override { return this->watchDogState; }
    QTimer *timer() override { return this->pollTimer; }
    SerialPort *serial() override { return this->port; }
    void pollOnce() override { this->readGPIO(); }
    QStringList consoleMessages() const override { return CorvaneTest::consoleMessages(this->console->toPlainText()); }

    void setModelData() override { ++modelWrites; }
    void getModelData() override {}
    bool watchDogEnabled() const override { return watchDog; }

protected:
    void updateRowInDevice(const int &) override {}
};

// The simulated unit of each of two generations and an engine of each: the option "comport2"
// names the control port, the first image's unit answers on it.
class Vrx001EngineBench
{
public:
    // The pseudo-terminal hands the engine's bytes to the simulated unit late on a loaded
    // machine: an answered request gets the time that takes, as a unit on its cable never needs.
    static constexpr int ReplyWindowMs = 4000;

    ~Vrx001EngineBench() { stop(); }

    // False when the first image does not load or its control link does not start.
    bool start(const QStringList &images, int controlPort, std::unique_ptr<Vrx001ProbeAccess> first,
               std::unique_ptr<Vrx001ProbeAccess> second)
    {
        m_images = images;
        m_options = std::make_unique<CvnOptions>(QStringList());
        m_options->setComPort2Number(controlPort);
        g_cvnOptions = m_options.get();
        m_sim = std::make_unique<ProductSim>();
        m_sim->setDelivery(ProductSim::Fast);
        m_probes[0] = std::move(first);
        m_probes[1] = std::move(second);
        return load(1) && m_sim->startControl(VCore::programFolder());
    }

    void stop()
    {
        m_probes[0].reset();
        m_probes[1].reset();
        m_sim.reset();
        if (g_cvnOptions == m_options.get())
            g_cvnOptions = nullptr;
        m_options.reset();
    }

    // Before each test: unpaced, no faults, no poll, the loaded machine's reply window, the
    // watchdog off, the maps empty.
    void reset(int noPollMs)
    {
        m_sim->setDelivery(ProductSim::Fast);
        m_sim->clearFaults();
        for (const auto &access : m_probes) {
            access->engine()->setPollInterval(noPollMs);
            access->engine()->setReplyWindow(ReplyWindowMs);
            access->watchDog = false;
            access->values().clear();
        }
    }

    // Every engine closed and the generation's unit as its image holds it (or as `json` does,
    // which the next ensureOpen replaces).
    bool load(int generation, const QByteArray &json = QByteArray())
    {
        for (const auto &access : m_probes) {
            if (access)
                access->engine()->close();
        }
        m_loaded = json.isEmpty() ? generation : 0;
        return json.isEmpty() ? m_sim->loadImage(m_images.at(generation - 1)) : m_sim->loadImageData(json);
    }

    // The generation's engine open on its image's unit, nothing received yet.
    bool ensureOpen(int generation)
    {
        if (m_loaded != generation && !load(generation))
            return false;
        Vrx001AbstractRemoteControl *control = probe(generation)->engine();
        if (!control->isOpen() && !control->open())
            return false;
        m_sim->clearControlReceived();
        return true;
    }

    Vrx001ProbeAccess *probe(int generation) const { return m_probes[generation - 1].get(); }
    ProductSim *sim() const { return m_sim.get(); }

    // The unit's expanders' I/O control (two bytes each, from A0h on) and its potentiometers
    // (from A6h on), wiper register r of the p-th holding 4p + r + 1.
    bool setLevels(const QByteArray &expanders, int potentiometers)
    {
        for (int device = 0; device < expanders.size() / 2; ++device) {
            if (!m_sim->writeControlMemory(0, quint8(0xA0 + 2 * device), 0xF2, expanders.mid(2 * device, 2)))
                return false;
        }
        for (int pot = 0; pot < potentiometers; ++pot) {
            QByteArray wipers;
            for (int reg = 0; reg < 4; ++reg)
                wipers.append(char(4 * pot + reg + 1));
            if (!m_sim->writeControlMemory(0, quint8(0xA6 + 2 * pot), 0, wipers))
                return false;
        }
        return true;
    }

    // The first of the verified writes (each two frames, as hex) whose bytes are not in its
    // chip; empty when all are.
    QString missingWrite(const QStringList &frames) const
    {
        for (int at = 0; at < frames.size(); at += 2) {
            const QByteArray frame = QByteArray::fromHex(frames.at(at).toLatin1());
            const quint8 address = quint8(frame.at(1));
            // One register (count 2: register and value) or the expander's four from F0h.
            const bool landed = frame.at(2) == 0x02
                                    ? m_sim->readControlMemory(0, address, quint8(frame.at(3)), 1) == frame.mid(4, 1)
                                    : m_sim->readControlMemory(0, address, 0xF2, 2) == frame.mid(6, 2);
            if (!landed)
                return frames.at(at);
        }
        return QString();
    }

private:
    QStringList m_images;
    std::unique_ptr<CvnOptions> m_options;
    std::unique_ptr<ProductSim> m_sim;
    std::unique_ptr<Vrx001ProbeAccess> m_probes[2];
    // The generation whose unit the simulator holds; 0 when it must be loaded again.
    int m_loaded = 0;
};
