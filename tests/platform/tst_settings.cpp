// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// The stored sound setting against what a settings file may hold, what else is in the file kept,
// names that are no settings file left alone, and a file that cannot be written.
#include "platform/settings.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

class TestSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir config;
    QString iniPath() const { return config.filePath("Quolip/quolip.ini"); }

    void writeIni(const QByteArray &data)
    {
        QVERIFY(QDir().mkpath(config.filePath("Quolip")));
        writeIniAt(iniPath(), data);
    }
    static void writeIniAt(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(data), data.size());
    }

    static QByteArray junk()
    {
        QRandomGenerator random(8); // the same 4 KB every run
        QByteArray bytes(4096, Qt::Uninitialized);
        for (char &b : bytes)
            b = char(random.bounded(256));
        return bytes;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(config.isValid());
        // Before the first QSettings: it finds the user's folder once.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    }

    void cleanup()
    {
        QFile::remove(iniPath()); // a link, a pipe
        QDir(config.filePath("Quolip")).removeRecursively();
    }

    // What a file holds gives the setting loaded; saving rewrites it good, with no error.
    void loadThenSave_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("keys"); // in the file after saving
        const QStringList sounds{"Main/sounds"};
        QTest::newRow("no file") << QByteArray() << true << sounds;
        QTest::newRow("off") << QByteArray("[Main]\nsounds=0\n") << false << sounds;
        QTest::newRow("on") << QByteArray("[Main]\nsounds=1\n") << true << sounds;
        QTest::newRow("not an integer") << QByteArray("[Main]\nsounds=no\n") << true << sounds;
        QTest::newRow("other keys") << QByteArray("[Main]\nsounds=0\n[Other]\nx=1\n") << false
                                    << QStringList{"Main/sounds", "Other/x"};
        QTest::newRow("any letter case")
            << QByteArray("[main]\nSounds = 0\n") << false << QStringList{"main/Sounds"};
        QTest::newRow("CR LF") << QByteArray("[Main]\r\nsounds=0\r\n") << false << sounds;
        QTest::newRow("section after another") << QByteArray("[Other]\nsounds=1\n[MAIN]\nSOUNDS=0\n") << false
                                               << QStringList{"Other/sounds", "MAIN/SOUNDS"};
        QTest::newRow("no such section")
            << QByteArray("[Other]\nx=1\n") << true << QStringList{"Other/x", "Main/sounds"};
    }

    void loadThenSave()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, loaded);
        QFETCH(QStringList, keys);
        if (!ini.isEmpty())
            writeIni(ini);
        QCOMPARE(settings::loadSounds(), loaded);
        for (const bool on : {!loaded, loaded}) {
            try {
                settings::saveSounds(on);
            } catch (const std::exception &e) {
                QFAIL(e.what());
            }
            QCOMPARE(settings::loadSounds(), on);
            QFile file(iniPath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll().toLower().contains(on ? "sounds=1" : "sounds=0"));
        }
        // Read from the disk: a QSettings in this process would answer from its cache.
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList found;
        QString section;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.startsWith('['))
                section = QString::fromLatin1(line.mid(1, line.indexOf(']') - 1));
            else if (!line.isEmpty())
                found.append(section + '/' + QString::fromLatin1(line.left(line.indexOf('='))));
        }
        QCOMPARE(found, keys);
    }

    // Writing a setting keeps every other line as it was: comments, other sections and keys, lines
    // the game does not know, blank lines; only the key's own value changes, or the key is added at
    // the end of its section.
    void otherLinesKept_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QByteArray>("written");
        const QByteArray head = "; my settings\n# by hand\n[Other]\ncolour = blue\n\n";
        QTest::newRow("key changed") << head + "[Main]\nSounds = 1\nnot a key\nwho=me\n[Last]\nx=1\n"
                                     << head + "[Main]\nSounds=0\nnot a key\nwho=me\n[Last]\nx=1\n";
        QTest::newRow("key added") << head + "[main]\nwho=me\n\n[Last]\nx=1\n"
                                   << head + "[main]\nwho=me\nsounds=0\n\n[Last]\nx=1\n";
        QTest::newRow("section added") << head << head + "[Main]\nsounds=0\n";
        QTest::newRow("CR LF, byte-order mark")
            << QByteArray("\xEF\xBB\xBF[Main]\r\n;c\r\nsounds=1\r\n") << QByteArray("[Main]\n;c\nsounds=0\n");
    }

    void otherLinesKept()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QByteArray, written);
        writeIni(ini);
        settings::saveSounds(false);
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), written);
        QVERIFY(!settings::loadSounds());
    }

    // The settings share the file: writing one keeps the others.
    void bothSettingsKept()
    {
        QVERIFY(settings::loadSounds());
        settings::saveSymbols(true);
        settings::saveSounds(false);
        QVERIFY(settings::loadSymbols());
        QVERIFY(!settings::loadSounds());
        settings::saveSymbols(false);
        QVERIFY(!settings::loadSymbols());
        QVERIFY(!settings::loadSounds());
        // Practice aids beside them: off until stored on, and the others kept.
        QVERIFY(!settings::loadPractice());
        settings::savePractice(true);
        QVERIFY(settings::loadPractice());
        QVERIFY(!settings::loadSymbols());
        QVERIFY(!settings::loadSounds());
        settings::saveSounds(true);
        QVERIFY(settings::loadPractice());
    }

    // Anything but a regular file of text within the bound is read as no settings, at once (a pipe
    // would block a plain read for good, /dev/zero never ends), says why, and is never written over.
    void notASettingsFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("link to /dev/zero") << "device";
        QTest::newRow("link loop") << "loop";
        QTest::newRow("100 MB") << "large";
        QTest::newRow("4 KB of junk") << "junk";
        QTest::newRow("UTF-16") << "utf16";
        QTest::newRow("a control character after the key") << "control";
    }

    void notASettingsFile()
    {
        QFETCH(QString, kind);
        QVERIFY(QDir().mkpath(config.filePath("Quolip")));
        const QByteArray path = QFile::encodeName(iniPath());
        if (kind == "folder") {
            QVERIFY(QDir().mkpath(iniPath()));
        } else if (kind == "pipe") {
            QCOMPARE(mkfifo(path.constData(), 0600), 0);
        } else if (kind == "device") {
            QCOMPARE(symlink("/dev/zero", path.constData()), 0);
        } else if (kind == "loop") {
            QCOMPARE(symlink("quolip.ini", path.constData()), 0);
        } else if (kind == "large") {
            writeIni("[Main]\nsounds=0\n");
            QCOMPARE(truncate(path.constData(), 100 << 20), 0);
        } else if (kind == "junk") {
            writeIni(junk());
        } else if (kind == "utf16") {
            const QString text = QStringLiteral("\uFEFF[Main]\r\nsounds=0\r\n");
            writeIni(QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2));
        } else {
            writeIni("[Main]\nsounds=0\n[\x01]\n");
        }
        struct stat before = {};
        QCOMPARE(lstat(path.constData(), &before), 0);
        QCOMPARE(settings::problem(),
                 iniPath() + " is not a plain text file of at most 64 kilobytes. The game starts "
                             "with its default settings and leaves that file as it is.");
        QVERIFY(settings::loadSounds());
        QVERIFY(!settings::loadSymbols());
        try {
            settings::saveSounds(false);
            settings::savePractice(true);
        } catch (const std::exception &e) {
            QFAIL(e.what());
        }
        struct stat after = {};
        QCOMPARE(lstat(path.constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        QCOMPARE(QDir(config.filePath("Quolip"))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList("quolip.ini"));
    }

    // The settings' folder cannot be made (a file holds its name): the first write that fails says
    // so, on stderr and by the error the window shows; the writes after it fail without a word.
    void unwritableIsSaidOnce()
    {
        writeIniAt(config.filePath("Quolip"), "not a folder");
        QTemporaryFile caught;
        QVERIFY(caught.open());
        std::fflush(stderr);
        const int saved = dup(STDERR_FILENO);
        dup2(caught.handle(), STDERR_FILENO);
        QStringList thrown;
        for (const bool on : {true, false, true}) {
            try {
                settings::saveSounds(on);
            } catch (const std::runtime_error &e) {
                thrown << QString::fromLocal8Bit(e.what());
            }
        }
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        const QString message = "Unable to write to " + iniPath();
        QCOMPARE(thrown, QStringList(message));
        caught.seek(0);
        QCOMPARE(QString::fromLocal8Bit(caught.readAll()), "Quolip: " + message + '\n');
        QFile::remove(config.filePath("Quolip"));
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
