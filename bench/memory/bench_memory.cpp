// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// Memory over many keys: the game's windows as the program makes them, with the real sound and
// the practice aids on, take random keys (pegs, Enter, Backspace, arrows, H, F1, F2, the Top 20
// by its menu; Enter or Escape in any window that opens) after a warm-up, against a bare menu-bar
// window of the same size taking as many keys; then the Top 20, the help and the level-up dialog
// opened and closed 100 times each, against a bare dialog opened as often. Memory is the resident
// size after malloc_trim (the heap in use beside it).
//   bench_memory [KEYS] [WARMUP]   (10000 and 2000 by default; a key every BENCH_INTERVAL_MS, 10)
#include "helppi.h"
#include "main.h"
#include "platform/errors.h"
#include "platform/services.h"
#include "taso.h"
#include "toplista2.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmapCache>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include <malloc.h>
#include <unistd.h>

namespace {

struct Memory
{
    double heapMb = 0;     // what malloc has handed out and not had back
    double residentMb = 0; // what the system counts as the process's own
};

// With BENCH_SMAPS=DIR, the process's mappings at each reading, for finding what grew.
void dumpMappings(int keys)
{
    const QString to = qEnvironmentVariable("BENCH_SMAPS");
    if (to.isEmpty())
        return;
    QFile from(QStringLiteral("/proc/self/smaps"));
    QFile into(QStringLiteral("%1/smaps.%2").arg(to).arg(keys));
    if (from.open(QIODevice::ReadOnly) && into.open(QIODevice::WriteOnly))
        into.write(from.readAll());
}

Memory measure()
{
    // Qt's pixmap cache (bounded: 10 MB) holds the style's pixmaps and lets go of those left
    // unused a while: emptied at each reading, it moves no reading by megabytes.
    QPixmapCache::clear();
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    Memory m;
    m.heapMb = static_cast<double>(info.uordblks + info.hblkhd) / 1e6;
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (statm.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = statm.readAll().split(' ');
        if (fields.size() > 1)
            m.residentMb = fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
    }
    return m;
}

// A key as the keyboard gives it, press and release, to what has the keyboard.
void key(QWidget *to, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(to, k, modifiers);
}

QWidget *openDialog(QWidget *game)
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != game && w->isVisible() && qobject_cast<QDialog *>(w))
            return w;
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // The player's settings: sounds and practice aids on.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    QDir().mkpath(dir.filePath(QStringLiteral("config/Quolip")));
    {
        QFile ini(dir.filePath(QStringLiteral("config/Quolip/quolip.ini")));
        const bool quiet = qEnvironmentVariableIsSet("BENCH_QUIET"); // sounds off, to tell their share
        if (ini.open(QIODevice::WriteOnly))
            ini.write(quiet ? "[Main]\nsounds=0\npractice=1\n" : "[Main]\nsounds=1\npractice=1\n");
    }
    QuolipApplication app(argc, argv);
    const int keys = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 10000;
    const int warmUp = argc > 2 ? std::max(0, std::atoi(argv[2])) : 2000;
    QDir::setCurrent(dir.path());
    const QString data = qEnvironmentVariable("QUOLIP_SOURCE_DIR") + QStringLiteral("/data/");
    for (const QString &name : QDir(data).entryList(QDir::Files))
        QFile::copy(data + name, name);
    QFile(QStringLiteral("tulpex.dat")).open(QIODevice::WriteOnly);

    LoadedSoundPlayer sound;
    LoadedPrinter printer;
    TForm1 form1(sound);
    TTasoForm tasoForm(&form1);
    TForm2 form2(&form1);
    TForm4 form4(printer, &form1);
    Form1 = &form1;
    Form2 = &form2;
    Form4 = &form4;
    form1.show();
    if (!QTest::qWaitForWindowExposed(&form1, 10000))
        return 1;

    // The bare window: a menu bar, the game window's size, a label it repaints on each key.
    QMainWindow bare;
    bare.setWindowTitle(QStringLiteral("Bare window"));
    bare.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Exit"));
    auto *label = new QLabel(&bare);
    bare.setCentralWidget(label);
    bare.resize(form1.size());
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare, 10000))
        return 1;

    QRandomGenerator random(39);
    QAction *topMenu = form1.findChild<QAction *>(QStringLiteral("TopMenu"));
    const Qt::Key arrows[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
    // One key to the game: to a window it opened, Enter or Escape.
    QHash<QString, int> opened; // each window that took a key, by name
    const auto gameKey = [&] {
        if (QWidget *dialog = openDialog(&form1)) {
            ++opened[dialog->objectName()];
            key(dialog, random.bounded(2) ? Qt::Key_Return : Qt::Key_Escape);
            return;
        }
        const int r = static_cast<int>(random.bounded(100));
        if (r < 55)
            key(&form1, static_cast<Qt::Key>(Qt::Key_1 + static_cast<int>(random.bounded(6))));
        else if (r < 70)
            key(&form1, Qt::Key_Return);
        else if (r < 75)
            key(&form1, Qt::Key_Backspace);
        else if (r < 85)
            key(&form1, arrows[random.bounded(4)]);
        else if (r < 92)
            key(&form1, Qt::Key_H);
        else if (r < 95)
            key(&form1, Qt::Key_F1);
        else if (r < 98)
            key(&form1, Qt::Key_F2);
        else
            topMenu->trigger();
    };
    int bareKeys = 0;
    const auto bareKey = [&] {
        label->setText(QString::number(++bareKeys));
        key(&bare, arrows[random.bounded(4)]);
    };

    // The windows a player opens, each opened and closed in turn; beside them a bare dialog.
    QAction *helpMenu = form1.findChild<QAction *>(QStringLiteral("Help2"));
    QDialog bareDialog(&bare);
    bareDialog.setWindowTitle(QStringLiteral("Bare dialog"));
    const std::function<void()> openers[] = {[&] { topMenu->trigger(); }, [&] { helpMenu->trigger(); },
                                             [&] { tasoForm.exec(); }};

    // Phases, each from a timer (a window a key opens runs its own loop, in which the timer goes
    // on): the bare window's keys, a warm-up of the game, the game's keys, the bare dialog opened,
    // the game's windows opened. The game's growth is measured between two moments of play: Qt's
    // pixmap cache, for one, lets go of what a window left unused for a while (megabytes).
    enum Phase
    {
        Begin,
        BareKeys,
        WarmUp,
        GameKeys,
        BareOpens,
        GameOpens,
        Done
    };
    const int opens =
        qEnvironmentVariableIsSet("BENCH_OPENS") ? qEnvironmentVariableIntValue("BENCH_OPENS") : 100;
    // An opening and a closing are a step each.
    const int counts[] = {0, keys, warmUp, keys, 2 * 3 * opens, 2 * 3 * opens};
    int phase = Begin, given = 0;
    Memory at[Done + 1];
    int busy = 0; // steps still queued
    QTimer driver;
    // A player's pace: each key gets its sound in full, as a player's do (10 ms by default).
    driver.setInterval(qEnvironmentVariableIsSet("BENCH_INTERVAL_MS")
                           ? qEnvironmentVariableIntValue("BENCH_INTERVAL_MS")
                           : 10);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (busy > 0)
            return;
        if (given >= counts[phase]) {
            // Measured with every window closed, as the phase began.
            if (QWidget *dialog = openDialog(&form1)) {
                key(dialog, Qt::Key_Escape);
                return;
            }
            if (bareDialog.isVisible()) {
                key(&bareDialog, Qt::Key_Escape);
                return;
            }
            at[phase] = measure();
            dumpMappings(phase);
            given = 0;
            if (++phase == Done) {
                driver.stop();
                QCoreApplication::exit(0);
                return;
            }
        }
        const int p = phase;
        const int n = given++;
        const auto step = [&, p, n] {
            --busy;
            switch (p) {
            case Begin:
            case Done:
                break;
            case WarmUp:
            case GameKeys:
                gameKey();
                break;
            case BareKeys:
                bareKey();
                break;
            case BareOpens:
                if (bareDialog.isVisible())
                    key(&bareDialog, Qt::Key_Escape);
                else
                    QTimer::singleShot(0, &bareDialog, [&] { bareDialog.exec(); });
                break;
            case GameOpens:
                if (QWidget *dialog = openDialog(&form1))
                    key(dialog, Qt::Key_Escape);
                else
                    openers[(n / 2) % 3]();
                break;
            }
        };
        ++busy;
        QMetaObject::invokeMethod(&driver, step, Qt::QueuedConnection);
    });
    driver.start();
    const int result = app.exec();
    const auto growth = [&](int phase) {
        Memory g;
        const Memory &before = at[phase == GameKeys ? WarmUp : phase == BareKeys ? Begin : phase - 1];
        const Memory &after = at[phase];
        g.heapMb = after.heapMb - before.heapMb;
        g.residentMb = after.residentMb - before.residentMb;
        return g;
    };
    QStringList windows;
    for (auto i = opened.cbegin(); i != opened.cend(); ++i)
        windows << QStringLiteral("%1 %2").arg(i.key()).arg(i.value());
    windows.sort();
    std::printf("memory after a warm-up of %d keys (resident %.3f MB, heap in use %.3f MB), growth in MB:\n",
                warmUp, at[WarmUp].residentMb, at[WarmUp].heapMb);
    std::printf("  %-44s %10s %10s\n", "", "resident", "heap");
    const char *names[] = {"",
                           "bare window, %d keys",
                           "",
                           "game, %d keys",
                           "bare dialog opened %d times",
                           "Top 20, help, level-up each opened %d times"};
    for (int phase = BareKeys; phase < Done; ++phase) {
        if (phase == WarmUp)
            continue;
        const Memory g = growth(phase);
        const int times = phase == BareOpens ? 3 * opens : phase == GameOpens ? opens : counts[phase];
        const QString name = QString::asprintf(names[phase], times);
        std::printf("  %-44s %+10.3f %+10.3f\n", qPrintable(name), g.residentMb, g.heapMb);
    }
    std::printf("  keys to the windows that opened while playing: %s\n",
                qPrintable(windows.join(QStringLiteral(", "))));
    bool met = true;
    const auto target = [&met](const char *name, double ratio, double limit) {
        const bool ok = ratio <= limit;
        met = met && ok;
        std::printf("TARGET %s %.2f %.2f %s\n", name, ratio, limit, ok ? "ok" : "MISSED");
    };
    // The game's keys may add at most 1 MB more than the bare window's; its windows opened 100
    // times each nothing measurable, taken as 100 KB more than the bare dialog's.
    const double keysOver = growth(GameKeys).residentMb - growth(BareKeys).residentMb;
    const double opensOver = growth(GameOpens).residentMb - growth(BareOpens).residentMb;
    std::printf("  game over bare: %+.3f MB for the keys, %+.3f MB for the windows\n", keysOver, opensOver);
    target("memory_keys_over_bare_per_1MB", keysOver / 1.0, 1.0);
    target("memory_window_opens_over_bare_per_100KB", opensOver / 0.1, 1.0);
    // With BENCH_SMAPS set, what lives at the end is what a heap profiler is to see as left
    // (heaptrack through BENCH_WRAP: its "leaked" of a long run less a short one's is what grew).
    if (!qEnvironmentVariableIsEmpty("BENCH_SMAPS")) {
        std::fflush(stdout);
        std::_Exit(result);
    }
    Form4 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
    return result != 0 || !met ? 1 : 0;
}
