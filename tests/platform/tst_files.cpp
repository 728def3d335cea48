// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

// Checks how files::find(), exists() and read() treat names in the current folder: letter case,
// paths, changes in the folder, things that are not regular files, and size limits. Before each
// test row init() makes a new temporary folder and enters it, so the bare names used throughout
// refer to an empty folder at the start. touch() and make() then put entries there, and the three
// calls have to agree on what they see. The folder's state is the only thing the tests share.
class TestFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void lookup_data();
    void lookup();
    void followsTheFolder();
    void onlyRegularFiles_data();
    void onlyRegularFiles();
    void read_data();
    void read();

private:
    // The temporary QFile closes at the end of the statement and leaves an empty file behind.
    static void touch(const QString &name) { QFile(name).open(QIODevice::WriteOnly); }
    std::unique_ptr<QTemporaryDir> dir;
};

void TestFiles::init()
{
    // Replacing the pointer also deletes the previous row's folder with its files. That was the
    // current folder, so the process has to enter the new one before it uses a relative name.
    dir = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(dir->path());
}

void TestFiles::lookup_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("found");
    QTest::newRow("exact") << QStringList{"nappi.dat"} << "nappi.dat"
                           << "nappi.dat";
    QTest::newRow("other case") << QStringList{"tulpex.dat"} << "TULPEX.DAT"
                                << "tulpex.dat";
    // Both files match when case is ignored, so the exact spelling has to win. The row needs a
    // file system that keeps the two names apart.
    QTest::newRow("exact spelling first") << QStringList{"Readme.rtf", "README.RTF"} << "README.RTF"
                                          << "README.RTF";
    QTest::newRow("missing") << QStringList{"nappi.dat"} << "alppa.dat"
                             << "";
    // The file is there, but a name with a path in front is not looked up.
    QTest::newRow("no paths") << QStringList{"nappi.dat"} << "./nappi.dat"
                              << "";
    QTest::newRow("no parent") << QStringList{} << "../x"
                               << "";
    QTest::newRow("empty") << QStringList{"nappi.dat"} << ""
                           << "";
}

void TestFiles::lookup()
{
    QFETCH(QStringList, present);
    QFETCH(QString, wanted);
    QFETCH(QString, found);
    for (const QString &name : present)
        touch(name);
    QCOMPARE(files::find(wanted), found);
    QCOMPARE(files::exists(wanted), !found.isEmpty());
}

void TestFiles::followsTheFolder()
{
    // Asks before the file exists, so a listing kept from this call would give the wrong answer
    // after touch().
    QVERIFY(!files::exists("LOSTU0.DAT"));
    touch("lostu0.dat");
    QCOMPARE(files::find("LOSTU0.DAT"), QString("lostu0.dat"));
    QFile::remove("lostu0.dat");
    QVERIFY(!files::exists("LOSTU0.DAT"));
    QDir::setCurrent(QDir::tempPath());
    // This folder is removed when the function returns, while it is still the current one; init()
    // enters a new folder before the next test.
    QTemporaryDir other;
    QDir::setCurrent(other.path());
    touch("Lostu0.Dat");
    QCOMPARE(files::find("LOSTU0.DAT"), QString("Lostu0.Dat"));

    // A folder left alone for a while: its listing is kept, and still sees the next change.
    QFile::remove("Lostu0.Dat");
    // Sets the folder's own times far into the past. Creating a file later moves its modification
    // time to the present, so the change can be seen from that time.
    const struct timeval old[2] = {{1000000000, 0}, {1000000000, 0}};
    QCOMPARE(::utimes(".", old), 0);
    QVERIFY(!files::exists("NAPPI.DAT"));
    // The same question again, now that a listing from the first call may have been kept.
    QVERIFY(!files::exists("NAPPI.DAT"));
    touch("Nappi.dat");
    QCOMPARE(files::find("NAPPI.DAT"), QString("Nappi.dat"));
}

namespace {
// Makes `name` a thing of the given kind; "file" and "link to file" are the ones that count.
bool make(const QString &kind, const QString &name)
{
    const QByteArray path = QFile::encodeName(name);
    if (kind == "file")
        return QFile(name).open(QIODevice::WriteOnly);
    // The target is made first, under a name that does not match nappi.dat in any letter case, so
    // only the link can be found.
    if (kind == "link to file")
        return make("file", "target") && QFile::link("target", name);
    if (kind == "folder")
        return QDir().mkdir(name);
    // Opening a pipe to read normally waits for a writer. None comes here, so a lookup that opened
    // it first and checked its kind later would hang the test.
    if (kind == "pipe")
        return ::mkfifo(path.constData(), 0644) == 0;
    if (kind == "link to pipe")
        return make("pipe", "target") && QFile::link("target", name);
    if (kind == "link to device")
        return QFile::link("/dev/zero", name);
    if (kind == "dangling link")
        return QFile::link("nothing-here", name);
    if (kind == "socket") {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // sun_path is a short fixed array, and the copy is cut to fit. A bare name stays well
        // within it, where the full path of a temporary folder might not.
        qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
        // bind() is what creates the entry in the folder, and the entry stays after the descriptor
        // is closed.
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        ::close(fd);
        return bound;
    }
    return false;
}
} // namespace

void TestFiles::onlyRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("counts");
    QTest::newRow("file") << "file" << true;
    QTest::newRow("link to a file") << "link to file" << true;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("named pipe") << "pipe" << false;
    QTest::newRow("link to a pipe") << "link to pipe" << false;
    QTest::newRow("link to a device") << "link to device" << false;
    QTest::newRow("dangling link") << "dangling link" << false;
    QTest::newRow("socket") << "socket" << false;
}

// Under the exact name and under another letter case.
void TestFiles::onlyRegularFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, counts);
    // Stops the row if the thing could not be made; otherwise the rows that expect "missing" would
    // pass on an empty folder.
    QVERIFY(make(kind, "nappi.dat"));
    QCOMPARE(files::exists("nappi.dat"), counts);
    QCOMPARE(files::find("NAPPI.DAT"), counts ? QString("nappi.dat") : QString());
    QCOMPARE(files::read("nappi.dat", 100).status, counts ? files::Contents::Read : files::Contents::Missing);
}

void TestFiles::read_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("status");
    QTest::newRow("empty") << QByteArray() << qint64(10) << int(files::Contents::Read);
    // The limit is inclusive: 10 bytes pass a limit of 10, and 11 are too large.
    QTest::newRow("at the limit") << QByteArray(10, 'a') << qint64(10) << int(files::Contents::Read);
    QTest::newRow("past the limit") << QByteArray(11, 'a') << qint64(10) << int(files::Contents::TooLarge);
    QTest::newRow("larger than a read")
        << QByteArray(200000, 'b') << qint64(1 << 20) << int(files::Contents::Read);
}

void TestFiles::read()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, limit);
    QFETCH(int, status);
    QFile file("README.RTF");
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
    // Closing writes out QFile's buffer; before that files::read() could see a shorter file.
    file.close();
    const files::Contents read = files::read("README.RTF", limit);
    QCOMPARE(int(read.status), status);
    // A file past the limit gives no data at all, not its first `limit` bytes.
    QCOMPARE(read.data, status == files::Contents::Read ? content : QByteArray());
    QCOMPARE(int(files::read("nothing", limit).status), int(files::Contents::Missing));
}

QTEST_MAIN(TestFiles)
#include "tst_files.moc"
