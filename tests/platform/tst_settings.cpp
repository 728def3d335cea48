// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// The stored sound setting against what a settings file may hold, and a file that cannot be written.
#include "platform/settings.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

class TestSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir config;
    QString iniPath() const { return config.filePath("Quolip/quolip.ini"); }

    void writeIni(const QByteArray &data)
    {
        QVERIFY(QDir().mkpath(config.filePath("Quolip")));
        QFile file(iniPath());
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

    void cleanup() { QDir(config.filePath("Quolip")).removeRecursively(); }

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
        QTest::newRow("4 KB of junk") << junk() << true << sounds;
        QTest::newRow("junk after the key")
            << QByteArray("[Main]\nsounds=0\n[\xff\x00\x01=\n") << false << sounds;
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

    // The two settings share the file: writing one, even over junk, keeps the other.
    void bothSettingsKept()
    {
        writeIni(junk());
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

    // A folder where the file should be: the write fails and says so with the file's name.
    void unwritableIsReported()
    {
        QVERIFY(QDir().mkpath(iniPath()));
        try {
            settings::saveSounds(true);
            QFAIL("no error");
        } catch (const std::runtime_error &e) {
            QCOMPARE(QString::fromLocal8Bit(e.what()), "Unable to write to " + iniPath());
        }
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
