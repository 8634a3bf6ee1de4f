#pragma once

// Header only. A test over the whole catalogue may be registered in parts (corvane_add_test's
// PARTS n): CTest then runs its executable n times side by side, each run given its part as
// CORVANE_TEST_PART=k/n, and a table over the catalogue deals its rows out in turn, row i to part
// i % n + 1, so that the parts cost about alike. The class list stays one: each part takes its
// rows from the same table. Without CORVANE_TEST_PART (the executable run by hand) every row runs.

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QStringList>
#include <QtGlobal>
#endif

namespace CorvaneTest {

struct TestPart
{
    int number = 1; // 1 to count
    int count = 1;
};

// This run's part, from CORVANE_TEST_PART; a value that is not "k/n" with 1 <= k <= n stops the
// run, as a split that ran nothing or everything would pass unseen.
inline TestPart testPart()
{
    const QByteArray text = qgetenv("CORVANE_TEST_PART");
    if (text.isEmpty())
        return {};
    const QList<QByteArray> numbers = text.split('/');
    bool numberRead = false;
    bool countRead = false;
    const TestPart part{numbers.value(0).toInt(&numberRead), numbers.value(1).toInt(&countRead)};
    if (numbers.size() != 2 || !numberRead || !countRead || part.number < 1 || part.number > part.count)
        qFatal("CORVANE_TEST_PART is '%s', not k/n with 1 <= k <= n", text.constData());
    return part;
}

// Whether the row of the given index in its table is this part's.
inline bool inTestPart(int row)
{
    const TestPart part = testPart();
    return row % part.count == part.number - 1;
}

// The entries of a table's rows that are this part's, in their order.
inline QStringList testPartOf(const QStringList &rows)
{
    QStringList part;
    for (int row = 0; row < rows.size(); ++row) {
        if (inTestPart(row))
            part << rows.at(row);
    }
    return part;
}

} // namespace CorvaneTest
