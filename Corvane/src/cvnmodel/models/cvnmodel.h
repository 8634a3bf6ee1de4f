#pragma once

#include "cvnmodel_export.h"
#include "productdataheader.h"

#ifndef Q_MOC_RUN
#include <QAbstractTableModel>
#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#endif

#include <functional>

class LegendsConvertTableModel;
class LookUpTable;
class QSettings;

// The table model of one product's configuration: one row per value, most rows being memory
// fields of the product's devices, in 15 fixed columns. Every product model derives from it and
// gives the row count, captions, value texts and memory addresses; the base answers the columns,
// the roles the product controls read, the conversions to and from device bytes, the level
// tables bound to rows and the modified state. It also keeps the product's two data headers.
//
// Rows and columns are passed by const reference, as every product model overrides them so. The
// fields reach memoryDotAddress by name through the meta-object, as "memoryDotAddress(int)".
class CVNMODEL_EXPORT CvnModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Columns {
        CurrentValueColumn = 0,
        PreviousValueColumn = 1,
        OriginalValueColumn = 2,
        DefaultValueColumn = 3,
        NameColumn = 4,
        Name2Column = 5,
        EmbeddedValueColumn = 6,
        EmbeddedRxValueColumn = 7,
        MemoryFieldColumn = 8,
        BusNumberColumn = 9,
        BusAddressColumn = 10,
        FieldTypeColumn = 11,
        MemoryAddressColumn = 12,
        MemorySizeColumn = 13,
        MemoryConfigColumn = 14,
        ColumnCount = 15
    };
    Q_ENUM(Columns)

    // Item-data roles the product controls, the widgets object and the product models exchange.
    // Each reads the index's row; the column does not matter. 265 to 267 are free for product
    // models (the base answers them with an invalid value).
    enum Roles {
        LabelDisplayRole = Qt::UserRole + 1,        // 257 labelDisplayRole(row, edit value as int)
        LookupValuesRole = Qt::UserRole + 2,        // 258 the row's level-table texts (QStringList)
        ButtonsEnableRole = Qt::UserRole + 3,       // 259 buttonsEnableRole(row), a QList<bool>
        MinimumValueRole = Qt::UserRole + 4,        // 260 first level-table text
        MaximumValueRole = Qt::UserRole + 5,        // 261 last level-table text
        MinimumValueDisplayRole = Qt::UserRole + 6, // 262 valueDisplayRole of role 260
        MaximumValueDisplayRole = Qt::UserRole + 7, // 263 valueDisplayRole of role 261
        UndoNameDisplayRole = Qt::UserRole + 8,     // 264 undoNameDisplayRole(row)
        RtNameRole = Qt::UserRole + 12,             // 268 name of the radio whose id the row holds
        RtModelRole = Qt::UserRole + 13,            // 269 its model text
        RtRxLevelRole = Qt::UserRole + 14,          // 270 its receive level (double)
        RtTxLevelRole = Qt::UserRole + 15           // 271 its transmit level (double)
    };
    Q_ENUM(Roles)

    explicit CvnModel(QObject *parent = nullptr);
    ~CvnModel() override;

    // Qt 5's variant equality, a == b, which the product code has always relied on: two numbers
    // (bool included) compare as numbers; otherwise b is converted to a's type when it can be
    // (else a to b's), so 0.5 equals "0.50", 1 equals "01" and true equals "1". The conversion
    // makes the order count ("01" does not equal 1): pass the value compared against first.
    static bool sameValue(const QVariant &a, const QVariant &b);
    // Whether two rows hold the same value: sameValue, but no value and an empty one (text or
    // bytes) are one value, as a data file holds them (both are saved as an empty text). A read
    // leaves a row empty that a file leaves without value, and the reverse.
    static bool sameRowValue(const QVariant &a, const QVariant &b);
    // The rows first to last, in order (none when last is before first).
    static QList<int> rowRange(int first, int last);
    // Whether row lies in first to last, both included.
    static bool rowInRange(int row, int first, int last) { return row >= first && row <= last; }

    // Item model.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override = 0;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Column 0, edit role: a user edit or an undo step (false when the value is the same).
    // Column 6, edit role: bytes received for the row; they are kept (column 7), converted with
    // fromEmbedded and set as the current value. Column 6, display role: bytes kept without
    // conversion. Column 1, edit role: the previous value. Always false but for column 0.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Product model interface, in table-slot order.
    // Sizes the row lists, then readModelData(true). The product calls it once after construction.
    virtual void afterCreated();
    // Connector-map texts of a row; empty in the base.
    virtual QString connectorText(const int &row, const int &column) const;
    virtual QString interfaceText(const int &row, const int &column) const;
    // The first level table whose bound rows hold the row; null when none does.
    virtual LookUpTable *lookupTable(const int &row) const;
    // The row's memory address notation ("D:0.58.00", "E:1.A8.10.08" ...); empty for a row
    // without memory place.
    Q_INVOKABLE virtual QString memoryDotAddress(const int &row) const;
    virtual QString productDescription() const = 0;
    virtual int modelVersion() const;
    virtual QString productType() const;
    virtual QString productFamily() const;
    // The model code ("VA39-001"): the product's object name and the "Product" of data files.
    Q_INVOKABLE virtual QString productModel() const = 0;
    virtual QString renderingPixMapName() const;
    // "<program folder>/products/<name>".
    virtual QString productDataFileName(const QString &name) const;
    // Reads the product's level tables and binds rows to them; true the first time.
    virtual void readModelData(const bool &initial);
    virtual bool rowEffectsConnectors(const int &row) const;
    // The value of received device bytes; always a text in the base.
    virtual QVariant fromEmbedded(const int &row, const QByteArray &bytes) const;
    // The device bytes of the row's current value, never longer than the row's memory size.
    virtual QByteArray toEmbedded(const int &row) const;
    virtual bool readFile(const QString &fileName);
    // readFile's reading of a data file's text (INI or JSON) once taken from the file; fileName
    // names the file in messages and becomes the model's file.
    bool readFileText(const QByteArray &text, const QString &fileName);
    // readFile, all or nothing: a file with any refused value changes nothing (values, file,
    // modified state) and is not read; the refused keys are logged, and given when asked.
    bool readWholeFile(const QString &fileName, QStringList *refusedKeys = nullptr);
    // json false writes the INI form.
    virtual bool writeFile(const QString &fileName, const bool &json);
    // Whether the INI data file holds what saving the model now would write (the program version
    // that wrote it aside): reading it changes nothing. False for a file that cannot be read.
    bool fileHoldsCurrentData(const QString &fileName);
    // Which option buttons of the row's control are enabled: a QList<bool>, empty in the base.
    virtual QVariant buttonsEnableRole(const int &row) const;
    // True when every row's current value (column 0, edit role) equals the other model's
    // (sameRowValue).
    virtual bool cmp(const CvnModel *other) const;
    // The row's level-table default text, else "No Value".
    virtual QVariant defaultValue(const int &row) const;
    // Columns 9 to 14, from the row's memory address notation.
    virtual QVariant deviceMemoryData(const QModelIndex &index, const int &role) const;
    virtual QVariant labelDisplayRole(const int &row, const int &value) const;
    virtual QVariant nameDisplayRole(const int &row) const = 0;
    virtual QVariant name2DisplayRole(const int &row) const;
    // Called after a row's current value changed (and after received bytes that left it the
    // same): rules between rows go here.
    virtual void onDataChanged(const int &row, const QVariant &value);
    // Only edits of rows with a control mark the model modified.
    virtual bool rowHasWidget(const int &row) const;
    // A row whose value column has no item flags hides its control and is left out of reports;
    // true keeps it shown, disabled and with its value (a row locked rather than absent).
    virtual bool showsRowWithoutFlags(const int &row) const;
    // Every row's current value becomes its default (column 3, edit role); no signal.
    virtual void setDefaultData();
    virtual QVariant undoNameDisplayRole(const int &row) const = 0;
    virtual QVariant valueDisplayRole(const int &row, const QVariant &value) const = 0;
    virtual QVariant valueEditRole(const int &row, const QVariant &value) const = 0;
    // Rows from and to the group "Data" of a data file.
    virtual void readData(QSettings &settings);
    virtual void writeData(QSettings &settings);
    // Whether an INI data file holds this model's rows: its group "Data". fileVersion() is the
    // file's when asked, so that a product model can tell an older layout.
    virtual bool holdsData(const QSettings &settings) const;
    // Whether a data file's text is a value of the row's kind within its range: a row whose
    // value is one of a list of texts takes one of them (a legend row also a legend the user
    // makes, see legendLength), a row with a level table one of its entries (of the table the
    // model's values choose now), any other one-byte row what a read can show in it
    // (readShownValues) or its own default; other rows take any text.
    virtual bool acceptsValue(const int &row, const QString &text) const;
    // The texts a row's value is one of (a button's legend, kept in the product as the text's
    // bytes); empty for a row whose value is no choice of texts, as in the base.
    virtual QStringList valueChoices(const int &row) const;
    // The length of the legends of a row whose valueChoices are a button's legends, to which its
    // control fits a new one; 0 otherwise, as in the base (a control then holds its own length).
    virtual int legendLength(const int &row) const;
    // A data file's text for a row as the row's value, before it is checked: the text itself in
    // the base; a product model reads a text of an older form as today's value here.
    virtual QString valueOfFileText(const int &row, const QString &text) const;
    // What a data file or a client may give a row: acceptsValue, and where the row's control
    // offers a fixed set (legends, switch positions, buttons, list entries), one of that set.
    // The row's own default is always taken: a new file saves it.
    bool takesValue(const int &row, const QString &text) const;
    // Whether a read of the unit can show the text in the row, so that a file saved after the
    // read keeps it. In the base, one of readShownValues in a one-byte row with neither a level
    // table nor a list of texts (those show one of theirs); a product model adds rows whose
    // values its read derives from other rows. takesValue takes what this takes, whatever
    // acceptsValue and the row's control say.
    virtual bool readCanShow(const int &row, const QString &text) const;
    // Whether the row's value is read from one byte of the unit: a one-byte EEPROM field, a
    // potentiometer wiper, an I/O port or an I/O pin (whose byte is 0 or 1).
    bool isByteRow(const int &row) const;
    // The value a read of the bytes gives the row: fromEmbedded, and in a one-byte row whose
    // control offers a fixed set of positions (no level table, no list of texts) a value outside
    // it becomes what the screen shows for it: the position the screen shows alike, the number
    // itself where the screen shows that number, else the first position. So the screen never
    // shows one value while the row holds another, and what a read gives a row a file gives it.
    QVariant readShownValue(const int &row, const QByteArray &bytes) const;
    // Every value a read can give a one-byte row: readShownValue of each byte (of 0 and 1 for a
    // pin), in byte order without repeats; empty for any other row.
    QStringList readShownValues(const int &row) const;
    // What the row takes, said to a user whose value it refused: "0 or 1", "a level of its
    // table from 0.50 to 10.00 in steps of 0.25", "one of its legends or a legend of up to 5
    // characters" ...; "any text" where the row takes any.
    QString takenValuesText(const int &row) const;
    // Whether other rows decide the row's value: its edit value is the same whatever it holds
    // (a second leg that follows its first, a mute the group mode sets).
    bool followsOtherRows(const int &row) const;
    // What a client or the data table may give the row: takesValue, but a row other rows decide
    // only what it shows now, since anything else would be kept and never written.
    bool takesEdit(const int &row, const QString &text) const;
    // takenValuesText for takesEdit.
    QString takenEditsText(const int &row) const;
    // How the row keeps a value it takes: a level row the entry's own text ("0.75" for ".75" or
    // "7.5e-1"), any other row the text as it is.
    QString keptText(const int &row, const QString &text) const;
    // Whether the row's control offers the text; set by the product's controls, which outlive
    // no model they guard. Without one every text passes.
    using ValueGuard = std::function<bool(int row, const QString &text)>;
    void setValueGuard(const ValueGuard &guard);
    // The fixed set of positions the row's control offers ("0", "1" ...), empty where it offers
    // none; set by the product's controls alongside the guard.
    using ChoiceSource = std::function<QStringList(int row)>;
    void setChoiceSource(const ChoiceSource &source);
    // What the row's control holds a value to, said as takenValuesText says it ("one of its
    // legends or a legend of up to 5 characters, of which the unit keeps the first 4", given the
    // characters the row's bytes keep, 0 where that is no bound); empty where it takes any text.
    // Set by the product's controls alongside the guard.
    using ValueDescription = std::function<QString(int row, int keptCharacters)>;
    void setValueDescription(const ValueDescription &description);
    virtual void fromJsonObject(const QJsonObject &object);
    virtual QJsonObject toJsonObject() const;

    // Modified state; both emit statusChanged().
    bool isModified() const;
    void setModified(bool modified);
    // Set by newFile until the data is read from or written to a file.
    bool isUntitled() const;
    // The current data file; empty when none.
    QString fileName() const;
    // The program version that wrote the current data.
    QString fileVersion() const;
    // Never while untitled or without a file; else whether the file is not writable.
    bool isReadOnly() const;

    // CurrentHeader gives header 0 (as read from the product), any other value header 1.
    ProductDataHeader *productDataHeader(const ProductDataHeader::DataHeaders &which) const;

    // nameDisplayRole without ":".
    QString nameString(const int &row) const;
    // "Set <undo name> from '<display of from>' To '<display of to>'."
    QString undoText(const int &row, const QVariant &from, const QVariant &to) const;

    // One invalid value and empty received bytes per row.
    void initializeData();
    // Every row's values invalid and received bytes empty; no signal.
    void clearData();

    // The stored values of a row (column 0 answers valueEditRole of the current value).
    // setCurrentValue changes the list only: no signal, no modified state, no rules.
    QVariant currentValue(const int &row) const;
    // Every row's stored value at once, shared rather than copied value by value.
    QList<QVariant> currentValues() const;
    void setCurrentValue(const int &row, const QVariant &value);
    QVariant previousValue(const int &row) const;
    QVariant originalValue(const int &row) const;
    QByteArray rxEmbeddedValue(const int &row) const;

    // Level tables: the factory makes a table of a group of a level-table file, reads it and
    // keeps it (a child of the model); the product model then appends the rows it serves.
    LookUpTable *lookupTableFactory(const QString &fileName, const QString &group);
    QList<LookUpTable *> lookupTables() const;
    // The product's level-table file and a settings object on it (a child of the model; a new
    // one replaces and deletes the previous one).
    QString productDataFile() const;
    void setProductDataFile(const QString &fileName);
    QSettings *productDataSettings() const;
    void setProductDataSettings(QSettings *settings);

    // Data files.
    // A key of the settings' current group as text; the row's default (column 3) when missing.
    QString readValue(const QSettings &settings, const QString &key, const int &row) const;
    // readValue, unless the text is refused (acceptsValue): the row then keeps the value it
    // had before the file was read, and readFile tells the user which keys were refused.
    QString readCheckedValue(const QSettings &settings, const QString &key, const int &row);
    // Defaults, no file, not modified.
    bool newFile();
    // The model code a data file was saved for; empty when it names none.
    static QString productName(const QString &fileName);
    static QString productNameOfText(const QByteArray &text);
    // "a.b.c" as a * 10000 + b * 100 + c; "1" gives 1; anything else 0.
    static int CorvaneVersion(const QString &version);

    // Rules that warn the user (duplicate labels) wait while received data is taken in: its
    // data check decides whether they are shown, in their order, or dropped.
    void holdWarnings();
    void releaseWarnings(bool show);

signals:
    // The modified flag or the file state may have changed.
    void statusChanged();

protected:
    // While readFile or readFileText runs: the data file being read (readData's settings read a
    // private copy).
    QString readingFileName() const { return m_readingFileName; }
    // Called from readData: what it read is imported data, new data without a file once
    // readFile ends (untitled, no file name, not modified).
    void setReadAsNewData() { m_readAsNewData = true; }
    // A warning box of a rule, shown now or held (holdWarnings).
    void warnUser(const QString &title, const QString &text);
    // Called from readData for a value it refuses: the row keeps the value it had before the
    // file was read (its default when it had none), and the key is named to the user.
    void refuseValue(const int &row, const QString &key);
    // While readData runs: whether a value was refused so far, and whether the read is all or
    // nothing (readWholeFile), so that a product model can leave its own state alone.
    bool hasRefusedValues() const { return !m_refusedKeys.isEmpty(); }
    bool readsWholeOnly() const { return m_wholeOnly; }

    // A product header class in place of the two base headers (current and copy), which are
    // deleted; the model takes ownership of both.
    void setProductDataHeaders(ProductDataHeader *current, ProductDataHeader *copy);

    // The edit-role answer of a cell through the model's own virtual index and data.
    QVariant editValue(const int &row, const int &column) const;
    // A whole number from 0 to most written plainly, as a read shows a number ("7", not "07").
    static bool isPlainNumber(const QString &text, int most);
    // A level table's entries as takenValuesText says them: by their ends and step where they
    // lie an even step apart, else each.
    static QString levelsText(const QStringList &levels);
    // What a read of the byte that an earlier version saved as the text shows today, the byte
    // given (the byte is left as it is where none of the row's bytes decodes to the text). A
    // product model answers for a row whose read another row's byte decides.
    virtual QString earlierReadValue(const int &row, const QString &text, int *byte) const;
    // The positions the control of a one-byte row offers (none for a level or legend row).
    QStringList fixedPositions(const int &row) const;
    // The value a read shows for the decoded value, given the row's fixed positions and what the
    // screen shows for each (filled on first need).
    QVariant shownOfRead(const int &row, const QVariant &value, const QStringList &positions,
                         QStringList *shownPositions) const;
    // Field type (column 11) and memory size (column 13) of a row.
    int rowFieldType(const int &row) const;
    int rowMemorySize(const int &row) const;

    // A level-table group of the product's data file and the rows it serves.
    struct LevelTableRows
    {
        const char *group;
        QList<int> rows;
    };
    // The first read makes the settings object and a table per group, in order; later reads
    // read each table's own file again (a variant may point a table at another file).
    void readLevelTables(const bool &initial, const QString &path,
                         const QList<LevelTableRows> &tables);
    // A legend kept in a fixed number of bytes: the text before the first zero byte (a legend
    // filling every byte has none), through the legend table when there is one.
    static QString legendFromEmbedded(const QByteArray &bytes,
                                      const LegendsConvertTableModel *convert);
    // A legend's bytes, through the legend table when there is one, blank-padded or cut to size:
    // a longer paired legend must not spill into the next legend's bytes.
    static QByteArray legendToEmbedded(const QString &legend, int size,
                                       const LegendsConvertTableModel *convert);

private:
    bool validRow(const int &row) const;
    // The row's key in data files: its vertical header text.
    QString rowKey(const int &row) const;
    // The INI form of the data file; false when it cannot be composed.
    bool iniFileBytes(QByteArray *bytes);
    // Previous and original values take the current ones: the data as a file holds it.
    void takeCurrentAsOriginal();
    // dataChanged over every row for the value column and the two caption columns.
    void emitAllRowsChanged();
    QVariant customRoleData(const QModelIndex &index, int role) const;
    QVariant columnData(const QModelIndex &index, int role) const;
    QVariant backgroundData(const QModelIndex &index) const;
    QVariant fontData(const QModelIndex &index) const;
    QVariant radioData(const int &row, int role) const;
    bool setCurrentData(const QModelIndex &index, const QVariant &value);
    void setReceivedBytes(const int &row, const QByteArray &bytes);

    QList<QVariant> m_currentValues;
    QList<QVariant> m_previousValues;
    QList<QVariant> m_originalValues;
    QList<QByteArray> m_rxEmbeddedValues;
    ProductDataHeader *m_currentHeader = nullptr;
    ProductDataHeader *m_copyHeader = nullptr;
    QString m_productDataFile;
    QSettings *m_productDataSettings = nullptr;
    QList<LookUpTable *> m_lookupTables;
    QString m_fileName;
    QString m_fileVersion;
    QString m_readingFileName;
    // While readFile runs: the values before the read, and the keys whose values were refused.
    QList<QVariant> m_valuesBeforeRead;
    QStringList m_refusedKeys;
    ValueGuard m_valueGuard;
    ChoiceSource m_choiceSource;
    ValueDescription m_valueDescription;
    // Changes whenever a row's value, a level table or the controls' positions may have changed:
    // what readShownValues worked out before holds only while it stays.
    quint64 m_valuesGeneration = 0;
    struct ReadShownValues
    {
        quint64 generation;
        QString address;
        QStringList values;
        // The same values, to look one up.
        QSet<QString> lookup;
    };
    mutable QHash<int, ReadShownValues> m_readShown;
    // The row's entry of m_readShown, worked out again where it no longer holds.
    const ReadShownValues &readShown(const int &row) const;
    bool m_wholeOnly = false;
    bool m_readAsNewData = false;
    bool m_modified = false;
    bool m_untitled = false;
    bool m_holdingWarnings = false;
    QList<QPair<QString, QString>> m_heldWarnings;
    // Rows whose empty level table was already reported, so a view repainting says it once.
    mutable QSet<int> m_emptyTableRowsReported;
};
