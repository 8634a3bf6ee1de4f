/*
 * Supplies the data of the rows the VA40-002 adds and passes the other rows down to Va39002Model.
 * The overrides test the row first: the row table gives keys, places and defaults for rows 101 to
 * 108, and a null from va40002Row() means that the base must answer. Row 101 alone decides the
 * pilot's choice; its label is built from four legend rows, and the pin levels are computed from
 * it at each read. The product's own level tables are bound after the base has bound the shared
 * one.
 */
#include "va40002model.h"

#include "lookuptable.h"

namespace
{

// How a row's default is given.
enum Va40002DefaultKind {
    ChoiceDefault,   // the number 0
    PinDefault,      // the model base's ("No Value")
    AlertDataDefault // an empty text
};

// The rows the VA40-002 adds or moves: data-file key, place (empty: none) and default.
struct Va40002RowSpec {
    int row;
    const char *key;
    const char *address;
    Va40002DefaultKind defaultKind;
};

// The row numbers here must stay equal to those of the model's enum, since the code reaches the
// same rows by both.
const Va40002RowSpec Va40002Rows[] = {
    {101, "PilotEmergSelection", "", ChoiceDefault},
    {102, "Com1Nav1EmergSelect", "I:0.A0.03", PinDefault},
    {103, "Com2Nav2EmergSelect", "I:0.A0.06", PinDefault},
    {104, "Com1EmergSelect", "I:1.A8.01", PinDefault},
    {105, "Com2EmergSelect", "I:1.A8.02", PinDefault},
    {106, "AlertAudioData_0", "", AlertDataDefault},
    {107, "AlertAudioData_1", "", AlertDataDefault},
    {108, "AlertAudioData_2 (Not Used)", "", AlertDataDefault},
};

// Returns null for a row outside 101 to 108, which the callers take as the sign to ask the base
// class.
const Va40002RowSpec *va40002Row(const int &row)
{
    for (const Va40002RowSpec &spec : Va40002Rows) {
        if (spec.row == row)
            return &spec;
    }
    return nullptr;
}

const char *const PilotCaption = "Pilot:";
const char *const RadioPairLabel = "%1 &&& %2";
// The legend rows that name the two radio pairs of row 101: COM1 and NAV1, COM2 and NAV2.
const int FirstPairLegendRows[] = {1, 7};
const int SecondPairLegendRows[] = {2, 10};

bool namesRadioPair(const int &row)
{
    return row == FirstPairLegendRows[0] || row == FirstPairLegendRows[1] ||
           row == SecondPairLegendRows[0] || row == SecondPairLegendRows[1];
}

} // namespace

Va40002Model::Va40002Model(QObject *parent) : Va39002Model(parent)
{
    setObjectName(QStringLiteral("Va40002Model"));
}

int Va40002Model::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Va40002RowCount;
}

QVariant Va40002Model::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // The two choices are built from the legends at each request, so a renamed legend shows up
    // without a stored list to refresh.
    if (role == LookupValuesRole && index.row() == PilotEmergSelectionRow)
        return QStringList{labelDisplayRole(PilotEmergSelectionRow, 0).toString(),
                           labelDisplayRole(PilotEmergSelectionRow, 1).toString()};
    return Va39002Model::data(index, role);
}

QVariant Va40002Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    const Va40002RowSpec *spec = va40002Row(section);
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && spec)
        return QString::fromLatin1(spec->key);
    return Va39002Model::headerData(section, orientation, role);
}

QString Va40002Model::memoryDotAddress(const int &row) const
{
    if (const Va40002RowSpec *spec = va40002Row(row))
        return QString::fromLatin1(spec->address);
    return Va39002Model::memoryDotAddress(row);
}

const char *Va40002Model::emergencyPinAddress(const int &row)
{
    // This range check makes the lookup below sure to find an entry, so its result is used without
    // a null test.
    if (row < Com1Nav1EmergSelectRow || row > Com2EmergSelectRow)
        return nullptr;
    return va40002Row(row)->address;
}

QString Va40002Model::productDescription() const
{
    return QStringLiteral("Audio Controller with RX Volume Controls");
}

QString Va40002Model::productModel() const
{
    return QStringLiteral("VA40-002");
}

void Va40002Model::readModelData(const bool &initial)
{
    Va39002Model::readModelData(initial);
    // The base has to bind first, or there would be no shared table to take the two rows from.
    bindOwnLevelTables(this, QString::fromLatin1(LevelTableFile), initial);
}

void Va40002Model::bindOwnLevelTables(Va39001Model *model, const QString &file, const bool &initial)
{
    const QString path = model->productDataFileName(file);
    model->setProductDataFile(path);
    // Later reads only set the file path; binding again would append each row to its table a
    // second time.
    if (!initial)
        return;
    // Both rows are taken out of the table found for row 41, so they must still share it at this
    // point. A row left in it would be listed in two tables.
    if (LookUpTable *shared = model->lookupTable(MkrInputLevelRow)) {
        shared->rows().removeOne(MkrInputLevelRow);
        shared->rows().removeOne(DmeInputLevelRow);
    }
    model->lookupTableFactory(path, QString::fromLatin1(MkrInputLevelsGroup))
        ->rows()
        .append(MkrInputLevelRow);
    model->lookupTableFactory(path, QString::fromLatin1(DmeInputLevelsGroup))
        ->rows()
        .append(DmeInputLevelRow);
}

bool Va40002Model::rowEffectsConnectors(const int &row) const
{
    return row == PilotEmergSelectionRow || Va39002Model::rowEffectsConnectors(row);
}

QVariant Va40002Model::defaultValue(const int &row) const
{
    const Va40002RowSpec *spec = va40002Row(row);
    if (!spec)
        return Va39002Model::defaultValue(row);
    switch (spec->defaultKind) {
    case ChoiceDefault:
        return 0;
    case PinDefault:
        // Calls CvnModel directly, passing over what the VA39 classes answer for these row
        // numbers.
        return CvnModel::defaultValue(row);
    case AlertDataDefault:
        break;
    }
    return QString();
}

QVariant Va40002Model::labelDisplayRole(const int &row, const int &value) const
{
    if (row != PilotEmergSelectionRow)
        return Va39002Model::labelDisplayRole(row, value);
    // Without this check a value such as 2 or -1 would be named as the second pair.
    if (value != 0 && value != 1)
        return QVariant();
    const int *legends = value == 0 ? FirstPairLegendRows : SecondPairLegendRows;
    // With the default legends, value 0 takes rows 1 and 7 and gives COM1 &&& NAV1. Both texts go
    // in by one call, so a legend that itself contains %2 is not filled in again.
    return QString::fromLatin1(RadioPairLabel).arg(editText(legends[0]), editText(legends[1]));
}

QVariant Va40002Model::nameDisplayRole(const int &row) const
{
    if (row == PilotEmergSelectionRow)
        return QString::fromLatin1(PilotCaption);
    return Va39002Model::nameDisplayRole(row);
}

void Va40002Model::onDataChanged(const int &row, const QVariant &value)
{
    Va39002Model::onDataChanged(row, value);
    // The radio buttons of row 101 read their texts from these legends.
    if (namesRadioPair(row))
        notifyRow(PilotEmergSelectionRow);
}

bool Va40002Model::rowHasWidget(const int &row) const
{
    return row == PilotEmergSelectionRow || Va39002Model::rowHasWidget(row);
}

QVariant Va40002Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    if (row == PilotEmergSelectionRow)
        return labelDisplayRole(row, value.toInt());
    return Va39002Model::valueDisplayRole(row, value);
}

QVariant Va40002Model::valueEditRole(const int &row, const QVariant &value) const
{
    // Every write drives the four pins from row 101, whatever they hold themselves.
    switch (row) {
    // A choice of 0 gives rows 102 and 103 the levels 1 and 0, and a choice of 1 gives 0 and 1.
    // Rows 104 and 105 read those two rows and repeat their levels.
    case Com1Nav1EmergSelectRow:
        return editInteger(PilotEmergSelectionRow) == 1 ? 0 : 1;
    case Com2Nav2EmergSelectRow:
        return editInteger(PilotEmergSelectionRow) != 0 ? 1 : 0;
    case Com1EmergSelectRow:
        return editInteger(Com1Nav1EmergSelectRow);
    case Com2EmergSelectRow:
        return editInteger(Com2Nav2EmergSelectRow);
    default:
        return Va39002Model::valueEditRole(row, value);
    }
}

bool Va40002Model::acceptsValue(const int &row, const QString &text) const
{
    // The pins take nothing from a file: row 101 decides them.
    if (row >= Com1Nav1EmergSelectRow && row <= Com2EmergSelectRow)
        return true;
    if (row == PilotEmergSelectionRow) {
        bool ok = false;
        const int value = text.toInt(&ok, 10);
        // Comparing with the number written back refuses forms such as 01 or +1, which toInt()
        // alone accepts.
        return ok && text == QString::number(value) && (value == 0 || value == 1);
    }
    return Va39002Model::acceptsValue(row, text);
}

int Va40002Model::firstAlertAudioDataRow() const
{
    return Va40002FirstAlertDataRow;
}

int Va40002Model::lastAlertAudioDataRow() const
{
    return Va40002LastAlertDataRow;
}
