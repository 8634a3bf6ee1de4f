// The pictures and panel icons the plug-in carries.
#ifndef Q_MOC_RUN
#include "producttables.h"
#include "testmain.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#endif

namespace {

// Where the front panel puts the 23 legends (top-left corners, picture pixels), rows 1 to 23.
const QPoint va38001LegendCorners[] = {
    {94, 128}, {180, 128}, {266, 128}, {352, 128}, {458, 164}, {458, 274}, {94, 18},  {180, 18},
    {266, 18}, {352, 18},  {46, 274},  {326, 274}, {210, 274}, {564, 128}, {650, 128}, {736, 128},
    {822, 128}, {564, 18}, {650, 18},  {736, 18},  {822, 18},  {870, 274}, {590, 274}};
// The legend text is white, 4 characters of 16 pixels, bold 17 px.
const QSize Va38001LegendText(64, 24);

} // namespace

// Checks the embedded pictures and icons straight from the resources; no product, model or panel
// is made, so a failure here points at the resource files or their aliases.
class tst_Va38001Pictures : public QObject
{
    Q_OBJECT

private slots:
    void pictures_namesFormatsAndSizes_data();
    void pictures_namesFormatsAndSizes();
    void frontPanel_legendPlacesAreDarkWindows();
    void icons_load_data();
    void icons_load();
};

// Names carry no file extension, so the format column is what pins the encoding: a picture
// replaced by one of another type fails even when its name and size stay the same.
void tst_Va38001Pictures::pictures_namesFormatsAndSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("product") << QStringLiteral(":/images/VA38-001") << QByteArray("png") << QSize(1536, 864);
    QTest::newRow("front panel") << QStringLiteral(":/images/VA38-001 Front Panel") << QByteArray("png")
                                 << QSize(980, 318);
    QTest::newRow("setup 1") << QStringLiteral(":/images/VA38-001 Setup1") << QByteArray("jpeg") << QSize(2200, 1700);
    QTest::newRow("setup 2") << QStringLiteral(":/images/VA38-001 Setup2") << QByteArray("jpeg") << QSize(2200, 1700);
}

// The helper returns an empty text when name, format and size all agree, and otherwise the text
// that becomes the failure message.
void tst_Va38001Pictures::pictures_namesFormatsAndSizes()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    const QString mismatch = CorvaneTest::pictureMismatch(name, format, size);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Samples a grid of every fourth pixel instead of the whole rectangle: 64 by 24 gives 16 columns
// and 6 lines, 96 samples a legend. For row 1 at (94, 128) they run from (94, 128) to (154, 148).
void tst_Va38001Pictures::frontPanel_legendPlacesAreDarkWindows()
{
    // White legends are only readable on a dark window under the whole legend.
    const QImage face(QStringLiteral(":/images/VA38-001 Front Panel"));
    // A picture that did not load has no pixels to read, so the test stops here with a clear
    // cause.
    QVERIFY(!face.isNull());
    int row = 1;
    for (const QPoint &corner : va38001LegendCorners) {
        for (int dy = 0; dy < Va38001LegendText.height(); dy += 4) {
            for (int dx = 0; dx < Va38001LegendText.width(); dx += 4) {
                const int lightness = QColor(face.pixel(corner + QPoint(dx, dy))).lightness();
                // Lightness runs from 0 (black) to 255 (white), so below 40 is near black. The
                // message gives picture coordinates, which lead directly to the offending spot.
                QVERIFY2(lightness < 40, qPrintable(QStringLiteral("legend %1 at (%2,%3): lightness %4")
                                                        .arg(row)
                                                        .arg(corner.x() + dx)
                                                        .arg(corner.y() + dy)
                                                        .arg(lightness)));
            }
        }
        ++row;
    }
}

void tst_Va38001Pictures::icons_load_data()
{
    QTest::addColumn<QString>("name");
    // The name serves both as the case's label and as the last part of the resource path.
    for (const char *name : {"connectors", "receivers", "transmitters", "sidetones", "audiomute", "cvr", "music", "ics",
                             "vox"})
        QTest::newRow(name) << QStringLiteral(":icons/") + QLatin1String(name);
}

void tst_Va38001Pictures::icons_load()
{
    QFETCH(QString, name);
    // The panels name their icons without the leading slash.
    const QIcon icon(name);
    QVERIFY2(!icon.isNull(), qPrintable(name));
    // Asking for a pixmap makes the icon render at 32 by 32, which the check of the icon object
    // alone does not do.
    QVERIFY(!icon.pixmap(QSize(32, 32)).isNull());
}

CORVANE_TEST_MAIN(tst_Va38001Pictures)
#include "tst_va38001pictures.moc"
