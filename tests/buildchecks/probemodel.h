/*
 * Gives a product model minimal answers, so that a probe can be instantiated and override just the
 * method it is about. Names and description are empty, and values come back as they were passed
 * in.
 */
#pragma once

#include "cvnmodel.h"

// The pure methods of a product model, for the probes.
class ProbeModel : public CvnModel
{
public:
    // One row under whatever parent, so row 0 is the only one.
    int rowCount(const QModelIndex & = QModelIndex()) const override { return 1; }
    QString productDescription() const override { return QString(); }
    QString productModel() const override { return QStringLiteral("PROBE-001"); }
    QVariant nameDisplayRole(const int &) const override { return QVariant(); }
    QVariant undoNameDisplayRole(const int &) const override { return QVariant(); }
    QVariant valueDisplayRole(const int &, const QVariant &value) const override { return value; }
    QVariant valueEditRole(const int &, const QVariant &value) const override { return value; }
};
