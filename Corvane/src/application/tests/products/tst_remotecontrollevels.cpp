// Every knob position of every remote-control engine of the catalogue's products reaches its chip
// as a code the chip holds: over every built product class, each engine is opened on a line the
// test reads, every position of every knob of the product is sent as the user turns it, then all
// values are written; each wiper code on the line is checked against the taps of the chip that
// the product's simulated unit has at that address.
#ifndef Q_MOC_RUN
#include "abstractremotecontrol.h"
#include "everyproducttest.h"
#include "cvnknob.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "productptr.h"
#include "productstreemodel.h"
#include "pseudoterminal.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vclassfactory.h"
#include "vcore.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#endif

namespace {

constexpr int RcLevelsControlPort = 7;
// The bridge's commands on the line: start (a device's transfer), stop, an internal register
// write, a GPIO read.
constexpr quint8 RcLevelsStart = 0x53;
constexpr quint8 RcLevelsStop = 0x50;
constexpr quint8 RcLevelsRegisterWrite = 0x57;
constexpr quint8 RcLevelsGpioRead = 0x49;
// Wiper registers 0-3 of a quad potentiometer.
constexpr int RcLevelsWipers = 4;

// The taps of the potentiometers a unit's control bus carries; other chips hold no wiper.
int rcLevelsTaps(const QString &type)
{
    if (type == QLatin1String("ISL22343"))
        return AbstractRemoteControl::Isl22343Taps;
    if (type == QLatin1String("X95840"))
        return AbstractRemoteControl::X95840Taps;
    return 0;
}

// The product's simulated unit: its control bus, address to chip type; empty without one.
QHash<int, QString> rcLevelsControlChips(const CvnModel *model)
{
    const QDir images(QFINDTESTDATA("../../../../../tools/productsim/images"));
    const QString code = model->productModel().toLower();
    QString file = images.filePath(code + QStringLiteral(".json"));
    if (model->modelVersion() == 2 && images.exists(code + QStringLiteral("-v2.json")))
        file = images.filePath(code + QStringLiteral("-v2.json"));
    QFile json(file);
    QHash<int, QString> chips;
    if (!json.open(QIODevice::ReadOnly))
        return chips;
    const QJsonObject control = QJsonDocument::fromJson(json.readAll()).object().value(QStringLiteral("control")).toObject();
    for (const QJsonValue &device : control.value(QStringLiteral("devices")).toArray()) {
        const QJsonObject chip = device.toObject();
        chips.insert(chip.value(QStringLiteral("address")).toString().toInt(nullptr, 16),
                     chip.value(QStringLiteral("type")).toString());
    }
    return chips;
}

// The device writes on the line: the address, then the bytes written (the register first).
QList<QPair<int, QByteArray>> rcLevelsWrites(const QByteArray &line)
{
    QList<QPair<int, QByteArray>> writes;
    const auto at = [&line](int i) { return i < line.size() ? quint8(line.at(i)) : 0; };
    for (int i = 0; i < line.size();) {
        const quint8 byte = at(i);
        if (byte == RcLevelsStart && i + 2 < line.size()) {
            const int address = at(i + 1);
            const int count = at(i + 2);
            i += 3;
            // A read's address is odd and carries no bytes.
            if ((address & 1) == 0) {
                writes.append({address, line.mid(i, count)});
                i += count;
            }
        } else if (byte == RcLevelsRegisterWrite) {
            while (i < line.size() && at(i) != RcLevelsStop)
                ++i;
        } else if (byte == RcLevelsGpioRead) {
            i += 2;
        } else {
            ++i;
        }
    }
    return writes;
}

} // namespace

class tst_RemoteControlLevels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyKnobPosition_reachesItsChipAsACodeItHolds_data();
    void everyKnobPosition_reachesItsChipAsACodeItHolds();

private:
    CvnOptions *m_options = nullptr;
};

void tst_RemoteControlLevels::initTestCase()
{
    // The engines' writes are read off the line; no unit answers, so nothing is waited for.
    AbstractRemoteControl::setLinkThreads(false);
    AbstractRemoteControl::setWaitMs(0);
    QVERIFY(StagedFiles::installEveryProductsData());
    m_options = new CvnOptions(QStringList(), this);
    m_options->setComPort2Number(RcLevelsControlPort);
    g_cvnOptions = m_options;
    // The tree loads the product plug-ins: their classes come with them.
    auto *tree = new ProductsTreeModel(this);
    tree->refresh();
}

void tst_RemoteControlLevels::cleanupTestCase()
{
    g_cvnOptions = nullptr;
    AbstractRemoteControl::setWaitMs(AbstractRemoteControl::RealWaits);
}

void tst_RemoteControlLevels::everyKnobPosition_reachesItsChipAsACodeItHolds_data()
{
    CorvaneTest::addBuiltProductClassRows();
}

void tst_RemoteControlLevels::everyKnobPosition_reachesItsChipAsACodeItHolds()
{
    QFETCH(QString, className);
    CorvaneTest::SimulatedProduct product(CvnProduct::createProduct(VClassFactory::classId(className)));
    QVERIFY(product && product->model);
    const QList<AbstractRemoteControl *> engines = product->findChildren<AbstractRemoteControl *>();
    if (engines.isEmpty()) {
        qInfo("%s has no remote-control engine", qPrintable(className));
        return;
    }
    CvnModel *model = product->model;
    const QHash<int, QString> chips = rcLevelsControlChips(model);
    QVERIFY2(!chips.isEmpty(), qPrintable(QStringLiteral("no simulated unit with a control bus for %1 %2")
                                              .arg(model->productModel())
                                              .arg(model->modelVersion())));

    // The knobs the user turns.
    QList<QPair<int, CvnKnob *>> knobs;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (auto *knob = qobject_cast<CvnKnob *>(product->widgets ? product->widgets->widget(row) : nullptr))
            knobs.append({row, knob});
    }

    CorvaneTest::PseudoTerminal line;
    QVERIFY(line.isOpen());
    QDir().mkpath(VCore::programPath(QStringLiteral("ports")));
    const QString link = VCore::programPath(QStringLiteral("ports/COM%1").arg(RcLevelsControlPort));
    QFile::remove(link);
    QVERIFY(QFile::link(line.slavePath(), link));

    // The first fault of each engine's step (its open, a knob, all values) tells.
    QStringList faults;
    QSet<QString> faulty;
    int wiperCodes = 0;
    const auto check = [&](AbstractRemoteControl *engine, const QString &step, const QString &what) {
        for (const auto &write : rcLevelsWrites(line.readAll())) {
            const int taps = rcLevelsTaps(chips.value(write.first));
            for (int i = 1; taps > 0 && i < write.second.size(); ++i) {
                const int reg = quint8(write.second.at(0)) + i - 1;
                const int code = quint8(write.second.at(i));
                if (reg >= RcLevelsWipers)
                    continue;
                ++wiperCodes;
                const QString key = QString::fromLatin1(engine->metaObject()->className()) + step;
                if (code < taps || faulty.contains(key))
                    continue;
                faulty.insert(key);
                faults << QStringLiteral("%1, %2: %3h to wiper %4 of the %5 at %6h, past its %7 taps")
                                  .arg(QString::fromLatin1(engine->metaObject()->className()), what)
                                  .arg(code, 2, 16, QLatin1Char('0'))
                                  .arg(reg)
                                  .arg(chips.value(write.first))
                                  .arg(write.first, 2, 16, QLatin1Char('0'))
                                  .arg(taps);
            }
        }
    };
    for (AbstractRemoteControl *engine : engines) {
        // The console is not looked at, and every unanswered read would go to it.
        disconnect(engine, &AbstractRemoteControl::consoleLine, nullptr, nullptr);
        engine->setReplyWindow(0);
        QVERIFY(engine->open());
        check(engine, QStringLiteral("open"), QStringLiteral("open"));
        for (const auto &knob : qAsConst(knobs)) {
            const int row = knob.first;
            for (int position = knob.second->minValue(); position <= knob.second->maxValue(); ++position) {
                model->setData(model->index(row, CvnModel::CurrentValueColumn), position, Qt::EditRole);
                engine->onRowChanged(row);
                check(engine, QString::number(row), QStringLiteral("row %1 at %2").arg(row).arg(position));
            }
        }
        engine->writeAll(true);
        check(engine, QStringLiteral("all"), QStringLiteral("all values"));
        engine->close();
    }
    QFile::remove(link);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY2(knobs.isEmpty() || wiperCodes > 0, qPrintable(className + QStringLiteral(": no wiper written")));
}

CORVANE_TEST_MAIN(tst_RemoteControlLevels)
#include "tst_remotecontrollevels.moc"
