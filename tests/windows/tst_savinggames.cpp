// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// Games in processes of their own saving one Top-20 list while another program holds its lock
// for longer than any wait, is stopped in the middle of its save or has a slow disk; games left
// while their save waits; saves that cannot be made (a full disk, a read-only list, a lock file
// that is no plain file); and a list an editor saved with a byte-order mark.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QByteArray empty18 = QByteArray("0||\r\n").repeated(18);
const QString waiting = QStringLiteral("Waiting for another game to finish saving the Top 20.");
const QString saved = QStringLiteral("Your entry is saved.");
const QString tooLongFor2s =
    QStringLiteral("Your entry was not saved. Another game held the Top 20 for more than 2 seconds.");

// A program of the test's, in the folder, with what it says kept line by line.
struct Program
{
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QStringList out;
    QElapsedTimer since; // a holder's: since it said it holds the list

    // Waits for a line on stdout (or, for stderr, on stderr) starting with `start`.
    QString waitFor(const QString &start, int ms, bool onStderr = false)
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            process->setReadChannel(onStderr ? QProcess::StandardError : QProcess::StandardOutput);
            while (process->canReadLine()) {
                QString line = QString::fromUtf8(process->readLine());
                if (line.endsWith('\n'))
                    line.chop(1);
                out << line;
                if (line.startsWith(start))
                    return line;
            }
            if (waited.elapsed() > ms || process->state() == QProcess::NotRunning)
                return QStringLiteral("<no \"%1\" within %2 ms>").arg(start).arg(ms);
            process->waitForReadyRead(20);
        }
    }
    QString waitForLine(const QString &start, int ms = 10000)
    {
        const QString line = waitFor(start + ": ", ms);
        return line.mid(start.size() + 2);
    }
    QStringList stderrLines()
    {
        return QString::fromUtf8(process->readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    }
    // The game's own lines on stderr (the offscreen platform's warnings aside).
    QStringList errorLines() { return stderrLines().filter(QRegularExpression(QStringLiteral("^Quolip"))); }
    // Ended by itself with this status, within ms.
    bool endsWell(int ms = 30000, int status = 0)
    {
        // waitForFinished says false for a process that has finished already.
        const bool well = (process->state() == QProcess::NotRunning || process->waitForFinished(ms)) &&
                          process->exitStatus() == QProcess::NormalExit && process->exitCode() == status;
        if (!well)
            qWarning("%s ended with status %d, code %d; said %s; on stderr %s",
                     qPrintable(process->program()), int(process->exitStatus()), process->exitCode(),
                     qPrintable(out.join(" / ")), process->readAllStandardError().constData());
        return well;
    }
    ~Program()
    {
        if (process->state() != QProcess::NotRunning) {
            ::kill(pid_t(process->processId()), SIGCONT);
            process->kill();
            process->waitForFinished(5000);
        }
    }
};
} // namespace

class TestSavingGames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void anotherProgramHoldsTheList_data();
    void anotherProgramHoldsTheList();
    void aSlowDiskHoldsTheList();
    void aSlowDiskNeverHoldsTheWindow_data();
    void aSlowDiskNeverHoldsTheWindow();
    void aSlowDiskNeverHoldsAToggle();
    void twoGamesWaitOnAThird();
    void leavingWhileTheSaveWaits_data();
    void leavingWhileTheSaveWaits();
    void aSaveThatCannotBeMadeIsTold_data();
    void aSaveThatCannotBeMadeIsTold();
    void aFullDisk_data();
    void aFullDisk();
    void aByteOrderMarkIsRead();
    void aBrokenListIsTold();
    void endedBySignals_data();
    void endedBySignals();
    void theDisplayGoesAway_data();
    void theDisplayGoesAway();

private:
    std::unique_ptr<Program> start(const QString &program, const QStringList &arguments,
                                   const QProcessEnvironment &extra = {});
    std::unique_ptr<Program> game(int level, const char *name, const char *mode, int leaveWaitMs = -1);
    // A slow game of the listsaver's: holds the list (read) for ms, then adds its entry.
    std::unique_ptr<Program> holder(int ms, int level, const char *name);
    QByteArray list() const;
    static QProcessEnvironment slowly(int ms);
    void writeList(const QByteArray &bytes) const;
    QString path(const char *name) const { return QDir(folder).filePath(QString::fromLatin1(name)); }

    std::unique_ptr<QTemporaryDir> dir;
    QString folder;
    QString mounted;
};

// A disk whose every fsync takes ms, for a program of the test's.
QProcessEnvironment TestSavingGames::slowly(int ms)
{
    QProcessEnvironment slow;
    // The loader splits LD_PRELOAD at spaces, with no way to quote one; so the shim goes by its
    // bare name, which the loader looks up in LD_LIBRARY_PATH, split only at colons.
    const QFileInfo shim(QStringLiteral(QUOLIP_SLOWFSYNC));
    const QString libraries = qEnvironmentVariable("LD_LIBRARY_PATH");
    slow.insert(QStringLiteral("LD_PRELOAD"), shim.fileName());
    slow.insert(QStringLiteral("LD_LIBRARY_PATH"),
                shim.absolutePath() + (libraries.isEmpty() ? "" : ":") + libraries);
    slow.insert(QStringLiteral("SLOW_FSYNC_MS"), QString::number(ms));
    // Under AddressSanitizer the shim comes before its runtime, which it then accepts.
    const QString asan = qEnvironmentVariable("ASAN_OPTIONS");
    slow.insert(QStringLiteral("ASAN_OPTIONS"),
                asan + (asan.isEmpty() ? "" : ":") + "verify_asan_link_order=0");
    return slow;
}

void TestSavingGames::initTestCase()
{
    // The games get the signals' default handling, as from a desktop or a terminal, even when this
    // test was started in the background of a script, which ignores SIGINT.
    for (const int number : {SIGTERM, SIGHUP, SIGINT})
        std::signal(number, SIG_DFL);
}

void TestSavingGames::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    folder = dir->path();
    writeList("3|C|\r\n");
}

void TestSavingGames::cleanup()
{
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    if (!mounted.isEmpty())
        ::umount2(QFile::encodeName(mounted).constData(), MNT_DETACH);
    mounted.clear();
    dir.reset();
}

std::unique_ptr<Program> TestSavingGames::start(const QString &program, const QStringList &arguments,
                                                const QProcessEnvironment &extra)
{
    auto p = std::make_unique<Program>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    for (const QString &key : extra.keys())
        env.insert(key, extra.value(key));
    p->process->setProcessEnvironment(env);
    p->process->setWorkingDirectory(folder);
    p->process->start(program, arguments);
    if (!p->process->waitForStarted(5000))
        qWarning("%s did not start", qPrintable(program));
    return p;
}

std::unique_ptr<Program> TestSavingGames::game(int level, const char *name, const char *mode, int leaveWaitMs)
{
    QStringList arguments{QString::number(level), QString::fromLatin1(name), QString::fromLatin1(mode)};
    if (leaveWaitMs >= 0)
        arguments << QString::number(leaveWaitMs);
    return start(QStringLiteral(QUOLIP_GAMESAVER), arguments);
}

std::unique_ptr<Program> TestSavingGames::holder(int ms, int level, const char *name)
{
    auto p = start(QStringLiteral(QUOLIP_LISTSAVER),
                   {"hold", QString::number(ms), QString::number(level), QString::fromLatin1(name)});
    p->waitFor(QStringLiteral("holding"), 10000);
    p->since.start();
    return p;
}

QByteArray TestSavingGames::list() const
{
    QFile f(QDir(folder).filePath("tulpex.dat"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void TestSavingGames::writeList(const QByteArray &bytes) const
{
    QFile f(QDir(folder).filePath("tulpex.dat"));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Another game holds the list past every wait there was (the longest was 3 s), or is stopped in
// the middle of its save and resumed: the waiting game writes nothing meanwhile, says it waits,
// and saves the moment the list is free, over the other game's list, not under it.
void TestSavingGames::anotherProgramHoldsTheList_data()
{
    QTest::addColumn<bool>("stopped");
    QTest::newRow("held for 4 s") << false;
    QTest::newRow("stopped for 4 s and resumed") << true;
}

void TestSavingGames::anotherProgramHoldsTheList()
{
    QFETCH(bool, stopped);
    auto other = holder(stopped ? 200 : 5000, 9, "Holder");
    if (stopped)
        QCOMPARE(::kill(pid_t(other->process->processId()), SIGSTOP), 0);
    auto anna = game(5, "Anna", "wait");
    QCOMPARE(anna->waitForLine("shown"), waiting);
    QCOMPARE(anna->waitForLine("entry"), "1, Anna, level 5, new"); // shown where it will be, as new
    // Past the longest wait there was (3 s) from when the game found the list busy, while the
    // holder still holds it (a held holder writes 5 s after it took the list).
    QElapsedTimer busy;
    busy.start();
    while (busy.elapsed() < 4000 && other->since.elapsed() < 4700) {
        QCOMPARE(list(), QByteArray("3|C|\r\n"));
        QTest::qWait(100);
    }
    if (stopped)
        QCOMPARE(::kill(pid_t(other->process->processId()), SIGCONT), 0);
    QVERIFY(other->endsWell());
    QCOMPARE(anna->waitForLine("done", 20000), saved);
    QVERIFY(anna->endsWell());
    QCOMPARE(list(), QByteArray("9|Holder|\r\n5|Anna|\r\n3|C|\r\n") + QByteArray("0||\r\n").repeated(17));
    QCOMPARE(anna->errorLines(), QStringList());
}

// A game whose disk takes 4 s for each fsync holds the list all that time: the other game's entry
// is saved after it, not lost under it.
void TestSavingGames::aSlowDiskHoldsTheList()
{
    auto slowGame = start(QStringLiteral(QUOLIP_LISTSAVER), {"add", "1", "Slow", "60000"}, slowly(4000));
    QCOMPARE(slowGame->waitFor(QStringLiteral("syncing"), 10000, true), "syncing");
    auto anna = game(2, "Anna", "wait");
    QCOMPARE(anna->waitForLine("shown"), waiting);
    QVERIFY(slowGame->endsWell());
    QCOMPARE(anna->waitForLine("done", 20000), saved);
    QVERIFY(anna->endsWell());
    QCOMPARE(list(), QByteArray("4|Slow|\r\n3|C|\r\n2|Anna|\r\n") + QByteArray("0||\r\n").repeated(17));
}

// A disk taking 5 s for each fsync: the Top 20 opens with the waiting line while the entry is
// written, the window's timers and keys work meanwhile, and the entry lands once the disk is done;
// a game left at once waits for that write and says the entry is saved.
void TestSavingGames::aSlowDiskNeverHoldsTheWindow_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("the Top 20 open") << "answer";
    QTest::newRow("left at once") << "exit";
}

void TestSavingGames::aSlowDiskNeverHoldsTheWindow()
{
    QFETCH(QString, mode);
    auto anna = start(QStringLiteral(QUOLIP_GAMESAVER), {"5", "Anna", mode}, slowly(5000));
    QCOMPARE(anna->waitForLine("shown"), waiting);
    QCOMPARE(anna->waitForLine("entry"), "1, Anna, level 5, new");
    if (mode == "answer") {
        QCOMPARE(anna->waitForLine("answered"), "pending");
        QCOMPARE(anna->waitForLine("landed", 20000), saved);
    }
    QCOMPARE(anna->waitForLine("done", 20000), saved);
    QCOMPARE(list(), QByteArray("5|Anna|\r\n3|C|\r\n") + empty18);
    QVERIFY(anna->endsWell());
    const QStringList said = anna->stderrLines();
    QCOMPARE(said.filter(QRegularExpression(QStringLiteral("^Quolip"))), QStringList());
    // The list's sync alone: the settings, unchanged, are not written again as the game ends.
    QCOMPARE(said.count(QStringLiteral("syncing")), 1);
}

// A setting toggled on a slow disk: the window answers while the file is written.
void TestSavingGames::aSlowDiskNeverHoldsAToggle()
{
    auto anna = start(QStringLiteral(QUOLIP_GAMESAVER), {"5", "Anna", "toggle"}, slowly(3000));
    QCOMPARE(anna->waitForLine("toggled"), "answered");
    QCOMPARE(anna->waitForLine("written", 20000), "symbols=1");
    QVERIFY(anna->endsWell());
}

// Two games both waiting for a third: each entry is saved, in its place.
void TestSavingGames::twoGamesWaitOnAThird()
{
    auto other = holder(6000, 9, "Holder");
    auto anna = game(5, "Anna", "wait");
    auto bert = game(4, "Bert", "wait");
    QCOMPARE(anna->waitForLine("shown"), waiting);
    QCOMPARE(bert->waitForLine("shown"), waiting);
    QVERIFY(other->endsWell());
    QCOMPARE(anna->waitForLine("done", 20000), saved);
    QCOMPARE(bert->waitForLine("done"), saved);
    QVERIFY(anna->endsWell());
    QVERIFY(bert->endsWell());
    QCOMPARE(list(),
             QByteArray("9|Holder|\r\n5|Anna|\r\n4|Bert|\r\n3|C|\r\n") + QByteArray("0||\r\n").repeated(16));
}

// File > Exit while the save waits: the game waits for the list and saves before it goes; past the
// bound, or when the player closes the waiting window, it says the entry was not saved and why,
// once on stderr too, and has written nothing. Past the bound no message box waits for a click,
// and the game ends with status 1.
void TestSavingGames::leavingWhileTheSaveWaits_data()
{
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("leaveWaitMs");
    QTest::addColumn<QString>("done");
    QTest::newRow("the other game lets go") << 4000 << "exit" << -1 << saved;
    QTest::newRow("past the bound")
        << 60000 << "exit" << 2000
        << "Your entry was not saved. Another game held the Top 20 for more than 2 seconds.";
    QTest::newRow("closed again")
        << 60000 << "exit-again" << -1
        << "Your entry was not saved. The game was closed while it waited for another "
           "game to finish saving.";
}

void TestSavingGames::leavingWhileTheSaveWaits()
{
    QFETCH(int, holdMs);
    QFETCH(QString, mode);
    QFETCH(int, leaveWaitMs);
    QFETCH(QString, done);
    auto other = holder(holdMs, 9, "Holder");
    auto anna = game(5, "Anna", mode.toLatin1().constData(), leaveWaitMs);
    QCOMPARE(anna->waitForLine("shown"), waiting);
    QCOMPARE(anna->waitForLine("done", 30000), done);
    const bool pastTheBound = done.contains("more than");
    QVERIFY(anna->endsWell(30000, pastTheBound ? 1 : 0));
    if (done == saved) {
        QVERIFY(other->endsWell());
        QCOMPARE(list(), QByteArray("9|Holder|\r\n5|Anna|\r\n3|C|\r\n") + QByteArray("0||\r\n").repeated(17));
        QCOMPARE(anna->errorLines(), QStringList());
        return;
    }
    QCOMPARE(list(), QByteArray("3|C|\r\n"));
    QCOMPARE(anna->out.contains("message: " + done), !pastTheBound);
    QCOMPARE(anna->errorLines(), QStringList("Quolip: " + done));
}

// A save that cannot be made: the window's line, a message and one line on stderr say why, the
// entry is shown as not saved, the list and the folder are left as they were, and the game goes on.
void TestSavingGames::aSaveThatCannotBeMadeIsTold_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("why");
    QTest::newRow("read-only list") << "chmod 444"
                                    << "tulpex.dat may not be written. The Top 20 was not saved.";
    QTest::newRow("lock file a folder")
        << "mkdir"
        << "The Top 20 cannot be locked, tulpex.dat.lock is a folder. The Top 20 was not saved.";
    QTest::newRow("lock file a link")
        << "ln"
        << "The Top 20 cannot be locked, tulpex.dat.lock is a symbolic link. The Top 20 was not saved.";
    QTest::newRow("lock file a pipe")
        << "mkfifo"
        << "The Top 20 cannot be locked, tulpex.dat.lock is not a plain file. The Top 20 was not saved.";
    QTest::newRow("lock file unreadable")
        << "chmod 000"
        << "The Top 20 cannot be locked, tulpex.dat.lock may not be opened. The Top 20 was not saved.";
}

void TestSavingGames::aSaveThatCannotBeMadeIsTold()
{
    QFETCH(QString, fault);
    QFETCH(QString, why);
    const QByteArray lock = QFile::encodeName(path("tulpex.dat.lock"));
    if (fault == "chmod 444") {
        QCOMPARE(::chmod(QFile::encodeName(path("tulpex.dat")).constData(), 0444), 0);
    } else if (fault == "mkdir") {
        QCOMPARE(::mkdir(lock.constData(), 0755), 0);
    } else if (fault == "ln") {
        QCOMPARE(::symlink("elsewhere", lock.constData()), 0);
    } else if (fault == "mkfifo") {
        QCOMPARE(::mkfifo(lock.constData(), 0644), 0);
    } else {
        if (::geteuid() == 0)
            QSKIP("root opens a file of mode 000");
        QFile made(QString::fromLocal8Bit(lock));
        QVERIFY(made.open(QIODevice::WriteOnly));
        made.close();
        QCOMPARE(::chmod(lock.constData(), 0), 0);
    }
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    auto anna = game(5, "Anna", "wait");
    QCOMPARE(anna->waitForLine("shown"), why);
    QCOMPARE(anna->waitForLine("entry"), "1, Anna, level 5, not saved");
    QCOMPARE(anna->waitForLine("message"), why);
    QCOMPARE(anna->waitForLine("done"), why);
    QVERIFY(anna->endsWell());
    QCOMPARE(anna->errorLines(), QStringList("Quolip: " + why));
    QCOMPARE(list(), QByteArray("3|C|\r\n"));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before);
}

// A full disk, both where the list is replaced and where it is rewritten in place (a read-only
// folder; an empty old list, so the new one needs room): told, and the old list kept.
void TestSavingGames::aFullDisk_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("replaced") << false;
    QTest::newRow("in place") << true;
}

void TestSavingGames::aFullDisk()
{
    QFETCH(bool, inPlace);
    if (::geteuid() != 0)
        QSKIP("a disk of a few pages is a tmpfs mounted by root");
    const QString disk = QDir(folder).filePath("disk");
    QVERIFY(QDir(folder).mkdir("disk"));
    if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP(qPrintable("tmpfs cannot be mounted here: " + QString::fromLocal8Bit(strerror(errno))));
    mounted = disk;
    folder = disk;
    const QByteArray old = inPlace ? QByteArray() : QByteArray("3|C|\r\n");
    writeList(old);
    {
        QFile fill(QDir(disk).filePath("fill"));
        QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (fill.write(block) == block.size()) {
        }
    }
    if (inPlace)
        QCOMPARE(::chmod(QFile::encodeName(disk).constData(), 0555), 0);
    const QString why = QStringLiteral("The disk is full. The Top 20 was not saved.");
    auto anna = game(5, "Anna", "wait");
    QCOMPARE(anna->waitForLine("shown"), why);
    QCOMPARE(anna->waitForLine("entry"), "1, Anna, level 5, not saved");
    QCOMPARE(anna->waitForLine("done"), why);
    QVERIFY(anna->endsWell());
    QVERIFY(anna->out.contains("message: " + why));
    QCOMPARE(anna->errorLines(), QStringList("Quolip: " + why));
    QCOMPARE(list(), old);
    QCOMPARE(QDir(disk).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList({"fill", "tulpex.dat"}));
}

// A list saved by an editor that starts it with a byte-order mark: read, and written back without.
void TestSavingGames::aByteOrderMarkIsRead()
{
    writeList("\xEF\xBB\xBF;our list\r\n5|Bo|\r\n");
    auto anna = game(3, "Anna", "wait");
    QCOMPARE(anna->waitForLine("shown"), QString());
    QCOMPARE(anna->waitForLine("done"), QString());
    QVERIFY(anna->endsWell());
    QVERIFY(!anna->out.join('\n').contains("message: "));
    QCOMPARE(list(), QByteArray("5|Bo|\r\n3|Anna|\r\n") + empty18);
}

// A list broken by hand (a level that is no number) met at a game's end: said in a message and on
// stderr, and the list left as it is until it is mended.
void TestSavingGames::aBrokenListIsTold()
{
    writeList("x|Anna|\r\n");
    const QString why = QStringLiteral("'x' is not a valid integer value");
    auto bert = game(5, "Bert", "wait");
    QCOMPARE(bert->waitForLine("message"), why);
    QCOMPARE(bert->waitForLine("done"), QString());
    QVERIFY(bert->endsWell());
    QCOMPARE(bert->errorLines(), QStringList("Quolip: " + why));
    QCOMPARE(list(), QByteArray("x|Anna|\r\n"));
}

// A desktop's logout (SIGTERM), a closed terminal (SIGHUP) or Ctrl+C (SIGINT) while the entry waits
// ends the game as its close box does: the same bounded wait, the entry saved the moment the list is
// free or its loss said, on stderr too. A second signal while leaving waits gives the wait up, as
// closing that window does; with nothing waiting, the game just ends. Signals in the middle of a
// write (an fsync of seconds) wait for it: the list is whole, holds the entry and the game says so.
void TestSavingGames::endedBySignals_data()
{
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<bool>("slowDisk");
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("leaveWaitMs");
    QTest::addColumn<QString>("done");
    const QString &tooLong = tooLongFor2s;
    const QString closed = QStringLiteral("Your entry was not saved. The game was closed while it waited for "
                                          "another game to finish saving.");
    QTest::newRow("SIGTERM, the other game lets go") << 4000 << false << SIGTERM << 1 << -1 << saved;
    QTest::newRow("SIGHUP, past the bound") << 60000 << false << SIGHUP << 1 << 2000 << tooLong;
    QTest::newRow("SIGINT, past the bound") << 60000 << false << SIGINT << 1 << 2000 << tooLong;
    QTest::newRow("SIGTERM twice") << 60000 << false << SIGTERM << 2 << -1 << closed;
    QTest::newRow("SIGTERM, nothing waits") << 0 << false << SIGTERM << 1 << -1 << QString();
    QTest::newRow("SIGTERM twice in the middle of a write") << 0 << true << SIGTERM << 2 << -1 << saved;
}

void TestSavingGames::endedBySignals()
{
    QFETCH(int, holdMs);
    QFETCH(bool, slowDisk);
    QFETCH(int, signal);
    QFETCH(int, count);
    QFETCH(int, leaveWaitMs);
    QFETCH(QString, done);
    std::unique_ptr<Program> other;
    if (holdMs > 0)
        other = holder(holdMs, 9, "Holder");
    QStringList arguments{"5", "Anna", "signal"};
    if (leaveWaitMs >= 0)
        arguments << QString::number(leaveWaitMs);
    auto anna =
        start(QStringLiteral(QUOLIP_GAMESAVER), arguments, slowDisk ? slowly(2000) : QProcessEnvironment());
    const pid_t pid = pid_t(anna->process->processId());
    if (slowDisk) {
        QCOMPARE(anna->waitFor(QStringLiteral("syncing"), 10000, true), "syncing");
        for (int i = 0; i < count; ++i)
            QCOMPARE(::kill(pid, signal), 0);
    }
    if (!slowDisk) {
        // (With signals in the first save, the Top 20 closes as it opens, before the test's game sees it.)
        QCOMPARE(anna->waitForLine("shown"), holdMs > 0 ? waiting : QString());
        QCOMPARE(anna->waitForLine("ready"), QString());
        QCOMPARE(::kill(pid, signal), 0);
        if (count == 2) {
            QCOMPARE(anna->waitForLine("leaving"), QString());
            QCOMPARE(::kill(pid, signal), 0);
        }
    }
    QCOMPARE(anna->waitForLine("done", 30000), done);
    const bool pastTheBound = done == tooLongFor2s;
    QVERIFY(anna->endsWell(30000, pastTheBound ? 1 : 0));
    const QByteArray withAnna = QByteArray("5|Anna|\r\n3|C|\r\n") + empty18;
    if (done == saved || done.isEmpty()) {
        if (other)
            QVERIFY(other->endsWell());
        QCOMPARE(list(), other ? QByteArray("9|Holder|\r\n") + withAnna.left(withAnna.size() - 5) : withAnna);
        QCOMPARE(anna->errorLines(), QStringList());
        return;
    }
    QCOMPARE(list(), QByteArray("3|C|\r\n"));
    QCOMPARE(anna->out.contains("message: " + done), !pastTheBound);
    QCOMPARE(anna->errorLines(), QStringList("Quolip: " + done));
}

// The X server goes away while the entry waits: Qt ends the process at once, but before that the
// entry is still saved once the other game lets go, or its loss is said on stderr.
void TestSavingGames::theDisplayGoesAway_data()
{
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<int>("leaveWaitMs");
    QTest::addColumn<QString>("lost");
    QTest::newRow("the other game lets go") << 4000 << -1 << QString();
    QTest::newRow("past the bound")
        << 60000 << 2000 << "Your entry was not saved. Another game held the Top 20 for more than 2 seconds.";
}

void TestSavingGames::theDisplayGoesAway()
{
    QFETCH(int, holdMs);
    QFETCH(int, leaveWaitMs);
    QFETCH(QString, lost);
    // A private X server on a display no one uses: it names the one it took.
    Program x;
    x.process->start(QStringLiteral("Xvfb"),
                     {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24"});
    if (!x.process->waitForStarted(5000))
        QSKIP("Xvfb cannot be started here");
    const QString display = x.waitFor(QString(), 10000);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+$")).match(display).hasMatch(), qPrintable(display));
    auto other = holder(holdMs, 9, "Holder");
    QProcessEnvironment onX;
    onX.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    onX.insert(QStringLiteral("DISPLAY"), ":" + display);
    QStringList arguments{"5", "Anna", "signal"};
    if (leaveWaitMs >= 0)
        arguments << QString::number(leaveWaitMs);
    auto anna = start(QStringLiteral(QUOLIP_GAMESAVER), arguments, onX);
    QCOMPARE(anna->waitForLine("shown"), waiting);
    QCOMPARE(anna->waitForLine("ready"), QString());
    x.process->kill();
    QVERIFY(anna->process->waitForFinished(30000));
    QCOMPARE(anna->process->exitCode(), 1);
    const QStringList said = anna->errorLines();
    if (lost.isEmpty()) {
        QVERIFY(other->endsWell());
        QCOMPARE(list(), QByteArray("9|Holder|\r\n5|Anna|\r\n3|C|\r\n") + QByteArray("0||\r\n").repeated(17));
        QCOMPARE(said, QStringList());
    } else {
        QCOMPARE(list(), QByteArray("3|C|\r\n"));
        QCOMPARE(said, QStringList("Quolip: " + lost));
    }
}

QTEST_GUILESS_MAIN(TestSavingGames)
#include "tst_savinggames.moc"
