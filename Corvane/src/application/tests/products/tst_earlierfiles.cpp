// Over every product class of the catalogue, each built with its controls: a file an earlier
// version saved from a read of a unit the program did not make (blank, erased, patterned) opens
// by the window's road and by the command server's all-or-nothing road, with no refusal and no
// box, and gives the model what a read of the same bytes gives it today; the log names every
// value so taken. That version kept what a byte decodes to, where a row's control offers fixed
// positions too: a product whose model has no positions to show a byte as reads as it did.
#ifndef Q_MOC_RUN
#include "everyproducttest.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "logcapture.h"
#include "memoryread.h"
#include "modalanswerer.h"
#include "productptr.h"
#include "testmain.h"
#include "vclassfactory.h"
#include "vcore.h"

#include <QDir>
#include <QSettings>
#endif

namespace {

using EarlierFilesProductPtr = CorvaneTest::ProductPtr<>;

struct EarlierUnit
{
    const char *name;
    int fill; // every byte, or -1 for a pattern
};

const EarlierUnit earlierUnits[] = {{"blank", 0x00}, {"erased", 0xFF}, {"pattern", -1}};

// The "Data" values of a data file, by key.
QMap<QString, QString> earlierDataValues(const QString &file)
{
    QMap<QString, QString> values;
    QSettings settings(file, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.beginGroup(QStringLiteral("Data"));
    // Keys with a "/" (as "J1Pin1/20") are kept under groups of their own.
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key).toString());
    return values;
}

// The file an earlier version saved from a read of the bytes: its products' models had no
// positions to show a byte as.
QString saveAsEarlierVersion(const QString &className, const QByteArray &unit, const QString &file)
{
    EarlierFilesProductPtr earlier(CvnProduct::createProduct(VClassFactory::classId(className)));
    if (!earlier || !earlier->model)
        return QStringLiteral("no earlier product");
    earlier->model->setChoiceSource({});
    CorvaneTest::takeReadOf(*earlier, unit);
    return earlier->writeFile(file) ? QString() : QStringLiteral("the earlier version's file not saved");
}

} // namespace

class tst_EarlierFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void earlierVersionsRead_opensAsReadToday_data();
    void earlierVersionsRead_opensAsReadToday();
    void erasedVa15001_sidetoneTakenAsReadAndLogged();
};

void tst_EarlierFiles::initTestCase()
{
    QVERIFY(CorvaneTest::setUpEveryProductProgram(this));
}

void tst_EarlierFiles::cleanupTestCase()
{
    g_cvnOptions = nullptr;
}

void tst_EarlierFiles::earlierVersionsRead_opensAsReadToday_data()
{
    CorvaneTest::addBuiltProductClassRows();
}

void tst_EarlierFiles::earlierVersionsRead_opensAsReadToday()
{
    QFETCH(QString, className);
    EarlierFilesProductPtr product(CvnProduct::createProduct(VClassFactory::classId(className)));
    QVERIFY(product && product->model);
    if (!product->isProgrammable() || !product->productInterface) {
        qInfo("%s has no memory to read", qPrintable(className));
        return;
    }
    CvnModel &model = *product->model;
    const int size = CorvaneTest::readSize(*product);
    QDir().mkpath(VCore::programPath(QStringLiteral("data")));
    QStringList faults;
    for (const EarlierUnit &each : earlierUnits) {
        const QString unitName = QString::fromLatin1(each.name);
        const QByteArray unit = CorvaneTest::unitBytes(each.fill, 0x2545F491u, size);
        const QString file = VCore::programPath(QStringLiteral("data/%1-%2-earlier.cvn").arg(className, unitName));
        const QString saved = saveAsEarlierVersion(className, unit, file);
        if (!saved.isEmpty()) {
            faults << QStringLiteral("%1: %2").arg(unitName, saved);
            continue;
        }
        // What today's read of the same bytes shows, and today's file of it.
        CorvaneTest::takeReadOf(*product, unit);
        const QList<QVariant> read = CorvaneTest::shownValues(model);
        const QString todays = VCore::programPath(QStringLiteral("data/%1-%2-today.cvn").arg(className, unitName));
        if (!product->writeFile(todays)) {
            faults << QStringLiteral("%1: today's file not saved").arg(unitName);
            continue;
        }
        const QMap<QString, QString> earlierValues = earlierDataValues(file);

        // The window's road: a box would be a refusal.
        model.newFile();
        {
            CorvaneTest::LogCapture log;
            CorvaneTest::ModalAnswerer box(QMessageBox::Ok);
            if (!product->readFile(file))
                faults << QStringLiteral("%1: the window does not open the file").arg(unitName);
            QCoreApplication::processEvents();
            if (box.answered())
                faults << QStringLiteral("%1: the window's open shows '%2'").arg(unitName, box.text());
            // Each value taken otherwise than the file holds it is named with what it was taken as.
            for (int row = 0; row < model.rowCount(); ++row) {
                const QString key = model.headerData(row, Qt::Vertical).toString();
                if (!earlierValues.contains(key) || model.currentValue(row).toString() == earlierValues.value(key))
                    continue;
                const QString named = QStringLiteral("'%1=%2' was saved from a read by an earlier version")
                                          .arg(key, earlierValues.value(key));
                if (!log.contains(Logger::Info, named))
                    faults << QStringLiteral("%1: the log does not say %2 (taken as '%3')")
                                  .arg(unitName, named, model.currentValue(row).toString());
            }
        }
        for (const QString &row : CorvaneTest::changedRows(model, read))
            faults << QStringLiteral("%1: the window's open gives %2").arg(unitName, row);

        // The command server's road: all or nothing.
        model.newFile();
        QStringList refused;
        if (!product->model->readWholeFile(file, &refused))
            faults << QStringLiteral("%1: the all-or-nothing read refuses %2").arg(unitName, refused.join(QLatin1String(", ")));
        for (const QString &row : CorvaneTest::changedRows(model, read))
            faults << QStringLiteral("%1: the all-or-nothing read gives %2").arg(unitName, row);
        QFile::remove(file);
        QFile::remove(todays);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The file a user kept from an erased VA15-001: the sidetone switch's byte FFh was saved as 255,
// which no position of the switch shows; it opens as the switch's read shows FFh today, off.
void tst_EarlierFiles::erasedVa15001_sidetoneTakenAsReadAndLogged()
{
    EarlierFilesProductPtr product(CvnProduct::createProduct(VClassFactory::classId(QStringLiteral("Va15001"))));
    QVERIFY(product && product->model);
    const QByteArray erased = CorvaneTest::unitBytes(0xFF, 0, CorvaneTest::readSize(*product));
    const QString file = VCore::programPath(QStringLiteral("va15001-erased-earlier.cvn"));
    QCOMPARE(saveAsEarlierVersion(QStringLiteral("Va15001"), erased, file), QString());
    QCOMPARE(earlierDataValues(file).value(QStringLiteral("Sidetone Enabled")), QStringLiteral("255"));

    CorvaneTest::LogCapture log;
    QStringList refused;
    QVERIFY2(product->model->readWholeFile(file, &refused), qPrintable(refused.join(QLatin1String(", "))));
    const QModelIndex sidetone = product->model->index(6, CvnModel::CurrentValueColumn);
    QCOMPARE(sidetone.data(Qt::EditRole).toString(), QStringLiteral("0"));
    QCOMPARE(sidetone.data(Qt::DisplayRole).toString(), QStringLiteral("Off"));
    QVERIFY2(log.contains(Logger::Info, QStringLiteral("%1: 'Sidetone Enabled=255' was saved from a read by an earlier "
                                                       "version; taken as today's read shows it (byte FFh): '0'.")
                                            .arg(file)),
             qPrintable(log.messages(Logger::Info).join(QLatin1Char('\n'))));
}

CORVANE_TEST_MAIN(tst_EarlierFiles)
#include "tst_earlierfiles.moc"
