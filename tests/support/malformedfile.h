#pragma once

#include "cvnmodel.h"
#include "modalanswerer.h"
#include "vcore.h"

#ifndef Q_MOC_RUN
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QMessageBox>
#include <QPair>
#include <QSettings>
#include <QTest>
#endif

namespace CorvaneTest {

// The keys of a data file's group "Data" and their texts; none: the file has no such group.
using DataFileValues = QList<QPair<QString, QString>>;

// The columns of a table of malformed data files: the product the file names, its values, whether
// the read succeeds, the key whose row is checked with its value after the read (empty: the value
// before), and how the box that tells the user ends (empty: no box).
inline void malformedFileColumns()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<DataFileValues>("values");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("box");
}

// How the box naming refused keys ends.
inline QString refusedKeys(const QString &keys)
{
    return QStringLiteral(": %1.").arg(keys);
}

// Writes the row's file as the program writes its files (keys with "/" and blanks escaped by the
// settings writer), reads it into the model and checks what the row holds and what the user is
// told. A failed check ends the calling test function.
inline void checkMalformedFile(CvnModel &model)
{
    QFETCH(QString, product);
    QFETCH(DataFileValues, values);
    QFETCH(bool, read);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QFETCH(QString, box);

    int row = -1;
    for (int candidate = 0; candidate < model.rowCount() && row < 0; ++candidate) {
        if (model.headerData(candidate, Qt::Vertical).toString() == key)
            row = candidate;
    }
    QVERIFY2(row >= 0, qPrintable(key));
    const QString before = model.currentValue(row).toString();
    const QString path = VCore::programPath(QStringLiteral("malformed.cvn"));
    QFile::remove(path);
    {
        QSettings file(path, QSettings::IniFormat);
        file.setValue(QStringLiteral("Corvane/Product"), product);
        file.setValue(QStringLiteral("Corvane/Version"), QStringLiteral("0.77.1"));
        for (const auto &value : values)
            file.setValue(QStringLiteral("Data/") + value.first, value.second);
    }
    ModalAnswerer answer(QMessageBox::Ok);
    QCOMPARE(model.readFile(path), read);
    QCoreApplication::processEvents();
    QCOMPARE(model.currentValue(row).toString(), expected.isEmpty() ? before : expected);
    QCOMPARE(answer.answered(), !box.isEmpty());
    if (!box.isEmpty())
        QVERIFY2(answer.text().endsWith(box), qPrintable(answer.text()));
}

} // namespace CorvaneTest
