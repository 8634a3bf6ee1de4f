#pragma once

#include "cvnproduct_export.h"

#ifndef Q_MOC_RUN
#include <QWidget>
#endif

class AbstractProductDataHeader;
class QTextEdit;
class QTextStream;

// Read-only text view of a product data header; follows the header it is bound to.
class CVNPRODUCT_EXPORT ProductDataHeaderWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ProductDataHeaderWidget(QWidget *parent = nullptr);

    // Binds the widget to a header (not owned); shows nothing until the header changes.
    void setHeaderData(const AbstractProductDataHeader *header);
    // The header's own HTML; nothing without a header.
    void output(QTextStream &stream) const;

    QTextEdit *textEdit() const { return m_textEdit; }

public slots:
    void clear();
    void displayData();

private:
    const AbstractProductDataHeader *m_header = nullptr;
    QTextEdit *m_textEdit = nullptr;
};
