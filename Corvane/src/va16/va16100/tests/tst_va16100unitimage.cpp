// The simulated VA16-100 of each hardware version made again by its product class through the
// image helper is the stored image: the second hardware's short header and the level copies behind
// it as the product's own write leaves them, with nothing stamped over them.
#ifndef Q_MOC_RUN
#include "testmain.h"
#include "va16100unitimage.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#endif

namespace {

// Gives an empty object when the file cannot be opened and also when its content is not a JSON
// object, so a caller has to check for emptiness before trusting a comparison.
QJsonObject va16ImageRead(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

class tst_Va16100UnitImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void madeAgain_isTheStoredImage_data();
    void madeAgain_isTheStoredImage();

private:
    std::unique_ptr<UnitImage::Workshop> m_workshop;
};

void tst_Va16100UnitImage::initTestCase()
{
    QCoreApplication::setApplicationVersion(QLatin1String(Va16100UnitImage::Version));
    m_workshop = std::make_unique<UnitImage::Workshop>(this);
    // A failed check in initTestCase makes Qt Test skip the data rows, so neither image is tried
    // without a working workshop.
    QVERIFY2(m_workshop->error().isEmpty(), qPrintable(m_workshop->error()));
}

void tst_Va16100UnitImage::madeAgain_isTheStoredImage_data()
{
    QTest::addColumn<QString>("image");
    QTest::newRow("first hardware") << "va16-100.json";
    QTest::newRow("second hardware") << "va16-100-v2.json";
}

void tst_Va16100UnitImage::madeAgain_isTheStoredImage()
{
    QFETCH(QString, image);
    const QString stored = QStringLiteral(VA16100_IMAGE_DIR "/") + image;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString made = folder.filePath(image);
    QVERIFY(QFile::copy(stored, made));
    // QFile::copy carries the permissions over, so the copy of a read-only image would be
    // read-only too, while make() is given this very file to work on.
    QFile::setPermissions(made, QFile::ReadOwner | QFile::WriteOwner);
    const QString failed = Va16100UnitImage::make(made);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const QJsonObject again = va16ImageRead(made);
    const QJsonObject before = va16ImageRead(stored);
    // Two unreadable files would both come back as empty objects and compare equal; this stops
    // that from passing.
    QVERIFY(!before.isEmpty());
    const QJsonArray madeDevices = again.value(QStringLiteral("devices")).toArray();
    const QJsonArray storedDevices = before.value(QStringLiteral("devices")).toArray();
    QCOMPARE(madeDevices.size(), storedDevices.size());
    // Comparing device by device as JSON text stops at the first device that differs, before the
    // whole objects are compared.
    for (int device = 0; device < storedDevices.size(); ++device)
        QCOMPARE(QJsonDocument(madeDevices.at(device).toObject()).toJson(),
                 QJsonDocument(storedDevices.at(device).toObject()).toJson());
    // Covers the keys outside the devices array as well.
    QCOMPARE(again, before);
}

CORVANE_TEST_MAIN(tst_Va16100UnitImage)
#include "tst_va16100unitimage.moc"
