#include "vhexview.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int Margin = 2;
// Characters a byte takes on a line: two digits and a blank.
constexpr int ByteChars = 3;
// Blanks between the address and the first byte.
constexpr int AddressGap = 2;

int hexDigit(const QString &text)
{
    if (text.size() != 1)
        return -1;
    bool ok = false;
    const int value = text.toInt(&ok, 16);
    return ok ? value : -1;
}

} // namespace

VHexView::VHexView(QWidget *parent)
    : QWidget(parent)
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setCursor(Qt::IBeamCursor);
}

QByteArray VHexView::data() const
{
    return m_data;
}

void VHexView::setData(const QByteArray &data)
{
    m_data = data;
    m_cursor = qMin(m_cursor, 2 * int(m_data.size()));
    updateGeometry();
    update();
}

int VHexView::bytesPerLine() const
{
    return m_bytesPerLine;
}

void VHexView::setBytesPerLine(int count)
{
    m_bytesPerLine = qMax(1, count);
    updateGeometry();
    update();
}

qint64 VHexView::addressOffset() const
{
    return m_addressOffset;
}

void VHexView::setAddressOffset(qint64 offset)
{
    m_addressOffset = offset;
    update();
}

int VHexView::addressWidth() const
{
    return m_addressWidth;
}

void VHexView::setAddressWidth(int digits)
{
    m_addressWidth = qMax(1, digits);
    updateGeometry();
    update();
}

bool VHexView::isReadOnly() const
{
    return m_readOnly;
}

void VHexView::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
}

int VHexView::lineCount() const
{
    // An empty view still shows its first address, where typing starts.
    return qMax(1, int((m_data.size() + m_bytesPerLine - 1) / m_bytesPerLine));
}

QString VHexView::lineText(int line) const
{
    if (line < 0 || line >= lineCount())
        return QString();
    const qint64 address = m_addressOffset + qint64(line) * m_bytesPerLine;
    QString text = QStringLiteral("%1").arg(address, m_addressWidth, 16, QLatin1Char('0')).toUpper();
    text += QString(AddressGap, QLatin1Char(' '));
    const int first = line * m_bytesPerLine;
    const int last = qMin(int(m_data.size()), first + m_bytesPerLine);
    QStringList bytes;
    for (int i = first; i < last; ++i)
        bytes << QStringLiteral("%1").arg(quint8(m_data.at(i)), 2, 16, QLatin1Char('0')).toUpper();
    return text + bytes.join(QLatin1Char(' '));
}

int VHexView::cursorPosition() const
{
    return m_cursor;
}

void VHexView::setCursorPosition(int nibble)
{
    m_cursor = qBound(0, nibble, 2 * int(m_data.size()));
    update();
}

int VHexView::lineHeight() const
{
    return fontMetrics().height();
}

int VHexView::charWidth() const
{
    return fontMetrics().horizontalAdvance(QLatin1Char('0'));
}

int VHexView::bytesColumn() const
{
    return m_addressWidth + AddressGap;
}

QSize VHexView::sizeHint() const
{
    const int chars = bytesColumn() + m_bytesPerLine * ByteChars;
    return QSize(chars * charWidth() + 2 * Margin, lineCount() * lineHeight() + 2 * Margin);
}

QSize VHexView::minimumSizeHint() const
{
    return QSize(bytesColumn() * charWidth() + 2 * Margin, lineHeight() + 2 * Margin);
}

void VHexView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().brush(isEnabled() ? QPalette::Base : QPalette::Window));
    const int ascent = fontMetrics().ascent();
    for (int line = 0; line < lineCount(); ++line) {
        const int y = Margin + line * lineHeight();
        const QString text = lineText(line);
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
        painter.drawText(Margin, y + ascent, text.left(m_addressWidth));
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        painter.drawText(Margin + bytesColumn() * charWidth(), y + ascent, text.mid(bytesColumn()));
    }
    if (hasFocus() && !m_readOnly) {
        const int byte = m_cursor / 2;
        const int line = byte / m_bytesPerLine;
        const int column = bytesColumn() + (byte % m_bytesPerLine) * ByteChars + m_cursor % 2;
        painter.fillRect(Margin + column * charWidth(), Margin + line * lineHeight(), 1, lineHeight(),
                         palette().color(QPalette::Text));
    }
}

void VHexView::keyPressEvent(QKeyEvent *event)
{
    const int end = 2 * int(m_data.size());
    switch (event->key()) {
    case Qt::Key_Left:
        setCursorPosition(m_cursor - 1);
        return;
    case Qt::Key_Right:
        setCursorPosition(m_cursor + 1);
        return;
    case Qt::Key_Home:
        setCursorPosition(0);
        return;
    case Qt::Key_End:
        setCursorPosition(end);
        return;
    default:
        break;
    }
    if (m_readOnly) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Delete) {
        if (m_cursor / 2 < m_data.size()) {
            m_data.remove(m_cursor / 2, 1);
            m_cursor -= m_cursor % 2;
            edited();
        }
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        const int byte = (m_cursor + 1) / 2 - 1;
        if (byte >= 0) {
            m_data.remove(byte, 1);
            m_cursor = 2 * byte;
            edited();
        }
        return;
    }
    const int digit = hexDigit(event->text());
    if (digit < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int byte = m_cursor / 2;
    if (byte >= m_data.size())
        m_data.append(char(0));
    quint8 value = quint8(m_data.at(byte));
    value = (m_cursor % 2) ? quint8((value & 0xF0) | digit) : quint8((value & 0x0F) | (digit << 4));
    m_data[byte] = char(value);
    ++m_cursor;
    edited();
}

void VHexView::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    const int line = qMax(0, (event->pos().y() - Margin) / lineHeight());
    const int column = (event->pos().x() - Margin) / charWidth() - bytesColumn();
    const int byteInLine = qBound(0, column / ByteChars, m_bytesPerLine - 1);
    const int nibble = qMin(column % ByteChars, 1);
    setCursorPosition(2 * (line * m_bytesPerLine + byteInLine) + qMax(0, nibble));
}

void VHexView::edited()
{
    updateGeometry();
    update();
    emit dataChanged();
}
