// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// The list file on disk: found without regard to case, and never cut or lost by a save that fails.
#include "toplist/listfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>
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

// Runs the check as a user the file permissions apply to: root passes them all.
bool asUnprivileged(const std::function<bool()> &check)
{
    if (geteuid() != 0)
        return check();
    const pid_t child = fork();
    if (child == 0) {
        const bool ok = setgid(65534) == 0 && setuid(65534) == 0 && check();
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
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

void TestListFile::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<int>("folderMode");
    QTest::newRow("read-only list") << 0444 << 0777;
    QTest::newRow("read-only folder") << 0666 << 0555;
}

void TestListFile::failedSaveKeepsTheOldFile()
{
    QFETCH(int, fileMode);
    QFETCH(int, folderMode);
    writeFile("tulpex.dat", oldList);
    QCOMPARE(chmod("tulpex.dat", static_cast<mode_t>(fileMode)), 0);
    QCOMPARE(chmod(QFile::encodeName(dir->path()).constData(), static_cast<mode_t>(folderMode)), 0);
    QVERIFY(asUnprivileged([] { return !listfile::saveList(someNames(), someLevels()); }));
    QCOMPARE(readAll("tulpex.dat"), oldList);
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList({"tulpex.dat"}));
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
void TestListFile::leftoverTemporaryFile()
{
    writeFile("tulpex.dat.Xy12Ab", "junk|\n");
    writeFile("tulpex.dat", "3|Kept|\r\n");
    toplist::Names names;
    toplist::Levels levels{};
    listfile::loadList(names, levels);
    QCOMPARE(names[0], std::string("Kept"));
    names[1] = "Second";
    levels[1] = 2;
    QVERIFY(listfile::saveList(names, levels));
    QVERIFY(readAll("tulpex.dat").startsWith("3|Kept|\r\n2|Second|\r\n"));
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
