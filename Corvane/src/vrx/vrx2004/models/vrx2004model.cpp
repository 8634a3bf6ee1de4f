/*
 * Keeps the VRX2-001's rows and marks those of the missing message generator as unused.
 */
#include "vrx2004model.h"

Vrx2004Model::Vrx2004Model(QObject *parent)
    : Vrx2001Model(parent)
{
    setObjectName(QStringLiteral("Vrx2004Model"));
}

QVariant Vrx2004Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QVariant header = Vrx2001Model::headerData(section, orientation, role);
    // Only the displayed row names from 213 to 234 change; other roles and the column headers come
    // back as the base gives them.
    if (role == Qt::DisplayRole && orientation == Qt::Vertical && section >= FirstMessageRow
        && section <= LastMessageRow)
        return QStringLiteral("%1 (Not Used)").arg(header.toString());
    return header;
}

// Column 0 of rows 213 to 231 can be neither selected nor edited.
Qt::ItemFlags Vrx2004Model::flags(const QModelIndex &index) const
{
    // The message audio data rows keep their flags: the file code moves them with the files.
    if (index.isValid() && index.column() == 0 && index.row() >= FirstMessageRow
        && index.row() <= LastMessageSettingRow)
        return Qt::NoItemFlags;
    return Vrx2001Model::flags(index);
}

QString Vrx2004Model::productModel() const
{
    return QStringLiteral("VRX2-004");
}
