#pragma once

// The fields of a filled PDF form as pdftk reads them back, for the product plug-ins' sheet tests.

#include "vpdf.h"
#include "vprocess.h"

#ifndef Q_MOC_RUN
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#endif

// Field names and values of a PDF form; empty when pdftk cannot read it.
inline QMap<QString, QString> pdfFormFields(const QString &pdfFile)
{
    VProcess process;
    if (!process.exec(VPdf::pdfTkPath(), {pdfFile, QStringLiteral("dump_data_fields_utf8")}))
        return {};
    const QString dump = QString::fromUtf8(process.readAllStandardOutput());
    QMap<QString, QString> fields;
    for (const QString &record : dump.split(QStringLiteral("---\n"), Qt::SkipEmptyParts)) {
        QString name;
        QString value;
        bool inValue = false;
        for (const QString &line : record.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("FieldName: "))) {
                name = line.mid(11);
                inValue = false;
            } else if (line.startsWith(QLatin1String("FieldValue: "))) {
                value = line.mid(12);
                inValue = true;
            } else if (line.startsWith(QLatin1String("Field"))) {
                inValue = false;
            } else if (inValue) {
                // A value of several lines goes on until the next key.
                value += QLatin1Char('\n') + line;
            }
        }
        if (!name.isEmpty())
            fields.insert(name, value);
    }
    return fields;
}

// The text of a PDF as pdftotext reads it; empty when it cannot.
inline QString pdfText(const QString &pdfFile)
{
    VProcess process;
    if (!process.exec(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {pdfFile, QStringLiteral("-")}))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A sheet's replacement list holds name, value, name, value ...: its field names, in order.
inline QStringList sheetFieldNames(const QStringList &replacements)
{
    QStringList names;
    for (int i = 0; i < replacements.size(); i += 2)
        names << replacements.at(i);
    return names;
}

// The value of a field of a sheet's replacement list; null when the list has no such field.
inline QString sheetFieldValue(const QStringList &replacements, const QString &name)
{
    for (int i = 0; i + 1 < replacements.size(); i += 2) {
        if (replacements.at(i) == name)
            return replacements.at(i + 1);
    }
    return QString();
}

// The names of the text fields a form file declares, in the file's order, read without an outside
// program: the forms of make_forms.py are written uncompressed, one "/FT /Tx /T (name)" per field.
// Empty when the file cannot be read.
inline QStringList formTextFieldNames(const QString &formFile)
{
    QFile file(formFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(file.readAll());
    static const QRegularExpression field(QStringLiteral("/FT /Tx /T \\(((?:[^()\\\\]|\\\\.)*)\\)"));
    QStringList names;
    for (auto it = field.globalMatch(text); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

// Empty when a form file declares exactly the given text fields, each once; otherwise what differs.
inline QString formFieldsDiffer(const QString &formFile, const QStringList &expected)
{
    const QStringList found = formTextFieldNames(formFile);
    if (found.isEmpty() && !QFile::exists(formFile))
        return QStringLiteral("no form ") + formFile;
    const QSet<QString> declared(found.cbegin(), found.cend());
    const QSet<QString> wanted(expected.cbegin(), expected.cend());
    QStringList differences;
    if (declared.size() != found.size())
        differences << QStringLiteral("a field declared twice");
    QStringList missing = (wanted - declared).values();
    QStringList extra = (declared - wanted).values();
    missing.sort();
    extra.sort();
    if (!missing.isEmpty())
        differences << QStringLiteral("missing: ") + missing.join(QLatin1Char(' '));
    if (!extra.isEmpty())
        differences << QStringLiteral("not filled: ") + extra.join(QLatin1Char(' '));
    return differences.isEmpty() ? QString() : formFile + QStringLiteral(": ") + differences.join(QStringLiteral("; "));
}
