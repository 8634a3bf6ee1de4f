// The VA39-043 sheets drawn from its own forms: every sheet filled once from a new file, and the
// J2 interconnect form read back as the PDF holds it.
#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "cvnwidget.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001widgets.h"
#include "va39043model.h"
#include "va39043panels.h"
#include "vcore.h"
#include "vpdf.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <memory>
#endif

namespace {

const QStringList Va39043Sheets = {
    QStringLiteral("p1connector"),    QStringLiteral("p2connector"),    QStringLiteral("p3connector"),
    QStringLiteral("notesinterconnect"), QStringLiteral("j1interconnect"), QStringLiteral("j2interconnect"),
    QStringLiteral("j3interconnect"), QStringLiteral("optionsinterconnect")};
const int Va39043J1Sheet = 4;
const int Va39043J2Sheet = 5;

QString va39043Field(const QStringList &replacements, const QString &name)
{
    for (int i = 0; i + 1 < replacements.size(); i += 2) {
        if (replacements.at(i) == name)
            return replacements.at(i + 1);
    }
    return QString();
}

} // namespace

class tst_Va39043ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void renderAll_fillsItsFormsFromTheModel();
};

void tst_Va39043ConnectorMaps::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    for (const QString &form : Va39043Sheets)
        QVERIFY(StagedFiles::install(QStringLiteral("products/va39043/%1.cvnt").arg(form)));
    RtsFile::instance()->openFiles();
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    QVERIFY(QDir::setCurrent(VCore::programFolder()));
}

void tst_Va39043ConnectorMaps::renderAll_fillsItsFormsFromTheModel()
{
    Va39043Model model;
    model.afterCreated();
    Va39001Widgets widgets(&model);
    model.newFile();
    QList<QPointer<CvnWidget>> controls;
    for (CvnWidget *control : qAsConst(widgets.widgetList))
        controls << control;
    {
        Va39043ConnectorMapPanel panel(&widgets);
        panel.init();
        QCOMPARE(panel.connectorMaps.size(), Va39043Sheets.size());
        // Row 62 set to another choice: the sheets still show the alert 1 key.
        model.setCurrentValue(Va39001Model::J2Pin11Row, 0);
        CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
        panel.renderAll();
        QVERIFY2(!failure.answered(), qPrintable(failure.text()));
        for (int i = 0; i < panel.connectorMaps.size(); ++i) {
            ConnectorMapWidget *sheet = panel.connectorMaps.at(i);
            QCOMPARE(sheet->formName(),
                     VCore::programPath(QStringLiteral("products/va39043/%1.cvnt").arg(Va39043Sheets.at(i))));
            QVERIFY2(sheet->errorString.isEmpty(), qPrintable(sheet->errorString));
            QVERIFY2(QFileInfo::exists(sheet->pdfName()), qPrintable(sheet->pdfName()));
            QVERIFY(sheet->pdfName().contains(QLatin1String("va39043")));
            QVERIFY(va39043Field(sheet->replacements, QStringLiteral("DOCNO")).endsWith(QLatin1String("REV A.")));
            // The form declares exactly the fields the sheet fills, each once; the J2 drawing has
            // 23 boxes, and box 24 of the list it shares with the VA39-001 has no place on it.
            QStringList fields = sheetFieldNames(sheet->replacements);
            if (sheet->imageName == QLatin1String("j2interconnect"))
                fields.removeAll(QStringLiteral("IF24"));
            const QString differs = formFieldsDiffer(sheet->formName(), fields);
            QVERIFY2(differs.isEmpty(), qPrintable(differs));
        }
        const QStringList &j1 = panel.connectorMaps.at(Va39043J1Sheet)->replacements;
        QCOMPARE(va39043Field(j1, QStringLiteral("PRODUCT")), QStringLiteral("VA39-043"));
        QCOMPARE(va39043Field(j1, QStringLiteral("2")), QStringLiteral("COM2 RX HI"));
        QCOMPARE(va39043Field(j1, QStringLiteral("14")), QStringLiteral("TAPE LEFT HI"));
        QCOMPARE(va39043Field(j1, QStringLiteral("IF13")), QStringLiteral("DIRECT AUDIO2"));

        // The J2 sheet's own list filled into its form kept as a form: multi-line boxes, the
        // fixed alert key and the box the VA39-001 has nowhere.
        ConnectorMapWidget *j2Sheet = panel.connectorMaps.at(Va39043J2Sheet);
        const QStringList values = j2Sheet->replacements;
        const QString fdf = VCore::programPath(QStringLiteral("tmp/va39043j2.fdf"));
        const QString filled = VCore::programPath(QStringLiteral("tmp/va39043j2.pdf"));
        QVERIFY2(VPdf::createFdfFile(fdf, values), qPrintable(VPdf::errorString()));
        QVERIFY2(VPdf::execCommand(VPdf::pdfTkPath(),
                                   {j2Sheet->formName(), QStringLiteral("fill_form"), fdf, QStringLiteral("output"), filled},
                                   QStringLiteral("Error Generating Pdf")),
                 qPrintable(VPdf::errorString()));
        const QMap<QString, QString> j2 = pdfFormFields(filled);
        QCOMPARE(j2.value(QStringLiteral("PRODUCT")), QStringLiteral("VA39-043"));
        QCOMPARE(j2.value(QStringLiteral("IF15")), QStringLiteral("PAX 3\nHEADSET JACK"));
        QCOMPARE(j2.value(QStringLiteral("IF18")), QStringLiteral("ALERT 1 KEY"));
        QCOMPARE(j2.value(QStringLiteral("IF23")), QStringLiteral("AIRFRAME GROUND"));
        QCOMPARE(j2.value(QStringLiteral("6")), QStringLiteral("REAR HAND PTT"));
        QCOMPARE(j2.value(QStringLiteral("11")), QStringLiteral("ALERT 1 KEY"));
        QCOMPARE(j2.value(QStringLiteral("DOCNO")), va39043Field(values, QStringLiteral("DOCNO")));
        // Box 24 of the sheet's list has no place on this form.
        QVERIFY(!j2.contains(QStringLiteral("IF24")));
    }
    for (const QPointer<CvnWidget> &control : qAsConst(controls))
        delete control.data();
}

CORVANE_TEST_MAIN(tst_Va39043ConnectorMaps)
#include "tst_va39043connectormaps.moc"
