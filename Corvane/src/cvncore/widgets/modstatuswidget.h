#pragma once

#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QFrame>
#include <QList>
#endif

class QCheckBox;

// Edits a product's modification status: ten numbered boxes, box i for bit i - 1.
class CVNCORE_EXPORT ModStatusWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(uint modStatus READ modStatus WRITE setModStatus NOTIFY modStatusChanged USER true)

public:
    static constexpr int ModCount = 10;

    explicit ModStatusWidget(QWidget *parent = nullptr);

    uint modStatus() const;
    void setModStatus(const uint &status);

    // The mod status as reports print it: "None", or the set mod numbers in bold, comma-joined.
    static QString modStatusString(const uint &status);

signals:
    void modStatusChanged(uint status);

protected slots:
    void cbClicked();

private:
    QList<QCheckBox *> m_checkBoxes;
};
