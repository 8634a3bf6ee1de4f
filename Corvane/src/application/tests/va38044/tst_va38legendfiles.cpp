// Legends set over the running program's command server ("-u") on the VA38-044 and the VA38-002:
// the user's own, blank and the same on two buttons, with their radios' levels; the product's
// data saved, then opened again by the server's "-f" and by the window's reading, as the same
// values.
#ifndef Q_MOC_RUN
#include "shellrun.h"

#include "application.h"
#include "cvnmodel.h"
#include "cvnproduct.h"
#include "modalanswerer.h"
#include "productstreeproxymodel.h"
#include "stagedfiles.h"
#include "tcpreplies.h"
#include "tcpserver.h"
#include "vcore.h"

#include <QDir>
#include <QTcpSocket>
#include <QTest>

#include <memory>
#endif

using ShellTest::ShellRun;

namespace {

QString va38Text(const CvnModel *model, int row)
{
    return model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toString();
}

// The index in the list is the row number, which va38Differences relies on to pair two snapshots.
QStringList va38Values(const CvnModel *model)
{
    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row)
        values << va38Text(model, row);
    return values;
}

// Goes by the rows of the saved list: a row missing from the read one counts as empty text, so a
// short list gives entries such as "3: '' for 'QZ12'", while extra rows at its end are not looked
// at. An empty result means that the saved rows all match.
QStringList va38Differences(const QStringList &read, const QStringList &saved)
{
    QStringList rows;
    for (int row = 0; row < saved.size(); ++row) {
        if (read.value(row) != saved.at(row))
            rows << QStringLiteral("%1: '%2' for '%3'").arg(row).arg(read.value(row), saved.at(row));
    }
    return rows;
}

} // namespace

class tst_Va38LegendFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void setOverTheServer_savedAndReopened_data();
    void setOverTheServer_savedAndReopened();
};

void tst_Va38LegendFiles::initTestCase()
{
    // A file that fails to install is named in the message, and a failure here keeps the test
    // function from running at all.
    for (const char *file : {"products/va38001/va38001.dat", "products/va38001/va38001-v2.dat",
                             "corvanedat/legendsconvert.dat"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
}

void tst_Va38LegendFiles::setOverTheServer_savedAndReopened_data()
{
    QTest::addColumn<QString>("modelCode");
    QTest::newRow("VA38-044") << QStringLiteral("VA38-044");
    QTest::newRow("VA38-002") << QStringLiteral("VA38-002");
}

// The run is local to the function, so each product code gets a program start of its own.
void tst_Va38LegendFiles::setOverTheServer_savedAndReopened()
{
    QFETCH(QString, modelCode);
    ShellRun run({QStringLiteral("-noconnect"), QStringLiteral("-s"), QStringLiteral("-port"), QStringLiteral("0")});
    Application *app = run.app();
    QVERIFY(app->tcpServer);
    CvnProduct *product = app->productsModel->product(modelCode);
    QVERIFY(product);
    CvnModel *model = product->model;
    // Picks a value that the row does not show yet, so that setting it is a visible change: entry
    // 1 of the row's choices, or entry 2 when entry 1 is the current one. With choices A, B, C a
    // row at B gives C, and a row at A gives B.
    const auto level = [model](int row) {
        const QStringList levels = model->data(model->index(row, 0), CvnModel::LookupValuesRole).toStringList();
        const QString now = va38Text(model, row);
        return levels.value(1) == now ? levels.value(2) : levels.value(1);
    };
    // Taken before any command goes out, as the pick depends on what the rows hold now.
    const QString rx3 = level(41);
    const QString rx4 = level(42);
    const QString tx5 = level(62);

    QTcpSocket client;
    // Port 0 leaves the choice of a free port to the system, so the real one is asked of the
    // server.
    client.connectToHost(QHostAddress(QHostAddress::LocalHost), app->tcpServer->serverPort());
    QVERIFY(client.waitForConnected(5000));
    // Two buttons with one legend of the user's, two blanked, one legend of the user's alone.
    const QByteArray lines = "-d" + modelCode.toLatin1() + "\n-u3 QZ12\n-u4 QZ12\n-u9  \n-u10  \n-u5 AB34\n"
                             + "-u41 " + rx3.toLatin1() + "\n-u42 " + rx4.toLatin1() + "\n-u62 " + tx5.toLatin1() + "\n";
    {
        // A legend shown twice brings its note.
        CorvaneTest::ModalAnswerer notes(QMessageBox::Ok, 4);
        client.write(lines);
        client.flush();
        // Row 62 comes last in the block and its new value differs from the old one, so seeing it
        // means the earlier lines have had their turn. The wait also keeps the event loop running.
        QTRY_COMPARE(va38Text(model, 62), tx5);
    }
    QCOMPARE(va38Text(model, 3), QStringLiteral("QZ12"));
    QCOMPARE(va38Text(model, 4), QStringLiteral("QZ12"));
    // Trimmed, so a blank legend may be held as a space or as empty text.
    QCOMPARE(va38Text(model, 9).trimmed(), QString());
    QCOMPARE(va38Text(model, 10).trimmed(), QString());
    QCOMPARE(va38Text(model, 5), QStringLiteral("AB34"));
    QCOMPARE(va38Text(model, 41), rx3);
    QCOMPARE(va38Text(model, 42), rx4);

    QVERIFY(QDir().mkpath(VCore::programPath(QStringLiteral("data"))));
    const QString path = VCore::programPath(QStringLiteral("data/legends.cvn"));
    QVERIFY(product->writeFile(path));
    const QStringList saved = va38Values(model);

    // The server's reading, into the product at its defaults.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    model->newFile();
    // Without this check a reset that did nothing would let the comparison below pass with no file
    // read.
    QVERIFY(va38Text(model, 3) != QLatin1String("QZ12"));
    // The name goes without its folder, though the file was saved under "data".
    client.write("-flegends.cvn\n");
    client.flush();
    QVERIFY(QTest::qWaitFor([&client] { return client.bytesAvailable() >= 4; }, 10000));
    QCOMPARE(client.read(4), CorvaneTest::bigEndian32(0));
    // Compares the whole model, not just the rows set above.
    QStringList differences = va38Differences(va38Values(model), saved);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1String("; "))));

    // The window's reading.
    model->newFile();
    // The values were reset once more, so nothing from the server's reading can stand in for this
    // one.
    QVERIFY(app->readFile(path));
    differences = va38Differences(va38Values(model), saved);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1String("; "))));
    QVERIFY(model->fileHoldsCurrentData(path));
    // The answerer has been in place since before the first reading, so a message box in either
    // one fails the test with its text.
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
}

SHELL_TEST_MAIN(tst_Va38LegendFiles)
#include "tst_va38legendfiles.moc"
