/*
 * Narrows the VA17-300's model to this unit by overriding its answers for a few rows and passing
 * the rest on. Access is decided at each call from the program's options, while the move of the
 * gain rows to their own table happens once, during the initial read.
 */
#include "va17600j1model.h"

#include "cvnoptions.h"
#include "lookuptable.h"

namespace {

constexpr int va17600FirstRxRow = 1;
constexpr int va17600LastRxRow = 12;
constexpr int va17600LastRxGainRow = 4;

} // namespace

Va17600J1Model::Va17600J1Model(QObject *parent)
    : Va17300Model(parent)
{
    setObjectName(QStringLiteral("Va17600J1Model"));
}

QVariant Va17600J1Model::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    return Va17300Model::data(index, role);
}

Qt::ItemFlags Va17600J1Model::flags(const QModelIndex &index) const
{
    // Only the value column is locked; the other columns keep the base's flags, as do these rows
    // for a super user.
    if (index.isValid() && index.column() == CurrentValueColumn && index.row() >= va17600FirstRxRow
        && index.row() <= va17600LastRxRow && !superUser())
        return Qt::NoItemFlags;
    return Va17300Model::flags(index);
}

bool Va17600J1Model::showsRowWithoutFlags(const int &row) const
{
    return rowInRange(row, va17600FirstRxRow, va17600LastRxRow) || Va17300Model::showsRowWithoutFlags(row);
}

QVariant Va17600J1Model::defaultValue(const int &row) const
{
    if (row == J1Pin10Row || row == J1Pin13Row)
        return 1;
    return Va17300Model::defaultValue(row);
}

QVariant Va17600J1Model::buttonsEnableRole(const int &row) const
{
    // One entry per choice: choice 0 is disabled and choice 1, the default above, stays open.
    if (row == J1Pin10Row || row == J1Pin13Row)
        return QVariant::fromValue(QList<bool>{false, true});
    return Va17300Model::buttonsEnableRole(row);
}

QString Va17600J1Model::productDescription() const
{
    return QStringLiteral("Aural Message Generator - 6 Channel - Analog Inputs");
}

QString Va17600J1Model::productModel() const
{
    return QStringLiteral("VA17-600 J1");
}

bool Va17600J1Model::superUser()
{
    // Without an options object the user counts as a normal one.
    return g_cvnOptions && (g_cvnOptions->flags() & CvnOptions::SuperUser);
}

QString Va17600J1Model::levelTableFile() const
{
    return QStringLiteral("Va17600/Va17600j1.dat");
}

void Va17600J1Model::readModelData(const bool &initial)
{
    // The base goes first, because its tables must exist before rows can leave them and its file
    // name is replaced by the unit's just below.
    Va17300Model::readModelData(initial);
    const QString path = productDataFileName(levelTableFile());
    setProductDataFile(path);
    // Later reads stop here, or rows 1 to 4 would be appended to the table a second time.
    if (!initial)
        return;
    if (LookUpTable *shared = lookupTable(va17600FirstRxRow)) {
        for (int row = va17600LastRxGainRow; row >= va17600FirstRxRow; --row)
            shared->rows().removeOne(row);
    }
    lookupTableFactory(path, QStringLiteral("RxLevels"))->rows().append(rowRange(va17600FirstRxRow, va17600LastRxGainRow));
}
