#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QWidget>
#endif

// A small hex editor: the bytes as two-digit hex numbers, a fixed number a line, each line
// headed by its address (the address offset plus the byte's index). Typing a hex digit
// overwrites the nibble under the cursor (at the end it appends a byte); Delete removes the
// byte under the cursor, Backspace the byte before it. Every edit emits dataChanged; setData
// emits nothing.
class VAWIDGETS_EXPORT VHexView : public QWidget
{
    Q_OBJECT

public:
    explicit VHexView(QWidget *parent = nullptr);

    QByteArray data() const;
    void setData(const QByteArray &data);

    int bytesPerLine() const;
    void setBytesPerLine(int count);
    qint64 addressOffset() const;
    void setAddressOffset(qint64 offset);
    // Hex digits of the address column.
    int addressWidth() const;
    void setAddressWidth(int digits);
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);

    int lineCount() const;
    // One line as shown: the address, two blanks, then the bytes separated by blanks.
    QString lineText(int line) const;
    // The cursor in nibbles from the first byte's high nibble.
    int cursorPosition() const;
    void setCursorPosition(int nibble);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void dataChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int lineHeight() const;
    int charWidth() const;
    int bytesColumn() const;
    void edited();

    QByteArray m_data;
    int m_bytesPerLine = 16;
    qint64 m_addressOffset = 0;
    int m_addressWidth = 4;
    bool m_readOnly = false;
    int m_cursor = 0;
};
