// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// Options > Hint to the row's pegs painted, in the real game window with the practice aids on, on
// the first row and on later rows of random games (some pegs placed first or none, rows scored
// from hints and from random guesses); beside each hint a bare label repainting a 32x32 pixmap in
// the same window. Also, for the note, the hint's old cost on a first row: every agreeing code
// rated against every other.
#include "barelabel.h"
#include "components/imageview.h"
#include "gameprobe.h"
#include "main.h"
#include "median.h"
#include "model/codes.h"
#include "platform/soundplayer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

class SilentSound : public SoundPlayer
{
public:
    void play(const QString &) override {}
};

using Clock = std::chrono::steady_clock;

double millis(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5))];
}

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The hint as it was: every candidate scored against every agreeing code.
codes::Code everyCodeRated(const codes::History &history)
{
    const std::vector<codes::Code> left = codes::agreeing(history);
    const codes::Code *best = nullptr;
    int bestWorst = 0, bestResults = 0;
    for (const codes::Code &candidate : left) {
        int sizes[25] = {};
        for (const codes::Code &secret : left) {
            const codes::Result r = codes::score(candidate, secret);
            ++sizes[r.black * 5 + r.white];
        }
        int worst = 0, results = 0;
        for (const int s : sizes) {
            worst = std::max(worst, s);
            results += s > 0;
        }
        if (!best || worst < bestWorst || (worst == bestWorst && results > bestResults)) {
            best = &candidate;
            bestWorst = worst;
            bestResults = results;
        }
    }
    return *best;
}

// Counts paint events, so a baseline sample counts only if the label really painted.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
    int count = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 150;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    QDir::setCurrent(dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QDir(dir.path()).filePath("config"));
    for (const char *name : {"tulpex.dat", "nappi.dat"})
        QFile(QDir::current().filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly);

    QRandomGenerator random(20270104);
    codes::Code secret{};
    std::size_t drawn = 0;
    // The generator gives the draw order's index of each secret peg in turn.
    const auto draw = [&] {
        const int colour = secret[drawn++ % 4];
        const auto &order = cLauta::drawList;
        const std::string name = colourOfNumber(colour)->name;
        return static_cast<unsigned int>(std::find(order.begin(), order.end(), name) - order.begin());
    };
    const auto newSecret = [&] {
        for (int &c : secret)
            c = static_cast<int>(random.bounded(6)) + 1;
        drawn = 0;
    };
    newSecret();
    SilentSound sound;
    TForm1 form(sound, draw);
    Form1 = &form;
    const BareLabel shown(form.centralWidget(), form.devicePixelRatioF());
    QLabel *label = shown.label;
    const auto &pixmaps = shown.pixmaps;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form, 10000)) {
        std::fprintf(stderr, "bench_hint: the window was not exposed\n");
        return 1;
    }
    form.PracticeAidsClick(true);
    QTest::qWait(200);
    settle();

    const auto find = [&form](const QString &name) { return form.findChild<ImageView *>(name); };
    const auto tray = [&](int colour) { return form.colourImageOfKey(colour); };
    int flip = 0;
    PaintCounter paints;
    label->installEventFilter(&paints);
    std::vector<double> bare;
    const auto baseline = [&] {
        flip ^= 1;
        const int before = paints.count;
        const auto t0 = Clock::now();
        label->setPixmap(pixmaps[flip]);
        label->repaint();
        const double ms = millis(t0, Clock::now());
        if (paints.count > before)
            bare.push_back(ms);
        settle();
    };
    const auto rowCode = [&](int row) { return cLauta::codeOf(GameWindowProbe::board(form).row(row)); };

    // Rounds of ten games: each round's hints against its own baselines.
    std::vector<double> first, later, firstRatios, laterRatios;
    std::vector<double> roundFirst, roundLater;
    // The process's first hint, before anything is warm.
    bool warm = false;
    double firstOfProcess = 0;
    for (int game = 0; game < games; ++game) {
        if (game % 10 == 0 && !roundFirst.empty() && !roundLater.empty() && !bare.empty()) {
            firstRatios.push_back(median(roundFirst) / median(bare));
            laterRatios.push_back(percentile(roundLater, 0.95) / median(bare));
            roundFirst.clear();
            roundLater.clear();
            bare.clear();
        }
        newSecret();
        form.Button1Click();
        settle();
        for (int row = 1; row <= cLauta::rowsForLevel(1); ++row) {
            // Some rows start with a peg or two of the player's.
            const int placed = static_cast<int>(random.bounded(4)) - 1;
            for (int k = 0; k < placed; ++k) {
                const int column = static_cast<int>(random.bounded(4)) + 1;
                GameWindowProbe::drop(form, find(QStringLiteral("r%1p%2").arg(row).arg(column)),
                                      tray(static_cast<int>(random.bounded(6)) + 1));
            }
            settle();
            QRegion region;
            for (int k = 1; k <= 4; ++k)
                region += find(QStringLiteral("r%1p%2").arg(row).arg(k))->geometry();
            QWidget *board = find(QStringLiteral("r%1p1").arg(row))->parentWidget();
            baseline();
            const auto t0 = Clock::now();
            form.HintClick();
            board->repaint(region);
            const double h = millis(t0, Clock::now());
            settle();
            if (!warm) {
                firstOfProcess = h;
                warm = true;
            } else {
                (row == 1 ? first : later).push_back(h);
                (row == 1 ? roundFirst : roundLater).push_back(h);
            }
            // Half the rows are scored as the hint left them, half from a random guess instead.
            if (random.bounded(2) == 0) {
                for (int k = 1; k <= 4; ++k)
                    GameWindowProbe::drop(form, find(QStringLiteral("r%1p%2").arg(row).arg(k)),
                                          tray(static_cast<int>(random.bounded(6)) + 1));
            }
            // A win would open the level-up dialog: the game starts anew instead.
            if (rowCode(row) == secret)
                break;
            form.BitBtn1Click();
            settle();
            if (GameWindowProbe::board(form).getCurrentRow() != row + 1)
                break;
        }
    }

    std::vector<double> old;
    for (int i = 0; i < 7; ++i) {
        const auto t0 = Clock::now();
        const codes::Code c = everyCodeRated({});
        old.push_back(millis(t0, Clock::now()));
        if (c != codes::hint({})->code) {
            std::fprintf(stderr, "bench_hint: the hint is not the one every code rated gives\n");
            return 1;
        }
    }

    std::printf("hint to the row painted (%s platform; %zu first-row and %zu later-row hints):\n",
                qPrintable(QGuiApplication::platformName()), first.size(), later.size());
    std::printf("  %-36s %8s %8s %8s\n", "", "median", "p95", "most");
    std::printf("  %-36s %8.3f %8.3f %8.3f\n", "first row, ms", percentile(first, 0.5),
                percentile(first, 0.95), percentile(first, 1.0));
    std::printf("  %-36s %8.3f %8.3f %8.3f\n", "later rows, ms", percentile(later, 0.5),
                percentile(later, 0.95), percentile(later, 1.0));
    std::printf("  the process's first hint %.3f ms; every code rated on a first row (the old way) %.3f ms\n",
                firstOfProcess, median(old));
    std::printf(
        "  per round of 10 games (%zu rounds), against the round's bare label repaints (median %.3f ms "
        "in the last):\n",
        firstRatios.size(), median(bare));
    // A hint costs no more than a few bare repaints of a peg: well within a frame.
    const double limit = 4.0;
    bool missed = false;
    const auto target = [&](const char *name, double ratio) {
        const bool ok = ratio <= limit;
        missed = missed || !ok;
        std::printf("TARGET %s %.2f %.2f %s\n", name, ratio, limit, ok ? "ok" : "MISSED");
    };
    target("hint_first_row", median(firstRatios));
    target("hint_later_rows_p95", median(laterRatios));
    Form1 = nullptr;
    return missed ? 1 : 0;
}
