// The VRX2-004 and VRX2-AV1 models against the VRX2-001's rows: the marked message rows, the
// addresses of each hardware version, the files each product accepts and the VRX2-AV1's texts.
#ifndef Q_MOC_RUN
#include "vrx2004testmodel.h"

#include "modalanswerer.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vrx2004testprogram.h"
#include "vcore.h"
#include "vrx2001expectedrows.h"
#include "vrx2001testmodel.h"

#include <QDir>
#include <QSettings>
#endif

namespace {

// Encodes two of the item flags as text: "SE" for selectable and enabled, "S" or "E" for one of
// them, and an empty string for neither. Other flags, such as editable, leave no trace here, which
// is why rowDump also compares the complete flags of the unlocked rows with the VRX2-001 model.
QString vrx2004Flags(Qt::ItemFlags flags)
{
    return QString(flags.testFlag(Qt::ItemIsSelectable) ? QStringLiteral("S") : QString())
           + (flags.testFlag(Qt::ItemIsEnabled) ? QStringLiteral("E") : QString());
}

// Every model of the two plug-ins by the name a test table gives it.
std::unique_ptr<Vrx2001Model> vrx2004AnyModel(const QString &className)
{
    // The two VRX2-001 names become hardware version numbers for vrx2001NewModel. Any other name
    // goes unchanged to vrx2004NewModel, so a new model class of that plug-in needs no branch
    // here. The caller owns the result.
    if (className == QLatin1String("Vrx2001Model"))
        return vrx2001NewModel(1);
    if (className == QLatin1String("Vrx2001Modelv2"))
        return vrx2001NewModel(2);
    return vrx2004NewModel(className);
}

} // namespace

// Compares freshly built models with fixed values and with the VRX2-001 model of the same hardware
// version. Qt Test calls each "_data" slot first and then runs its partner once per row, so a
// column added in one must be fetched in the other. The tests share no model; what they have in
// common is the "files" folder made by initTestCase.
class tst_Vrx2004Model : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void answers_data();
    void answers();
    void rowDump_data();
    void rowDump();
    void markedRows_onlyDisplayAndCurrentValue();
    void file_messageRowsUnderMarkedKeys();
    void otherProductFile_refused_data();
    void otherProductFile_refused();
    void av1Texts_data();
    void av1Texts();
};

void tst_Vrx2004Model::initTestCase()
{
    // A failed check in initTestCase makes Qt Test skip the test functions, so none of them runs
    // on a half-prepared program.
    QVERIFY(vrx2004PrepareProgram(this));
    // mkpath also succeeds when the folder already exists, so a repeated run passes. The file
    // tests write into this folder without creating it themselves.
    QVERIFY(QDir().mkpath(VCore::programPath(QStringLiteral("files"))));
}

void tst_Vrx2004Model::answers_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("productModel");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("version");
    QTest::newRow("VRX2-004") << "Vrx2004Model" << "VRX2-004" << "VRX2-004" << 1;
    QTest::newRow("VRX2-004 v2") << "Vrx2004Modelv2" << "VRX2-004" << "VRX2-004" << 2;
    // The VRX2-AV1 has its own product name but shares the VRX2-004 picture, and it exists here as
    // hardware version 2 alone.
    QTest::newRow("VRX2-AV1") << "Vrx2AV1Model" << "VRX2-AV1" << "VRX2-004" << 2;
}

void tst_Vrx2004Model::answers()
{
    QFETCH(QString, className);
    QFETCH(QString, productModel);
    QFETCH(QString, picture);
    QFETCH(int, version);
    const auto model = vrx2004NewModel(className);
    QCOMPARE(model->objectName(), className);
    // The meta-object name shows which class was really built. A subclass lacking Q_OBJECT would
    // report its base class here even with the right object name.
    QCOMPARE(model->metaObject()->className(), qPrintable(className));
    QCOMPARE(model->productModel(), productModel);
    QCOMPARE(model->productDescription(), QStringLiteral("Dual Remote Audio Controller"));
    QCOMPARE(model->renderingPixMapName(), picture);
    QCOMPARE(model->modelVersion(), version);
    // Rows count from 0, so 235 rows end at row 234, which is also the last of the marked message
    // rows.
    QCOMPARE(model->rowCount(), 235);
    QCOMPARE(model->columnCount(), 15);
    QCOMPARE(model->messageCount(), 3);
}

void tst_Vrx2004Model::rowDump_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("version");
    QTest::newRow("VRX2-004") << "Vrx2004Model" << 1;
    QTest::newRow("VRX2-004 v2") << "Vrx2004Modelv2" << 2;
    QTest::newRow("VRX2-AV1") << "Vrx2AV1Model" << 2;
}

// Header, address, default and the Current Value flags of every row: the message rows read
// "(Not Used)" and their settings cannot be touched; everything else is the VRX2-001's of the
// same hardware version, except that row 175 keeps its first-version header on both.
void tst_Vrx2004Model::rowDump()
{
    QFETCH(QString, className);
    QFETCH(int, version);
    const auto model = vrx2004NewModel(className);
    const auto base = vrx2001NewModel(version);
    // The loop below visits just the rows in the table, so a table shorter than the model would
    // leave rows untested without any failure. The cast gives both sides the int type that
    // QCOMPARE needs.
    QCOMPARE(int(sizeof(vrx2001ExpectedRows) / sizeof(vrx2001ExpectedRows[0])), model->rowCount());
    for (const Vrx2001ExpectedRow &expected : vrx2001ExpectedRows) {
        // The row number comes from the table entry, not from the entry's position in the table.
        const int row = expected.row;
        const QModelIndex cell = model->index(row, CvnModel::CurrentValueColumn);
        // Four properties are joined with "|" so that a single comparison covers them and a
        // failure prints them side by side.
        const QString dump = QStringList{model->headerData(row, Qt::Vertical).toString(),
                                         model->memoryDotAddress(row),
                                         model->data(model->index(row, CvnModel::DefaultValueColumn), Qt::EditRole).toString(),
                                         vrx2004Flags(model->flags(cell))}
                                 .join(QLatin1Char('|'));
        // The table has one key per row for both hardware versions, so a header that changed with
        // the version, as row 175's might, would fail here.
        const QString key = QString::fromLatin1(expected.key);
        // Two ranges that start together but end apart: 213 to 231 are marked and locked, while
        // 232 to 234 are marked yet keep the flags of the VRX2-001. Row 212 is in neither range.
        const bool message = row >= 213 && row <= 234;
        const bool locked = row >= 213 && row <= 231;
        // Builds the expected text from the VRX2-001 table. Row 234, for example, has the key
        // "MessageAudioData3" and must read "MessageAudioData3 (Not Used)", but its flags still
        // come from the table because it is past 231.
        const QString lifted = QStringList{message ? key + QStringLiteral(" (Not Used)") : key,
                                           QString::fromLatin1(version == 2 ? expected.addressV2 : expected.address),
                                           QString::fromLatin1(expected.defaultValue),
                                           locked ? QString() : QString::fromLatin1(expected.flags)}
                                   .join(QLatin1Char('|'));
        // The row number in front of both sides does not affect the result; it tells which of the
        // 235 rows failed.
        QCOMPARE(QStringLiteral("%1: %2").arg(row).arg(dump), QStringLiteral("%1: %2").arg(row).arg(lifted));
        // Unlocked rows must match the base in every flag, not only the two in the dump. For
        // locked rows the base must have some flag set, which shows that the lock comes from the
        // VRX2-004 model and was not there already.
        if (!locked)
            QCOMPARE(model->flags(cell), base->flags(base->index(row, CvnModel::CurrentValueColumn)));
        else
            QVERIFY(base->flags(base->index(row, CvnModel::CurrentValueColumn)) != Qt::NoItemFlags);
    }
}

void tst_Vrx2004Model::markedRows_onlyDisplayAndCurrentValue()
{
    const auto model = vrx2004NewModel(QStringLiteral("Vrx2004Model"));
    const auto base = vrx2001NewModel(1);
    // The mark belongs to the display text alone. The other roles of a marked row must answer as
    // the VRX2-001 model does, so code asking for them sees no difference.
    for (int role : {int(Qt::EditRole), int(Qt::ToolTipRole), int(Qt::UserRole)})
        QCOMPARE(model->headerData(213, Qt::Vertical, role), base->headerData(213, Qt::Vertical, role));
    // Guards against the mark reaching column headers when a section number is handled without
    // checking the orientation.
    for (int section = 0; section < model->columnCount(); ++section)
        QCOMPARE(model->headerData(section, Qt::Horizontal), base->headerData(section, Qt::Horizontal));
    // Rows 212 and 234 are the edges of the marked range: the last header before it stays plain
    // and the last one inside it is marked.
    QCOMPARE(model->headerData(212, Qt::Vertical).toString(), QStringLiteral("DEV15 I/O_8"));
    QCOMPARE(model->headerData(234, Qt::Vertical).toString(), QStringLiteral("MessageAudioData3 (Not Used)"));
    // Rows 231 and 232 are the edges of the lock: the first has no flags at all, the second
    // already follows the base.
    QCOMPARE(model->flags(model->index(231, 0)), Qt::NoItemFlags);
    QCOMPARE(model->flags(model->index(232, 0)), base->flags(base->index(232, 0)));
    // Column 1 of a locked row keeps its flags, so the lock depends on the column as well as the
    // row. The next check makes sure this is not a match between two empty flag sets.
    QCOMPARE(model->flags(model->index(213, 1)), base->flags(base->index(213, 1)));
    QVERIFY(model->flags(model->index(213, 1)) != Qt::NoItemFlags);
    // An invalid index has row and column -1 and must take the same path as in the base model, not
    // count as a locked cell.
    QCOMPARE(model->flags(QModelIndex()), base->flags(QModelIndex()));
}

// The marked header is the file key: the message rows go out and come back under it.
void tst_Vrx2004Model::file_messageRowsUnderMarkedKeys()
{
    auto model = vrx2004NewModel(QStringLiteral("Vrx2004Modelv2"));
    // Rows 222 and 224 lie in the locked range, yet setData must accept them. Item flags tell a
    // view what to offer the user; they do not stop a direct call.
    QVERIFY(model->setData(model->index(222, 0), 1));
    QVERIFY(model->setData(model->index(224, 0), -6));
    const QString saved = VCore::programPath(QStringLiteral("files/vrx2004-messages.cvn"));
    QVERIFY(model->writeFile(saved, false));
    {
        // The inner block ends the QSettings object's life before the same file is read by a model
        // below.
        QSettings ini(saved, QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("Corvane/Product")).toString(), QStringLiteral("VRX2-004"));
        ini.beginGroup(QStringLiteral("Data"));
        // One key per row. Two rows with the same header would fall together into one key and
        // lower the count, so 235 also proves the marked headers distinct.
        QCOMPARE(ini.allKeys().size(), 235);
        QVERIFY(ini.contains(QStringLiteral("Message1Trigger1 (Not Used)")));
        QVERIFY(!ini.contains(QStringLiteral("Message1Trigger1")));
        QCOMPARE(ini.value(QStringLiteral("MessageTriggerPriority (Not Used)")).toString(), QStringLiteral("1"));
    }
    // Replacing the writer with a new model means the values checked below can only come from the
    // file. The reader is the first hardware version and the writer the second, so this also shows
    // that a version change within one product is accepted.
    model = vrx2004NewModel(QStringLiteral("Vrx2004Model"));
    // Has to exist before readFile, since a message box opened during the call would otherwise
    // wait for a user. Here the file is expected to load without one.
    CorvaneTest::ModalAnswerer refused(QMessageBox::Ok);
    QVERIFY(model->readFile(saved));
    QVERIFY2(!refused.answered(), qPrintable(refused.text()));
    QCOMPARE(model->currentValue(222).toInt(), 1);
    QCOMPARE(model->currentValue(224).toInt(), -6);
}

void tst_Vrx2004Model::otherProductFile_refused_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("product");
    // Writer and reader have the same hardware version in each row, so the product is the only
    // difference that can cause the refusal. The third column is the writer's product, which the
    // message must name.
    QTest::newRow("VRX2-004 by VRX2-001") << "Vrx2004Model" << "Vrx2001Model" << "VRX2-004";
    QTest::newRow("VRX2-004 v2 by VRX2-001 v2") << "Vrx2004Modelv2" << "Vrx2001Modelv2" << "VRX2-004";
    QTest::newRow("VRX2-001 by VRX2-004") << "Vrx2001Model" << "Vrx2004Model" << "VRX2-001";
    QTest::newRow("VRX2-001 v2 by VRX2-004 v2") << "Vrx2001Modelv2" << "Vrx2004Modelv2" << "VRX2-001";
    QTest::newRow("VRX2-AV1 by VRX2-004") << "Vrx2AV1Model" << "Vrx2004Modelv2" << "VRX2-AV1";
    QTest::newRow("VRX2-AV1 by VRX2-001") << "Vrx2AV1Model" << "Vrx2001Modelv2" << "VRX2-AV1";
    QTest::newRow("VRX2-004 by VRX2-AV1") << "Vrx2004Modelv2" << "Vrx2AV1Model" << "VRX2-004";
    QTest::newRow("VRX2-001 by VRX2-AV1") << "Vrx2001Modelv2" << "Vrx2AV1Model" << "VRX2-001";
}

void tst_Vrx2004Model::otherProductFile_refused()
{
    QFETCH(QString, writer);
    QFETCH(QString, reader);
    QFETCH(QString, product);
    const auto written = vrx2004AnyModel(writer);
    // A marker value in row 0. If the reader still shows something else at the end, the refused
    // file left that row untouched.
    QVERIFY(written->setData(written->index(0, 0), QStringLiteral("other")));
    // The file is named after the writer, so rows with the same writer, such as the two for the
    // VRX2-AV1, overwrite one file. Each row writes it anew before reading.
    const QString path = VCore::programPath(QStringLiteral("files/%1.cvn").arg(writer));
    QVERIFY(written->writeFile(path, false));
    const auto model = vrx2004AnyModel(reader);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    // A refusal has two signs, and both are checked: readFile returns false, and a message box
    // names the product the file was saved for.
    QVERIFY(!model->readFile(path));
    QVERIFY(answer.answered());
    QCOMPARE(answer.text(), QStringLiteral("Wrong product.  The file was saved for a %1.").arg(product));
    QVERIFY(model->currentValue(0).toString() != QLatin1String("other"));
}

void tst_Vrx2004Model::av1Texts_data()
{
    // Chooses between the two lookups in av1Texts: true asks for interfaceText, false for
    // connectorText. The same connector and number pair can give different texts in each.
    QTest::addColumn<bool>("box");
    QTest::addColumn<int>("connector");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    const QString ground = QStringLiteral("GROUND CREW\nHEADSET JACK");
    // Every replacement on both connectors of a pair, and the contacts around them (empty: the
    // VRX2-001's text).
    for (int connector : {0, 8}) {
        const QString tag = QString::number(connector);
        QTest::newRow(qPrintable(tag + "/14")) << false << connector << 14 << QString();
        // Contacts 15 and 37 are replaced; the rows with empty text beside them catch a
        // replacement that lands one contact off.
        QTest::newRow(qPrintable(tag + "/15")) << false << connector << 15 << "GROUND CREW PHONES HI";
        QTest::newRow(qPrintable(tag + "/16")) << false << connector << 16 << QString();
        QTest::newRow(qPrintable(tag + "/37")) << false << connector << 37 << "GROUND CREW PHONES LO";
        QTest::newRow(qPrintable(tag + "/38")) << false << connector << 38 << QString();
    }
    for (int connector : {1, 9}) {
        const QString tag = QString::number(connector);
        QTest::newRow(qPrintable(tag + "/13")) << false << connector << 13 << QString();
        // Contacts 14 to 19 form one replaced run, bounded by 13 and 20. USER1 COM1 is not part of
        // it: it sits alone on contact 42, so the texts cannot be derived by counting from 14.
        QTest::newRow(qPrintable(tag + "/14")) << false << connector << 14 << "GROUND CREW ICS PTT";
        QTest::newRow(qPrintable(tag + "/15")) << false << connector << 15 << "USER1 COM2 SELECT & PTT";
        QTest::newRow(qPrintable(tag + "/16")) << false << connector << 16 << "USER1 COM3 SELECT & PTT";
        QTest::newRow(qPrintable(tag + "/17")) << false << connector << 17 << "USER2 COM1 SELECT & PTT";
        QTest::newRow(qPrintable(tag + "/18")) << false << connector << 18 << "USER2 COM2 SELECT & PTT";
        QTest::newRow(qPrintable(tag + "/19")) << false << connector << 19 << "USER2 COM3 SELECT & PTT";
        QTest::newRow(qPrintable(tag + "/20")) << false << connector << 20 << QString();
        QTest::newRow(qPrintable(tag + "/41")) << false << connector << 41 << QString();
        QTest::newRow(qPrintable(tag + "/42")) << false << connector << 42 << "USER1 COM1 SELECT & PTT";
        QTest::newRow(qPrintable(tag + "/43")) << false << connector << 43 << QString();
        QTest::newRow(qPrintable(tag + "/53")) << false << connector << 53 << QString();
        QTest::newRow(qPrintable(tag + "/54")) << false << connector << 54 << "GROUND CREW TX PTT";
        QTest::newRow(qPrintable(tag + "/55")) << false << connector << 55 << QString();
    }
    // Other connectors keep their texts on the same pins.
    QTest::newRow("P3/15") << false << 2 << 15 << QString();
    // Index 2 is P3 and index 10 is J3, so the two halves of a pair are 8 apart. That is why 0
    // goes with 8 and 1 with 9 in the loops above.
    QTest::newRow("J3/15") << false << 10 << 15 << QString();
    QTest::newRow("P3/14") << false << 2 << 14 << QString();
    QTest::newRow("J6/15") << false << 13 << 15 << QString();
    QTest::newRow("IF 8/20") << true << 8 << 20 << QString();
    QTest::newRow("IF 8/21") << true << 8 << 21 << ground;
    QTest::newRow("IF 8/22") << true << 8 << 22 << QString();
    // Numbers 15 and 21 are tried on both boxes: 21 is replaced on box 8 and 15 on box 9, but not
    // the other way round. A lookup by number alone would fail here.
    QTest::newRow("IF 8/15") << true << 8 << 15 << QString();
    QTest::newRow("IF 9/14") << true << 9 << 14 << QString();
    QTest::newRow("IF 9/15") << true << 9 << 15 << ground;
    QTest::newRow("IF 9/16") << true << 9 << 16 << QString();
    QTest::newRow("IF 9/21") << true << 9 << 21 << QString();
    QTest::newRow("IF 9/22") << true << 9 << 22 << QString();
    QTest::newRow("IF 9/23") << true << 9 << 23 << "GROUND CREW TX PTT";
    QTest::newRow("IF 9/24") << true << 9 << 24 << QString();
    QTest::newRow("IF 9/25") << true << 9 << 25 << QString();
    QTest::newRow("IF 9/26") << true << 9 << 26 << "GROUND CREW ICS PTT";
    // On the box the six SELECT & PTT texts run in order from 27 to 32, unlike on the connectors,
    // so the two lookups need separate numbering.
    QTest::newRow("IF 9/27") << true << 9 << 27 << "USER1 COM1 SELECT & PTT";
    QTest::newRow("IF 9/28") << true << 9 << 28 << "USER1 COM2 SELECT & PTT";
    QTest::newRow("IF 9/29") << true << 9 << 29 << "USER1 COM3 SELECT & PTT";
    QTest::newRow("IF 9/30") << true << 9 << 30 << "USER2 COM1 SELECT & PTT";
    QTest::newRow("IF 9/31") << true << 9 << 31 << "USER2 COM2 SELECT & PTT";
    QTest::newRow("IF 9/32") << true << 9 << 32 << "USER2 COM3 SELECT & PTT";
    QTest::newRow("IF 9/33") << true << 9 << 33 << "ICS TIE";
    QTest::newRow("IF 1/21") << true << 1 << 21 << QString();
}

// Replaced texts are fixed whatever the radios and legends; the rest follow the VRX2-001 model.
void tst_Vrx2004Model::av1Texts()
{
    QFETCH(bool, box);
    QFETCH(int, connector);
    QFETCH(int, number);
    QFETCH(QString, text);
    const auto model = vrx2004NewModel(QStringLiteral("Vrx2AV1Model"));
    // The VRX2-004 v2 serves as the reference because it has the same hardware version as the
    // VRX2-AV1.
    const auto base = vrx2004NewModel(QStringLiteral("Vrx2004Modelv2"));
    // Both models get the same edits, so a difference between their texts can only come from the
    // class. The fixed texts must hold with these edits in place.
    for (Vrx2001Model *edited : {model.get(), base.get()}) {
        QVERIFY(edited->setData(edited->index(1, 0), QStringLiteral("VHF1")));
        QVERIFY(edited->setData(edited->index(2, 0), QStringLiteral("VHF2")));
    }
    const auto textOf = [&](const Vrx2001Model *of) {
        return box ? of->interfaceText(connector, number) : of->connectorText(connector, number);
    };
    // An empty text in the table means "same as the reference", not that the contact has no text.
    // The extra check rejects a GROUND CREW text even if both models were to return it.
    if (text.isEmpty()) {
        QCOMPARE(textOf(model.get()), textOf(base.get()));
        QVERIFY(!textOf(model.get()).contains(QLatin1String("GROUND CREW")));
    } else {
        QCOMPARE(textOf(model.get()), text);
    }
}

// The moc output is included below because the Q_OBJECT class is defined in this source file, and
// it must come after the class definition.
CORVANE_TEST_MAIN(tst_Vrx2004Model)
#include "tst_vrx2004model.moc"
