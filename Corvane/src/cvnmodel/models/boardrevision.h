#pragma once

#include "cvnmodel_export.h"

#ifndef Q_MOC_RUN
#include <QString>
#endif

#include <cstddef>

class CvnModel;

// What a product's second board revision changes in its model: rows whose value the board keeps
// at another address, and a second level-table file whose groups replace the level tables of the
// same group.
class CVNMODEL_EXPORT BoardRevision
{
public:
    struct MovedRow
    {
        int row;
        const char *address;
    };

    template<std::size_t N>
    constexpr BoardRevision(const MovedRow (&movedRows)[N], const char *levelTableFile)
        : m_movedRows(movedRows)
        , m_movedCount(N)
        , m_levelTableFile(levelTableFile)
    {
    }

    // The row's address on this revision; empty when the row stays where the first keeps it.
    QString movedAddress(int row) const;
    // Once the first revision's level tables are read: the model's level-table file becomes the
    // second file ("<program folder>/products/<file>") and, on the initial read, each group of it
    // replaces the level table of that group. A group no table has is left alone.
    void readLevelTables(CvnModel *model, bool initial) const;
    // The same for any level-table file of the product ("<folder>/<name>.dat"): a variant with
    // tables of its own reads them over those of its base this way.
    static void readLevelTableFile(CvnModel *model, const QString &file, bool initial);

private:
    const MovedRow *m_movedRows;
    std::size_t m_movedCount;
    const char *m_levelTableFile;
};
