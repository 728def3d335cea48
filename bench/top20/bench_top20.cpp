// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// File > Top 20 clicked to the list painted, against a bare QDialog showing the same labels the
// same way (geometry, style sheets, texts, the picture, in a scroll area of the same size), in the
// same run. Ours also reads and rewrites the list file at every show, as a player's click does.
// Then ours reading a list of 1 GB against ours reading a full list of 20 lines.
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
#include <vector>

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

} // namespace

int main(int argc, char *argv[])
{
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
    const double o = median(ours), b = median(baseline);
    std::printf("Top 20 clicked to list painted (ms), first show: ours %.2f, bare dialog %.2f\n", oursFirst,
                bareFirst);
    std::printf("  median of %d later shows: ours %.2f, bare dialog with the same %d labels %.2f\n", runs, o,
                labels, b);
    std::printf("  ratio ours/baseline %.2f (target <= 1.50: %s)\n", b > 0 ? o / b : 0.0,
                b > 0 && o / b <= 1.5 ? "met" : "MISSED");
    const double f = median(full), h = median(huge);
    std::printf("  read-only lists, median of %d shows: a full list %.2f, 1 GB of skipped lines %.2f\n", runs,
                f, h);
    std::printf("  ratio 1 GB/full %.2f (target <= 1.50: %s)\n", f > 0 ? h / f : 0.0,
                f > 0 && h / f <= 1.5 ? "met" : "MISSED");
    Form2 = nullptr;
    Form1 = nullptr;
    return 0;
}
