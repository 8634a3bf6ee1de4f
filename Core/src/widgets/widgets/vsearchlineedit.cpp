/*
 * Derives the look of the box and its button from one fact, whether the text is empty. Each text
 * change rebuilds both style sheets, and resizing puts the button back at the right edge. Clicking
 * the button goes through clearSearch(), which tells listeners that a search was dropped.
 */
#include "vsearchlineedit.h"

#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace {

const int buttonSide = 18;

} // namespace

VSearchLineEdit::VSearchLineEdit(QWidget *parent) : QLineEdit(parent), m_button(new QToolButton(this))
{
    m_button->setFixedSize(buttonSide, buttonSide);
    m_button->setCursor(Qt::ArrowCursor);
    // The button already exists at this point, and both style sheet builders need that: one is
    // applied to it, the other measures it.
    m_button->setStyleSheet(buttonStyleSheetForCurrentState());

    setPlaceholderText(tr("Search"));
    setStyleSheet(styleSheetForCurrentState());

    const int f = frameWidth();
    const QSize b = m_button->sizeHint();
    const QSize hint = minimumSizeHint();
    // Leaves room for the button, a frame on both sides and 2 pixels more. With a button hint of
    // 18 and a frame of 2 that is at least 18 + 4 + 2 = 24.
    setMinimumSize(std::max(hint.width(), b.width() + 2 * f + 2),
                   std::max(hint.height(), b.height() + 2 * f + 2));
    setSizePolicy(QSizePolicy::MinimumExpanding, sizePolicy().verticalPolicy());

    connect(this, &QLineEdit::textChanged, this, &VSearchLineEdit::updateStyleSheets);
    connect(m_button, &QToolButton::clicked, this, [this] {
        // With no text the button shows the search glass and a click does nothing.
        if (!text().isEmpty())
            clearSearch();
    });
}

int VSearchLineEdit::frameWidth() const
{
    return style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
}

void VSearchLineEdit::updateStyleSheets()
{
    setStyleSheet(styleSheetForCurrentState());
    m_button->setStyleSheet(buttonStyleSheetForCurrentState());
}

QString VSearchLineEdit::styleSheetForCurrentState() const
{
    QString sheet = QStringLiteral("QLineEdit {");
    // The italic font is for the placeholder; typed text drops it with the next rebuild.
    if (text().isEmpty())
        sheet += QStringLiteral("font-family: 'MS Sans Serif';font-style: italic;");
    sheet += QStringLiteral("padding-left: 3px;");
    // Keeps the text from running under the button: a frame of 2 and a button hint of 18 give 2 +
    // 18 + 1 = 21 pixels.
    sheet += QStringLiteral("padding-right: %1px;")
                 .arg(frameWidth() + m_button->sizeHint().width() + 1);
    // The border picture is cut at 3 pixels to match the border width. The background is
    // translucent and turns opaque on hover or focus.
    sheet += QStringLiteral("border-width: 3px;"
                            "border-image: url(:/images/esf-border) 3 3 3 3 stretch;"
                            "background-color: rgba(255, 255, 255, 204);"
                            "}"
                            "QLineEdit:hover, QLineEdit:focus {"
                            "background-color: rgba(255, 255, 255, 255);"
                            "}");
    return sheet;
}

QString VSearchLineEdit::buttonStyleSheetForCurrentState() const
{
    const bool empty = text().isEmpty();
    QString sheet = QStringLiteral("QToolButton {"
                                   "border: none; margin: 0; padding: 0;");
    sheet += QStringLiteral("background-image: url(:images/esf-%1);")
                 .arg(empty ? QStringLiteral("search") : QStringLiteral("clear"));
    sheet += QStringLiteral("}");
    // The hover and pressed pictures belong to the clear cross, so the search glass does not react
    // to the mouse.
    if (!empty) {
        sheet += QStringLiteral(
            "QToolButton:hover { background-image: url(:/images/esf-clear-hover); }"
            "QToolButton:pressed { background-image: url(:/images/esf-clear-active); }");
    }
    return sheet;
}

void VSearchLineEdit::clearSearch()
{
    if (text().isEmpty())
        return;
    // textChanged goes out from here, so the style sheets are already those of the empty box when
    // textCleared follows. Text deleted by keyboard gives textChanged alone.
    clear();
    emit textCleared();
}

void VSearchLineEdit::resizeEvent(QResizeEvent *event)
{
    const int f = frameWidth();
    const QSize b = m_button->sizeHint();
    // The added 1 rounds an odd gap up: with a button 18 high in a box 25 high, (25 + 1 - 18) / 2
    // gives 4.
    m_button->move(width() - f - b.width() - 3, (height() + 1 - b.height()) / 2);
}
