// The VA39-002 sheets: the VA39-001 sheets with the VA39-002's forms, revision and texts.
#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "cvnwidget.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39002model.h"
#include "va39002panels.h"
#include "va39002widgets.h"
#include "vprocess.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

#include <memory>
#endif

namespace {

// The order follows the panel's connectorMaps: the folder test pairs both lists by index, and the
// render test picks P1, J1 and J2 as 0, 4 and 5. The names double as the form file names staged in
// initTestCase().
const QStringList Va39002Sheets = {
    QStringLiteral("p1connector"),    QStringLiteral("p2connector"),    QStringLiteral("p3connector"),
    QStringLiteral("notesinterconnect"), QStringLiteral("j1interconnect"), QStringLiteral("j2interconnect"),
    QStringLiteral("j3interconnect"), QStringLiteral("optionsinterconnect")};

// Has pdftotext write the page text to standard output (the "-" argument). A failed run gives an
// empty string, which fails the callers' contains() checks.
QString sheetText(const QString &pdfFile)
{
    VProcess process;
    if (!process.exec(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                      {QStringLiteral("-layout"), pdfFile, QStringLiteral("-")}))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Looks a name up in a flat list of name, value, name, value. The first match wins; an absent name
// gives a null string, which equals none of the texts expected here.
QString sheetField(const QStringList &replacements, const QString &name)
{
    // Testing i + 1 keeps the value read in bounds when the length is odd: with 5 entries i takes
    // 0 and 2 and stops.
    for (int i = 0; i + 1 < replacements.size(); i += 2) {
        if (replacements.at(i) == name)
            return replacements.at(i + 1);
    }
    return QString();
}

} // namespace

class tst_Va39002ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sheets_va39002FolderAndRevision();
    void render_fillsFormsFromTheModel();
};

void tst_Va39002ConnectorMaps::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    for (const QString &form : Va39002Sheets)
        QVERIFY(StagedFiles::install(QStringLiteral("products/va39002/%1.cvnt").arg(form)));
    RtsFile::instance()->openFiles();
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    // The current folder is process-wide, so relative paths used later resolve under the program
    // folder, where tmp was just made.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));
}

void tst_Va39002ConnectorMaps::sheets_va39002FolderAndRevision()
{
    Va39002Model model;
    model.afterCreated();
    Va39002Widgets widgets(&model);
    // QPointer turns null when its widget is destroyed. For a control deleted along with the
    // panel, the delete below is then a delete of null, which does nothing; the others are freed
    // there.
    QList<QPointer<CvnWidget>> controls;
    for (CvnWidget *control : qAsConst(widgets.widgetList))
        controls << control;
    {
        // The inner block destroys the panel before the leftover controls, the widgets object and
        // the model go.
        Va39002ConnectorMapPanel panel(&widgets);
        panel.init();
        QCOMPARE(panel.connectorMaps.size(), 8);
        for (int i = 0; i < panel.connectorMaps.size(); ++i) {
            ConnectorMapWidget *sheet = panel.connectorMaps.at(i);
            QCOMPARE(sheet->drawing, QStringLiteral("va39002"));
            QCOMPARE(sheet->revision, QStringLiteral("REV A"));
            QCOMPARE(sheet->formName(),
                     VCore::programPath(QStringLiteral("products/va39002/%1.cvnt").arg(Va39002Sheets.at(i))));
        }
    }
    for (const QPointer<CvnWidget> &control : qAsConst(controls))
        delete control.data();
}

void tst_Va39002ConnectorMaps::render_fillsFormsFromTheModel()
{
    Va39002Model model;
    model.afterCreated();
    Va39002Widgets widgets(&model);
    // Loads the default settings, from which the FM3 texts expected below come.
    model.newFile();
    QList<QPointer<CvnWidget>> controls;
    for (CvnWidget *control : qAsConst(widgets.widgetList))
        controls << control;
    {
        Va39002ConnectorMapPanel panel(&widgets);
        panel.init();
        // Selects direct audio 2 before rendering, so pin 1 and box 1 must differ from their CVR
        // default.
        QVERIFY(model.setData(model.index(Va39002Model::J1Pin20Row, 0), 1, Qt::EditRole));
        // In place before renderAll() so that a message box raised there is answered; an answer
        // given fails the test with the box's text.
        CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
        panel.renderAll();
        QVERIFY2(!failure.answered(), qPrintable(failure.text()));
        for (ConnectorMapWidget *sheet : qAsConst(panel.connectorMaps)) {
            QVERIFY2(sheet->errorString.isEmpty(), qPrintable(sheet->errorString));
            QVERIFY2(QFileInfo::exists(sheet->pdfName()), qPrintable(sheet->pdfName()));
            QVERIFY(sheetField(sheet->replacements, QStringLiteral("DOCNO")).endsWith(QLatin1String("REV A.")));
            // The form declares exactly the fields the sheet fills, each once; the J2 drawing has
            // 23 boxes, and box 24 of the list it shares with the VA39-001 has no place on it.
            QStringList fields = sheetFieldNames(sheet->replacements);
            if (sheet->imageName == QLatin1String("j2interconnect"))
                fields.removeAll(QStringLiteral("IF24"));
            const QString differs = formFieldsDiffer(sheet->formName(), fields);
            QVERIFY2(differs.isEmpty(), qPrintable(differs));
        }
        // Pin 1 is below 20, so it is the HI side of base 1, and row 98 at 1 turns both it and box
        // 1 to direct audio 2.
        const QStringList &j1 = panel.connectorMaps.at(4)->replacements;
        QCOMPARE(sheetField(j1, QStringLiteral("PRODUCT")), QStringLiteral("VA39-002"));
        QCOMPARE(sheetField(j1, QStringLiteral("1")), QStringLiteral("DIRECT AUDIO2 HI"));
        QCOMPARE(sheetField(j1, QStringLiteral("IF1")), QStringLiteral("DIRECT AUDIO2"));
        const QStringList &j2 = panel.connectorMaps.at(5)->replacements;
        QCOMPARE(sheetField(j2, QStringLiteral("PRODUCT")), QStringLiteral("VA39-002"));
        QCOMPARE(sheetField(j2, QStringLiteral("IF7")), QStringLiteral("PILOT"));
        // Pin 13 is the legend of row 6, by default FM3, followed by PTT.
        QCOMPARE(sheetField(j2, QStringLiteral("13")), QStringLiteral("FM3 PTT"));

        // The filled P1 sheet carries the texts.
        const QString p1 = sheetText(panel.connectorMaps.at(0)->pdfName());
        QVERIFY2(p1.contains(QStringLiteral("VA39-002 CONNECTOR MAP REV A.")), qPrintable(p1));
        // P1 pin 9 has base 9, so legendRow[9 - 7] gives row 6 and its legend FM3.
        QVERIFY(p1.contains(QStringLiteral("FM3 RX HI")));
        QVERIFY(p1.contains(QStringLiteral("DIRECT AUDIO2 HI")));
        QVERIFY(sheetText(panel.connectorMaps.at(4)->pdfName()).contains(QStringLiteral("DIRECT AUDIO2")));
    }
    for (const QPointer<CvnWidget> &control : qAsConst(controls))
        delete control.data();
}

CORVANE_TEST_MAIN(tst_Va39002ConnectorMaps)
#include "tst_va39002connectormaps.moc"
