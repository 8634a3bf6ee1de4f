#pragma once

#include "cvnproduct_export.h"

#ifndef Q_MOC_RUN
#include <QIcon>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QVector>
#include <QWidget>
#endif

class CvnModel;
class CvnProductWidgets;
class CvnWidget;
class QHBoxLayout;
class QLabel;
class QPixmap;
class QTextStream;
class QVBoxLayout;
class ScrollableGroupBox;

// The base of every page of a product's configuration. A panel reaches its product's controls
// and model through the product's widgets object, shows a header line of model code and title,
// and writes its section of the product's configuration and comparison reports.
//
// Values in the reports come from product memory and data files: they are HTML-escaped.
class CVNPRODUCT_EXPORT SectionPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString group MEMBER group)
    Q_PROPERTY(QString headerTitle MEMBER headerTitle)
    Q_PROPERTY(QIcon icon READ iconProperty WRITE setIconProperty)
    Q_PROPERTY(QString iconName READ iconNameProperty WRITE setIconName)
    Q_PROPERTY(QString renderingPixMapName READ renderingPixMapNameProperty WRITE setRenderingPixMapName)
    Q_PROPERTY(QString title READ titleProperty WRITE setTitle)

public:
    SectionPanel(CvnProductWidgets *productWidgets, const QString &name, QWidget *parent = nullptr);

    virtual void init();
    virtual void setRenderingPixMapName(const QString &name);
    // Report form: the compare form against the panel itself.
    virtual void output(QTextStream &stream) const;
    // Compare form against the same panel of another product.
    virtual void output(QTextStream &stream, const SectionPanel *other) const;
    virtual bool isPrintable() const;
    virtual bool isSharedPanel() const;
    virtual bool cmp(const SectionPanel *other) const;

    void setTitle(const QString &title);
    void setIconName(const QString &name);
    CvnModel *model() const;
    CvnWidget *widget(const int &row) const;
    CvnWidget *widget(const QString &name) const;
    // The controls below a box, in child order, depth first.
    QList<CvnWidget *> widgets(const ScrollableGroupBox *box) const;
    // The controls of every scrollable group box below the panel, box after box.
    QList<CvnWidget *> widgets() const;

    static QVBoxLayout *vboxFactory();
    static QHBoxLayout *hboxFactory();

    // Name and value cells of a control; empty when its row has no model flags.
    QString toHtml(const CvnWidget *control) const;
    // Table rows of the controls of model rows; the report form when other is this panel.
    QString rowsToHtml(const QList<int> &rows, const SectionPanel *other) const;
    static QString htmlPixmap(const QPixmap &pixmap);

    CvnProductWidgets *productWidgets = nullptr;
    QVBoxLayout *mainLayout = nullptr;
    QLabel *titleLabel = nullptr;
    QString group;
    QString headerTitle;
    QString iconName;
    QString renderingPixMapName;
    QString title;
    QIcon icon;

signals:
    void linkActivated(const QString &link);

public slots:
    virtual void onDataChanged(const QModelIndex &topleft, const QModelIndex &bottomright,
                               const QVector<int> &roles = QVector<int>());

private:
    QString iconNameProperty() const { return iconName; }
    QString renderingPixMapNameProperty() const { return renderingPixMapName; }
    QString titleProperty() const { return title; }
    QIcon iconProperty() const { return icon; }
    void setIconProperty(const QIcon &value) { icon = value; }
    // The current values of a row in this panel's and the other panel's model differ.
    bool rowDiffers(const CvnWidget *control, const SectionPanel *other) const;
};
