#pragma once

#ifndef Q_MOC_RUN
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <QModelIndex>
#endif

class QAbstractItemModel;
class QVariant;

// Pieces the flat and the tree sort-filter proxies share.
namespace VProxySupport {

// Finds a case-insensitive pattern anywhere in a text; an invalid pattern matches nothing.
// Compiled patterns are kept, since a filter runs the same few patterns over every row.
class PatternMatcher
{
public:
    bool contains(const QString &pattern, const QString &text) const;

private:
    mutable QHash<QString, QRegularExpression> m_compiled;
};

// The cell's display text, whatever the value's type.
QString displayText(const QModelIndex &index);

// Natural order of the display texts. Without sort columns the two cells themselves are
// compared; otherwise the cells of each sort column in the two rows (siblings of the given
// cells), the first unequal column deciding.
bool naturalLessThan(const QModelIndex &left, const QModelIndex &right, const QList<int> &sortColumns);

// The role to ask the source for: the selection role in place of the display role in the
// selection role column, while the selection role is in use; the asked role otherwise.
int sourceRole(const QModelIndex &index, int role, bool useSelectionRole, int selectionRoleColumn);

// The first index from the model's match (one hit at the most) for the value at the role in
// the column, starting at its row 0; invalid when nothing matches.
QModelIndex firstMatch(const QAbstractItemModel *model, const QVariant &value, int column, int role,
                       Qt::MatchFlags flags);

// Tells the views that every top-level cell may look different (search highlighting).
void announceAllChanged(QAbstractItemModel *model);

} // namespace VProxySupport
