#ifndef Q_MOC_RUN
#include "faultcampaign.h"
#include "testmain.h"
#endif

Q_DECLARE_METATYPE(FaultCampaign::PageRead)

// The link under a short fault campaign with a fixed seed: every kind of fault, during
// command lists and during header reads. campaign_cvncom runs the long one.
class tst_FaultCampaign : public QObject
{
    Q_OBJECT

private slots:
    void campaign_everyKind_noHangNoFalseSuccess();
    void differences_pageReadTwiceCountsOnce_data();
    void differences_pageReadTwiceCountsOnce();
};

void tst_FaultCampaign::differences_pageReadTwiceCountsOnce_data()
{
    QTest::addColumn<QList<FaultCampaign::PageRead>>("reads");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("bytes");
    const QByteArray held = QByteArray::fromHex("ADFA6DF98C809EF8");
    const QByteArray corrupted = QByteArray::fromHex("ADFA6DF98C809E07");
    const QByteArray other = QByteArray::fromHex("CEB01066FA7B21B6");
    // Both reads of a page show the device's buffer after the list: one byte corrupted in the
    // second reply shows in both, and is one byte of one page.
    QTest::newRow("page read twice, one byte corrupted")
        << QList<FaultCampaign::PageRead>{{0xA2, 0xD0, corrupted, held}, {0xA2, 0x78, other, other}, {0xA2, 0xD0, corrupted, held}}
        << 1 << 1;
    QTest::newRow("same offset on two chips")
        << QList<FaultCampaign::PageRead>{{0xA2, 0xD0, corrupted, held}, {0xA0, 0xD0, corrupted, held}} << 2 << 2;
    QTest::newRow("short page") << QList<FaultCampaign::PageRead>{{0xA2, 0x00, held.left(7), held}} << 1 << 1;
    QTest::newRow("all as held") << QList<FaultCampaign::PageRead>{{0xA2, 0xD0, held, held}, {0xA2, 0xD0, held, held}} << 0 << 0;
}

// The campaign's case 33 of seed 1: a list that read one page twice and had one reply byte
// corrupted was filed as a false success, where the list held one wrong byte, which no framing
// can show.
void tst_FaultCampaign::differences_pageReadTwiceCountsOnce()
{
    QFETCH(QList<FaultCampaign::PageRead>, reads);
    QFETCH(int, pages);
    QFETCH(int, bytes);
    const FaultCampaign::Differences differences = FaultCampaign::differences(reads);
    QCOMPARE(differences.pages, pages);
    QCOMPARE(differences.bytes, bytes);
}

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
