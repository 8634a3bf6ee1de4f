#include "vtextutils.h"

QString VTextUtils::escapeControls(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if (category != QChar::Other_Control && category != QChar::Separator_Line
            && category != QChar::Separator_Paragraph) {
            out.append(c);
            continue;
        }
        const ushort code = c.unicode();
        const bool byte = code <= 0xff;
        out.append(byte ? QLatin1String("\\x") : QLatin1String("\\u"));
        out.append(QString::number(code, 16).rightJustified(byte ? 2 : 4, QLatin1Char('0')).toUpper());
    }
    return out;
}
