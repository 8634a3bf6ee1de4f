/*
 * Keeps rows of a memory address notation and a byte array, and computes the type, address, size
 * and config columns from the notation each time data() is asked. Edits arrive through setData(),
 * which stores the bytes, counts the call and emits dataChanged. A test fills and inspects the
 * same rows with addRow(), setValue() and value(). setValue() and setValueText() emit no signal,
 * so attached views or fields are not told of those changes.
 */
#pragma once

#include "memoryaddress.h"

#ifndef Q_MOC_RUN
#include <QAbstractTableModel>
#include <QByteArray>
#include <QString>
#include <QVector>
#endif

// The columns of the product model that fields use, filled from a row's memory address notation
// the way the product model does it. Values are byte arrays; their display text is upper-case hex.
class StandInModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // data() answers columns 6 and 11 to 14, so 15 columns are needed for index 14 to be valid.
    static constexpr int ColumnCount = 15;

    struct Row
    {
        QString dotAddress;
        QString header;
        QByteArray value;
        // Counts accepted setData() calls, including those that store an equal value; setValue()
        // leaves it alone.
        int setCount = 0;
        // Display text of the value; upper-case hex of it when empty.
        QString valueText;
    };

    explicit StandInModel(QObject *parent = nullptr)
        : QAbstractTableModel(parent)
    {
    }

    // Returns the new row.
    int addRow(const QString &dotAddress, const QByteArray &value = QByteArray(),
               const QString &header = QString())
    {
        // The range is inclusive and must be announced before the rows change: with 2 rows, both
        // ends are 2 and the new row gets index 2.
        beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
        // The order follows the members of Row, not the parameters of addRow().
        m_rows.append({dotAddress, header, value, 0, QString()});
        endInsertRows();
        return m_rows.size() - 1;
    }

    QByteArray value(int row) const { return m_rows.at(row).value; }
    int setCount(int row) const { return m_rows.at(row).setCount; }
    void setValue(int row, const QByteArray &value) { m_rows[row].value = value; }
    void setValueText(int row, const QString &text) { m_rows[row].valueText = text; }

    // Q_INVOKABLE makes this callable by name through the meta-object. An unknown row gives an
    // empty string, since QVector::value() falls back to a default Row.
    Q_INVOKABLE QString memoryDotAddress(int row) const { return m_rows.value(row).dotAddress; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_rows.size();
    }

    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : ColumnCount;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || (role != Qt::EditRole && role != Qt::DisplayRole))
            return QVariant();
        const Row &row = m_rows.at(index.row());
        const bool edit = role == Qt::EditRole;
        const QString &address = row.dotAddress;
        switch (index.column()) {
        case 6:
            if (edit)
                return row.value;
            // Bytes 0A FF show as "0AFF" unless a display text was set.
            return row.valueText.isEmpty() ? QString::fromLatin1(row.value.toHex().toUpper()) : row.valueText;
        case 11:
            return edit ? QVariant(int(MemoryAddress::fieldType(address))) : QVariant();
        case 12:
            return edit ? QVariant(MemoryAddress::memoryAddress(address))
                        : QVariant(QStringLiteral("addr %1").arg(MemoryAddress::memoryAddress(address), 2, 16, QLatin1Char('0')));
        case 13:
            return edit ? QVariant(MemoryAddress::memorySize(address))
                        : QVariant(QStringLiteral("size %1").arg(MemoryAddress::memorySize(address)));
        case 14:
            return edit ? QVariant(config(address)) : QVariant(QStringLiteral("config %1").arg(config(address)));
        default:
            return QVariant();
        }
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        // A refused edit changes neither the value nor the count and emits nothing.
        if (!index.isValid() || index.column() != 6 || role != Qt::EditRole)
            return false;
        Row &row = m_rows[index.row()];
        row.value = value.toByteArray();
        ++row.setCount;
        emit dataChanged(index, index);
        return true;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Rows without a header text fall through to the base class and its section numbers.
        if (orientation == Qt::Vertical && role == Qt::DisplayRole && section < m_rows.size()
            && !m_rows.at(section).header.isEmpty())
            return m_rows.at(section).header;
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    // Pins: bit 1 active high, bit 0 pull-up enabled. Ports: the pull-up byte.
    static int config(const QString &address)
    {
        // An active-high pin with its pull-up enabled gives 0x02 | 0x01 = 3; a setting other than
        // 1 leaves its bit clear.
        switch (MemoryAddress::fieldType(address)) {
        case Corvane::FieldIoPin:
            return (MemoryAddress::pinActiveConfig(address) == 1 ? 0x02 : 0)
                   | (MemoryAddress::pullUpConfig(address) == 1 ? 0x01 : 0);
        case Corvane::FieldIoPort:
            return MemoryAddress::pullUpConfig(address);
        default:
            return 0;
        }
    }

    QVector<Row> m_rows;
};
