// The VA40-002 sheets: the VA39-002 sheets taken from the VA40-002's forms, at its revision and
// with its model code; the field lists through stand-in sheet tools, the P1 sheet alone filled by
// pdftk and drawn.
#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "cvnwidget.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va40002model.h"
#include "va40002panels.h"
#include "va40002widgets.h"
#include "vprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

#include <memory>
#endif

namespace
{

const QStringList Va40002SheetNames = {
    QStringLiteral("p1connector"),    QStringLiteral("p2connector"),
    QStringLiteral("p3connector"),    QStringLiteral("notesinterconnect"),
    QStringLiteral("j1interconnect"), QStringLiteral("j2interconnect"),
    QStringLiteral("j3interconnect"), QStringLiteral("optionsinterconnect")};

QString va40002SheetField(const QStringList &replacements, const QString &name)
{
    for (int i = 0; i + 1 < replacements.size(); i += 2) {
        if (replacements.at(i) == name)
            return replacements.at(i + 1);
    }
    return QString();
}

} // namespace

class tst_Va40002ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void render_va40002FormsRevisionAndCode();

private:
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
};

void tst_Va40002ConnectorMaps::initTestCase()
{
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va40002/va40002.dat")));
    for (const QString &form : Va40002SheetNames)
        QVERIFY(StagedFiles::install(QStringLiteral("products/va40002/%1.cvnt").arg(form)));
    RtsFile::instance()->openFiles();
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    QVERIFY(QDir::setCurrent(VCore::programFolder()));
}

void tst_Va40002ConnectorMaps::cleanupTestCase()
{
    m_folder.reset();
}

void tst_Va40002ConnectorMaps::render_va40002FormsRevisionAndCode()
{
    Va40002Model model;
    model.afterCreated();
    Va40002Widgets widgets(&model);
    model.newFile();
    QList<QPointer<CvnWidget>> controls;
    for (CvnWidget *control : qAsConst(widgets.widgetList))
        controls << control;
    {
        Va40002ConnectorMapPanel panel(&widgets);
        panel.init();
        QCOMPARE(panel.connectorMaps.size(), 8);
        // Every sheet at the VA40-002's folder and revision, also those the VA39-001 keeps at B or
        // C.
        for (int i = 0; i < panel.connectorMaps.size(); ++i) {
            ConnectorMapWidget *sheet = panel.connectorMaps.at(i);
            QCOMPARE(sheet->drawing, QStringLiteral("va40002"));
            QCOMPARE(sheet->revision, QStringLiteral("REV A"));
            QCOMPARE(sheet->formName(),
                     VCore::programPath(
                         QStringLiteral("products/va40002/%1.cvnt").arg(Va40002SheetNames.at(i))));
        }
        {
            const CorvaneTest::StandInSheetTools tools(*m_folder, QSize(612, 792));
            QVERIFY(tools.ready());
            CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
            panel.renderAll();
            QVERIFY2(!failure.answered(), qPrintable(failure.text()));
        }
        for (ConnectorMapWidget *sheet : qAsConst(panel.connectorMaps)) {
            QVERIFY2(sheet->errorString.isEmpty(), qPrintable(sheet->errorString));
            QVERIFY2(QFileInfo::exists(sheet->pdfName()), qPrintable(sheet->pdfName()));
            QVERIFY(sheet->pdfName().contains(QLatin1String("va40002")));
            QVERIFY(va40002SheetField(sheet->replacements, QStringLiteral("DOCNO"))
                        .endsWith(QLatin1String("REV A.")));
            // The form declares exactly the fields the sheet fills, each once; the J2 drawing has
            // 23 boxes, and box 24 of the list it shares with the VA39-001 has no place on it.
            QStringList fields = sheetFieldNames(sheet->replacements);
            if (sheet->imageName == QLatin1String("j2interconnect"))
                fields.removeAll(QStringLiteral("IF24"));
            const QString differs = formFieldsDiffer(sheet->formName(), fields);
            QVERIFY2(differs.isEmpty(), qPrintable(differs));
        }
        // The interconnect drawings name the product; their pin texts are the VA39-002's.
        for (int drawing : {4, 5})
            QCOMPARE(va40002SheetField(panel.connectorMaps.at(drawing)->replacements, QStringLiteral("PRODUCT")),
                     QStringLiteral("VA40-002"));
        QCOMPARE(va40002SheetField(panel.connectorMaps.at(5)->replacements, QStringLiteral("13")),
                 QStringLiteral("FM3 PTT"));

        // The P1 sheet filled and drawn by the outside tools carries the product's code and
        // revision.
        ConnectorMapWidget *sheetP1 = panel.connectorMaps.at(0);
        QVERIFY(QFile::remove(sheetP1->pdfName()));
        CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
        QVERIFY(!sheetP1->render());
        QVERIFY2(!failure.answered(), qPrintable(failure.text()));
        QVERIFY2(sheetP1->errorString.isEmpty(), qPrintable(sheetP1->errorString));
        QVERIFY2(QFileInfo::exists(sheetP1->pdfName()), qPrintable(sheetP1->pdfName()));
        QVERIFY(!sheetP1->image.isNull());
        VProcess process;
        QVERIFY(process.exec(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                             {QStringLiteral("-layout"), sheetP1->pdfName(),
                              QStringLiteral("-")}));
        const QString p1 = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(p1.contains(QStringLiteral("VA40-002 CONNECTOR MAP REV A.")), qPrintable(p1));
    }
    for (const QPointer<CvnWidget> &control : qAsConst(controls))
        delete control.data();
}

CORVANE_TEST_MAIN(tst_Va40002ConnectorMaps)
#include "tst_va40002connectormaps.moc"
