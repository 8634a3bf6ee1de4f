#pragma once

#include "vawidgets_export.h"
#include "vbasedialog.h"
#include "vcore.h"

#ifndef Q_MOC_RUN
#include <QFlags>
#include <QList>
#include <QModelIndex>
#include <QVector>
#endif

class QDataWidgetMapper;
class QFormLayout;
class QKeyEvent;

// The record form: editors bound through a mapper to the columns of one row of an item model.
// A derived form lays out its editors, maps them in addMappings(), gives its title text, and is
// opened on one record with setModelIndex(). Editors commit to the model as they change; the
// model's editability and validity answers enable and mark the editors and the OK button; OK
// submits a valid record only, Cancel reverts. The form opens on its first enabled editor, and
// Return or Enter in an editor commits it before OK is pressed.
class VAWIDGETS_EXPORT VBaseFormDialog : public VBaseDialog
{
    Q_OBJECT

public:
    enum FormOption {
        // Evaluate OK on show also for an edited record (otherwise it waits for a change).
        EnableOkOnShow = 0x1
    };
    Q_DECLARE_FLAGS(FormOptions, FormOption)

    VBaseFormDialog();
    ~VBaseFormDialog() override;

    // The record's model while the record index is valid, else null.
    virtual QAbstractItemModel *model() const;
    virtual void setReadOnly(bool readOnly);
    virtual void connectMappedWidget(QWidget *widget);

    virtual QString recordId() const;
    virtual bool isValid() const;
    virtual QString title() const;
    virtual void addMappings();
    virtual void connectSignals();
    virtual void enableObjects();
    virtual void showTitle();
    virtual void showWidgetInvalid(QWidget *widget, bool invalid);
    virtual void commitData(QWidget *widget);

    void setFormOptions(FormOptions options);
    void addMapping(QWidget *widget, int column);
    void addMapping(QWidget *widget, int column, const QByteArray &propertyName);
    void setHideFormRowForColumn(const QFormLayout *layout, int column, bool hide);
    void enableOk();
    void setModelIndex(const QModelIndex &index, VCore::EditTypes editType);

public slots:
    void accept() override;
    void reject() override;

protected slots:
    virtual void onDataChanged();
    virtual void onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                               const QVector<int> &roles);
    virtual void onCurrentModelIndexChanged(int index);
    virtual void afterModelSubmitted();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    // Valid: row and column not negative and a model present.
    bool recordIndexValid() const;
    void connectModel();
    void disconnectModel();
    // Submits the mapper; on failure an editable form listens to the model again.
    bool submitRecord();
    // Writes every editor into the model and answers whether the record may be accepted. A
    // refused record is shown as it is (markings, OK button), as after any change.
    bool recordAcceptable();

    VCore::EditTypes m_editType;
    bool m_readOnly;
    QModelIndex m_modelIndex;
    QString m_title;
    FormOptions m_formOptions;
    QDataWidgetMapper *m_mapper;

private:
    // The editors mapped to the record's columns, in column order; none without a record.
    QList<QWidget *> mappedEditors() const;
    // The mapped editor that is or holds the widget, else null.
    QWidget *mappedEditor(QWidget *widget) const;
    void commitEditors();
    void focusFirstEditor();
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VBaseFormDialog::FormOptions)
