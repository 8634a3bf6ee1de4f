/*
 * Talks to a simulated WT32 module in text lines and checks its replies, its settings and its
 * image entry. Most tests build a fresh module, pass commands through send() and compare either
 * the reply bytes or the listing that a bare "set" returns. Settings and state live in the module,
 * so the order of commands within a row matters, while rows do not affect each other. The image
 * tests skip the line protocol for loading and hand a JSON object to fromJson(), then look at the
 * getters, at toJson() or at the error text.
 */
#ifndef Q_MOC_RUN
#include "simwt32.h"
#include "testmain.h"

#include <QJsonDocument>
#include <QRegularExpression>
#endif

namespace {
// Sends one line byte by byte; returns what the module answered at its end.
QByteArray send(SimWt32 &module, const QByteArray &line)
{
    // Replies are gathered over all bytes, so an answer given too early would show up here as
    // well; line_answersOnlyAtItsEnd() checks the exact moment.
    QByteArray reply;
    for (const char byte : line + "\r\n")
        reply += module.receive(quint8(byte));
    return reply;
}

// Text that does not parse as a JSON object gives an empty object, not an error, so a typo in a
// test entry would go unnoticed here.
QJsonObject entryWt32(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}
}

class tst_SimWt32 : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slot ending in _data first and then calls the test of the same name once
    // for each row it added.
    void commands_echoAndAnswer_data();
    void commands_echoAndAnswer();
    void profileSets_showInSettingsListing_data();
    void profileSets_showInSettingsListing();
    void portAndPioSettings_changeState_data();
    void portAndPioSettings_changeState();
    void line_answersOnlyAtItsEnd();
    void overlongLine_isThrownAway();
    void reset_keepsSettingsAndTakesPowerOnVolume();
    void imageEntry_fitsModuleAndRoundTrips();
    void badImageEntry_isRefused_data();
    void badImageEntry_isRefused();
};

void tst_SimWt32::commands_echoAndAnswer_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("reply");

    QTest::newRow("volume") << QByteArray("volume") << QByteArray("volume\r\nVOLUME 8\r\n");
    QTest::newRow("volume set") << QByteArray("volume 12") << QByteArray("volume 12\r\nVOLUME 12\r\n");
    // Values past the top are clamped, not refused: 99 becomes 15. An image entry is stricter, see
    // badImageEntry_isRefused_data().
    QTest::newRow("volume above range") << QByteArray("volume 99") << QByteArray("volume 99\r\nVOLUME 15\r\n");
    QTest::newRow("pio get") << QByteArray("pio get") << QByteArray("pio get\r\nPIO GET 0\r\n");
    QTest::newRow("setting: the echo alone")
        << QByteArray("set bt name My Unit") << QByteArray("set bt name My Unit\r\n");
    QTest::newRow("reset")
        << QByteArray("reset") << QByteArray("reset\r\nWT32 SIMULATED MODULE\r\nREADY.\r\n");
    QTest::newRow("info") << QByteArray("info")
                          << QByteArray("info\r\nWT32 SIMULATED MODULE\r\nBDADDR 00:07:80:00:00:01\r\nREADY.\r\n");
    QTest::newRow("pio set: the echo alone") << QByteArray("pio set 80 80") << QByteArray("pio set 80 80\r\n");
    // 10000h needs 17 bits, one more than the mask may have.
    QTest::newRow("pio set, mask past 16 bits")
        << QByteArray("pio set 10000 0") << QByteArray("pio set 10000 0\r\nSYNTAX ERROR\r\n");
    QTest::newRow("pio set, states not hex")
        << QByteArray("pio set 80 on") << QByteArray("pio set 80 on\r\nSYNTAX ERROR\r\n");
    QTest::newRow("unknown security")
        << QByteArray("set bt security high") << QByteArray("set bt security high\r\nSYNTAX ERROR\r\n");
    QTest::newRow("unknown command") << QByteArray("frobnicate") << QByteArray("frobnicate\r\nSYNTAX ERROR\r\n");
    QTest::newRow("unknown setting")
        << QByteArray("set profile spp on") << QByteArray("set profile spp on\r\nSYNTAX ERROR\r\n");
    // Serial binding, baud rate, security and profiles are missing here because a new module lists
    // them only once they have been set.
    QTest::newRow("listing of a new module")
        << QByteArray("set")
        << QByteArray("set\r\nSET BT BDADDR 00:07:80:00:00:01\r\nSET BT NAME WT32\r\nSET BT CLASS 200404\r\n"
                      "SET CONTROL INIT VOLUME 8\r\nSET\r\n");
}

void tst_SimWt32::commands_echoAndAnswer()
{
    QFETCH(QByteArray, line);
    SimWt32 module;
    QTEST(send(module, line), "reply");
    // The log takes the line as it was sent, without its line end, and also keeps lines that were
    // answered with SYNTAX ERROR.
    QCOMPARE(module.commands(), QStringList{QString::fromLatin1(line)});
}

void tst_SimWt32::profileSets_showInSettingsListing_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("listed");

    // A profile command without an argument switches that profile off. The test turns both
    // profiles on beforehand, so here hands-free has to vanish from the listing.
    QTest::newRow("sink set") << QStringList{"set profile hfp", "set profile a2dp sink", "set bt class 240418"}
                              << QStringList{"SET BT CLASS 240418", "SET PROFILE A2DP SINK"};
    QTest::newRow("hands-free set")
        << QStringList{"set profile a2dp", "set profile hfp on", "set bt class 200404",
                       "set control ringtone 6,gfgfgf__gfgfgf______gfgfgf__gfgfgf"}
        << QStringList{"SET BT CLASS 200404", "SET CONTROL RINGTONE 6,gfgfgf__gfgfgf______gfgfgf__gfgfgf",
                       "SET PROFILE HFP HANDS-FREE"};
    // The hands-free line comes from the test's own setup, as no command in this row touches that
    // profile.
    QTest::newRow("source, name, gain, pairs")
        << QStringList{"set profile a2dp source", "set bt name Cabin Audio", "set control gain 5 a",
                       "set bt pair 00:11:22:33:44:55 0102", "set control init volume 3"}
        << QStringList{"SET BT NAME Cabin Audio", "SET BT PAIR 00:11:22:33:44:55 0102",
                       "SET CONTROL GAIN 5 A", "SET CONTROL INIT VOLUME 3", "SET PROFILE A2DP SOURCE",
                       "SET PROFILE HFP HANDS-FREE"};
}

void tst_SimWt32::profileSets_showInSettingsListing()
{
    QFETCH(QStringList, commands);
    QFETCH(QStringList, listed);
    SimWt32 module;
    send(module, "set profile hfp on");
    send(module, "set profile a2dp sink");
    for (const QString &command : qAsConst(commands))
        send(module, command.toLatin1());
    const QStringList lines = QString::fromLatin1(send(module, "set")).split(QStringLiteral("\r\n"));
    // The reply ends in a line break, so split() leaves an empty last element and the closing
    // "SET" is the one before it.
    QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("SET"));
    for (const QString &line : qAsConst(listed))
        QVERIFY2(lines.contains(line), qPrintable(line));
    // A profile switched off is not listed.
    const QStringList profiles = lines.filter(QStringLiteral("SET PROFILE"));
    // Compares the complete list, so a profile too many or in another order fails too, which the
    // contains() checks above would let pass.
    QCOMPARE(profiles, listed.filter(QStringLiteral("SET PROFILE")));
}

void tst_SimWt32::portAndPioSettings_changeState_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("pio");

    // Binding and baud rate set together share a single listing line, which is why the expected
    // text holds two SET commands.
    QTest::newRow("serial binding") << QStringList{"set control bind 7 2 r", "set control baud 115200,8n1"}
                                    << "SET CONTROL BIND 7 2 R SET CONTROL BAUD 115200,8N1" << "0";
    QTest::newRow("baud alone") << QStringList{"set control baud 9600,8n1"} << "SET CONTROL BAUD 9600,8N1" << "0";
    // The first number is the mask of bits to change, the second their new states. 80 80 gives 80,
    // 100 100 adds up to 180, and 80 0 clears only bit 80, leaving 100.
    QTest::newRow("mic bias and side tone on, mic bias off again")
        << QStringList{"pio set 80 80", "pio set 100 100", "pio set 80 0"} << "" << "100";
    QTest::newRow("both on") << QStringList{"pio set 180 180"} << "" << "180";
    QTest::newRow("secure, then normal")
        << QStringList{"set bt security secure", "set bt security NORMAL"} << "SET BT SECURITY NORMAL" << "0";
}

void tst_SimWt32::portAndPioSettings_changeState()
{
    QFETCH(QStringList, commands);
    QFETCH(QString, listed);
    QFETCH(QString, pio);
    SimWt32 module;
    for (const QString &command : qAsConst(commands))
        send(module, command.toLatin1());
    const QStringList lines = QString::fromLatin1(send(module, "set")).split(QStringLiteral("\r\n"));
    // Anchored at the line start, so a combined binding and baud line counts once. An empty
    // expectation means that none of these settings may be listed.
    const QStringList added = lines.filter(QRegularExpression(QStringLiteral("^SET (CONTROL BIND|CONTROL BAUD|BT SECURITY)")));
    QCOMPARE(added, listed.isEmpty() ? QStringList() : QStringList{listed});
    QCOMPARE(send(module, "pio get"), QStringLiteral("pio get\r\nPIO GET %1\r\n").arg(pio).toLatin1());
}

void tst_SimWt32::line_answersOnlyAtItsEnd()
{
    SimWt32 module;
    QVERIFY(SimWt32::startsLine('v'));
    // 'S' is 53h, the byte that opens a bridge frame in the SPI memory tests, so it must not be
    // taken for the start of a text line.
    QVERIFY(!SimWt32::startsLine('S'));
    QVERIFY(!module.inLine());
    // The carriage return alone does not end the line, and even the echo is held back until the
    // line feed.
    for (const char byte : QByteArray("volume\r"))
        QCOMPARE(module.receive(quint8(byte)), QByteArray());
    QVERIFY(module.inLine());
    QCOMPARE(module.receive('\n'), QByteArray("volume\r\nVOLUME 8\r\n"));
    QVERIFY(!module.inLine());

    module.receive('v');
    module.abortLine();
    QVERIFY(!module.inLine());
    // Had the dropped 'v' stayed in the buffer, the module would have read "vpio get" and answered
    // with a syntax error.
    QCOMPARE(send(module, "pio get"), QByteArray("pio get\r\nPIO GET 0\r\n"));
}

void tst_SimWt32::overlongLine_isThrownAway()
{
    SimWt32 module;
    const QByteArray line = "set bt name " + QByteArray(SimWt32::MaxLineLength, 'x');
    QCOMPARE(send(module, line), QByteArray());
    QCOMPARE(module.name(), QStringLiteral("WT32"));
    QVERIFY(module.commands().isEmpty());
    QCOMPARE(send(module, "volume"), QByteArray("volume\r\nVOLUME 8\r\n"));
}

void tst_SimWt32::reset_keepsSettingsAndTakesPowerOnVolume()
{
    SimWt32 module;
    send(module, "set control init volume 4");
    send(module, "volume 11");
    send(module, "set bt name Unit");
    QCOMPARE(module.volume(), 11);
    send(module, "reset");
    // The reset replaces the running volume of 11 with the power-on volume of 4; the name is a
    // setting and survives.
    QCOMPARE(module.volume(), 4);
    QCOMPARE(module.name(), QStringLiteral("Unit"));
    // The star must not be stored as if it were a pair.
    send(module, "set bt pair *");
    QVERIFY(module.pairs().isEmpty());
}

void tst_SimWt32::imageEntry_fitsModuleAndRoundTrips()
{
    SimWt32 module;
    QVERIFY(!module.isFitted());
    send(module, "info");
    QString error;
    QVERIFY2(module.fromJson(entryWt32(R"({"name": "VA15-BT1", "volume": 9, "hfp": true, "a2dp": "sink",
                                        "pio": "1FF", "pairs": ["00:11:22:33:44:55 0102"],
                                        "bind": "7 2 r", "baud": "19200,8n1", "security": "secure"})"),
                             &error),
             qPrintable(error));
    QVERIFY(module.isFitted());
    QCOMPARE(module.name(), QStringLiteral("VA15-BT1"));
    QCOMPARE(module.volume(), 9);
    // The entry gives only the current volume, so the power-on volume keeps its default of 8.
    QCOMPARE(module.initVolume(), 8);
    QVERIFY(module.hfp());
    QCOMPARE(module.a2dp(), QStringLiteral("SINK"));
    QCOMPARE(module.bind(), QStringLiteral("7 2 R"));
    QCOMPARE(module.baud(), QStringLiteral("19200,8N1"));
    QCOMPARE(module.security(), QStringLiteral("SECURE"));
    // The state is answered in lower-case hex, although the image wrote it as 1FF.
    QCOMPARE(send(module, "pio get"), QByteArray("pio get\r\nPIO GET 1ff\r\n"));
    // The command log belongs to the run, not to the image.
    QCOMPARE(module.commands(), (QStringList{"info", "pio get"}));

    SimWt32 copy;
    QVERIFY2(copy.fromJson(module.toJson(), &error), qPrintable(error));
    // Comparing the two JSON objects covers every field that toJson() writes.
    QCOMPARE(copy.toJson(), module.toJson());
}

void tst_SimWt32::badImageEntry_isRefused_data()
{
    QTest::addColumn<QByteArray>("json");
    // Holds the key at fault, which the error text has to name.
    QTest::addColumn<QString>("message");
    QTest::newRow("name not text") << QByteArray(R"({"name": 5})") << "name";
    QTest::newRow("volume too high") << QByteArray(R"({"volume": 16})") << "volume";
    QTest::newRow("a2dp role") << QByteArray(R"({"a2dp": "both"})") << "a2dp";
    QTest::newRow("pio not hex") << QByteArray(R"({"pio": "xyz"})") << "pio";
    // The command line takes "on" for this profile, but the image wants a JSON boolean.
    QTest::newRow("hfp not bool") << QByteArray(R"({"hfp": "on"})") << "hfp";
    QTest::newRow("security level") << QByteArray(R"({"security": "high"})") << "security";
    QTest::newRow("baud not text") << QByteArray(R"({"baud": 9600})") << "baud";
    QTest::newRow("pairs not texts") << QByteArray(R"({"pairs": [1]})") << "pairs";
}

void tst_SimWt32::badImageEntry_isRefused()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    SimWt32 module;
    QString error;
    QVERIFY(!module.fromJson(entryWt32(json), &error));
    QVERIFY2(error.contains(message), qPrintable(error));
    // A refused entry must not make the module count as fitted.
    QVERIFY(!module.isFitted());
}

CORVANE_TEST_MAIN(tst_SimWt32)
#include "tst_simwt32.moc"
