/*
 * Checks the connector sheets' PDF forms in the assembled program folder, first that each form has
 * the expected fields, then that the J1 form takes the model's texts. The second test sets up a
 * model, collects its texts as name and value pairs, and fills the form twice: once kept as a form
 * to read the fields back, once flattened and turned into a picture. Files it produces go into the
 * program folder's tmp and pdfs folders.
 */
#ifndef Q_MOC_RUN
#include "pdfformfields.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001model.h"
#include "vpdf.h"
#include "vprocess.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#endif

namespace {

const int ConnectorJ1 = 3;
// These counts must agree with the J1 row of the field table below, which lists 37 pins and 19
// boxes.
const int J1PinCount = 37;
const int J1BoxCount = 19;

// The installed form of a sheet, in the program folder the build assembles.
QString installedForm(const QString &name)
{
    return StagedFiles::path(QStringLiteral("products/va39001/%1.cvnt").arg(name));
}

// Counts from 1, as the form fields do: "IF%1" with 3 gives IF1, IF2, IF3. A count of 0 gives an
// empty list.
QStringList numbered(const QString &pattern, int count)
{
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << pattern.arg(n);
    return names;
}

} // namespace

class tst_Va39001ConnectorForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void forms_carryTheirFields_data();
    void forms_carryTheirFields();
    void interconnect_filledWithModelTexts();
};

// Qt Test runs this once before the other tests and skips them if it fails, so no model is created
// without the level tables in place.
void tst_Va39001ConnectorForms::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
}

void tst_Va39001ConnectorForms::forms_carryTheirFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("fields");
    const QStringList docNo{QStringLiteral("DOCNO")};
    const QStringList product{QStringLiteral("PRODUCT")};
    const QString pin = QStringLiteral("%1");
    const QString box = QStringLiteral("IF%1");
    QTest::newRow("P1") << QStringLiteral("p1connector") << docNo + numbered(pin, 37);
    QTest::newRow("P2") << QStringLiteral("p2connector") << docNo + numbered(pin, 50);
    QTest::newRow("P3") << QStringLiteral("p3connector") << docNo;
    QTest::newRow("notes") << QStringLiteral("notesinterconnect") << docNo;
    QTest::newRow("J1") << QStringLiteral("j1interconnect") << product + docNo + numbered(box, 19) + numbered(pin, 37);
    QTest::newRow("J2") << QStringLiteral("j2interconnect") << product + docNo + numbered(pin, 50) + numbered(box, 24);
    QTest::newRow("J3") << QStringLiteral("j3interconnect") << docNo;
    QTest::newRow("options") << QStringLiteral("optionsinterconnect") << docNo;
}

void tst_Va39001ConnectorForms::forms_carryTheirFields()
{
    QFETCH(QString, name);
    QFETCH(QStringList, fields);
    const QString form = installedForm(name);
    QVERIFY2(QFileInfo::exists(form), qPrintable(form));
    // Read from the file; pdftk reads the J1 form's fields back in interconnect_filledWithModelTexts.
    const QString differs = formFieldsDiffer(form, fields);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

void tst_Va39001ConnectorForms::interconnect_filledWithModelTexts()
{
    Va39001Model model;
    model.afterCreated();
    model.newFile();
    // Receive composite on J1 pins 14/33, the ICS tie line on 16/35, 28 V lights.
    for (const auto &setting : {std::make_pair(58, 1), std::make_pair(60, 0), std::make_pair(81, 2)}) {
        // Reading each value back makes sure the model took it; otherwise the fixed texts expected
        // further down would belong to another setup.
        const QModelIndex index = model.index(setting.first, 0);
        model.setData(index, setting.second, Qt::EditRole);
        QCOMPARE(model.data(index, Qt::EditRole).toInt(), setting.second);
    }

    // The J1 sheet's fields; a serial number with brackets and a backslash must arrive as it is.
    QStringList values{QStringLiteral("PRODUCT"), model.productModel(), QStringLiteral("DOCNO"),
                       QStringLiteral("VA39-001 INTERCONNECT (S/N:A(1)\\2) REV C.")};
    for (int box = 1; box <= J1BoxCount; ++box)
        values << QStringLiteral("IF%1").arg(box) << model.interfaceText(ConnectorJ1, box);
    for (int pin = 1; pin <= J1PinCount; ++pin)
        values << QString::number(pin) << model.connectorText(ConnectorJ1, pin);

    const QDir folder(VCore::programFolder());
    // The folders must exist before the FDF file and the PDFs are written into them. mkpath also
    // succeeds when they are already there.
    QVERIFY(folder.mkpath(QStringLiteral("tmp")));
    QVERIFY(folder.mkpath(QStringLiteral("pdfs/va39001")));
    const QString form = installedForm(QStringLiteral("j1interconnect"));
    const QString fdf = folder.filePath(QStringLiteral("tmp/j1interconnect.fdf"));

    // Filled and kept as a form, the fields hold exactly the texts.
    const QString filled = folder.filePath(QStringLiteral("pdfs/va39001/j1fields.pdf"));
    QVERIFY2(VPdf::createFdfFile(fdf, values), qPrintable(VPdf::errorString()));
    QVERIFY2(VPdf::execCommand(VPdf::pdfTkPath(),
                               {form, QStringLiteral("fill_form"), fdf, QStringLiteral("output"), filled},
                               QStringLiteral("Error Generating Pdf")),
             qPrintable(VPdf::errorString()));
    const QMap<QString, QString> fields = pdfFormFields(filled);
    // The count is needed beside the comparison of texts: a missing name reads as an empty string
    // from the map, which would pass for a field whose text is empty.
    QCOMPARE(fields.size(), values.size() / 2);
    for (int pair = 0; pair < values.size(); pair += 2)
        QCOMPARE(fields.value(values.at(pair)), values.at(pair + 1));
    // Fixed texts, because the loop above compares the form with the model's own answers and would
    // not notice a wrong text from the model.
    QCOMPARE(fields.value(QStringLiteral("14")), QStringLiteral("RX COMP OUT HI"));
    QCOMPARE(fields.value(QStringLiteral("IF16")), QStringLiteral("ICS TIE\nEXPANSION"));
    QCOMPARE(fields.value(QStringLiteral("IF19")), QStringLiteral("+28 VDC LIGHTS"));

    // Filled the way a sheet is shown: flattened, then a picture of the page.
    const QString sheet = folder.filePath(QStringLiteral("pdfs/va39001/j1interconnect(XXXXXX).pdf"));
    const QString picture = folder.filePath(QStringLiteral("pdfs/va39001/j1interconnect(XXXXXX).png"));
    QVERIFY2(VPdf::fillPdfForm(form, fdf, values, sheet), qPrintable(VPdf::errorString()));
    // Flattening turns fields into page content, so the texts are looked for on the page this
    // time.
    const QString text = pdfText(sheet);
    QVERIFY2(text.contains(QStringLiteral("COM1 RX HI")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("S/N:A(1)\\2")));
    QVERIFY2(VPdf::convertToPng(sheet, picture, 72, 8.5, 11), qPrintable(VPdf::errorString()));
    const QImage image(picture);
    // At 72 dots per inch, 8.5 x 11 inches gives 612 x 792 pixels. A picture that failed to load
    // has no size and stops here.
    QCOMPARE(image.size(), QSize(612, 792));
    // Every second pixel each way is sampled, 306 x 396 = 121176 in all, so the limit of 1000 dark
    // ones asks for less than one in a hundred.
    int dark = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    QVERIFY2(dark > 1000, "the sheet's picture is blank");
}

CORVANE_TEST_MAIN(tst_Va39001ConnectorForms)
#include "tst_va39001connectorforms.moc"
