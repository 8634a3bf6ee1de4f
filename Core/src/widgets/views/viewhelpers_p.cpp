#include "viewhelpers_p.h"

#include "logger.h"
#include "vclickablelabel.h"
#include "vcrudtoolbar.h"
#include "vsettings.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QModelIndex>
#include <QToolButton>
#include <QUrl>

namespace {

const char SettingsPrefix[] = "views/";

} // namespace

namespace ViewHelpers {

void addToolBarActions(QMenu *menu, const VCrudToolBar *toolBar, const QList<QAction *> &excluded)
{
    if (!toolBar)
        return;
    const QList<QAction *> actions = toolBar->actions();
    for (QAction *action : actions) {
        if (action->isSeparator()) {
            menu->addSeparator();
            continue;
        }
        QWidget *widget = toolBar->widgetForAction(action);
        if (auto *button = qobject_cast<QToolButton *>(widget)) {
            if (QMenu *subMenu = button->menu()) {
                QAction *subAction = menu->addMenu(subMenu);
                subAction->setText(action->text());
                subAction->setIcon(action->icon());
            } else if (!excluded.contains(action)) {
                menu->addAction(action);
            }
        } else if (auto *label = qobject_cast<VClickableLabel *>(widget)) {
            action->setText(label->toolTip());
            QObject::disconnect(action, nullptr, nullptr, nullptr);
            QObject::connect(action, &QAction::triggered, label, &VClickableLabel::clicked);
            menu->addAction(action);
        }
    }
}

bool isOpenableLink(const QUrl &url)
{
    static const QStringList webSchemes = {QStringLiteral("http"), QStringLiteral("https"),
                                           QStringLiteral("mailto")};
    static const QStringList documentSuffixes = {QStringLiteral("pdf"), QStringLiteral("csv"),
                                                 QStringLiteral("txt"), QStringLiteral("htm"),
                                                 QStringLiteral("html")};
    const QString scheme = url.scheme().toLower();
    if (webSchemes.contains(scheme))
        return true;
    if (!scheme.isEmpty() && scheme != QLatin1String("file"))
        return false;
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
    return !path.isEmpty() && documentSuffixes.contains(QFileInfo(path).suffix().toLower());
}

QUrl cellLink(const QModelIndex &index, bool logFlags)
{
    const QString link = index.data(LinkRole).toString();
    LOG_DEBUG() << "Link:" << link;
    if (link.isEmpty())
        return QUrl();
    const int flags = index.data(LinkFlagsRole).toInt();
    if (logFlags)
        LOG_DEBUG() << "Link flags:" << flags;
    if (flags & LinkDisabledFlags)
        return QUrl();
    const QUrl url(link, QUrl::TolerantMode);
    if (!url.isValid()) {
        LOG_ERROR("Invalid URL: %s", qPrintable(link));
        return QUrl();
    }
    if (!isOpenableLink(url)) {
        LOG_WARNING() << "Link not opened, not a web, mail or document link:" << url.toString();
        return QUrl();
    }
    return url;
}

void keepEditsOnRowChange(QAbstractItemView *view)
{
    QAbstractItemModel *model = view->model();
    if (model && view->selectionModel())
        QObject::disconnect(view->selectionModel(), SIGNAL(currentRowChanged(QModelIndex, QModelIndex)), model,
                            SLOT(submit()));
}

QList<int> visibleColumns(const QAbstractItemModel *model, const std::function<bool(int)> &isHidden)
{
    QList<int> columns;
    const int count = model ? model->columnCount() : 0;
    for (int column = 0; column < count; ++column) {
        if (!isHidden(column))
            columns << column;
    }
    return columns;
}

QString settingsKey(const QWidget *view)
{
    return QLatin1String(SettingsPrefix) + view->objectName();
}

void saveHeaderState(const QWidget *view, const QHeaderView *header)
{
    VSettings settings;
    settings.setValue(settingsKey(view), header->saveState());
}

void restoreHeaderState(const QWidget *view, QHeaderView *header)
{
    VSettings settings;
    header->restoreState(settings.value(settingsKey(view), QByteArray()).toByteArray());
}

void execContextMenu(QMenu *menu, const QPoint &globalPos)
{
    if (!menu)
        return;
    if (!menu->actions().isEmpty()) {
        menu->setToolTipsVisible(true);
        menu->exec(globalPos);
    }
    delete menu;
}

void showCellCursor(QWidget *view, const QModelIndex &index)
{
    const QVariant shape = index.data(CursorRole);
    view->setCursor(shape.isValid() ? Qt::CursorShape(shape.toInt()) : Qt::ArrowCursor);
}

} // namespace ViewHelpers
