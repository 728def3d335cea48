// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// The sound adapter plays only regular files of a sound's size: a pipe would hold Qt's loader
// thread (and the program's exit) for ever, a huge file the memory.
#include "platform/soundeffects.h"

#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestSoundEffects : public QObject
{
    Q_OBJECT

private slots:
    void playsOnlyWhatFits_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("played");
        QTest::newRow("the game's peg sound") << "sound" << true;
        QTest::newRow("named pipe") << "pipe" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("missing") << "missing" << false;
        QTest::newRow("9 MB") << "huge" << false;
    }

    void playsOnlyWhatFits()
    {
        QFETCH(QString, kind);
        QFETCH(bool, played);
        QTemporaryDir dir;
        const QString path = dir.filePath("nappi.dat");
        if (kind == "sound")
            QVERIFY(QFile::copy(qEnvironmentVariable("QUOLIP_SOURCE_DIR") + "/data/nappi.dat", path));
        if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        if (kind == "folder")
            QVERIFY(QDir().mkdir(path));
        if (kind == "huge") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(9 << 20));
        }
        SoundEffects sounds;
        sounds.play(path);
        QCOMPARE(sounds.findChildren<QSoundEffect *>().size(), played ? 1 : 0);
    }
};

QTEST_MAIN(TestSoundEffects)
#include "tst_soundeffects.moc"
