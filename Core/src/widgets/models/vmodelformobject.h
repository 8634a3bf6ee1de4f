#pragma once

#include "vawidgets_export.h"
#include "vcore.h"

#ifndef Q_MOC_RUN
#include <QModelIndex>
#include <QObject>
#include <QVariant>
#endif

class VBaseFormDialog;

// Runs one record through the form registered for its model, and lets its owner take part
// before, during and after the edit through its signals. A view id of -1 means no view takes
// part: the before and after signals are then not emitted.
class VAWIDGETS_EXPORT VModelFormObject : public QObject
{
    Q_OBJECT

public:
    explicit VModelFormObject(QObject *parent = nullptr);

    // True when the form was accepted.
    bool editRecord(const QModelIndex &index, VCore::EditTypes editType, bool readOnly, int viewId);

signals:
    // A receiver that lets the edit go on sets *ok to true.
    void formBeforeEditRecord(int viewId, QModelIndex mi, VCore::EditTypes edittype,
                              VBaseFormDialog *frm, bool *ok);
    void formModelIndexSet(int viewId, QModelIndex mi, VCore::EditTypes editType,
                           VBaseFormDialog *frm);
    void formAfterEditRecord(int viewId, QVariant id, VCore::EditTypes editType, bool cancelled);
};
