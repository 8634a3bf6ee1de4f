#pragma once

#include "vawidgets_export.h"
#include "vclearlineedit.h"
#include "vpicklistdialog.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QPointer>
#include <QStringList>
#endif

class QAbstractItemModel;
class QAction;
class VPickListModel;

// A read-only line edit that shows the picked strings joined by commas and opens its pick-list
// dialog when clicked. It owns the dialog given to it.
class VAWIDGETS_EXPORT VPickListWidget : public VClearLineEdit
{
    Q_OBJECT

public:
    explicit VPickListWidget(QWidget *parent = nullptr);
    ~VPickListWidget() override;

    VPickListDialog *dialog() const;
    void setDialog(VPickListDialog *dialog);

    QAbstractItemModel *model() const;
    VPickListModel *sourceModel() const;
    void setStrings(const QStringList &strings, const QStringList &descriptions = QStringList());

    void fromStringList(const QStringList &strings);
    QStringList toStringList() const;
    void fromIndexes(const QList<int> &indexes);
    QList<int> toIndexes() const;

signals:
    void beforeOpen();
    void selectionChanged(const QStringList &added, const QStringList &removed);

protected slots:
    virtual void onOpenTriggered();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void onTextChanged();

    QPointer<VPickListDialog> m_dialog;
    QAction *m_openAction;
};
