// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// The loaded sound player never works on its caller's path: a sound asked for is looked for and
// played on the player's own thread, handed over only after a paint asked for with it, and the
// player ends cleanly with sounds still on their way.
#include "platform/services.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QThread>
#include <QtTest>

namespace {
QMutex guard;
QStringList looked;          // the names looked for, in order
QList<QThread *> lookedFrom; // and the thread each was looked for on

QString recordingFinder(const QString &name)
{
    const QMutexLocker locked(&guard);
    looked << name;
    lookedFrom << QThread::currentThread();
    return {}; // nothing found: nothing is played, no audio service needed
}

// The process's threads as the system lists them.
int threadCount()
{
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

int lookedCount()
{
    const QMutexLocker locked(&guard);
    return static_cast<int>(looked.size());
}

// Stands in for the window's paint request, posted at the priority Qt posts it with.
class PaintRequest : public QObject
{
public:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::UpdateRequest)
            return QObject::event(event);
        lookedAtPaint = lookedCount();
        threadsAtPaint = threadCount();
        return true;
    }
    int lookedAtPaint = -1;
    int threadsAtPaint = -1;
};
} // namespace

class TestLoadedSound : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        const QMutexLocker locked(&guard);
        looked.clear();
        lookedFrom.clear();
    }

    void looksAndPlaysOffTheCallersPathAfterThePaint()
    {
        const int threads = threadCount();
        LoadedSoundPlayer player;
        PaintRequest paint;
        // A key: its paint asked for first, then its sounds.
        QCoreApplication::postEvent(&paint, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        player.playFound(QStringLiteral("nappi.dat"), recordingFinder);
        player.playFound(QStringLiteral("lostu5.dat"), recordingFinder);
        QCOMPARE(lookedCount(), 0);
        QTRY_COMPARE(lookedCount(), 2);
        QCOMPARE(paint.lookedAtPaint, 0);
        QCOMPARE(paint.threadsAtPaint, threads); // not even started: the sounds were handed over after it
        const QMutexLocker locked(&guard);
        QCOMPARE(looked, QStringList({"nappi.dat", "lostu5.dat"}));
        for (QThread *thread : std::as_const(lookedFrom))
            QVERIFY(thread != QThread::currentThread());
    }

    // Sounds asked for as the game ends are dropped or played, never a hang or a crash.
    void endsWithSoundsOnTheirWay()
    {
        QElapsedTimer clock;
        clock.start();
        {
            LoadedSoundPlayer player;
            player.playFound(QStringLiteral("nappi.dat"), recordingFinder);
            QCoreApplication::processEvents(); // handed over, maybe not yet looked for
            player.playFound(QStringLiteral("alppa.dat"), recordingFinder);
        }
        QVERIFY(clock.elapsed() < 2000);
        QVERIFY(lookedCount() <= 1);
    }
};

QTEST_GUILESS_MAIN(TestLoadedSound)
#include "tst_loadedsound.moc"
