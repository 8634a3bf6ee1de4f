#pragma once

// Header only: a VRX variant's wiring sheets rendered through the stand-in tools, for the
// variants' product tests. Its users link vapdf and the test support library.

#include "connectormappanel.h"
#include "connectormapwidget.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "recordingtool.h"
#include "vcore.h"

#ifndef Q_MOC_RUN
#include <QMessageBox>
#include <QTest>
#endif

// Renders every sheet of the panel without a failure box: sheet i is forms[i], drawn and filled
// from the variant's own folder (products/<drawing>), and its form offers exactly the fields the
// sheet fills (the J2 drawing has no place for box 24 of the list it shares). The caller stops
// when QTest::currentTestFailed().
inline void vrx001RenderVariantSheets(ConnectorMapPanel *panel, const CorvaneTest::ProgramFolder &folder,
                                      const QStringList &forms, const QString &drawing)
{
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    {
        const CorvaneTest::StandInSheetTools tools(folder, QSize(612, 792));
        QVERIFY(tools.ready());
        panel->renderAll();
        QVERIFY(tools.filler().ran());
    }
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
    QCOMPARE(panel->connectorMaps.size(), forms.size());
    for (int i = 0; i < panel->connectorMaps.size(); ++i) {
        ConnectorMapWidget *sheet = panel->connectorMaps.at(i);
        QCOMPARE(sheet->imageName, forms.at(i));
        QCOMPARE(sheet->drawing, drawing);
        QCOMPARE(sheet->formName(),
                 VCore::programPath(QStringLiteral("products/%1/%2.cvnt").arg(drawing, sheet->imageName)));
        QVERIFY2(sheet->errorString.isEmpty(), qPrintable(sheet->errorString));
        QStringList fields = sheetFieldNames(sheet->replacements);
        if (sheet->imageName == QLatin1String("j2interconnect"))
            fields.removeAll(QStringLiteral("IF24"));
        const QString differs = formFieldsDiffer(sheet->formName(), fields);
        QVERIFY2(differs.isEmpty(), qPrintable(sheet->imageName + QStringLiteral(": ") + differs));
    }
}
