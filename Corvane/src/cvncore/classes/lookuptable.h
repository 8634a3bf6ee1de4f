#pragma once

#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#endif

// One list of choices of a product value (levels in dB, delays, modes), read from one group of
// a product's level-table file: the texts the user sees, the code byte the device stores for
// each, and the group's default text.
class CVNCORE_EXPORT LookUpTable : public QObject
{
    Q_OBJECT

public:
    // One entry per code byte value: a longer table could not tell its entries apart.
    static constexpr int MaxEntries = 256;

    LookUpTable(const QString &fileName, const QString &groupName, QObject *parent = nullptr);

    // Copies the entries and the default text; the file, group and bound rows stay this table's.
    LookUpTable &operator=(const LookUpTable &other);

    // (Re)reads the entries from the file's group.
    void readData();

    // The entry whose text, read as a number, equals the value or lies nearest to it; -1 for an
    // empty table. Texts that are not numbers count as 0.
    int displayValueIndex(const double &value) const;
    // Whether the text is one of the entries: an entry's text, or the same number as an entry
    // written another way ("0.8" for "0.80"). A value between two entries is none.
    bool holdsEntry(const QString &text) const;
    // The position of the entry the text is (as holdsEntry takes it); -1 when it is none. The
    // entry's own text is how a row keeps the value, however it was written.
    int entryIndex(const QString &text) const;

    QStringList displayValues() const;
    QByteArray values() const;
    QString defaultValue() const;
    QString fileName() const;
    // Points the table at another file (a product revision's own levels); readData reads it.
    void setFileName(const QString &fileName);
    QString groupName() const;
    // The model rows bound to this table; their owners append to it.
    QList<int> &rows();
    const QList<int> &rows() const;

private:
    // Each entry's text read as a number once (0 for a text that is none), and whether it is one.
    void readNumbers();

    QStringList m_displayValues;
    QVector<double> m_numbers;
    QVector<bool> m_isNumber;
    QByteArray m_values;
    QString m_defaultValue;
    QString m_fileName;
    QString m_groupName;
    QList<int> m_rows;
};
