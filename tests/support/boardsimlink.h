#pragma once

// A product's boards against the simulated product on the program's own link: the unit
// started from an image on a port of the test's program folder, the link opened and the
// product data header taken as the handshake announces it, the bridge set up to drive the bus
// switch, and command lists run to their end. Header only: its users link cvncom, cvncore,
// cvndevices and productsim.

#include "cvncom.h"
#include "device.h"
#include "productdataheader.h"
#include "productinterface.h"
#include "productsim.h"
#include "vcore.h"

#ifndef Q_MOC_RUN
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#endif

#include <memory>

class BoardSimLink
{
public:
    static constexpr int ConnectIntervalMs = 200;
    static constexpr int WaitMs = 60000;

    BoardSimLink()
        : m_sim(std::make_unique<ProductSim>()), m_com(std::make_unique<CvnCom>())
    {
        m_com->setConnectInterval(ConnectIntervalMs);
        // The header is a QObject: its fields are taken as it is announced.
        QObject::connect(m_com.get(), &CvnCom::connectionOpened, &m_receiver,
                         [this](const ProductDataHeader &header) {
                             m_model = header.model();
                             m_buildConfiguration = header.buildConfiguration();
                         });
    }

    // The link goes before the unit it talks to.
    ~BoardSimLink() { m_com.reset(); }

    ProductSim &sim() { return *m_sim; }
    QString model() const { return m_model; }
    QString buildConfiguration() const { return m_buildConfiguration; }

    // Starts the unit, opens the link, waits for the header and sets up the product's bus
    // master. An empty text when all went well, else what failed.
    QString start(const QString &image, int port, ProductSim::Delivery delivery, quint32 seed,
                  ProductInterface *product)
    {
        m_sim->setDelivery(delivery);
        m_sim->setSeed(seed);
        if (!m_sim->loadImage(image) || !m_sim->start(VCore::programFolder(), port))
            return m_sim->errorString();
        m_com->comOpen(port);
        if (!QTest::qWaitFor([this] { return !m_model.isEmpty(); }, WaitMs))
            return QStringLiteral("No product data header came.");
        // The bridge's GPIO port drives the bus switch once it is set up as outputs.
        const DeviceCommandList setup = product->initializeMasterBusController();
        const bool ready = run(setup);
        qDeleteAll(setup);
        return ready ? QString() : QStringLiteral("The bus master set-up failed.");
    }

    // Runs the list to its end; true when every command succeeded.
    bool run(const DeviceCommandList &commands)
    {
        QSignalSpy finished(m_com.get(), &CvnCom::listFinished);
        m_com->executeDeviceCommands(commands, false);
        return finished.wait(WaitMs) && finished.count() == 1 && finished.at(0).at(1).toBool();
    }

    // Where what a read received differs from the unit's memory: the first device without a
    // page to read, or the first page whose bytes differ, named; empty when all agree.
    QString readMismatch(const QList<Device *> &devices) const { return readMismatch(*m_sim, devices); }
    // The same against any simulated unit (one the program's own link reads).
    static QString readMismatch(const ProductSim &sim, const QList<Device *> &devices)
    {
        for (const Device *device : devices) {
            if (device->readPages() <= 0)
                return QStringLiteral("%1 has no page to read.").arg(device->name());
            for (int page = 0; page < device->readPages(); ++page) {
                const int address = device->readPageAddress(page);
                const int size = device->readPageSize(page);
                if (device->rxData(quint8(address), quint8(size))
                    != sim.readMemory(device->busNumber(), device->busAddress(), address, size))
                    return QStringLiteral("%1 differs from %2h on.").arg(device->name()).arg(address, 2, 16, QLatin1Char('0'));
            }
        }
        return QString();
    }

    // The product's chips in its order, one line each: reference, chip, bus and address in hex
    // ("U9 CAT24AA02 0.a0").
    static QStringList deviceLines(const ProductInterface &product)
    {
        QStringList lines;
        for (const Device *device : product.devices()) {
            lines << QStringLiteral("%1 %2 %3.%4")
                         .arg(device->name(), device->deviceName())
                         .arg(device->busNumber())
                         .arg(device->busAddress(), 2, 16, QLatin1Char('0'));
        }
        return lines;
    }

    // Whether the unit's chip at the bus address took writes, none of them starting below the
    // register: empty when so, else what went otherwise.
    QString writesFrom(int busAddress, int firstRegister) const
    {
        int writes = 0;
        for (const ProductSim::I2cWrite &write : m_sim->i2cWrites()) {
            if (write.address != busAddress)
                continue;
            ++writes;
            if (write.reg < firstRegister)
                return QStringLiteral("A write to %1h starts at %2h.").arg(busAddress, 2, 16).arg(write.reg, 2, 16, QLatin1Char('0'));
        }
        return writes > 0 ? QString() : QStringLiteral("No write reached %1h.").arg(busAddress, 2, 16);
    }

private:
    std::unique_ptr<ProductSim> m_sim;
    std::unique_ptr<CvnCom> m_com;
    QObject m_receiver;
    QString m_model;
    QString m_buildConfiguration;
};
