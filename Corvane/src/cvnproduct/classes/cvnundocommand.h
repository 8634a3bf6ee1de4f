#pragma once

#include "cvnproduct_export.h"

#ifndef Q_MOC_RUN
#include <QUndoCommand>
#include <QVariant>
#endif

class CvnProductWidgets;

// One step on a product's undo stack: the change of one model row from one value to another.
// Undo and redo hand the value back to the widgets object, which writes the row, updates its
// control and tells the product. Steps never merge.
class CVNPRODUCT_EXPORT CvnUndoCommand : public QUndoCommand
{
public:
    // The value after the change comes first.
    CvnUndoCommand(CvnProductWidgets *widgets, const int &row, const QVariant &newValue,
                   const QVariant &oldValue, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

    // Not owned.
    CvnProductWidgets *widgets = nullptr;
    int row = 0;
    QVariant oldValue;
    QVariant newValue;
};
