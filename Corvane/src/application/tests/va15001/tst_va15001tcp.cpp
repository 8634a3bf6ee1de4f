// A client of the command server with a simulated VA15-001 connected: the mic impedance, a switch
// whose read shows 0 or 1, takes no other value; refused, the row is named and nothing is written.
// An update of one row writes that row's bytes alone over what the unit holds, a switch wiper
// between the switch's two bytes kept; a second leg, which follows its first, takes only the
// first leg's level.
#ifndef Q_MOC_RUN
#include "connectedtcprun.h"

#include "cvnmodel.h"
#include "cvnproduct.h"
#include "productsim.h"
#include "va15001model.h"

#include <QTest>
#endif

using ShellTest::ConnectedTcpRun;

namespace {

const QString Va15001TcpReadDone = QStringLiteral("Finished reading data from the VA15-001.");

} // namespace

class tst_Va15001Tcp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void micImpedance_valueNoReadShows_refusedNothingWritten_data();
    void micImpedance_valueNoReadShows_refusedNothingWritten();
    void updateOfAnotherRow_keepsTheImpedanceWipersOwnByte();
    void secondLeg_levelItsFirstLegDoesNotHold_refusedNothingWritten();

private:
    ConnectedTcpRun m_tcp;
};

void tst_Va15001Tcp::initTestCase()
{
    m_tcp.start({QStringLiteral("products/va15001/va15001.dat"), QStringLiteral("corvanedat/audiosystems.csv"),
                 QStringLiteral("corvanedat/non-aircraftradios.csv")},
                QStringLiteral("va15-001.json"), Va15001TcpReadDone);
}

void tst_Va15001Tcp::cleanupTestCase()
{
    m_tcp.stop();
}

void tst_Va15001Tcp::micImpedance_valueNoReadShows_refusedNothingWritten_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("a byte") << QStringLiteral("200");
    QTest::newRow("two") << QStringLiteral("2");
    QTest::newRow("erased byte") << QStringLiteral("255");
}

void tst_Va15001Tcp::micImpedance_valueNoReadShows_refusedNothingWritten()
{
    QFETCH(QString, value);
    CvnProduct *product = m_tcp.app()->connectedProduct();
    QVERIFY(product);
    const int row = Va15001Model::MicImpedanceRow;
    const QModelIndex impedance = product->model->index(row, 0);
    const QVariant before = impedance.data(Qt::EditRole);
    const QVariant level = product->model->index(Va15001Model::MicAttenuatePlusRow, 0).data(Qt::EditRole);
    CorvaneTest::LogCapture log;
    m_tcp.sim()->clearReceived();

    QTcpSocket *client = m_tcp.client();
    const QByteArray version(Application::Version);
    client->write("-dVA15-001\n-u" + QByteArray::number(row) + ' ' + value.toLatin1() + "\n-v\n");
    client->flush();
    QVERIFY(QTest::qWaitFor([&] { return client->bytesAvailable() >= version.size(); }, ConnectedTcpRun::WaitMs));
    QCOMPARE(client->readAll(), version);

    QCOMPARE(impedance.data(Qt::EditRole), before);
    QCOMPARE(product->model->index(Va15001Model::MicAttenuatePlusRow, 0).data(Qt::EditRole), level);
    QVERIFY(!product->model->isModified());
    const QString warnings = log.messages(Logger::Warning).join(QLatin1Char('\n'));
    QVERIFY2(warnings.contains(QStringLiteral("Refused: row %1 ('Mic Impedance') of the VA15-001 takes no value '%2'; "
                                              "it takes 0 or 1.")
                                   .arg(row)
                                   .arg(value)),
             qPrintable(warnings));
    QVERIFY(!log.contains(Logger::Info, QStringLiteral("Updating the VA15-001")));
    QCOMPARE(m_tcp.sim()->received().toHex(), QByteArray());
}

// The unit's mic impedance wiper holds 7Fh, which reads as the 8-ohm side (any byte but FFh
// does), where the program writes 00h: "-u8" of a receive level, on the other potentiometer,
// writes that level's two legs and the header's stamp, nothing of the mic potentiometer.
void tst_Va15001Tcp::updateOfAnotherRow_keepsTheImpedanceWipersOwnByte()
{
    CvnProduct *product = m_tcp.app()->connectedProduct();
    QVERIFY(product);
    ProductSim *sim = m_tcp.sim();
    constexpr quint8 micChip = 0xA2;
    constexpr quint8 levelChip = 0xA4;
    QVERIFY(sim->writeMemory(0, micChip, 3, QByteArray(1, '\x7F')));
    product->readProduct();
    QCOMPARE(product->model->index(Va15001Model::MicImpedanceRow, 0).data().toString(), QStringLiteral("8 Ohms"));
    const QByteArray mic = sim->readMemory(0, micChip, 0, 4);
    // The mic level's two legs as the image has them, the impedance wiper 7Fh.
    QCOMPARE(mic.at(1), mic.at(0));
    QCOMPARE(mic.mid(2).toHex().toUpper(), QByteArray("FF7F"));
    const QByteArray levels = sim->readMemory(0, levelChip, 0, 4);
    const QString level = product->model->index(Va15001Model::RxAttenuatePlusRow, 0).data(Qt::EditRole).toString();
    const QString other = level == QLatin1String("1.00") ? QStringLiteral("2.00") : QStringLiteral("1.00");
    CorvaneTest::LogCapture log;

    QTcpSocket *client = m_tcp.client();
    const QByteArray version(Application::Version);
    client->write("-dVA15-001\n-u" + QByteArray::number(Va15001Model::RxAttenuatePlusRow) + ' ' + other.toLatin1() + "\n-v\n");
    client->flush();
    QVERIFY(QTest::qWaitFor([&] { return client->bytesAvailable() >= version.size(); }, ConnectedTcpRun::WaitMs));
    QCOMPARE(client->readAll(), version);

    QVERIFY2(log.contains(Logger::Info, QStringLiteral("Data updated in the VA15-001.")),
             qPrintable(log.messages(Logger::Error).join(QLatin1Char('\n'))));
    QCOMPARE(sim->readMemory(0, micChip, 0, 4).toHex().toUpper(), mic.toHex().toUpper());
    // The receive level's two legs, and nothing else of their potentiometer.
    const QByteArray written = sim->readMemory(0, levelChip, 0, 4);
    QCOMPARE(written.left(2), levels.left(2));
    QVERIFY(written.at(2) != levels.at(2));
    QCOMPARE(written.at(3), written.at(2));
    QCOMPARE(product->model->index(Va15001Model::RxAttenuatePlusRow, 0).data(Qt::EditRole).toString(), other);
    QCOMPARE(product->model->index(Va15001Model::MicImpedanceRow, 0).data().toString(), QStringLiteral("8 Ohms"));
}

// "-u17" gives the mic level's second leg, which always takes its first leg's level: another
// level would be kept and never written, so it is refused and says what the row takes.
void tst_Va15001Tcp::secondLeg_levelItsFirstLegDoesNotHold_refusedNothingWritten()
{
    CvnProduct *product = m_tcp.app()->connectedProduct();
    QVERIFY(product);
    const QModelIndex secondLeg = product->model->index(Va15001Model::MicAttenuateMinusRow, 0);
    const QString first = product->model->index(Va15001Model::MicAttenuatePlusRow, 0).data(Qt::EditRole).toString();
    QCOMPARE(secondLeg.data(Qt::EditRole).toString(), first);
    // A level of the mic table the impedance chooses, other than the first leg's.
    const QStringList table = product->model->data(secondLeg, CvnModel::LookupValuesRole).toStringList();
    QVERIFY(table.size() > 1);
    const QString other = table.first() == first ? table.last() : table.first();
    CorvaneTest::LogCapture log;
    m_tcp.sim()->clearReceived();

    QTcpSocket *client = m_tcp.client();
    const QByteArray version(Application::Version);
    const QByteArray row = QByteArray::number(Va15001Model::MicAttenuateMinusRow);
    client->write("-dVA15-001\n-u" + row + ' ' + other.toLatin1() + "\n-u" + row + ' ' + first.toLatin1() + "\n-v\n");
    client->flush();
    QVERIFY(QTest::qWaitFor([&] { return client->bytesAvailable() >= version.size(); }, ConnectedTcpRun::WaitMs));
    QCOMPARE(client->readAll(), version);

    QCOMPARE(secondLeg.data(Qt::EditRole).toString(), first);
    QCOMPARE(product->model->currentValue(Va15001Model::MicAttenuateMinusRow).toString(), first);
    const QStringList warnings = log.messages(Logger::Warning);
    QCOMPARE(warnings.filter(QStringLiteral("Refused")).size(), 1);
    QVERIFY2(warnings.join(QLatin1Char('\n'))
                 .contains(QStringLiteral("Refused: row %1 ('Mic Attenuate-') of the VA15-001 takes no value '%2'; it "
                                          "takes only '%3', which other rows decide.")
                               .arg(Va15001Model::MicAttenuateMinusRow)
                               .arg(other, first)),
             qPrintable(warnings.join(QLatin1Char('\n'))));
    QVERIFY(!log.contains(Logger::Info, QStringLiteral("Updating the VA15-001")));
    QCOMPARE(m_tcp.sim()->received().toHex(), QByteArray());
}

SHELL_TEST_MAIN(tst_Va15001Tcp)
#include "tst_va15001tcp.moc"
