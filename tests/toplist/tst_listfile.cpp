// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// The list file on disk: found without regard to case, never cut or lost by a save that fails,
// and written only where its mode allows.
#include "toplist/listfile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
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
    void writtenBackOnlyWhenChanged_data();
    void writtenBackOnlyWhenChanged();
    void replacedListKeepsItsOwner();
    void links_data();
    void links();
    void largeFileReadOnlyAtItsStart_data();
    void largeFileReadOnlyAtItsStart();
    void pipeSwappedInNeverBlocks();
    void fullDiskKeepsTheOldFile();
    void onlyTheGamesOwnLeftoversAreRemoved_data();
    void onlyTheGamesOwnLeftoversAreRemoved();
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

// An update that would write the very bytes the list holds leaves the file alone: no new file,
// no sync of the disk (a show of the Top 20 without a new entry). Any other is written back.
void TestListFile::writtenBackOnlyWhenChanged_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<bool>("addEntry");
    QTest::addColumn<bool>("rewritten");
    const QByteArray ours = QByteArray("7|Old|\r\n") + QByteArray("0||\r\n").repeated(19);
    QTest::newRow("as the game writes it") << ours << false << false;
    QTest::newRow("as the game writes it, an entry added") << ours << true << true;
    QTest::newRow("bare line feeds") << QByteArray("7|Old|\n") + QByteArray("0||\n").repeated(19) << false
                                     << true;
    QTest::newRow("a comment line") << oldList << false << true;
    QTest::newRow("fewer lines") << QByteArray("7|Old|\r\n") << false << true;
}

void TestListFile::writtenBackOnlyWhenChanged()
{
    QFETCH(QByteArray, list);
    QFETCH(bool, addEntry);
    QFETCH(bool, rewritten);
    writeFile("tulpex.dat", list);
    struct stat before = {};
    QCOMPARE(stat("tulpex.dat", &before), 0);
    toplist::Names names;
    toplist::Levels levels{};
    const auto outcome = listfile::update(names, levels, [addEntry](toplist::Names &n, toplist::Levels &l) {
        if (addEntry) {
            n[1] = "New";
            l[1] = 4;
        }
    });
    QCOMPARE(outcome.outcome, listfile::Outcome::Saved);
    QCOMPARE(names[0], std::string("Old"));
    struct stat after = {};
    QCOMPARE(stat("tulpex.dat", &after), 0);
    QCOMPARE(after.st_ino != before.st_ino, rewritten);
    QCOMPARE(readAll("tulpex.dat") != list, rewritten);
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
    QCOMPARE(left.filter(QRegularExpression("tulpex|quolip-save")), QStringList({"tulpex.dat"}));
}

// A save killed before its rename leaves a file of the game's own mark beside the list; the next
// save removes such files older than itself, and nothing else: a player's copies of any name
// (older versions' leftovers, "tulpex.dat." and six random characters, look like them and stay),
// a marked file not older than the save, a folder or a link of that name, another folder's.
void TestListFile::onlyTheGamesOwnLeftoversAreRemoved_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("removed");
    QTest::newRow("a killed save's") << ".quolip-save-Xy12Ab"
                                     << "file" << 3600 << true;
    QTest::newRow("a killed save's, all digits") << ".quolip-save-202701"
                                                 << "file" << 60 << true;
    for (const char *copy :
         {"tulpex.dat.Backup", "tulpex.dat.Copy01", "tulpex.dat.old123", "tulpex.dat.2027q1",
          "tulpex.dat.OLD123", "tulpex.dat.Jun026", "tulpex.dat.Xy12Ab", "tulpex.dat.backup"})
        QTest::newRow(copy) << copy << "file" << 86400 << false;
    QTest::newRow("marked, newer than the save") << ".quolip-save-Future"
                                                 << "file" << -3600 << false;
    QTest::newRow("marked, longer") << ".quolip-save-Xy12Ab7"
                                    << "file" << 3600 << false;
    QTest::newRow("marked folder") << ".quolip-save-Folder"
                                   << "folder" << 3600 << false;
    QTest::newRow("marked link") << ".quolip-save-Linked"
                                 << "link" << 3600 << false;
    QTest::newRow("in another folder") << "sub/.quolip-save-AbCdEf"
                                       << "file" << 3600 << false;
}

void TestListFile::onlyTheGamesOwnLeftoversAreRemoved()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(int, ageSeconds);
    QFETCH(bool, removed);
    writeFile("tulpex.dat", "3|Kept|\r\n");
    writeFile("target", "a player's file\n");
    QVERIFY(QDir().mkpath("sub"));
    const QByteArray path = QFile::encodeName(name);
    if (kind == "folder")
        QVERIFY(QDir().mkpath(name));
    else if (kind == "link")
        QCOMPARE(symlink("target", path.constData()), 0);
    else
        writeFile(name, "junk|\n");
    const time_t then = time(nullptr) - ageSeconds;
    const struct timespec times[2] = {{then, 0}, {then, 0}};
    QCOMPARE(utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW), 0);
    toplist::Names names;
    toplist::Levels levels{};
    listfile::loadList(names, levels);
    names[1] = "Second";
    levels[1] = 2;
    QVERIFY(listfile::saveList(names, levels));
    QVERIFY(readAll("tulpex.dat").startsWith("3|Kept|\r\n2|Second|\r\n"));
    struct stat status = {};
    QCOMPARE(lstat(path.constData(), &status) != 0, removed);
    QCOMPARE(readAll("target"), QByteArray("a player's file\n"));
    // The save's own file is gone once it is renamed.
    QCOMPARE(QDir().entryList({".quolip-save-*"}, QDir::AllEntries | QDir::Hidden | QDir::System).size(),
             int(name.startsWith('.') && !removed));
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
