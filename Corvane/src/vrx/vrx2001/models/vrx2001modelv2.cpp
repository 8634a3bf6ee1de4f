/*
 * Gives a model derived from Vrx2001Model its own memory places and a second source of table data.
 * An address lookup tries a short row table first and falls back to the base class. Reading the
 * model data runs the base read, then names the second file as the product data file and, on the
 * initial read, reloads the tables that file has groups for. The work sits in two static functions
 * that take the model as an argument, and the virtual overrides pass themselves in.
 */
#include "vrx2001modelv2.h"

#include "logger.h"
#include "lookuptable.h"

#include <QSettings>

namespace {

struct Vrx2001v2Place
{
    int row;
    const char *address;
};

// The rows the second version moves; every other row keeps its first-version place.
const Vrx2001v2Place vrx2001v2Places[] = {
    {128, "D:0.52.00"},
    {129, "D:0.52.03"},
    {130, "D:0.52.02"},
    {131, "D:0.52.01"},
    {132, "D:0.54.00"},
    {133, "D:0.54.03"},
    {134, "D:0.54.02"},
    {135, "D:0.54.01"},
    {136, "D:0.56.00"},
    {137, "D:0.56.03"},
    {138, "D:0.56.02"},
    {139, "D:0.56.01"},
    {140, "D:0.58.00"},
    {141, "D:0.58.03"},
    {142, "D:0.5E.00"},
    {143, "D:0.5E.03"},
    {144, "D:0.5E.02"},
    {145, "D:0.5E.01"},
    {146, "D:1.52.00"},
    {147, "D:1.52.03"},
    {148, "D:1.54.00"},
    {149, "D:1.54.03"},
    {150, "D:1.54.02"},
    {151, "D:1.54.01"},
    {152, "D:1.56.00"},
    {153, "D:1.56.03"},
    {154, "D:1.56.02"},
    {155, "D:1.56.01"},
    {156, "D:0.5A.03"},
    {157, "D:0.5A.02"},
    {158, "D:0.5C.02"},
    {159, "D:0.58.02"},
    {160, "D:0.58.01"},
    {165, "D:0.5A.00"},
    {166, "D:0.5C.00"},
    {167, "D:1.52.02"},
    {168, "D:1.52.01"},
    {175, "I:0.A0.04"},
    {179, "D:0.5A.01"},
    {182, "D:0.5C.01"},
    {185, "D:1.58.02"},
    {186, "D:1.58.00"},
    {187, "D:1.58.01"},
    {188, "D:1.58.03"},
    {192, "D:1.50.01"},
    {193, "D:1.50.03"},
    {194, "D:1.50.00"},
    {195, "B:1.AC.14"},
    {196, "B:1.AC.15"},
};

} // namespace

Vrx2001Modelv2::Vrx2001Modelv2(QObject *parent)
    : Vrx2001Model(parent)
{
    setObjectName(QStringLiteral("Vrx2001Modelv2"));
}

QVariant Vrx2001Modelv2::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row 175 is also in the place table above, so its title and its address change together.
    if (section == 175 && orientation == Qt::Vertical && role == Qt::DisplayRole)
        return QStringLiteral("PAX Direct Audio Enable");
    return Vrx2001Model::headerData(section, orientation, role);
}

QString Vrx2001Modelv2::memoryDotAddress(const int &row) const
{
    return _memoryDotAddress(this, row);
}

int Vrx2001Modelv2::modelVersion() const
{
    return 2;
}

void Vrx2001Modelv2::readModelData(const bool &initial)
{
    _readModelData(this, initial);
}

// Scans the table for the row: 129 gives D:0.52.03, while 161 is not listed and goes to the base
// class. The qualified call there bypasses virtual dispatch; a plain one would come back through
// the override and recurse without end.
QString Vrx2001Modelv2::_memoryDotAddress(const Vrx2001Model *model, const int &row)
{
    for (const Vrx2001v2Place &place : vrx2001v2Places) {
        if (place.row == row)
            return QString::fromLatin1(place.address);
    }
    return model->Vrx2001Model::memoryDotAddress(row);
}

void Vrx2001Modelv2::_readModelData(Vrx2001Model *model, const bool &initial)
{
    // Qualified for the same reason as in _memoryDotAddress().
    model->Vrx2001Model::readModelData(initial);
    const QString path = model->productDataFileName(QString::fromLatin1(LevelTableFileV2));
    model->setProductDataFile(path);
    if (!initial)
        return;
    // The groups of the second file replace the tables of the same name; the legends and every
    // other table stay those of the first file.
    const QSettings settings(path, QSettings::IniFormat);
    const QList<LookUpTable *> tables = model->lookupTables();
    for (const QString &group : settings.childGroups()) {
        // The first table with the group's name takes the data; a group without such a table is
        // passed over.
        for (LookUpTable *table : tables) {
            if (table->groupName() == group) {
                table->setFileName(path);
                table->readData();
                break;
            }
        }
    }
}
