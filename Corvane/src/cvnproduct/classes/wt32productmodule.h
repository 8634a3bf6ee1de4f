#pragma once

#include "cvnproduct_export.h"

#ifndef Q_MOC_RUN
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#endif

#include <functional>

class CvnProduct;
class QBoxLayout;
class QPushButton;
class WT32BlueToothControl;

// What a product with a WT32 module on its link does around the module's control, the same for
// every such product: each run puts the link in direct mode and shows on the product's bars; the
// settings page's module buttons and (for super users) the console; the name the user gives;
// the command server's module line. The product puts what the module reported on its own model
// and page when `cacheChanged` comes.
class CVNPRODUCT_EXPORT WT32ProductModule : public QObject
{
    Q_OBJECT

public:
    // defaultDeviceName: the name the module takes when the user has given none.
    WT32ProductModule(CvnProduct *product, WT32BlueToothControl *control,
                      std::function<QString()> defaultDeviceName);
    ~WT32ProductModule() override;

    WT32BlueToothControl *control() const;
    QString defaultDeviceName() const;
    // Only super users see the module's console.
    static bool consoleAllowed();

    // A settings page's module buttons (any may be null); the console goes below them in
    // consoleLayout when allowed.
    void attachSettings(QPushButton *clearPairing, QPushButton *setDefaults, QPushButton *editName,
                        QBoxLayout *consoleLayout);
    // A new product: the module takes the default name and its installed lines.
    void initialize();
    // The command server's "writebtmodule" line goes to the module as it is, unless it holds
    // control characters, which would end it early and start another.
    QVariant runCommand(const QStringList &words, const char *caller) const;
    static QStringList commandNames();

public slots:
    void setDefaults();
    // Asks the user for the module's name, proposing the one it reported, else the default.
    void askDeviceName();

signals:
    void cacheChanged();

private:
    CvnProduct *m_product;
    QPointer<WT32BlueToothControl> m_control;
    std::function<QString()> m_defaultDeviceName;
};
