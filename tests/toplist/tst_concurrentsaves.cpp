// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// Games saving the list at the same time, and a game killed in the middle of a save, both where
// the list is replaced and where it is rewritten in place.
#include "flips.h"
#include "toplist/listfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <sstream>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QString listsaver()
{
    return QStringLiteral(QUOLIP_LISTSAVER);
}
} // namespace

class TestConcurrentSaves : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void twoGamesSavingAtOnce_data();
    void twoGamesSavingAtOnce();
    void killedMidSave_data();
    void killedMidSave();

private:
    // Makes the working folder read-only by its mode, so saves rewrite the list in place.
    void setInPlace(bool inPlace);
    std::unique_ptr<QTemporaryDir> dir;
};

void TestConcurrentSaves::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestConcurrentSaves::cleanup()
{
    chmod(QFile::encodeName(dir->path()).constData(), 0700);
    dir.reset();
}

void TestConcurrentSaves::setInPlace(bool inPlace)
{
    QCOMPARE(chmod(QFile::encodeName(dir->path()).constData(), inPlace ? 0555 : 0755), 0);
}

void TestConcurrentSaves::twoGamesSavingAtOnce_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("replaced") << false;
    QTest::newRow("in place") << true;
}

// Two games, a hundred saves each: every save adds an entry one level above the best, so the
// best level at the end counts the saves that were kept.
void TestConcurrentSaves::twoGamesSavingAtOnce()
{
    QFETCH(bool, inPlace);
    QFile list(dir->filePath("tulpex.dat"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.close();
    setInPlace(inPlace);
    QProcess games[2];
    const char *players[2] = {"Anna", "Bert"};
    for (int i = 0; i < 2; ++i) {
        games[i].setWorkingDirectory(dir->path());
        games[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        games[i].start(listsaver(), {"add", "100", players[i]});
    }
    for (QProcess &game : games) {
        QVERIFY(game.waitForFinished(60000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0); // every save made, none given up
    }
    const std::string bytes = readAll(dir->filePath("tulpex.dat")).toStdString();
    std::istringstream in(bytes);
    toplist::Names names;
    toplist::Levels levels{};
    toplist::readList(in, names, levels);
    for (int i = 0; i < toplist::listLength; ++i) {
        QCOMPARE(levels[i], 200 - i);
        QVERIFY(names[i] == "Anna" || names[i] == "Bert");
    }
    QCOMPARE(bytes, toplist::writeList(names, levels));
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList({"tulpex.dat"}));
}

void TestConcurrentSaves::killedMidSave_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("replaced") << false;
    QTest::newRow("in place") << true;
}

// SIGKILL at any moment of a save: afterwards the file reads as the old list or the new one,
// never a mix, and the lock the killed game leaves does not stop the next.
void TestConcurrentSaves::killedMidSave()
{
    QFETCH(bool, inPlace);
    const FlipLists lists = flipLists();
    const std::string first = toplist::writeList(lists.first.names, lists.first.levels);
    const std::string second = toplist::writeList(lists.second.names, lists.second.levels);
    {
        QFile list(dir->filePath("tulpex.dat"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(first.data(), qint64(first.size()));
    }
    setInPlace(inPlace);
    int sawSecond = 0;
    for (int round = 0; round < 40; ++round) {
        QProcess game;
        game.setWorkingDirectory(dir->path());
        game.start(listsaver(), {"flip"});
        // Timed from the saver's first word, not from its start: a loaded machine (or a sanitizer
        // build) can take longer to start it than any fixed wait. Some kills land before the first
        // save, most during one.
        QVERIFY(game.waitForStarted());
        QVERIFY(game.waitForReadyRead(10000));
        QThread::usleep(QRandomGenerator::global()->bounded(0, 20000));
        ::kill(pid_t(game.processId()), SIGKILL);
        QVERIFY(game.waitForFinished());
        const QByteArray bytes = readAll(dir->filePath("tulpex.dat"));
        const std::string text = bytes.toStdString();
        // In place, a save killed before it cut the file leaves the old list's tail after the new
        // list's twenty lines, which no read takes.
        const bool isFirst = inPlace ? text.compare(0, first.size(), first) == 0 : text == first;
        const bool isSecond = inPlace ? text.compare(0, second.size(), second) == 0 : text == second;
        QVERIFY2(isFirst || isSecond, bytes.constData());
        std::istringstream in(text);
        toplist::Names names;
        toplist::Levels levels{};
        toplist::readList(in, names, levels);
        QVERIFY(isFirst ? names == lists.first.names : names == lists.second.names);
        sawSecond += isSecond ? 1 : 0;
    }
    QVERIFY2(sawSecond > 0, "the killed games saved at all");
    // The next game is not held up by what the killed one left, and leaves no lock behind.
    QProcess game;
    game.setWorkingDirectory(dir->path());
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game.start(listsaver(), {"add", "1", "Next", "0"});
    QVERIFY(game.waitForFinished(5000));
    QCOMPARE(game.exitCode(), 0);
    QVERIFY(readAll(dir->filePath("tulpex.dat")).contains("|Next|"));
    QVERIFY(!QFileInfo::exists(dir->filePath("tulpex.dat.lock")));
}

QTEST_GUILESS_MAIN(TestConcurrentSaves)
#include "tst_concurrentsaves.moc"
