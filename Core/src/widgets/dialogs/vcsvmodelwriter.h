#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QObject>
#include <QString>
#endif

class QAbstractItemModel;

// Writes chosen columns of a model to a CSV file: a title row, then one line per top-level
// row, every field quoted.
class VAWIDGETS_EXPORT VCsvModelWriter : public QObject
{
    Q_OBJECT

public:
    explicit VCsvModelWriter(const QString &fileName, QObject *parent = nullptr);

    void setModel(const QAbstractItemModel *model);
    // Line breaks in the title become blanks so that the title row stays one line.
    void addColumn(const QString &title, int column, int role);
    bool write();

private:
    struct Column
    {
        QString title;
        int column;
        int role;
    };

    QString m_fileName;
    const QAbstractItemModel *m_model = nullptr;
    QList<Column> m_columns;
};
