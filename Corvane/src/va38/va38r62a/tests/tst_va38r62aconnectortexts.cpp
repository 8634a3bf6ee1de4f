/*
 * Pins down two text lookups of Va38R62AModel, connectorText for a pin and interfaceText for a box
 * on an interconnect sheet. Both take a sheet number, where the row tags pair 0 with P1, 1 with
 * P2, 2 with J1 and 3 with J2. The _data functions feed spot checks to pins and boxes, while
 * pins_everyPinOnce sweeps whole connectors and radioBoxes_followTheMixerInputs edits radio rows
 * first. Qt Test runs init and cleanup around each data row, so the edits of one case never reach
 * the next.
 */
#ifndef Q_MOC_RUN
#include "va38r62amodels.h"

#include "rtstablemodel.h"
#include "testmain.h"

#include <QSet>
#endif

class tst_Va38R62AConnectorTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pins_data();
    void pins();
    void pins_everyPinOnce();
    void boxes_data();
    void boxes();
    void radioBoxes_followTheMixerInputs();

private:
    // Owned here and replaced by init; it is null between cleanup and the next init, so only test
    // bodies may use it.
    std::unique_ptr<Va38R62AModel> m_model;
};

void tst_Va38R62AConnectorTexts::initTestCase()
{
    // A failure in initTestCase makes Qt Test skip the test functions, so none of them runs
    // without the staged product files.
    QVERIFY(Va38R62ATest::installFiles());
}

void tst_Va38R62AConnectorTexts::init()
{
    m_model = Va38R62ATest::newModel();
}

void tst_Va38R62AConnectorTexts::cleanup()
{
    m_model.reset();
}

void tst_Va38R62AConnectorTexts::pins_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("pin");
    QTest::addColumn<QString>("text");

    QTest::newRow("P1 1") << 0 << 1 << "MIXER 3 INPUT 1 HI";
    QTest::newRow("J1 20") << 2 << 20 << "MIXER 3 INPUT 1 LO";
    QTest::newRow("P1 2") << 0 << 2 << "MIXER 1 INPUT 1 HI";
    QTest::newRow("P1 10") << 0 << 10 << "SPARE 1";
    QTest::newRow("P1 12") << 0 << 12 << "MIXER 2 INPUT 5 HI";
    QTest::newRow("P1 31") << 0 << 31 << "MIXER 2 INPUT 5 LO";
    QTest::newRow("J1 15") << 2 << 15 << "MIXER 3 OUTPUT 2 HI";
    QTest::newRow("P1 16") << 0 << 16 << "SPARE 2";
    QTest::newRow("J1 19") << 2 << 19 << "SPARE 3";
    QTest::newRow("P1 29") << 0 << 29 << "SPARE 4";
    QTest::newRow("P1 35") << 0 << 35 << "SPARE 5";
    QTest::newRow("P1 37") << 0 << 37 << "MIXER 2 OUTPUT LO";
    // P1 ends at pin 37 and numbering starts at 1, so 38 and 0 are the nearest pins outside on
    // either side.
    QTest::newRow("P1 38") << 0 << 38 << "Undefined";
    QTest::newRow("P1 0") << 0 << 0 << "Undefined";
    QTest::newRow("P2 1") << 1 << 1 << "SPARE 1";
    QTest::newRow("P2 16") << 1 << 16 << "SPARE 16";
    QTest::newRow("P2 17") << 1 << 17 << "POWER INPUT";
    QTest::newRow("P2 18") << 1 << 18 << "SPARE 17";
    QTest::newRow("P2 23") << 1 << 23 << "SPARE 22";
    // The comparison is exact: this signal's HI and LO texts carry two blanks before the last
    // word, unlike the mixer 1 pair below.
    QTest::newRow("P2 24") << 1 << 24 << "MIXER 2 INPUT 6  HI";
    QTest::newRow("J2 41") << 3 << 41 << "MIXER 2 INPUT 6  LO";
    QTest::newRow("P2 25") << 1 << 25 << "MIXER 1 INPUT 6 HI";
    QTest::newRow("P2 42") << 1 << 42 << "MIXER 1 INPUT 6 LO";
    QTest::newRow("P2 26") << 1 << 26 << "SPARE 23";
    QTest::newRow("P2 33") << 1 << 33 << "SPARE 30";
    QTest::newRow("J2 34") << 3 << 34 << "POWER GROUND";
    QTest::newRow("P2 35") << 1 << 35 << "SPARE 31";
    QTest::newRow("P2 40") << 1 << 40 << "SPARE 36";
    QTest::newRow("P2 43") << 1 << 43 << "SPARE 37";
    QTest::newRow("J2 44") << 3 << 44 << "SPARE 38";
    QTest::newRow("J2 50") << 3 << 50 << "SPARE 44";
    QTest::newRow("P2 51") << 1 << 51 << "Undefined";
    // Sheets run from 0 to 3; a number on either side must give the fallback text even with a
    // valid pin.
    QTest::newRow("sheet 4") << 4 << 1 << "Undefined";
    QTest::newRow("sheet -1") << -1 << 1 << "Undefined";
}

void tst_Va38R62AConnectorTexts::pins()
{
    QFETCH(int, sheet);
    QFETCH(int, pin);
    QFETCH(QString, text);
    QCOMPARE(m_model->connectorText(sheet, pin), text);
}

void tst_Va38R62AConnectorTexts::pins_everyPinOnce()
{
    // Each interconnect sheet repeats its connector's pins; every pin has its text, each mixer
    // signal has one high and one low pin, and the spares are numbered without a gap.
    for (const auto &connector : {qMakePair(0, 37), qMakePair(1, 50)}) {
        // Collects the texts met so far on one connector; it starts empty for each, because P1 and
        // P2 both have a SPARE 1.
        QSet<QString> signalTexts;
        QList<int> spares;
        for (int pin = 1; pin <= connector.second; ++pin) {
            const QString text = m_model->connectorText(connector.first, pin);
            // The sheet two further on shows the same connector: 0 is matched with 2, and 1 with
            // 3.
            QCOMPARE(m_model->connectorText(connector.first + 2, pin), text);
            QVERIFY2(text != QLatin1String("Undefined"), qPrintable(QString::number(pin)));
            // The prefix is six characters long, so "SPARE 12" leaves "12" and adds 12 to the
            // list. Duplicate spares are not caught by the set but by the range comparison after
            // the loop.
            if (text.startsWith(QLatin1String("SPARE ")))
                spares.append(text.mid(6).toInt());
            else
                QVERIFY2(!signalTexts.contains(text), qPrintable(text));
            signalTexts.insert(text);
        }
        // Sorting makes the check independent of where the spares sit. P1 must then give exactly 1
        // to 5 and P2 exactly 1 to 44, so a gap, a repeat or an extra number fails.
        std::sort(spares.begin(), spares.end());
        QCOMPARE(spares, CvnModel::rowRange(1, connector.first == 0 ? 5 : 44));
        QCOMPARE(m_model->connectorText(connector.first, connector.second + 1), QStringLiteral("Undefined"));
    }
}

void tst_Va38R62AConnectorTexts::boxes_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");

    // The text is radio name, line break, model; the default receiver has no model, so the line
    // break ends the text.
    QTest::newRow("J1 1") << 2 << 1 << "Default Receiver\n";
    QTest::newRow("J1 12") << 2 << 12 << "Default Receiver\n";
    QTest::newRow("J1 13") << 2 << 13 << "AUDIO SYSTEM 1\nINPUT";
    QTest::newRow("J2 13") << 3 << 13 << "AUDIO SYSTEM 1\nINPUT";
    QTest::newRow("J1 14") << 2 << 14 << "AUDIO SYSTEM 2\nINPUT";
    QTest::newRow("J2 15") << 3 << 15 << "AUDIO SYSTEM 3\nINPUT 1";
    QTest::newRow("J1 16") << 2 << 16 << "AUDIO SYSTEM 3\nINPUT 2";
    QTest::newRow("J1 17") << 2 << 17 << "Undefined";
    QTest::newRow("J1 0") << 2 << 0 << "Undefined";
    // On this sheet boxes 1 and 2 are microphone outputs, and 3 and 5 are undefined, although the
    // same numbers on sheet 2 are radio boxes.
    QTest::newRow("J2 1") << 3 << 1 << "MIC 2 OUT";
    QTest::newRow("J2 2") << 3 << 2 << "MIC 1 OUT";
    QTest::newRow("J2 3") << 3 << 3 << "Undefined";
    QTest::newRow("J2 5") << 3 << 5 << "Undefined";
    QTest::newRow("J2 20") << 3 << 20 << "Undefined";
    // Only the J sheets have boxes; the P sheets give the fallback even for numbers that are valid
    // there.
    QTest::newRow("P1 1") << 0 << 1 << "Undefined";
    QTest::newRow("P2 13") << 1 << 13 << "Undefined";
    QTest::newRow("sheet 4") << 4 << 1 << "Undefined";
}

void tst_Va38R62AConnectorTexts::boxes()
{
    QFETCH(int, sheet);
    QFETCH(int, box);
    QFETCH(QString, text);
    QCOMPARE(m_model->interfaceText(sheet, box), text);
}

void tst_Va38R62AConnectorTexts::radioBoxes_followTheMixerInputs()
{
    // Radios 10 to 21 on rows 1 to 12: box n shows the radio of row n.
    const RtsTableModel *radios = RtsTableModel::instance();
    for (int row = 1; row <= 12; ++row)
        m_model->setData(m_model->index(row, 0), 9 + row, Qt::EditRole);
    for (int box = 1; box <= 12; ++box) {
        const QModelIndex radio = radios->locateRtId(unsigned(9 + box));
        // Checked before the name and model are read, so a radio missing from the table fails here
        // and not as a pair of empty texts.
        QVERIFY(radio.isValid());
        QCOMPARE(m_model->interfaceText(2, box), radios->rtName(radio) + QLatin1Char('\n') + radios->rtModel(radio));
    }
    // A literal next to the loop above, which takes its expected texts from the radio table
    // itself: box 1 shows row 1, which holds radio 10.
    QCOMPARE(m_model->interfaceText(2, 1), QStringLiteral("ARC (Cessna)\nRT328T"));
    // Radio Not Installed has a name; a radio the table does not hold has none: an empty box.
    m_model->setData(m_model->index(5, 0), 0, Qt::EditRole);
    QCOMPARE(m_model->interfaceText(2, 5), QStringLiteral("Radio Not Installed\n"));
    m_model->setData(m_model->index(6, 0), 250, Qt::EditRole);
    QCOMPARE(m_model->interfaceText(2, 6), QString());
    // The other sheet's boxes 1 and 2 are fixed, whatever the radios.
    QCOMPARE(m_model->interfaceText(3, 1), QStringLiteral("MIC 2 OUT"));
}

// The class is declared in a source file, so its moc output has to be included here, after the
// class, for the slots to be found.
CORVANE_TEST_MAIN(tst_Va38R62AConnectorTexts)
#include "tst_va38r62aconnectortexts.moc"
