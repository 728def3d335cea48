// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// The words of Qt's messages that the program recognises (platform/qtwords.h), made to happen
// with the Qt this runs on: a row fails, naming the entry, where Qt has changed its words.
#include "platform/qtwords.h"

#include <QtTest>

#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {
// What one probe run leaves behind; exitCode keeps -1 until probe() copies in the process's own
// code.
struct Run
{
    int exitCode = -1;
    QStringList lines; // what the probe wrote on stderr, one entry a line
};

// Each message needs a process of its own: Qt picks its platform plugin and locale as the
// application object is built, and a plugin that fails to load ends the process. The child
// inherits this test's environment, changed only by the two arguments.
Run probe(const QStringList &arguments, const QMap<QString, QString> &set, const QStringList &unset = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &name : unset)
        env.remove(name);
    // Set after the removals, so a name in both lists ends up set: locale() unsets LC_ALL for
    // every row and one row puts it back.
    for (auto it = set.begin(); it != set.end(); ++it)
        env.insert(it.key(), it.value());
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUOLIP_QTWORDS_PROBE), arguments);
    // Ample for the slowest mode, sound, which quits its event loop after 2 s.
    if (!process.waitForFinished(20000))
        process.kill();
    Run run;
    run.exitCode = process.exitCode();
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    // Without SkipEmptyParts the final newline would add an empty entry, and locale() requires an
    // empty list from a quiet run.
    for (const QString &line : err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        run.lines << line;
    return run;
}

// A line as Qt prints it, "category: text", without its category.
QString textOf(const QString &line)
{
    // At least one dot is required: "qt.multimedia.x: text" becomes "text", while a prefix such as
    // "error: " is part of the message and stays.
    static const QRegularExpression category(QStringLiteral("^[a-z0-9_]+(\\.[a-z0-9_]+)+: "));
    return QString(line).remove(category);
}

// Case-sensitive, and the words must lie within a single line: a phrase that Qt breaks over two is
// not found.
bool anyContains(const QStringList &lines, const char *words)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString &l) { return l.contains(QLatin1String(words)); });
}

// A short silent WAV file.
void writeWave(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // 4410 samples at 44100 a second last 0.1 s; at two bytes each they make 8820 bytes of data.
    const quint32 samples = 4410, data = samples * 2;
    QByteArray h;
    QDataStream s(&h, QIODevice::WriteOnly);
    // WAV numbers are little-endian, where QDataStream writes big-endian by default. The tags go
    // through writeRawData because << would put a length before them.
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 of header and 8820 of data give 8856, for
    // a file of 8864.
    s << quint32(36 + data);
    s.writeRawData("WAVEfmt ", 8);
    // Format chunk of 16 bytes: PCM, one channel, 44100 samples a second, hence 88200 bytes a
    // second, 2 bytes a sample, 16 bits.
    s << quint32(16) << quint16(1) << quint16(1) << quint32(44100) << quint32(88200) << quint16(2)
      << quint16(16);
    s.writeRawData("data", 4);
    s << data;
    f.write(h);
    f.write(QByteArray(int(data), '\0'));
}
} // namespace

class TestQtWords : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // A failure here stops the whole run, since the tests below put files or socket paths in this
    // folder.
    void initTestCase() { QVERIFY(dir.isValid()); }

    // The display value goes to both DISPLAY and WAYLAND_DISPLAY, so one column serves either
    // platform.
    void platformPlugins_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("words");
        QTest::newRow("missing plugin") << "quolip-no-such-plugin"
                                        << "" << qtwords::missingPlugin;
        QTest::newRow("no X server") << "xcb"
                                     << ":4711" << qtwords::noXServer;
        QTest::newRow("no compositor") << "wayland"
                                       << "quolip-no-such-socket" << qtwords::noCompositor;
    }
    void platformPlugins()
    {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, words);
        // A Wayland socket name is looked up under XDG_RUNTIME_DIR, so the empty temporary folder
        // keeps the session's real compositor out of reach.
        const Run run = probe({QStringLiteral("gui")}, {{QStringLiteral("QT_QPA_PLATFORM"), platform},
                                                        {QStringLiteral("DISPLAY"), display},
                                                        {QStringLiteral("WAYLAND_DISPLAY"), display},
                                                        {QStringLiteral("XDG_RUNTIME_DIR"), dir.path()}});
        // Only the Wayland row may be skipped; an absent xcb plugin fails its row, as Qt then
        // prints other words than those expected.
        if (platform == QLatin1String("wayland") && anyContains(run.lines, qtwords::missingPlugin))
            QSKIP("Qt's Wayland plugin is not installed (qt6-wayland)");
        QVERIFY2(anyContains(run.lines, words.toLatin1().constData()),
                 qPrintable(QStringLiteral("Qt %1 no longer says \"%2\"; it said:\n%3")
                                .arg(QLatin1String(qVersion()), words, run.lines.join(QLatin1Char('\n')))));
        // The probe's gui mode returns 0 once its application object exists, so zero here would
        // mean that Qt started after all.
        QVERIFY(run.exitCode != 0);
    }

    // Every line about audio is one of the words counted as "no audio", so a player gets one.
    void noAudioServer()
    {
        const QString wave = dir.filePath(QStringLiteral("silence.wav"));
        writeWave(wave);
        // The offscreen platform needs no display, and nothing creates "none" in the folder, so
        // the connection to the audio server fails.
        const Run run =
            probe({QStringLiteral("sound"), wave},
                  {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")},
                   {QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + dir.filePath("none")}});
        const char *known[] = {qtwords::noAudioServer, qtwords::noAudioDevice, qtwords::noAudioOutput};
        QStringList audio, unknown;
        for (const QString &line : run.lines) {
            // Lines naming FFmpeg are passed over even when they mention audio.
            if (!line.contains(QLatin1String("audio"), Qt::CaseInsensitive) ||
                line.contains(QLatin1String("FFmpeg")))
                continue;
            audio << line;
            // Stricter than anyContains(): once the category is off, the line must begin with
            // known words.
            const QString text = textOf(line);
            if (std::none_of(std::begin(known), std::end(known),
                             [&](const char *w) { return text.startsWith(QLatin1String(w)); }))
                unknown << line;
        }
        // Checked first, because with no audio lines at all the unknown list would be empty too
        // and the test would pass.
        QVERIFY2(!audio.isEmpty(), qPrintable(QStringLiteral("Qt %1 says nothing of a missing audio server")
                                                  .arg(QLatin1String(qVersion()))));
        QVERIFY2(unknown.isEmpty(),
                 qPrintable(QStringLiteral("Qt %1 has new words for a missing audio server:\n%2")
                                .arg(QLatin1String(qVersion()), unknown.join('\n'))));
    }

    void brokenPicture()
    {
        QFile f(dir.filePath(QStringLiteral("broken.png")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A PNG signature and an IHDR chunk whose checksum is wrong.
        f.write(QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000000010000000108060000000000000000"));
        // Closed before the probe starts, so that the buffered bytes are on disk when it reads
        // them.
        f.close();
        const Run run = probe({QStringLiteral("png"), f.fileName()},
                              {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}});
        // Only the words count here; the probe's exit code, 0 for a null image and 3 for one that
        // loads, is not looked at.
        QVERIFY2(anyContains(run.lines, qtwords::libpng),
                 qPrintable(QStringLiteral("libpng's words changed: ") + run.lines.join('\n')));
    }

    // Qt 6.5 and later warn of a locale that is not UTF-8; the program's set-up leaves Qt nothing
    // to warn of, whatever the variables say.
    void locale_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        // An empty variable name means that nothing is set once the five locale variables are
        // removed.
        QTest::newRow("no locale") << ""
                                   << "";
        QTest::newRow("malformed LANG") << "LANG"
                                        << "xx_YY.garbage";
        QTest::newRow("a list of languages") << "LANGUAGE"
                                             << "eu:es:en";
        QTest::newRow("malformed LC_ALL") << "LC_ALL"
                                          << "xx_YY.garbage";
    }
    void locale()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        // All five go, or the machine's own would decide the outcome: an inherited LC_ALL, for
        // one, overrides the LANG a row sets.
        const QStringList unset{"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANG", "LANGUAGE"};
        QMap<QString, QString> set;
        if (!variable.isEmpty())
            set.insert(variable, value);
        const Run bare = probe({QStringLiteral("core")}, set, unset);
        // This is the version of the Qt loaded at run time; below 6.8 the bare run is not judged
        // and only the check after it counts.
        if (QLibraryInfo::version() >= QVersionNumber(6, 8))
            QVERIFY2(anyContains(bare.lines, qtwords::notUtf8Locale),
                     "Qt no longer warns of a locale that is not UTF-8: language::useUtf8Locale() may go");
        const Run ours = probe({QStringLiteral("core"), QStringLiteral("utf8")}, set, unset);
        // Any line on stderr fails the row, not just the locale warning.
        QVERIFY2(ours.lines.isEmpty(), qPrintable(ours.lines.join('\n')));
    }
};

// This process needs no display itself: platform plugins are loaded only in the probe.
QTEST_GUILESS_MAIN(TestQtWords)
#include "tst_qtwords.moc"
