#pragma once

#include "cvnproduct_export.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QStringList>
#endif

class CvnProductWidgets;
class QVBoxLayout;
class QWidget;

// Three coupled level sliders of one audio path: input level, gain and the output level that
// follows from them. A change of the first two refreshes the third. A panel places `container`.
class CVNPRODUCT_EXPORT AbstractInputLevelWidget : public QObject
{
    Q_OBJECT

public:
    // rows and names need three entries each (input level, gain, output level); with fewer,
    // no slider is made.
    AbstractInputLevelWidget(CvnProductWidgets *productWidgets, const QList<int> &rows, const QStringList &names,
                             QObject *parent = nullptr);

    // The alternating row look, for every row of the list.
    void setEvenrow(const bool &even);

    QList<int> rows;
    CvnProductWidgets *productWidgets = nullptr;
    QVBoxLayout *layout = nullptr;
    QWidget *container = nullptr;

public slots:
    void onDataChanged(const QModelIndex &miStart, const QModelIndex &miEnd);
};
