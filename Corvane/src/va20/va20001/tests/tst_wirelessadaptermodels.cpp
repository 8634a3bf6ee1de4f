/*
 * Checks the two adapter models row by row against written expectations. A test makes its model
 * with make(), which fills it with default data, then changes cells and reads back values, names,
 * flags, bytes or files. Two rules run through the tests: an equipment choice sets the four level
 * rows, and a plus leg (rows 2 and 3) carries to its minus leg two rows below but not back. Data
 * files and equipment fixtures are installed once before the first test, and the defaults expected
 * here depend on them.
 */
#ifndef Q_MOC_RUN
#include "wirelessadapters.h"

#include "modelcells.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "wirelessadapterfixtures.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#endif

namespace {

using namespace WirelessAdapterFixtures;
using WirelessAdapters::Va19;
using WirelessAdapters::Va20;

// key|name|address|default, "-" for no name; the defaults are those of the installed level
// tables for equipment 1 of the fixtures.
const QStringList wirelessModelVa19Rows = {
    "Comments|-||",
    "Headset|Selected Headset:|B:0.A0.38|1",
    "MicLevel|Acme Default:|D:0.A2.00|0.250",
    "PhonesLevel|Acme Default:|D:0.A2.02|5.50",
    "Mic2Level|Acme Default:|D:0.A2.01|0.250",
    "Phones2Level|Acme Default:|D:0.A2.03|5.50",
};
// Against the VA19-001 the wipers change places: the microphone rows sit on registers 2 and 3 and
// the phones rows on 0 and 1.
const QStringList wirelessModelVa20Rows = {
    "Comments|-||",
    "Intercom|Selected Intercom:|B:0.A0.38|1",
    "MicLevel|Generic Audio Panel:|D:0.A2.02|2.50",
    "PhonesLevel|Generic Audio Panel:|D:0.A2.00|0.250",
    "Mic2Level|Generic Audio Panel:|D:0.A2.03|2.50",
    "Phones2Level|Generic Audio Panel:|D:0.A2.01|0.250",
};

// Adds the product column. It has to come before the other addColumn() calls, because the data
// rows stream the product code first.
void wirelessModelProductColumn()
{
    QTest::addColumn<QString>("product");
}

} // namespace

// The six rows of both wireless adapters and the rules between them.
class tst_WirelessAdapterModels : public QObject, protected CorvaneTest::ModelCells
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void fullDump_equalsRowTable_data();
    void fullDump_equalsRowTable();
    void equipment_resetsLevelsAfterUserChanges_data();
    void equipment_resetsLevelsAfterUserChanges();
    void sameEquipment_changesNothing_data();
    void sameEquipment_changesNothing();
    void plusLeg_setsMinusLeg_data();
    void plusLeg_setsMinusLeg();
    void flags_minusLegsNotEnabled_data();
    void flags_minusLegsNotEnabled();
    void equipmentRoles_data();
    void equipmentRoles();
    void unknownEquipment_data();
    void unknownEquipment();
    void texts_data();
    void texts();
    void equipmentId_oneByte_data();
    void equipmentId_oneByte();
    void dataFiles_data();
    void dataFiles();

protected:
    // The inherited helpers reach the model through this, so they see what m_model holds at the
    // moment; before make() it is null.
    QAbstractItemModel *cellModel() const override { return m_model.get(); }

private:
    void make(const QString &product);

    std::unique_ptr<WirelessAdapterModel> m_model;
};

void tst_WirelessAdapterModels::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va19001/va19001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va20001/va20001.dat")));
    // This is the fixtures' install(), reached through the using directive above, not
    // StagedFiles::install(). It supplies the equipment that the expected names and levels come
    // from.
    QVERIFY(install(this));
}

void tst_WirelessAdapterModels::init()
{
    m_model.reset();
}

void tst_WirelessAdapterModels::cleanup()
{
    m_model.reset();
}

void tst_WirelessAdapterModels::cleanupTestCase()
{
    uninstall();
}

// Replaces the model by a new one with default data, so that nothing carries over from an earlier
// data row. Each test calls it before it touches a cell.
void tst_WirelessAdapterModels::make(const QString &product)
{
    m_model = WirelessAdapters::makeModel(product);
    m_model->newFile();
}

void tst_WirelessAdapterModels::fullDump_equalsRowTable_data()
{
    wirelessModelProductColumn();
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("levelFile");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("VA19-001") << Va19 << "Va19001Model" << "Wireless Aircraft Headset Adapter - N America"
                              << "products/va19001/va19001.dat" << wirelessModelVa19Rows;
    QTest::newRow("VA20-001") << Va20 << "Va20001Model" << "Wireless Aircraft Intercom Adapter - N America"
                              << "products/va20001/va20001.dat" << wirelessModelVa20Rows;
}

void tst_WirelessAdapterModels::fullDump_equalsRowTable()
{
    QFETCH(QString, product);
    QFETCH(QString, objectName);
    QFETCH(QString, description);
    QFETCH(QString, levelFile);
    QFETCH(QStringList, rows);
    make(product);
    const WirelessAdapterModel &model = *m_model;
    QCOMPARE(model.objectName(), objectName);
    QCOMPARE(model.productModel(), product);
    QCOMPARE(model.productDescription(), description);
    QCOMPARE(model.productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(model.productFamily(), QStringLiteral("Product Family Not Specified"));
    QCOMPARE(model.modelVersion(), 1);
    QCOMPARE(model.renderingPixMapName(), product);
    QCOMPARE(model.productDataFile(), VCore::programPath(levelFile));
    QCOMPARE(model.rowCount(), 6);
    QCOMPARE(model.columnCount(), 15);
    QStringList dump;
    for (int row = 0; row < model.rowCount(); ++row) {
        // A row without a name gives an invalid variant, written as - in the dump; the Comments
        // row then reads Comments|-||, with empty address and default.
        const QVariant name = model.nameDisplayRole(row);
        dump << QStringLiteral("%1|%2|%3|%4")
                    .arg(model.headerData(row, Qt::Vertical).toString(),
                         name.isValid() ? name.toString() : QStringLiteral("-"), model.memoryDotAddress(row),
                         model.data(model.index(row, CvnModel::DefaultValueColumn), Qt::EditRole).toString());
        QVERIFY(model.rowHasWidget(row));
        QVERIFY(!model.rowEffectsConnectors(row));
        QCOMPARE(model.connectorText(row, 0), QString());
        QCOMPARE(model.interfaceText(row, 0), QString());
    }
    QCOMPARE(dump, rows);
    // Row 6 is one past the end. The readers must cope with it and answer with an invalid variant,
    // an empty text or the words No Value.
    QVERIFY(!model.nameDisplayRole(6).isValid());
    QCOMPARE(model.memoryDotAddress(6), QString());
    // Past the table: the item model's row number.
    QCOMPARE(model.headerData(6, Qt::Vertical).toString(), QStringLiteral("7"));
    QCOMPARE(model.undoNameDisplayRole(6).toString(), QString());
    QCOMPARE(model.defaultValue(6).toString(), QStringLiteral("No Value"));
    // New data: every row at its default.
    for (int row = 0; row < model.rowCount(); ++row)
        QCOMPARE(edited(row).toString(), rows.at(row).section(QLatin1Char('|'), 3));
}

void tst_WirelessAdapterModels::equipment_resetsLevelsAfterUserChanges_data()
{
    wirelessModelProductColumn();
    QTest::addColumn<int>("equipment");
    QTest::addColumn<QString>("mic");
    QTest::addColumn<QString>("phones");
    QTest::addColumn<QString>("name");

    // The headset's MIC output and phones input, the phones from its 225-ohm table.
    QTest::newRow("VA19-001") << Va19 << int(Headset225) << "0.600" << "4.75" << "Acme H225:";
    // The audio system's phones input for the microphone, its MIC output for the phones.
    QTest::newRow("VA20-001") << Va20 << 2 << "5.00" << "0.400" << "Acme Intercom:";
}

void tst_WirelessAdapterModels::equipment_resetsLevelsAfterUserChanges()
{
    QFETCH(QString, product);
    QFETCH(int, equipment);
    QFETCH(QString, mic);
    QFETCH(QString, phones);
    QFETCH(QString, name);
    make(product);
    const QStringList mics = m_model->data(m_model->index(2, 0), CvnModel::LookupValuesRole).toStringList();
    const QStringList phoneses = m_model->data(m_model->index(3, 0), CvnModel::LookupValuesRole).toStringList();
    setRow(2, mics.first());
    setRow(3, phoneses.first());
    // Sets the minus leg alone, leaving the plus leg at the first entry, so that the two legs
    // differ when the equipment changes.
    m_model->setCurrentValue(4, mics.last());
    QCOMPARE(edited(2).toString(), mics.first());

    // Made only now, so that it records the signals of the equipment change and not those of the
    // setup.
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    setRow(1, equipment);
    QCOMPARE(edited(1).toInt(), equipment);
    // Both legs of a path end at one level, and the minus leg set by hand is overwritten too. For
    // the VA20-001, system 2 gives 5.00 to rows 2 and 4 and 0.400 to rows 3 and 5.
    QCOMPARE((QStringList{edited(2).toString(), edited(3).toString(), edited(4).toString(), edited(5).toString()}),
             (QStringList{mic, phones, mic, phones}));
    for (int row = 2; row <= 5; ++row)
        QCOMPARE(m_model->nameDisplayRole(row).toString(), name);
    // The views hear that the level rows' names changed.
    bool namesChanged = false;
    // Looks through the recorded signals for one that spans rows 2 to 3 in the name column alone;
    // signals about other cells are passed over.
    for (const QList<QVariant> &signal : qAsConst(changed)) {
        const QModelIndex from = signal.at(0).toModelIndex();
        const QModelIndex to = signal.at(1).toModelIndex();
        namesChanged = namesChanged
                       || (from.row() == 2 && to.row() == 3 && from.column() == CvnModel::NameColumn
                           && to.column() == CvnModel::NameColumn);
    }
    QVERIFY(namesChanged);
}

void tst_WirelessAdapterModels::sameEquipment_changesNothing_data()
{
    wirelessModelProductColumn();
    QTest::newRow("VA19-001") << Va19;
    QTest::newRow("VA20-001") << Va20;
}

void tst_WirelessAdapterModels::sameEquipment_changesNothing()
{
    QFETCH(QString, product);
    make(product);
    // The lowest entry serves as the user's choice. It has to differ from the default, checked
    // below, or a wrong reset would go unseen.
    const QString mic = m_model->data(m_model->index(2, 0), CvnModel::MinimumValueRole).toString();
    setRow(2, mic);
    QVERIFY(edited(2).toString() != m_model->defaultValue(2).toString());
    // Calls setData() directly for its return value: false means that the id already held was not
    // taken as a change, and the next checks show that the level defaults were not applied again.
    QVERIFY(!m_model->setData(m_model->index(1, 0), edited(1), Qt::EditRole));
    QCOMPARE(edited(2).toString(), mic);
    QCOMPARE(edited(4).toString(), mic);
}

void tst_WirelessAdapterModels::plusLeg_setsMinusLeg_data()
{
    wirelessModelProductColumn();
    QTest::addColumn<int>("plus");
    QTest::addColumn<int>("minus");

    QTest::newRow("VA19-001 mic") << Va19 << 2 << 4;
    QTest::newRow("VA19-001 phones") << Va19 << 3 << 5;
    QTest::newRow("VA20-001 mic") << Va20 << 2 << 4;
    QTest::newRow("VA20-001 phones") << Va20 << 3 << 5;
}

void tst_WirelessAdapterModels::plusLeg_setsMinusLeg()
{
    QFETCH(QString, product);
    QFETCH(int, plus);
    QFETCH(int, minus);
    make(product);
    const QStringList levels = m_model->data(m_model->index(plus, 0), CvnModel::LookupValuesRole).toStringList();
    // Entries 1 and 2 are used below, so the table needs at least three.
    QVERIFY(levels.size() > 2);
    setRow(plus, levels.at(1));
    QCOMPARE(edited(minus).toString(), levels.at(1));
    // The minus leg does not carry back.
    setRow(minus, levels.at(2));
    QCOMPARE(edited(minus).toString(), levels.at(2));
    QCOMPARE(edited(plus).toString(), levels.at(1));
}

void tst_WirelessAdapterModels::flags_minusLegsNotEnabled_data()
{
    sameEquipment_changesNothing_data();
}

void tst_WirelessAdapterModels::flags_minusLegsNotEnabled()
{
    QFETCH(QString, product);
    make(product);
    const Qt::ItemFlags all = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    for (int row = 0; row < 6; ++row) {
        // The minus legs, rows 4 and 5, lose only the enabled flag and stay selectable and
        // editable. A view takes no input for them, while the model can still set them from the
        // plus leg.
        const Qt::ItemFlags expected = row >= 4 ? all & ~Qt::ItemIsEnabled : all;
        QCOMPARE(m_model->flags(m_model->index(row, 0)), expected);
        // The other fourteen columns are alike for every row, minus legs included: they can be
        // selected but not edited.
        for (int column = 1; column < 15; ++column)
            QCOMPARE(m_model->flags(m_model->index(row, column)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    QCOMPARE(m_model->flags(QModelIndex()), Qt::NoItemFlags);
}

void tst_WirelessAdapterModels::equipmentRoles_data()
{
    wirelessModelProductColumn();
    QTest::addColumn<int>("equipment");
    QTest::addColumn<QVariantList>("answers"); // roles 272 to 276

    QTest::newRow("VA19-001") << Va19 << int(Headset1000)
                              << QVariantList{"Acme", "H1000", 0.300, 5.00, 1000};
    // In order these are company, model, microphone level, phones level and impedance. An audio
    // system has no impedance, so the fifth answer is invalid even for a known id.
    QTest::newRow("VA20-001") << Va20 << 3 << QVariantList{"Acme", "Panel", 1.50, 0.10, QVariant()};
    QTest::newRow("VA19-001 unknown") << Va19 << 99
                                      << QVariantList{QVariant(), QVariant(), QVariant(), QVariant(), QVariant()};
    QTest::newRow("VA20-001 unknown") << Va20 << 99
                                      << QVariantList{QVariant(), QVariant(), QVariant(), QVariant(), QVariant()};
}

void tst_WirelessAdapterModels::equipmentRoles()
{
    QFETCH(QString, product);
    QFETCH(int, equipment);
    QFETCH(QVariantList, answers);
    make(product);
    setRow(1, equipment);
    // First, a middle and the last of the fifteen columns: the answer depends on the row and the
    // role, not on the column.
    for (int column : {0, 4, 14}) {
        for (int k = 0; k < answers.size(); ++k) {
            const QVariant answer = m_model->data(m_model->index(1, column), WirelessAdapterModel::EquipmentNameRole + k);
            // Validity comes first, since an invalid variant and an empty text look the same once
            // both are strings.
            QVERIFY2(answer.isValid() == answers.at(k).isValid(), qPrintable(QString::number(k)));
            if (answers.at(k).isValid())
                QCOMPARE(answer.toString(), answers.at(k).toString());
        }
    }
    // Only the equipment row answers them.
    QVERIFY(!m_model->data(m_model->index(2, 0), WirelessAdapterModel::EquipmentNameRole).isValid());
}

void tst_WirelessAdapterModels::unknownEquipment_data()
{
    wirelessModelProductColumn();
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("levelName");

    // The products treat an unknown id differently: the VA19-001 shows a single space, the
    // VA20-001 the id itself. The level names are the same text with a colon.
    QTest::newRow("VA19-001") << Va19 << " " << " :";
    QTest::newRow("VA20-001") << Va20 << "99" << "99:";
}

// An id the table does not hold: the levels default from 0 volts, the first entries.
void tst_WirelessAdapterModels::unknownEquipment()
{
    QFETCH(QString, product);
    QFETCH(QString, shown);
    QFETCH(QString, levelName);
    make(product);
    setRow(1, 99);
    // The test's own variable hides the inherited shown() function, so the function is reached
    // through this.
    QCOMPARE(this->shown(1), shown);
    for (int row = 2; row <= 5; ++row) {
        QCOMPARE(m_model->nameDisplayRole(row).toString(), levelName);
        QCOMPARE(edited(row).toString(), m_model->data(m_model->index(row, 0), CvnModel::MinimumValueRole).toString());
    }
}

void tst_WirelessAdapterModels::texts_data()
{
    wirelessModelProductColumn();
    QTest::addColumn<QStringList>("undoNames"); // rows 0 to 5
    QTest::addColumn<QString>("equipmentShown");

    // Rows 4 and 5 show the equipment name as their undo name, without the colon that it has as a
    // level name.
    QTest::newRow("VA19-001") << Va19
                              << QStringList{"", "Assigned Headset", "Microphone Input Level", "Phones Level",
                                             "Acme Default", "Acme Default"}
                              << "Acme Default";
    QTest::newRow("VA20-001") << Va20
                              << QStringList{"", "Assigned Intercom", "Microphone Level", "Phones Level",
                                             "Generic Audio Panel", "Generic Audio Panel"}
                              << "Generic Audio Panel";
}

void tst_WirelessAdapterModels::texts()
{
    QFETCH(QString, product);
    QFETCH(QStringList, undoNames);
    QFETCH(QString, equipmentShown);
    make(product);
    QStringList found;
    for (int row = 0; row < 6; ++row)
        found << m_model->undoNameDisplayRole(row).toString();
    QCOMPARE(found, undoNames);
    QCOMPARE(shown(1), equipmentShown);
    QCOMPARE(edited(1), QVariant(1));
    setRow(0, QStringLiteral("a note"));
    QCOMPARE(shown(0), QStringLiteral("a note"));
    // Every level row in volts rms, three decimals, at least five characters.
    for (int row = 2; row <= 5; ++row) {
        // Text and numbers are both accepted and come out alike. 0.25 becomes 0.250, just five
        // characters, and 12.5 becomes 12.500, so the width is a minimum and cuts nothing off.
        QCOMPARE(m_model->valueDisplayRole(row, QStringLiteral("0.25")).toString(), QStringLiteral("0.250 Vrms"));
        QCOMPARE(m_model->valueDisplayRole(row, 5.5).toString(), QStringLiteral("5.500 Vrms"));
        QCOMPARE(m_model->valueDisplayRole(row, QStringLiteral("12.5")).toString(), QStringLiteral("12.500 Vrms"));
    }
    QCOMPARE(m_model->data(m_model->index(2, 0), CvnModel::MinimumValueDisplayRole).toString(),
             m_model->valueDisplayRole(2, m_model->data(m_model->index(2, 0), CvnModel::MinimumValueRole)).toString());
}

void tst_WirelessAdapterModels::equipmentId_oneByte_data()
{
    wirelessModelProductColumn();
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("byte");
    QTest::addColumn<QString>("readBack");

    for (const QString &product : {Va19, Va20}) {
        // The zero byte needs the form with a count: a QByteArray built from text would stop at
        // the null and be empty.
        QTest::addRow("%s 0", qPrintable(product)) << product << 0 << QByteArray(1, '\0') << "0";
        QTest::addRow("%s 1", qPrintable(product)) << product << 1 << QByteArray("\x01") << "1";
        // 200 and 255 lie above 127, where a signed byte would read back as -56 and -1.
        QTest::addRow("%s 200", qPrintable(product)) << product << 200 << QByteArray("\xC8") << "200";
        QTest::addRow("%s 255", qPrintable(product)) << product << 255 << QByteArray("\xFF") << "255";
        // A larger id does not fit the one byte.
        QTest::addRow("%s 256", qPrintable(product)) << product << 256 << QByteArray(1, '\0') << "0";
    }
}

void tst_WirelessAdapterModels::equipmentId_oneByte()
{
    QFETCH(QString, product);
    QFETCH(int, id);
    QFETCH(QByteArray, byte);
    QFETCH(QString, readBack);
    make(product);
    setRow(1, id);
    // Both directions are checked: row 1 to its byte, and the byte back to an id. Of 256, which is
    // 0x100, only the low byte 00 is kept, so it reads back as 0 and not as the id that was set.
    QCOMPARE(m_model->toEmbedded(1), byte);
    QCOMPARE(m_model->fromEmbedded(1, byte).toString(), readBack);
}

void tst_WirelessAdapterModels::dataFiles_data()
{
    fullDump_equalsRowTable_data();
}

// The INI form holds the six rows, read back without the rules; the JSON form holds none.
void tst_WirelessAdapterModels::dataFiles()
{
    QFETCH(QString, product);
    QFETCH(QStringList, rows);
    make(product);
    const QStringList mics = m_model->data(m_model->index(2, 0), CvnModel::LookupValuesRole).toStringList();
    setRow(0, QStringLiteral("left seat"));
    // The equipment goes before the level, because the choice resets the level rows. The level
    // then carries to row 4, which is set to another entry only after that.
    setRow(1, 2);
    setRow(2, mics.first());
    // Leaves a state that the rules would not produce: plus leg at the first entry, minus leg at
    // the last. Reading must bring it back unchanged.
    m_model->setCurrentValue(4, mics.last());
    const QString ini = VCore::programPath(QStringLiteral("adapter.cvn"));
    QVERIFY(m_model->writeFile(ini, false));
    QStringList keys;
    for (const QString &row : qAsConst(rows))
        keys << row.section(QLatin1Char('|'), 0, 0);
    {
        QSettings settings(ini, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("Data"));
        QStringList stored = settings.childKeys();
        stored.sort();
        QStringList sortedKeys = keys;
        sortedKeys.sort();
        QCOMPARE(stored, sortedKeys);
        QCOMPARE(settings.value(keys.at(1)).toString(), QStringLiteral("2"));
    }
    auto reread = WirelessAdapters::makeModel(product);
    // Starts from the defaults, so that the changed values compared below can only have come from
    // the file.
    reread->newFile();
    QVERIFY(reread->readFile(ini));
    for (int row = 0; row < 6; ++row)
        QCOMPARE(reread->data(reread->index(row, 0), Qt::EditRole).toString(), edited(row).toString());
    // The minus leg is checked once more on its own, because this is the value that a level
    // carried over from the plus leg would replace.
    QCOMPARE(reread->data(reread->index(4, 0), Qt::EditRole).toString(), mics.last());

    const QString json = VCore::programPath(QStringLiteral("adapter.json"));
    QVERIFY(m_model->writeFile(json, true));
    QFile file(json);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Text that is not JSON would give an empty object and pass the checks for absent keys; the
    // Product value at the end rules that out.
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    for (const QString &key : qAsConst(keys))
        QVERIFY2(!object.contains(key), qPrintable(key));
    QVERIFY(!object.contains(QStringLiteral("Data")));
    QCOMPARE(object.value(QStringLiteral("Product")).toString(), product);
}

CORVANE_TEST_MAIN(tst_WirelessAdapterModels)
#include "tst_wirelessadaptermodels.moc"
