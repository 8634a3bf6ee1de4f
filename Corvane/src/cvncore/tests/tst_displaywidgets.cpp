/*
 * Runs Qt Test checks on a row of ten status check boxes, a zoomable picture view, a titled scroll
 * box and the control pictures held in the resources. Slots ending in _data fill a table, and the
 * slot of the same name without that ending runs once for each row of it. No state is shared:
 * widgets are built as locals inside each test. Inner parts are reached with findChild and fixed
 * object names such as imageLabel or titleLabel, so renaming them in a widget breaks these tests.
 */
#ifndef Q_MOC_RUN
#include "modstatuswidget.h"
#include "pixmapwidget.h"
#include "scrollablegroupbox.h"
#include "testmain.h"

#include <QCheckBox>
#include <QDataWidgetMapper>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QVBoxLayout>
#endif

class tst_DisplayWidgets : public QObject
{
    Q_OBJECT

private slots:
    void modStatusString_data();
    void modStatusString();
    void setModStatus_checksBoxesWithoutSignal();
    void clickingBox_emitsNewStatus();
    void modStatus_bindsToMapperColumn();
    void pixMap_fitsAndZoomsByKeys();
    void pixMap_otherKeysReachParent();
    void scrollableBox_titleRow();
    void scrollableBox_contentsAppearWithLayout();
    void scrollableBox_titleSetLater();
    void controlPictures_inResources_data();
    void controlPictures_inResources();

private:
    static QList<QCheckBox *> boxes(ModStatusWidget &widget);
};

QList<QCheckBox *> tst_DisplayWidgets::boxes(ModStatusWidget &widget)
{
    // The tests take a box's place in this list as its bit number, so they depend on the boxes
    // being created in the order 1 to 10.
    return widget.findChildren<QCheckBox *>();
}

void tst_DisplayWidgets::modStatusString_data()
{
    QTest::addColumn<uint>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0u << QStringLiteral("None");
    // Bit n stands for mod n + 1: 0x05 has bits 0 and 2 set, which gives 1 and 3.
    QTest::newRow("mods 1 and 3") << 0x05u << QStringLiteral("<b>1</b>,<b>3</b>");
    QTest::newRow("mod 10 alone") << 0x200u << QStringLiteral("<b>10</b>");
    // Bit 10 belongs to no mod. The text is then empty, because "None" is kept for a status of
    // exactly zero.
    QTest::newRow("only bit 10") << 0x400u << QString();
    QTest::newRow("all ten") << 0x3FFu
                             << QStringLiteral("<b>1</b>,<b>2</b>,<b>3</b>,<b>4</b>,<b>5</b>,"
                                               "<b>6</b>,<b>7</b>,<b>8</b>,<b>9</b>,<b>10</b>");
    // All 32 bits are set, yet the text ends at 10, since bits above 9 are ignored.
    QTest::newRow("blank eeprom") << 0xFFFFFFFFu
                                  << QStringLiteral("<b>1</b>,<b>2</b>,<b>3</b>,<b>4</b>,<b>5</b>,"
                                                    "<b>6</b>,<b>7</b>,<b>8</b>,<b>9</b>,<b>10</b>");
}

void tst_DisplayWidgets::modStatusString()
{
    QFETCH(uint, status);
    QFETCH(QString, text);
    QCOMPARE(ModStatusWidget::modStatusString(status), text);
}

void tst_DisplayWidgets::setModStatus_checksBoxesWithoutSignal()
{
    ModStatusWidget widget;
    QSignalSpy spy(&widget, &ModStatusWidget::modStatusChanged);
    const QList<QCheckBox *> list = boxes(widget);
    QCOMPARE(list.size(), 10);
    QCOMPARE(list.first()->text(), QStringLiteral("1"));
    QCOMPARE(list.last()->text(), QStringLiteral("10"));

    // 0x40C sets bits 2, 3 and 10. Bits 2 and 3 check the third and fourth box; bit 10 has no box,
    // so the value reads back as 0x0C.
    widget.setModStatus(0x40Cu);
    for (int i = 0; i < list.size(); ++i)
        QCOMPARE(list.at(i)->isChecked(), i == 2 || i == 3);
    QCOMPARE(widget.modStatus(), 0x0Cu);
    QCOMPARE(spy.count(), 0);

    widget.setModStatus(0);
    QCOMPARE(widget.modStatus(), 0u);
}

void tst_DisplayWidgets::clickingBox_emitsNewStatus()
{
    ModStatusWidget widget;
    widget.setModStatus(0x0C);
    // The spy starts after the initial status is set, so it counts clicks only.
    QSignalSpy spy(&widget, &ModStatusWidget::modStatusChanged);
    boxes(widget).first()->click();
    QCOMPARE(spy.count(), 1);
    // Checking box 1 adds bit 0: 0x0C becomes 0x0D.
    QCOMPARE(spy.first().first().toUInt(), 0x0Du);
    // Index 2 is box 3, which is already checked. The click clears bit 2, so 0x0D becomes 0x09.
    boxes(widget).at(2)->click();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().first().toUInt(), 0x09u);
}

void tst_DisplayWidgets::modStatus_bindsToMapperColumn()
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), 0x21u);
    ModStatusWidget widget;
    QDataWidgetMapper mapper;
    mapper.setModel(&model);
    // No property name is given, so the mapper works through the widget's user property. The
    // binding fails if the status stops being that property.
    mapper.addMapping(&widget, 0);
    mapper.toFirst();
    QCOMPARE(widget.modStatus(), 0x21u);

    widget.setModStatus(0x300u);
    // Setting the status from code emits no change signal, so the test submits by hand to carry
    // the value into the model.
    QVERIFY(mapper.submit());
    QCOMPARE(model.data(model.index(0, 0)).toUInt(), 0x300u);
}

void tst_DisplayWidgets::pixMap_fitsAndZoomsByKeys()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // No suffix: the format comes from the content.
    const QString picture = dir.filePath(QStringLiteral("picture"));
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(picture, "PNG"));

    PixMapWidget widget;
    widget.setPixMapName(picture);
    auto *area = widget.findChild<QScrollArea *>(QStringLiteral("imageScrollArea"));
    auto *label = widget.findChild<QLabel *>(QStringLiteral("imageLabel"));
    QVERIFY(area && label);
    const int frame = area->frameWidth();
    // The frame is added on both sides so that exactly 100 by 100 pixels remain inside it for the
    // picture.
    widget.resize(100 + 2 * frame, 100 + 2 * frame);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QCOMPARE(area->contentsRect().size(), QSize(100, 100));
    // The 200 by 100 picture is halved to fit the width, and its height follows to keep the
    // proportions.
    QCOMPARE(label->size(), QSize(100, 50));

    QTest::keyClick(&widget, Qt::Key_Plus);
    // One step in enlarges by about a ninth: 100 becomes 111 and 50 becomes 56 after rounding.
    // With Ctrl held, the same key takes the picture back to 100 by 50.
    QCOMPARE(label->size(), QSize(111, 56));
    QTest::keyClick(&widget, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(label->size(), QSize(100, 50));
    QTest::keyClick(&widget, Qt::Key_Minus);
    QCOMPARE(label->size(), QSize(90, 45));

    // Every resize refits.
    widget.resize(300 + 2 * frame, 400 + 2 * frame);
    // The width is the tighter limit: 300 / 200 = 1.5 against 400 / 100 = 4, so the picture
    // becomes 300 by 150 and the earlier zoom is dropped. The check retries because the resize may
    // take effect only once events are handled.
    QTRY_COMPARE(label->size(), QSize(300, 150));
}

void tst_DisplayWidgets::pixMap_otherKeysReachParent()
{
    PixMapWidget widget;
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&widget, &other);
    // A key event left unaccepted is what Qt passes on to the parent widget, so the flag alone
    // proves the point without building a parent.
    QVERIFY(!other.isAccepted());
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
    QCoreApplication::sendEvent(&widget, &plus);
    // Zoom keys are consumed even though no picture has been set here.
    QVERIFY(plus.isAccepted());
}

void tst_DisplayWidgets::scrollableBox_titleRow()
{
    ScrollableGroupBox untitled(nullptr, QString(), nullptr, QStringLiteral("linksBox"));
    QCOMPARE(untitled.objectName(), QStringLiteral("linksBox"));
    auto *label = untitled.findChild<QLabel *>(QStringLiteral("titleLabel"));
    QVERIFY(label);
    // Without a title the label still exists, but it is hidden and kept out of the layout, so it
    // takes no space.
    QVERIFY(label->isHidden());
    QCOMPARE(untitled.layout()->indexOf(label), -1);

    ScrollableGroupBox titled(nullptr, QStringLiteral("Links"));
    label = titled.findChild<QLabel *>(QStringLiteral("titleLabel"));
    QVERIFY(label);
    // The box is never shown here, so isVisible would be false in any case; isHidden tells whether
    // the label itself was hidden.
    QVERIFY(!label->isHidden());
    QCOMPARE(label->text(), QStringLiteral("Links"));
    QCOMPARE(titled.layout()->indexOf(label), 0);
}

void tst_DisplayWidgets::scrollableBox_contentsAppearWithLayout()
{
    ScrollableGroupBox box(nullptr, QStringLiteral("Panel"));
    auto *area = box.findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    auto *content = box.findChild<QWidget *>(QStringLiteral("scrollableWidget"));
    QVERIFY(area && content);
    QVERIFY(area->widgetResizable());
    // The content widget exists from the start, but the scroll area receives it only together with
    // a layout.
    QCOMPARE(area->widget(), nullptr);

    box.setLayout(nullptr);
    // A null layout is ignored and must not attach the empty content widget.
    QCOMPARE(area->widget(), nullptr);

    auto *layout = new QVBoxLayout;
    auto *child = new QLabel(QStringLiteral("row"));
    layout->addWidget(child);
    box.setLayout(layout);
    QCOMPARE(area->widget(), content);
    QCOMPARE(content->layout(), layout);
    // Setting the layout also moves its widgets under the content widget, which then owns them.
    QVERIFY(content->isAncestorOf(child));
}

void tst_DisplayWidgets::scrollableBox_titleSetLater()
{
    auto *layout = new QVBoxLayout;
    layout->addWidget(new QLabel(QStringLiteral("row")));
    ScrollableGroupBox box(nullptr, QString(), layout);
    auto *label = box.findChild<QLabel *>(QStringLiteral("titleLabel"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    // The box is already on screen, so the label has to be put into the layout and shown at this
    // point.
    box.setTitle(QStringLiteral("Legend Assignments"));
    QCOMPARE(label->text(), QStringLiteral("Legend Assignments"));
    QVERIFY(label->isVisible());
    QCOMPARE(box.layout()->indexOf(label), 0);
    // Laid out above the contents, not over them.
    auto *area = box.findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    // The new layout is applied when its posted event is handled, hence the retry.
    QTRY_VERIFY(label->geometry().bottom() <= area->geometry().top());

    box.setTitle(QStringLiteral("Other"));
    QCOMPARE(box.layout()->indexOf(label), 0);
    // A second title must reuse the label's place. The two items are the label and the scroll
    // area.
    QCOMPARE(box.layout()->count(), 2);
    box.setTitle(QString());
    QVERIFY(label->isHidden());
}

void tst_DisplayWidgets::controlPictures_inResources_data()
{
    QTest::addColumn<QString>("name");
    // Four colours times three positions give 12 names such as "whiteup"; the five below bring the
    // table to 17 rows.
    for (const char *colour : {"white", "blue", "red", "green"}) {
        for (const char *position : {"up", "down", "center"}) {
            const QString name = QString::fromLatin1(colour) + QString::fromLatin1(position);
            QTest::newRow(qPrintable(name)) << name;
        }
    }
    for (const char *name : {"rxknob", "voxknob", "icsknob", "txknob", "greenled"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_DisplayWidgets::controlPictures_inResources()
{
    QFETCH(QString, name);
    const QImage picture(QStringLiteral(":/images/") + name);
    QVERIFY(!picture.isNull());
    // Drawn on a transparent ground: the panel's picture shows around them.
    QVERIFY(picture.hasAlphaChannel());
    // An alpha channel alone could still be fully opaque, so the corner pixel is checked to be
    // clear.
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
}

CORVANE_TEST_MAIN(tst_DisplayWidgets)
#include "tst_displaywidgets.moc"
