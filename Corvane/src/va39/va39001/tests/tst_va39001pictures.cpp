/*
 * Checks that the pictures compiled into the resources load and suit the panels that use them. The
 * faceplate must be 980 by 555 pixels, because the legend positions below are fixed pixel offsets
 * into it. Those offsets are then sampled to prove that white text would stand on a dark
 * background, while the other pictures and the icons are loaded by name from data rows. No state
 * is shared: each test loads its own picture.
 */
#ifndef Q_MOC_RUN
#include "testmain.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#endif

namespace {

// Where the front panel puts the 19 legends (top-left corners, picture pixels).
const int LegendColumnX = 118;
const int LegendColumnStep = 85;
const int LegendLineY[] = {18, 125, 166, 190, 197, 273};
// Each pair is a column and an index into LegendLineY: legend 9 is {5, 1}, so it starts at x = 118
// + 5 * 85 = 543 and y = 125.
const int LegendPlaces[19][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {5, 1}, {6, 1},
                                 {7, 1}, {0, 2}, {1, 2}, {2, 3}, {7, 4}, {0, 5}, {1, 5}, {3, 5}, {5, 5}};
// The legend text is white, 4 characters of 16 pixels, bold 17 px.
const int LegendWidth = 64;
const int LegendHeight = 24;

} // namespace

class tst_Va39001Pictures : public QObject
{
    Q_OBJECT

private slots:
    void faceplate_hasPanelSize();
    void faceplate_legendPlacesAreDarkWindows();
    void pictures_load_data();
    void pictures_load();
    void icons_load_data();
    void icons_load();
};

void tst_Va39001Pictures::faceplate_hasPanelSize()
{
    const QImage plate(QStringLiteral(":/images/va39001faceplate"));
    QVERIFY(!plate.isNull());
    QCOMPARE(plate.size(), QSize(980, 555));
}

void tst_Va39001Pictures::faceplate_legendPlacesAreDarkWindows()
{
    // White legends are only readable on a dark window under the whole legend.
    const QImage plate(QStringLiteral(":/images/va39001faceplate"));
    QVERIFY(!plate.isNull());
    for (int legend = 0; legend < 19; ++legend) {
        const int x = LegendColumnX + LegendColumnStep * LegendPlaces[legend][0];
        const int y = LegendLineY[LegendPlaces[legend][1]];
        // Every fourth pixel each way gives 6 * 16 = 96 samples a legend, so a light detail under
        // four pixels wide can fall between them.
        for (int dy = 0; dy < LegendHeight; dy += 4) {
            for (int dx = 0; dx < LegendWidth; dx += 4) {
                const int lightness = QColor(plate.pixel(x + dx, y + dy)).lightness();
                QVERIFY2(lightness < 40, qPrintable(QStringLiteral("legend %1 at (%2,%3): lightness %4")
                                                        .arg(legend + 1).arg(x + dx).arg(y + dy).arg(lightness)));
            }
        }
    }
}

void tst_Va39001Pictures::pictures_load_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("setup") << QStringLiteral(":/images/VA39-001 Setup1");
    QTest::newRow("product") << QStringLiteral(":/images/VA39-001");
}

void tst_Va39001Pictures::pictures_load()
{
    QFETCH(QString, name);
    const QImage picture(name);
    QVERIFY2(!picture.isNull(), qPrintable(name));
}

void tst_Va39001Pictures::icons_load_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"va39001", "connectors", "receivers", "transmitters", "sidetones", "audiomute", "cvr",
                             "music", "ics", "vox"})
        QTest::newRow(name) << QStringLiteral(":icons/") + QLatin1String(name);
}

void tst_Va39001Pictures::icons_load()
{
    QFETCH(QString, name);
    // The panels name their icons without the leading slash.
    const QIcon icon(name);
    QVERIFY2(!icon.isNull(), qPrintable(name));
    // Rendering at 32 by 32 proves that the name led to an image that can be drawn, not merely to
    // an icon object.
    QVERIFY(!icon.pixmap(QSize(32, 32)).isNull());
}

CORVANE_TEST_MAIN(tst_Va39001Pictures)
#include "tst_va39001pictures.moc"
