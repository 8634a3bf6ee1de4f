// Over every product class of the catalogue, each built once with its controls: whatever bytes a
// unit holds (erased, blank, or patterns the program never wrote), what a read shows is saved,
// and the file opens again by the window's road and by the command server's all-or-nothing road
// with no refusal and no question, giving the same model. The reads are fed from memory.
#ifndef Q_MOC_RUN
#include "everyproducttest.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "memoryread.h"
#include "modalanswerer.h"
#include "productptr.h"
#include "testmain.h"
#include "vclassfactory.h"
#include "vcore.h"

#include <QDir>
#endif

namespace {

using RoundTripProductPtr = CorvaneTest::ProductPtr<>;

// What the unit's chips hold: every byte one value, or a fixed pseudo-random pattern.
struct UnitPattern
{
    const char *name;
    int fill;       // the byte of every place, or -1 for a pattern
    quint32 seed;
};

const UnitPattern patterns[] = {
    {"blank", 0x00, 0},
    {"erased", 0xFF, 0},
    {"pattern1", -1, 0x2545F491u},
    {"pattern2", -1, 0x9E3779B9u},
    {"pattern3", -1, 0x00C0FFEEu},
};

} // namespace

class tst_UnitRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void savedRead_reopensUnchanged_data();
    void savedRead_reopensUnchanged();
};

void tst_UnitRoundTrip::initTestCase()
{
    QVERIFY(CorvaneTest::setUpEveryProductProgram(this));
}

void tst_UnitRoundTrip::cleanupTestCase()
{
    g_cvnOptions = nullptr;
}

void tst_UnitRoundTrip::savedRead_reopensUnchanged_data()
{
    CorvaneTest::addBuiltProductClassRows();
}

void tst_UnitRoundTrip::savedRead_reopensUnchanged()
{
    QFETCH(QString, className);
    RoundTripProductPtr product(CvnProduct::createProduct(VClassFactory::classId(className)));
    QVERIFY(product && product->model);
    if (!product->isProgrammable() || !product->productInterface) {
        qInfo("%s has no memory to read", qPrintable(className));
        return;
    }
    CvnModel &model = *product->model;
    const int size = CorvaneTest::readSize(*product);
    QStringList faults;
    for (const UnitPattern &pattern : patterns) {
        const QString unit = QString::fromLatin1(pattern.name);
        CorvaneTest::takeReadOf(*product, CorvaneTest::unitBytes(pattern.fill, pattern.seed, size));
        const QList<QVariant> read = CorvaneTest::shownValues(model);
        const QString file = VCore::programPath(QStringLiteral("data/%1-%2.cvn").arg(className, unit));
        QDir().mkpath(VCore::programPath(QStringLiteral("data")));
        if (!product->writeFile(file)) {
            faults << QStringLiteral("%1: what a read shows is not saved").arg(unit);
            continue;
        }
        if (!model.fileHoldsCurrentData(file))
            faults << QStringLiteral("%1: the file just saved is said not to hold the data").arg(unit);

        // The window's road: a box would be a refusal or a question.
        model.newFile();
        {
            CorvaneTest::ModalAnswerer box(QMessageBox::Ok);
            if (!product->readFile(file))
                faults << QStringLiteral("%1: the window does not open the file").arg(unit);
            QCoreApplication::processEvents();
            if (box.answered())
                faults << QStringLiteral("%1: the window's open shows '%2'").arg(unit, box.text());
        }
        for (const QString &row : CorvaneTest::changedRows(model, read))
            faults << QStringLiteral("%1: the window's open changes %2").arg(unit, row);

        // The command server's road: all or nothing.
        model.newFile();
        if (!product->readWholeFile(file))
            faults << QStringLiteral("%1: the all-or-nothing read refuses the file").arg(unit);
        for (const QString &row : CorvaneTest::changedRows(model, read))
            faults << QStringLiteral("%1: the all-or-nothing read changes %2").arg(unit, row);
        QFile::remove(file);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

CORVANE_TEST_MAIN(tst_UnitRoundTrip)
#include "tst_unitroundtrip.moc"
