/*
 * Does the text matching, row comparison, role swapping and value lookup that both sort-filter
 * proxies delegate to. The functions work only from the indexes and settings passed in; the
 * pattern matcher alone remembers something, its compiled expressions. Sorting works on display
 * texts, and the proxies feed the same kind of text to the matcher.
 */
#include "vproxysupport_p.h"

#include "vmodelroles.h"
#include "vmodelsupport.h"
#include "vnaturalorder.h"

#include <QAbstractItemModel>

namespace VProxySupport {

namespace {

// Patterns differ only when the user types, so the cache stays small; the bound keeps a long
// session of searches from growing it without end.
const int kMaxCachedPatterns = 64;

} // namespace

bool PatternMatcher::contains(const QString &pattern, const QString &text) const
{
    auto it = m_compiled.constFind(pattern);
    if (it == m_compiled.constEnd()) {
        // The whole cache is dropped when a 65th distinct pattern arrives, so it never holds more
        // than 64; a dropped pattern is simply compiled again on its next use.
        if (m_compiled.size() >= kMaxCachedPatterns)
            m_compiled.clear();
        it = m_compiled.insert(pattern, QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption));
    }
    return it->isValid() && it->match(text).hasMatch();
}

QString displayText(const QModelIndex &index)
{
    return index.data(Qt::DisplayRole).toString();
}

bool naturalLessThan(const QModelIndex &left, const QModelIndex &right, const QList<int> &sortColumns)
{
    if (sortColumns.isEmpty())
        return VNaturalOrder::compare(displayText(left), displayText(right)) < 0;

    // With sort columns 2 and 0, column 0 is looked at only when the texts in column 2 are equal.
    for (int column : sortColumns) {
        const int order = VNaturalOrder::compare(displayText(left.sibling(left.row(), column)),
                                                 displayText(right.sibling(right.row(), column)));
        if (order != 0)
            return order < 0;
    }
    // Equal rows must give false whichever comes first, as a sort needs a strict order.
    return false;
}

int sourceRole(const QModelIndex &index, int role, bool useSelectionRole, int selectionRoleColumn)
{
    if (useSelectionRole && index.column() == selectionRoleColumn && role == Qt::DisplayRole)
        return VModelRoles::SelectionRole;
    return role;
}

QModelIndex firstMatch(const QAbstractItemModel *model, const QVariant &value, int column, int role,
                       Qt::MatchFlags flags)
{
    const QModelIndexList found = model->match(model->index(0, column), role, value, 1, flags);
    return found.isEmpty() ? QModelIndex() : found.first();
}

void announceAllChanged(QAbstractItemModel *model)
{
    // The announced range includes its last row, so an empty model, which would give 0 to -1, is
    // left out.
    const int rows = model->rowCount();
    if (rows > 0)
        VModelSupport::announceRowsChanged(model, 0, rows - 1);
}

} // namespace VProxySupport
