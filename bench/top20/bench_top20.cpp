// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// File > Top 20 clicked to the list painted, against a bare QDialog showing the same labels the
// same way (geometry, style sheets, texts, the picture, in a scroll area of the same size), in the
// same run. Ours also reads the list file and writes it back at every show, as a player's click
// does. Then ours reading a list of 1 GB against ours reading a full list of 20 lines. Then, with
// the test tree's slowed fsync preloaded (given as the second argument), shows whose write-back
// syncs the disk slowly against the same shows with a disk of normal speed, taken in turns.
#include "main.h"
#include "median.h"
#include "platform/errors.h"
#include "platform/soundplayer.h"
#include "toplista2.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {
class SilentSound : public SoundPlayer
{
public:
    void play(const QString &) override {}
};

// Ends the modal show of `dialog` once a pass that painted one of its labels is over: the timer
// fires after the whole window has been painted and flushed.
class ListPainted : public QObject
{
public:
    QElapsedTimer clock;
    double millis = -1;
    QDialog *dialog = nullptr;

    void start(QDialog *d)
    {
        dialog = d;
        millis = -1;
        clock.start();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && dialog && millis < 0 && qobject_cast<QLabel *>(watched) &&
            static_cast<QWidget *>(watched)->window() == dialog) {
            millis = 0;
            QDialog *d = dialog;
            QTimer::singleShot(0, d, [this, d] {
                millis = clock.nsecsElapsed() / 1e6;
                dialog = nullptr;
                d->accept();
            });
        }
        return false;
    }
};

// The baseline: every label of the window, copied as it is shown, into a plain dialog; the
// picture as a label with its pixmap.
int buildBare(const TForm2 &top, QDialog &bare)
{
    bare.setWindowTitle(top.windowTitle());
    bare.setStyleSheet(QStringLiteral("QDialog, QScrollArea, #content { background-color: black; }"));
    auto *layout = new QVBoxLayout(&bare);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *area = new QScrollArea(&bare);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(area);
    const QWidget *source = top.findChild<QWidget *>(QStringLiteral("content"));
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("content"));
    content->setMinimumSize(source->minimumSize());
    content->resize(source->size());
    QWidget *image = top.findChild<QWidget *>(QStringLiteral("Image1"));
    auto *picture = new QLabel(content);
    picture->setGeometry(image->geometry());
    picture->setPixmap(image->grab());
    for (const QLabel *label : top.findChildren<QLabel *>()) {
        auto *copy = new QLabel(content);
        copy->setGeometry(label->geometry());
        copy->setStyleSheet(label->styleSheet());
        copy->setTextFormat(label->textFormat());
        copy->setAlignment(label->alignment());
        copy->setText(label->text());
    }
    area->setWidget(content);
    bare.resize(top.size());
    return static_cast<int>(content->findChildren<QLabel *>().size());
}

// The list as an older game wrote it, with bare line feeds: each show writes it back in the game's
// own form, syncing the disk.
QByteArray oldStyleList()
{
    QByteArray text;
    for (int i = 0; i < 20; ++i)
        text += QStringLiteral("%1|Player number %2|\n").arg(8 - i / 3).arg(i + 1).toUtf8();
    return text;
}

QByteArray fileBytes()
{
    QFile f(QStringLiteral("tulpex.dat"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Until the window's write-back has replaced the old-style list.
bool writtenBack(int ms)
{
    QElapsedTimer t;
    t.start();
    while (fileBytes() == oldStyleList()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // The save ends by removing its lock file, then hands its result back by a queued call; a show
    // while it is under way would leave the write-back to it.
    while (QFile::exists(QStringLiteral("tulpex.dat.lock"))) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QElapsedTimer after;
    after.start();
    while (after.elapsed() < 50)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    // The slowed fsync must be preloaded: the process starts again with it.
    const char *shim = argc > 2 ? argv[2] : nullptr;
    if (shim && (!std::getenv("LD_PRELOAD") || !std::strstr(std::getenv("LD_PRELOAD"), shim))) {
        ::setenv("LD_PRELOAD", shim, 1);
        ::execv("/proc/self/exe", argv);
        std::perror("bench_top20: exec");
        return 1;
    }
    QuolipApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 25;
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    {
        // A full list, as a player who has played a while has it.
        QFile list(QStringLiteral("tulpex.dat"));
        if (!list.open(QIODevice::WriteOnly))
            return 1;
        for (int i = 0; i < 20; ++i)
            list.write(QStringLiteral("%1|Player number %2|\r\n").arg(8 - i / 3).arg(i + 1).toUtf8());
    }

    SilentSound sound;
    TForm1 game(sound);
    TForm2 top(&game);
    Form1 = &game;
    Form2 = &top;
    game.show();

    ListPainted painted;
    app.installEventFilter(&painted);
    QAction *topMenu = game.findChild<QAction *>(QStringLiteral("TopMenu"));
    QDialog bare(&game);
    std::vector<double> ours, baseline;
    double oursFirst = 0, bareFirst = 0;
    int labels = 0;
    for (int i = 0; i < runs + 2; ++i) {
        painted.start(&top);
        topMenu->trigger(); // File > Top 20: reads the file, shows, paints, rewrites the file
        const double o = painted.millis;
        painted.start(&bare);
        if (i == 0)
            labels = buildBare(top, bare); // made at its first show, as ours is
        bare.exec();
        const double b = painted.millis;
        if (o < 0 || b < 0) {
            std::fprintf(stderr, "bench_top20: a window closed before it was painted\n");
            return 1;
        }
        if (i == 0) {
            oursFirst = o;
            bareFirst = b;
        } else if (i >= 2) { // the first shows warm up fonts and caches
            ours.push_back(o);
            baseline.push_back(b);
        }
    }
    // Reading a list of 1 GB of skipped lines (sparse: zeros read as empty lines) against reading the
    // full list, both read-only so that every show reads the same file and writes nothing.
    const auto readOnlyShows = [&](std::vector<double> &times) {
        for (int i = 0; i < runs; ++i) {
            painted.start(&top);
            topMenu->trigger();
            if (painted.millis < 0)
                return false;
            times.push_back(painted.millis);
        }
        return true;
    };
    std::vector<double> full, huge;
    QFile::setPermissions(QStringLiteral("tulpex.dat"), QFileDevice::ReadOwner);
    if (!readOnlyShows(full))
        return 1;
    QFile::remove(QStringLiteral("tulpex.dat"));
    {
        QFile list(QStringLiteral("tulpex.dat"));
        if (!list.open(QIODevice::WriteOnly) || list.write(";\r\n") != 3 || !list.resize(qint64(1) << 30))
            return 1;
    }
    QFile::setPermissions(QStringLiteral("tulpex.dat"), QFileDevice::ReadOwner);
    if (!readOnlyShows(huge))
        return 1;
    // A slow disk against a normal one, the same old-style list written back at each show; the
    // slowed fsync takes longer than a busy disk's, so any wait for it shows.
    std::vector<double> slowToNormal;
    std::vector<double> slowShows, normalShows;
    const int slowMs = 100;
    if (shim) {
        QFile::setPermissions(QStringLiteral("tulpex.dat"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(QStringLiteral("tulpex.dat"));
        // The shim says "syncing" on stderr at each fsync: not on this benchmark's output.
        const int savedStderr = ::dup(2);
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, 2);
        bool fine = true;
        for (int round = 0; fine && round < runs + 1; ++round) {
            double pair[2] = {0, 0};
            for (int turn = 0; fine && turn < 2; ++turn) {
                const bool slow = (turn + round) % 2 == 1;
                QFile list(QStringLiteral("tulpex.dat"));
                fine =
                    list.open(QIODevice::WriteOnly | QIODevice::Truncate) && list.write(oldStyleList()) > 0;
                list.close();
                if (slow)
                    ::setenv("SLOW_FSYNC_MS", std::to_string(slowMs).c_str(), 1);
                else
                    ::unsetenv("SLOW_FSYNC_MS");
                painted.start(&top);
                topMenu->trigger();
                pair[slow ? 1 : 0] = painted.millis;
                fine = fine && painted.millis >= 0 && writtenBack(10000);
            }
            if (fine && round > 0) { // the first round warms up
                normalShows.push_back(pair[0]);
                slowShows.push_back(pair[1]);
                slowToNormal.push_back(pair[1] / pair[0]);
            }
        }
        ::unsetenv("SLOW_FSYNC_MS");
        ::dup2(savedStderr, 2);
        ::close(savedStderr);
        ::close(devNull);
        if (!fine) {
            std::fprintf(stderr,
                         "bench_top20: a show with a slow disk failed or its list was never written\n");
            return 1;
        }
    }
    const double o = median(ours), b = median(baseline);
    std::printf("Top 20 clicked to list painted (ms), first show: ours %.2f, bare dialog %.2f\n", oursFirst,
                bareFirst);
    std::printf("  median of %d later shows: ours %.2f, bare dialog with the same %d labels %.2f\n", runs, o,
                labels, b);
    bool missed = false;
    const auto target = [&missed](const char *name, double ratio, double limit) {
        const bool ok = ratio > 0 && ratio <= limit;
        missed = missed || !ok;
        std::printf("TARGET %s %.2f %.2f %s\n", name, ratio, limit, ok ? "ok" : "MISSED");
    };
    target("top20_against_bare_dialog", b > 0 ? o / b : 0.0, 1.5);
    const double f = median(full), h = median(huge);
    std::printf("  read-only lists, median of %d shows: a full list %.2f, 1 GB of skipped lines %.2f\n", runs,
                f, h);
    target("top20_1GB_list_against_full", f > 0 ? h / f : 0.0, 1.5);
    if (shim) {
        std::printf(
            "  each show writing the list back, median of %d rounds: a disk whose fsync takes %d ms %.2f, "
            "a normal one %.2f\n",
            runs, slowMs, median(slowShows), median(normalShows));
        target("top20_slow_fsync_against_normal", median(slowToNormal), 1.1);
    }
    Form2 = nullptr;
    Form1 = nullptr;
    return missed ? 1 : 0;
}
