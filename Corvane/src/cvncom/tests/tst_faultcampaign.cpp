#ifndef Q_MOC_RUN
#include "faultcampaign.h"
#include "testmain.h"
#endif

// The link under a short fault campaign with a fixed seed: every kind of fault, during
// command lists and during header reads. campaign_cvncom runs the long one.
class tst_FaultCampaign : public QObject
{
    Q_OBJECT

private slots:
    void campaign_everyKind_noHangNoFalseSuccess();
};

void tst_FaultCampaign::campaign_everyKind_noHangNoFalseSuccess()
{
    FaultCampaign::Options options;
    options.seed = 27;
    const FaultCampaign::Figures figures = FaultCampaign(options).run();
    const QString report = figures.report();
    // A failure's message is cut short; the problems come at the report's end.
    if (!figures.clean())
        qWarning().noquote() << report;
    QVERIFY2(figures.clean(), qPrintable(report));
    QCOMPARE(figures.cases, options.cases);
    for (const int cases : figures.perKind)
        QVERIFY2(cases >= 2, qPrintable(report));
    QVERIFY2(figures.listCases > 0 && figures.headerCases > 0, qPrintable(report));
    QVERIFY2(figures.busyChipsMet > 0, qPrintable(report));
    QVERIFY2(3 * figures.commandFaultsOnPageWrites >= figures.commandFaultWriteLists, qPrintable(report));
    QCOMPARE(figures.reidentified, figures.cases);
}

CORVANE_TEST_MAIN(tst_FaultCampaign)
#include "tst_faultcampaign.moc"
