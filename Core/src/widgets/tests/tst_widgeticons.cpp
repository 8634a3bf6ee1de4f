#ifndef Q_MOC_RUN
#include "testmain.h"

#include <QPixmap>
#endif

// The widget library carries no pictures: every path it names must load from the core library.
class tst_WidgetIcons : public QObject
{
    Q_OBJECT

private slots:
    void namedPath_loads_data();
    void namedPath_loads();
};

void tst_WidgetIcons::namedPath_loads_data()
{
    QTest::addColumn<QString>("path");
    const char *const paths[] = {
        ":/images/clear",          ":/images/copyclipboard",   ":icons/copy",
        ":/images/esf-border",     ":images/esf-search",       ":images/esf-clear",
        ":/images/esf-clear-hover", ":/images/esf-clear-active", ":/icons/arrow_right",
        ":/icons/arrow_left",      ":/icons/selectcolumn",     ":images/add",
        ":images/remove",
    };
    for (const char *path : paths)
        QTest::newRow(path) << QString::fromLatin1(path);
}

void tst_WidgetIcons::namedPath_loads()
{
    QFETCH(QString, path);
    QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
}

CORVANE_TEST_MAIN(tst_WidgetIcons)
#include "tst_widgeticons.moc"
