// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// What reaches stderr: each kind of warning once, and the line for a missing display.
#include "platform/messages.h"

#include <QtTest>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>

namespace {
// Nothing empties this list, and eachKindOnce() compares all of it. Another test that records
// messages would have to clear it first.
QStringList printed;
// Stands in for the handler that prints, and keeps the text alone, without type or place.
void record(QtMsgType, const QMessageLogContext &, const QString &text)
{
    printed.append(text);
}
} // namespace

// Three ways in, one for each test: noDisplayLine() passes plain text and compares the answer,
// eachKindOnce() goes through Qt's message handler, and heldStderrOncePerKind() through the stderr
// descriptor itself. The last two change state of the whole process, so each puts it back before
// it compares.
class TestMessages : public QObject
{
    Q_OBJECT

private slots:
    void noDisplayLine_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("socket");
        QTest::addColumn<QString>("line");
        // The display name is what follows "display " up to the end of that line; when it is
        // empty, as in the next row, the answer says that no display is set.
        QTest::newRow("named") << "could not connect to display :99\nCould not load the Qt platform plugin"
                               << ""
                               << "Quolip needs a graphical display: cannot open display ':99'";
        QTest::newRow("unset") << "could not connect to display \nCould not load the Qt platform plugin"
                               << ""
                               << "Quolip needs a graphical display: no display is set";
        // With no known pattern the first line that is not empty is used, here the second.
        QTest::newRow("other") << "\nThis application failed to start\n\nAvailable platform plugins are: xcb."
                               << ""
                               << "Quolip needs a graphical display: This application failed to start";
        // This text names the wayland plugin as well, but the plugin was found, so the answer has
        // to be about the compositor and not about a package to install.
        const QString noCompositor = QStringLiteral(
            "Failed to create wl_display (No such file or directory)\n"
            "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.\n"
            "This application failed to start because no Qt platform plugin could be initialized.");
        QTest::newRow("no compositor")
            << noCompositor << "gone-0"
            << "Quolip needs a graphical display: no Wayland compositor answers at 'gone-0'";
        // With no socket name given, the answer falls back to wayland-0.
        QTest::newRow("default compositor")
            << noCompositor << ""
            << "Quolip needs a graphical display: no Wayland compositor answers at 'wayland-0'";
        // "Could not find" means that the plugin itself is absent, unlike "Could not load" above.
        // The plugin's name then decides the package.
        QTest::newRow("no wayland plugin")
            << "Could not find the Qt platform plugin \"wayland\" in \"\"\nThis application failed to start"
            << ""
            << "Quolip needs the Qt platform plugin 'wayland': install the package qt6-wayland";
        QTest::newRow("no xcb plugin")
            << "Could not find the Qt platform plugin \"xcb\" in \"\"\nThis application failed to start"
            << ""
            << "Quolip needs the Qt platform plugin 'xcb': install the package qt6-qpa-plugins";
    }

    void noDisplayLine()
    {
        QFETCH(QString, platform);
        QFETCH(QString, socket);
        QFETCH(QString, line);
        QCOMPARE(messages::noDisplayLine(platform, socket), line);
    }

    // A warning repeated for every sound or picture is printed once; other warnings still are.
    void eachKindOnce()
    {
        // Has to come before messages::install(), which passes messages on to the handler it finds
        // in place.
        qInstallMessageHandler(record);
        messages::install(); // passes on to record()
        messages::started();
        // 200 warnings, but only two kinds. The two about audio count as one, and so do the libpng
        // warning and error, so the first of each pair is all that is printed. The changing number
        // i does not make a new kind.
        for (int i = 0; i < 50; ++i) {
            qWarning("PulseAudioService: pa_context_connect() failed");
            qWarning("No audio device detected");
            qWarning("libpng warning: iCCP: known incorrect sRGB profile %d", i);
            qWarning("libpng error: IDAT: CRC error");
        }
        qWarning("QSoundEffect(qaudio): Error decoding source file:///x/nappi.dat");
        // Another file but the same kind of failure, so only the line for nappi.dat is expected.
        qWarning("QSoundEffect(qaudio): Error decoding source file:///x/alppa.dat");
        // Brings back Qt's own handler before the comparison, so later messages no longer go to
        // record().
        qInstallMessageHandler(nullptr);
        QCOMPARE(printed, (QStringList{"PulseAudioService: pa_context_connect() failed",
                                       "libpng warning: iCCP: known incorrect sRGB profile 0",
                                       "QSoundEffect(qaudio): Error decoding source file:///x/nappi.dat"}));
    }

    // Lines a library writes on stderr itself, while held, come out once for each kind.
    void heldStderrOncePerKind()
    {
        std::fflush(stderr);
        // Keeps a second descriptor for the real stderr, the only way back after the dup2() below.
        const int real = ::dup(STDERR_FILENO);
        const int file = ::memfd_create("test-stderr", 0);
        // Checked before stderr is redirected. A failing check returns at once, and between the
        // two dup2() calls that would leave stderr pointing at the file.
        QVERIFY(real >= 0 && file >= 0);
        ::dup2(file, STDERR_FILENO);
        {
            // Created after the redirection, so that what it lets through lands in the file. The
            // block has to end before the file is read, as the lines are expected there only once
            // nothing is held.
            const messages::HeldStderr held;
            for (int i = 0; i < 40; ++i)
                std::fprintf(stderr, "broken picture: number %d\n", i);
            std::fprintf(stderr, "something else\n");
        }
        std::fflush(stderr);
        ::dup2(real, STDERR_FILENO);
        ::close(real);
        QByteArray out(4096, 0);
        // Reads from offset 0 explicitly. The duplicated descriptors share one file position,
        // which the writing has moved to the end, so a plain read() would find nothing.
        const ssize_t n = ::pread(file, out.data(), size_t(out.size()), 0);
        ::close(file);
        // A failed read gives n = -1 and is compared as empty text, so it fails the test instead
        // of cutting at a negative length.
        QCOMPARE(out.left(n > 0 ? n : 0), QByteArray("broken picture: number 0\nsomething else\n"));
    }
};

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
