// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// The list file on disk: found without regard to case, never cut or lost by a save that fails,
// and written only where its mode allows.
#include "toplist/listfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const QByteArray oldList = "7|Old|\r\n;kept as it was\r\n";

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

toplist::Names someNames()
{
    toplist::Names names;
    names[0] = "New";
    return names;
}

toplist::Levels someLevels()
{
    toplist::Levels levels{};
    levels[0] = 4;
    return levels;
}

} // namespace

class TestListFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void missingFileGivesEmptyListAndSaveCreatesIt();
    void otherSpellingIsReadAndRewrittenInPlace();
    void savedWhereTheModeAllows_data();
    void savedWhereTheModeAllows();
    void replacedListKeepsItsOwner();
    void links_data();
    void links();
    void largeFileReadOnlyAtItsStart_data();
    void largeFileReadOnlyAtItsStart();
    void pipeSwappedInNeverBlocks();
    void fullDiskKeepsTheOldFile();
    void leftoverTemporaryFile();
    void pipeIsNotOpened();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString previous;
};

void TestListFile::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    previous = QDir::currentPath();
    QDir::setCurrent(dir->path());
}

void TestListFile::cleanup()
{
    QDir::setCurrent(previous);
    // Give back what a case made read-only, so the folder can go.
    chmod(QFile::encodeName(dir->path()).constData(), 0700);
    dir.reset();
}

void TestListFile::missingFileGivesEmptyListAndSaveCreatesIt()
{
    toplist::Names names = someNames();
    toplist::Levels levels = someLevels();
    listfile::loadList(names, levels);
    QCOMPARE(names[0], std::string());
    QCOMPARE(levels[0], 0);
    QVERIFY(listfile::saveList(names, levels));
    QCOMPARE(readAll("tulpex.dat"), QByteArray("0||\r\n").repeated(20));
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList({"tulpex.dat"}));
}

void TestListFile::otherSpellingIsReadAndRewrittenInPlace()
{
    writeFile("TULPEX.DAT", "6|Amy|\n");
    toplist::Names names;
    toplist::Levels levels{};
    listfile::loadList(names, levels);
    QCOMPARE(names[0], std::string("Amy"));
    QVERIFY(listfile::saveList(names, levels));
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList({"TULPEX.DAT"}));
    QVERIFY(readAll("TULPEX.DAT").startsWith("6|Amy|\r\n0||\r\n"));
}

// What a save may do is judged by the mode bits, for root too: a list or folder made read-only
// stays as it is. A list that may be written is saved, replaced with its mode kept where the
// folder may be written, rewritten in place where it may not.
void TestListFile::savedWhereTheModeAllows_data()
{
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("saved");
    QTest::newRow("read-only list") << 0444 << 0777 << false;
    QTest::newRow("read-only folder, writable list") << 0644 << 0555 << true;
    QTest::newRow("read-only folder and list") << 0444 << 0555 << false;
    QTest::newRow("owner only") << 0600 << 0700 << true;
    QTest::newRow("group-writable") << 0664 << 0775 << true;
}

void TestListFile::savedWhereTheModeAllows()
{
    QFETCH(int, fileMode);
    QFETCH(int, folderMode);
    QFETCH(bool, saved);
    writeFile("tulpex.dat", oldList);
    QCOMPARE(chmod("tulpex.dat", static_cast<mode_t>(fileMode)), 0);
    struct stat before = {};
    QCOMPARE(stat("tulpex.dat", &before), 0);
    QCOMPARE(chmod(QFile::encodeName(dir->path()).constData(), static_cast<mode_t>(folderMode)), 0);
    const auto check = [saved] {
        toplist::Names names;
        toplist::Levels levels{};
        const auto outcome = listfile::update(names, levels, [](toplist::Names &n, toplist::Levels &l) {
            n[1] = "New";
            l[1] = 4;
        });
        const bool asExpected = saved ? outcome == listfile::Outcome::Saved && names[0] == "Old"
                                      : outcome == listfile::Outcome::NotWritten;
        if (!asExpected)
            qWarning("outcome %d", int(outcome.outcome));
        return asExpected;
    };
    QVERIFY(check());
    struct stat after = {};
    QCOMPARE(stat("tulpex.dat", &after), 0);
    QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(readAll("tulpex.dat"),
             saved ? QByteArray("7|Old|\r\n4|New|\r\n") + QByteArray("0||\r\n").repeated(18) : oldList);
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList({"tulpex.dat"}));
}

// A root's save keeps the owner of the list it replaces.
void TestListFile::replacedListKeepsItsOwner()
{
    if (geteuid() != 0)
        QSKIP("only root may give a file to another owner");
    writeFile("tulpex.dat", oldList);
    QCOMPARE(chown("tulpex.dat", 65534, 65534), 0);
    QCOMPARE(chmod("tulpex.dat", 0640), 0);
    QVERIFY(listfile::saveList(someNames(), someLevels()));
    struct stat after = {};
    QCOMPARE(stat("tulpex.dat", &after), 0);
    QCOMPARE(after.st_uid, uid_t(65534));
    QCOMPARE(after.st_gid, gid_t(65534));
    QCOMPARE(after.st_mode & 07777, mode_t(0640));
    QVERIFY(readAll("tulpex.dat").startsWith("4|New|\r\n"));
}

// A link counts only when it ends at a regular file, which is then the one read and written;
// a dangling link makes nothing anywhere.
void TestListFile::links_data()
{
    QTest::addColumn<QString>("target");         // relative to a folder beside the working one
    QTest::addColumn<QByteArray>("targetBytes"); // "-": none
    QTest::addColumn<bool>("saved");
    QTest::newRow("to a list elsewhere") << "elsewhere/list" << QByteArray("6|Far|\r\n") << true;
    QTest::newRow("dangling") << "elsewhere/list" << QByteArray("-") << false;
    QTest::newRow("dangling into a missing folder") << "nowhere/list" << QByteArray("-") << false;
    QTest::newRow("to a folder") << "elsewhere" << QByteArray("-") << false;
}

void TestListFile::links()
{
    QFETCH(QString, target);
    QFETCH(QByteArray, targetBytes);
    QFETCH(bool, saved);
    QVERIFY(QDir().mkdir("work"));
    QVERIFY(QDir().mkdir("elsewhere"));
    if (targetBytes != "-")
        writeFile(target, targetBytes);
    QVERIFY(QFile::link("../" + target, "work/tulpex.dat"));
    QDir::setCurrent(dir->filePath("work"));
    toplist::Names names;
    toplist::Levels levels{};
    const auto outcome = listfile::update(names, levels, [](toplist::Names &n, toplist::Levels &l) {
        n[20] = "New";
        l[20] = 4;
        toplist::orderBySelection(l, n, n, l);
    });
    QDir::setCurrent(dir->path());
    QCOMPARE(outcome.outcome, saved ? listfile::Outcome::Saved : listfile::Outcome::NotWritten);
    QVERIFY(QFileInfo("work/tulpex.dat").isSymLink());
    QCOMPARE(QDir("work").entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList({"tulpex.dat"}));
    if (saved) {
        QCOMPARE(readAll(target), QByteArray("6|Far|\r\n4|New|\r\n") + QByteArray("0||\r\n").repeated(18));
        QCOMPARE(QDir("elsewhere").entryList(QDir::Files | QDir::Hidden), QStringList({"list"}));
    } else {
        QCOMPARE(QDir("elsewhere").entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(!QFileInfo::exists("nowhere"));
    }
}

// At most a fixed amount is read: an entry past it is not there, however large the file.
void TestListFile::largeFileReadOnlyAtItsStart_data()
{
    QTest::addColumn<qint64>("lateAt");
    QTest::newRow("just past the limit") << qint64(listfile::readLimit);
    QTest::newRow("1 GB, sparse") << (qint64(1) << 30);
}

void TestListFile::largeFileReadOnlyAtItsStart()
{
    QFETCH(qint64, lateAt);
    {
        QFile f("tulpex.dat");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("3|Early|\r\n");
        // Zeros read as empty lines, which are skipped.
        QVERIFY(f.resize(lateAt));
        QVERIFY(f.seek(lateAt));
        f.write("\n9|Late|\r\n");
    }
    toplist::Names names;
    toplist::Levels levels{};
    listfile::loadList(names, levels);
    QCOMPARE(names[0], std::string("Early"));
    QCOMPARE(names[1], std::string());
}

// A pipe put in the list's place at any moment of a read or a save never blocks it.
void TestListFile::pipeSwappedInNeverBlocks()
{
    QCOMPARE(mkfifo("pipe", 0600), 0);
    writeFile("list", "3|Kept|\r\n");
    const pid_t swapper = fork();
    if (swapper == 0) {
        // Keeps swapping the two names for as long as the parent reads.
        for (;;) {
            for (const char *from : {"pipe", "list"}) {
                if (link(from, "tulpex.dat.new") == 0)
                    rename("tulpex.dat.new", "tulpex.dat");
            }
        }
    }
    const pid_t reader = fork();
    if (reader == 0) {
        alarm(20); // a blocked open ends the child, and the test fails
        for (int i = 0; i < 2000; ++i) {
            toplist::Names names;
            toplist::Levels levels{};
            listfile::loadList(names, levels);
            if (!names[0].empty() && names[0] != "Kept")
                _exit(2);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(reader, &status, 0);
    kill(swapper, SIGKILL);
    waitpid(swapper, nullptr, 0);
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0,
             "a read blocked on the pipe or read a wrong list");
}

// The disk fills during the save: a small file system of our own when we may mount one, otherwise a
// limit on file size, which fails the write the same way.
void TestListFile::fullDiskKeepsTheOldFile()
{
    const QString small = dir->filePath("small");
    QVERIFY(QDir().mkdir(small));
    const bool mounted =
        mount("quolip-test", QFile::encodeName(small).constData(), "tmpfs", 0, "size=16k") == 0;
    if (mounted)
        QDir::setCurrent(small);
    writeFile("tulpex.dat", oldList);
    bool saved = true;
    if (mounted) {
        writeFile("filler", QByteArray(3 * 4096, 'x')); // leaves no page for a second copy
        toplist::Names names;
        names.fill(std::string(70, 'n'));
        toplist::Levels levels{};
        levels.fill(5);
        saved = listfile::saveList(names, levels);
        qInfo("on a full tmpfs");
    } else {
        qInfo("cannot mount a tmpfs here: limiting the file size instead");
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit tight = old;
        tight.rlim_cur = 64;
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
        toplist::Names names;
        names.fill(std::string(70, 'n'));
        toplist::Levels levels{};
        levels.fill(5);
        saved = listfile::saveList(names, levels);
        setrlimit(RLIMIT_FSIZE, &old);
    }
    const QByteArray after = readAll("tulpex.dat");
    const QStringList left = QDir().entryList(QDir::Files | QDir::Hidden);
    QDir::setCurrent(dir->path());
    if (mounted)
        umount(QFile::encodeName(small).constData());
    QVERIFY(!saved);
    QCOMPARE(after, oldList);
    QCOMPARE(left.filter("tulpex"), QStringList({"tulpex.dat"}));
}

// A save killed half-way leaves "tulpex.dat.<random>": never read as the list, never in the way.
// What a save killed before its rename left beside the list goes at the next save; nothing else
// does: other names, a name of one kind of character as a player gives a copy, files not older
// than the save, folders and links, other folders.
void TestListFile::leftoverTemporaryFile()
{
    const auto aged = [](const char *name, int seconds) {
        const struct timespec times[2] = {{time(nullptr) + seconds, 0}, {time(nullptr) + seconds, 0}};
        QCOMPARE(utimensat(AT_FDCWD, name, times, AT_SYMLINK_NOFOLLOW), 0);
    };
    writeFile("tulpex.dat", "3|Kept|\r\n");
    for (const char *name : {"tulpex.dat.Xy12Ab", "tulpex.dat.future", "tulpex.dat.backup1",
                             "tulpex.dat.backup", "other.dat.AbCdEf"}) {
        writeFile(name, "junk|\n");
        aged(name, -3600);
    }
    aged("tulpex.dat.future", 3600);
    QVERIFY(QDir().mkpath("tulpex.dat.Folder"));
    QVERIFY(QDir().mkpath("sub"));
    writeFile("sub/tulpex.dat.AbCdEf", "junk|\n");
    aged("sub/tulpex.dat.AbCdEf", -3600);
    QCOMPARE(symlink("tulpex.dat.backup1", "tulpex.dat.Linked"), 0);
    aged("tulpex.dat.Linked", -3600);
    toplist::Names names;
    toplist::Levels levels{};
    listfile::loadList(names, levels);
    QCOMPARE(names[0], std::string("Kept"));
    names[1] = "Second";
    levels[1] = 2;
    QVERIFY(listfile::saveList(names, levels));
    QVERIFY(readAll("tulpex.dat").startsWith("3|Kept|\r\n2|Second|\r\n"));
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
             QStringList({"other.dat.AbCdEf", "sub", "tulpex.dat", "tulpex.dat.Folder", "tulpex.dat.Linked",
                          "tulpex.dat.backup", "tulpex.dat.backup1", "tulpex.dat.future"}));
    QVERIFY(QFile::exists("sub/tulpex.dat.AbCdEf"));
}

void TestListFile::pipeIsNotOpened()
{
    QCOMPARE(mkfifo("tulpex.dat", 0600), 0);
    toplist::Names names;
    toplist::Levels levels{};
    listfile::loadList(names, levels); // would block for good if opened
    QCOMPARE(names[0], std::string());
    QVERIFY(!listfile::saveList(someNames(), someLevels()));
    QVERIFY(QFileInfo("tulpex.dat").isFile() == false);
    // And a folder of that name stays a folder.
    QVERIFY(QFile::remove("tulpex.dat"));
    QVERIFY(QDir().mkdir("tulpex.dat"));
    QVERIFY(!listfile::saveList(someNames(), someLevels()));
    QVERIFY(QFileInfo("tulpex.dat").isDir());
}

QTEST_GUILESS_MAIN(TestListFile)
#include "tst_listfile.moc"
