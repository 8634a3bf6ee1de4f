#pragma once

// What the product tests against a simulated unit share: the product link set up as the program
// sets it, the unit identified from its data header through the products list and the catalogue,
// products made and connected as the program makes them, and the factory defaults written into an
// image of erased user memory. Header only: its users link the program's classes, the simulator
// and the product link.

#include "abstractremotecontrol.h"
#include "cvncom.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "device.h"
#include "productcatalogue.h"
#include "productdataheader.h"
#include "productinterface.h"
#include "productptr.h"
#include "productsfile.h"
#include "productsim.h"
#include "productsmodel.h"
#include "productstreemodel.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "vcore.h"

#ifndef Q_MOC_RUN
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProgressBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#endif

#include <memory>

namespace CorvaneTest {

// The catalogue entry of a header's model code and of the hardware configuration its build
// configuration stands for, as the program looks it up; null when there is none.
inline const ProductCatalogueEntry *catalogueEntryFor(const QString &model, const QString &build)
{
    const int version = ProductsModel::instance()->hardwareConfiguration(model, build);
    ProductsTreeModel tree;
    tree.refresh();
    const ProductCatalogueEntry *found = nullptr;
    for (const ProductCatalogueEntry &entry : ProductCatalogue::entries()) {
        if (QString::fromUtf8(entry.modelCode) == model && entry.hardwareVersion == version)
            found = &entry;
    }
    return found;
}

// One chip of a unit as it would be saved: its bus address and how many bytes from register 0.
struct UnitChip
{
    quint8 address;
    int size;
};

// The chips' bytes on bus 0, by address in upper-case hexadecimal ("A0").
inline QMap<QString, QByteArray> unitMemory(const ProductSim &sim, const QList<UnitChip> &chips)
{
    QMap<QString, QByteArray> memory;
    for (const UnitChip &chip : chips)
        memory.insert(QString::number(chip.address, 16).toUpper(), sim.readMemory(0, chip.address, 0, chip.size));
    return memory;
}

// "<chip>.<offset>" of every byte that differs, the bytes stampFirst to stampEnd (exclusive) of
// chip A0 left out: the stamp a write puts into the header.
inline QStringList unitMemoryChanges(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after,
                                     int stampFirst, int stampEnd)
{
    QStringList changes;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QByteArray &now = after.value(it.key());
        for (int offset = 0; offset < it.value().size(); ++offset) {
            const bool stamp = it.key() == QLatin1String("A0") && offset >= stampFirst && offset < stampEnd;
            if (!stamp && (offset >= now.size() || now.at(offset) != it.value().at(offset)))
                changes << QStringLiteral("%1.%2").arg(it.key()).arg(offset, 2, 16, QLatin1Char('0')).toUpper();
        }
    }
    return changes;
}

// An erased unit leaves the factory with the default configuration: the bus master set up,
// then the program's defaults written. False when the set-up got no answer in time.
inline bool programFactoryDefaults(CvnCom *com, CvnProduct *product, int waitMs)
{
    const DeviceCommandList setup = product->productInterface->initializeMasterBusController();
    QSignalSpy finished(com, &CvnCom::listFinished);
    com->executeDeviceCommands(setup, false);
    const bool answered = finished.wait(waitMs);
    qDeleteAll(setup);
    if (!answered)
        return false;
    product->model->newFile();
    product->writeProduct();
    return true;
}

// What the header of a unit names: model code, hardware configuration and the catalogue's class
// for them (empty when the catalogue has none, all empty when no header came in time).
struct Identified
{
    QString model;
    int hardware = 0;
    QByteArray className;
};

// Opens the link on port and waits up to waitMs for the unit's header.
inline Identified identifyUnit(CvnCom *com, int port, int waitMs)
{
    Identified found;
    QString build;
    // The connection ends with this call: a later header must not reach its locals.
    QObject receiver;
    QObject::connect(com, &CvnCom::connectionOpened, &receiver, [&](const ProductDataHeader &header) {
        found.model = header.model();
        build = header.buildConfiguration();
    });
    com->comOpen(port);
    if (!QTest::qWaitFor([&found] { return !found.model.isEmpty(); }, waitMs))
        return Identified();
    found.hardware = ProductsModel::instance()->hardwareConfiguration(found.model, build);
    if (const ProductCatalogueEntry *entry = catalogueEntryFor(found.model, build))
        found.className = QByteArray(entry->className);
    return found;
}

} // namespace CorvaneTest

class SimulatedUnit
{
public:
    static constexpr int ConnectIntervalMs = 200;
    static constexpr int ResponseTimeoutMs = 1000;
    static constexpr int WaitMs = 120000;

    using ProductPtr = CorvaneTest::SimulatedProduct;

    // The link the products use (g_cvnCom) until this object goes.
    SimulatedUnit()
        : m_sim(std::make_unique<ProductSim>()), m_com(std::make_unique<CvnCom>()),
          m_status(std::make_unique<QStatusBar>()), m_progress(std::make_unique<QProgressBar>())
    {
        m_com->setConnectInterval(ConnectIntervalMs);
        m_com->setResponseTimeout(ResponseTimeoutMs);
        // The progress bar sits in the status bar, as in the program's window. A product shows it
        // for every run: as a window of its own it would be painted at every step and its bar
        // animated all along, for nobody.
        m_status->addWidget(m_progress.get());
        g_cvnCom = m_com.get();
        // The new unit's chips store for real: a store wait that an earlier unit's fast delivery
        // left at 0 would send the next frame into a store.
        Device::setStoreWaitMs(Device::ChipStoreWait);
    }

    ~SimulatedUnit()
    {
        g_cvnCom = nullptr;
        m_com.reset();
        m_sim.reset();
    }

    // The images of a folder that hold a product's side of a unit: not the erased ones, not the
    // test product's (it answers for a product outside the catalogue), not a control link's alone
    // (its product side is made with its product class).
    static QStringList productImages(const QDir &images)
    {
        QStringList found;
        const QStringList files = images.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        for (const QString &file : files) {
            if (file.endsWith(QLatin1String("-erased.json")) || file == QLatin1String("test-001.json"))
                continue;
            QFile json(images.filePath(file));
            if (json.open(QIODevice::ReadOnly)
                && QJsonDocument::fromJson(json.readAll()).object().value(QStringLiteral("devices")).toArray().isEmpty())
                continue;
            found << images.filePath(file);
        }
        return found;
    }

    // The program's set-up for a test class: the installed files it names copied into the test's
    // program folder, options that show no boxes, the radios and the products list. False when a
    // file is missing.
    static bool setUpProgram(QObject *owner, const QStringList &files)
    {
        for (const QString &file : files) {
            if (!StagedFiles::install(file)) {
                qWarning() << "Not installed:" << file;
                return false;
            }
        }
        g_cvnOptions = new CvnOptions(QStringList(), owner);
        g_cvnOptions->setShowMessages(false);
        RtsFile::instance()->openFiles();
        // The product definitions are read from the working folder, as the run script sets it.
        QDir::setCurrent(VCore::programFolder());
        ProductsFile::instance();
        return true;
    }

    static void tearDownProgram()
    {
        ProductsFile::destroyInstance();
        ProductsModel::destroyInstance();
    }

    ProductSim &sim() { return *m_sim; }
    CvnCom &com() { return *m_com; }

    // The unit's delivery. Unpaced, its chips store at once: the link waits for no store and
    // leaves no gap between commands, also after a flash run, which takes the Options' delay
    // again, and the control link's engines skip their fixed waits. The paced road keeps the
    // real waits on both sides. The program's waits are process-wide: the test class puts them
    // back with realWaits() when it ends.
    void setDelivery(ProductSim::Delivery delivery)
    {
        const bool paced = delivery == ProductSim::Paced;
        m_sim->setDelivery(delivery);
        m_sim->setStoreTime(paced ? -1 : 0);
        if (paced) {
            realWaits();
        } else {
            Device::setStoreWaitMs(0);
            AbstractRemoteControl::setWaitMs(0);
            setOptionsTxDelay(0);
        }
        m_com->setTxDelay(paced ? CvnCom::DefaultTxDelay : 0);
    }
    // The program's own waits: the chips' stores, the control link's and the Options' delay.
    static void realWaits()
    {
        Device::setStoreWaitMs(Device::ChipStoreWait);
        AbstractRemoteControl::setWaitMs(AbstractRemoteControl::RealWaits);
        setOptionsTxDelay(UserTxDelay);
    }
    QString status() const { return m_status->currentMessage(); }

    // Starts the unit from the image on the port of the program folder, delivering fast with the
    // seed, and opens the link. What the unit was identified as: its header's model code, the
    // hardware version the products list gives it and the class the catalogue registers for them,
    // as "<model code> <version> <class>"; empty when the unit did not answer.
    QString identify(const QString &image, int port, quint32 seed)
    {
        m_sim->setDelivery(ProductSim::Fast);
        m_sim->setSeed(seed);
        if (!m_sim->loadImage(image) || !m_sim->start(VCore::programFolder(), port)) {
            qWarning() << m_sim->errorString();
            return QString();
        }
        const CorvaneTest::Identified unit = CorvaneTest::identifyUnit(m_com.get(), port, WaitMs);
        if (unit.model.isEmpty())
            return QString();
        return QStringLiteral("%1 %2 %3").arg(unit.model).arg(unit.hardware).arg(QString::fromLatin1(unit.className));
    }

    // A product of the class, connected, reporting to this object's status and progress bars.
    ProductPtr connectedProduct(const QString &className)
    {
        ProductPtr product(CvnProduct::createProduct(className.toLatin1().constData()));
        if (product) {
            product->statusBar = m_status.get();
            product->progressBar = m_progress.get();
            product->setConnected(true);
        }
        return product;
    }

    // The defaults written as the factory writes them, whatever the unit held.
    bool programDefaults(CvnProduct *product)
    {
        return CorvaneTest::programFactoryDefaults(m_com.get(), product, WaitMs);
    }

private:
    static constexpr int UserTxDelay = -1;

    // The Options' transmit delay as the user's options file holds it; UserTxDelay: none
    // written there, the Options' default.
    static void setOptionsTxDelay(int ms)
    {
        if (!g_cvnOptions)
            return;
        g_cvnOptions->saveSettings();
        {
            QSettings options(CvnOptions::optionsFileName(), QSettings::IniFormat);
            if (ms == UserTxDelay)
                options.remove(QStringLiteral("options/txdelay2"));
            else
                options.setValue(QStringLiteral("options/txdelay2"), ms);
        }
        g_cvnOptions->readSettings();
    }

    std::unique_ptr<ProductSim> m_sim;
    std::unique_ptr<CvnCom> m_com;
    std::unique_ptr<QStatusBar> m_status;
    std::unique_ptr<QProgressBar> m_progress;
};
