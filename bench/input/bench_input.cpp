// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// Time from a drop, and from a submit, to the affected images having painted, in the
// real game window; beside it a bare label repainting a 32x32 pixmap in the same window.
//   bench_input             with a silent stand-in for the sound, against the bare label;
//   bench_input sound       with the real sound module (an audio server must run), rows with the
//                           sound on and off in turns, each against the other;
//   bench_input first MODE  a process's first drop (MODE "sound" or "silent") after the window
//                           has shown as a player sees it, printed as one number of microseconds.
#include "barelabel.h"
#include "components/imageview.h"
#include "gameprobe.h"
#include "main.h"
#include "platform/services.h"
#include "platform/soundplayer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The benchmark measures the window's own work, not an audio back end.
class SilentSound : public SoundPlayer
{
public:
    void play(const QString &) override {}
};

// Counts paint events per widget, so a sample counts only if its target really painted.
class PaintCounter : public QObject
{
public:
    // Counts the event before the widget handles it and returns false, so the widget still gets it
    // and paints as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++counts[watched];
        return false;
    }
    // A widget that has had no paint event yet counts as 0, and asking does not add it to the
    // hash.
    int count(QObject *o) const { return counts.value(o); }
    QHash<QObject *, int> counts;
};

// The generator value that makes the board draw the named colour.
unsigned int drawOf(const std::string &name)
{
    const auto &order = cLauta::drawList;
    // The draw is the name's index in drawList. The name must be spelled as it is there: an
    // unknown one gives the list's size, one past the last index.
    return static_cast<unsigned int>(std::find(order.begin(), order.end(), name) - order.begin());
}

using Clock = std::chrono::steady_clock;

double micros(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::micro>(b - a).count();
}

// Nearest rank, with p from 0 to 1: for 2000 samples and p = 0.9, 0.9 * 1999 + 0.5 is 1799.6, so
// index 1799 after sorting. The vector is a copy, so the caller's order stays. It needs at least
// one sample, since size() - 1 wraps on an empty one.
double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const std::size_t i =
        std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

// Runs outside the timed spans, so that events left over from one sample are not charged to the
// next.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Per round of rows: the median with the sound on over the median with it off.
double medianOfRoundRatios(const std::vector<double> &on, const std::vector<double> &off, std::size_t round)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i + round <= std::min(on.size(), off.size()); i += round) {
        const std::vector<double> a(on.begin() + static_cast<long>(i),
                                    on.begin() + static_cast<long>(i + round));
        const std::vector<double> b(off.begin() + static_cast<long>(i),
                                    off.begin() + static_cast<long>(i + round));
        ratios.push_back(percentile(a, 0.5) / percentile(b, 0.5));
    }
    return ratios.empty() ? 0 : percentile(ratios, 0.5);
}

bool target(const char *name, double ratio, double limit)
{
    const bool ok = ratio > 0 && ratio <= limit;
    std::printf("TARGET %s %.2f %.2f %s\n", name, ratio, limit, ok ? "ok" : "MISSED");
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    const bool first = mode == QLatin1String("first");
    const bool realSound =
        mode == QLatin1String("sound") || (first && argc > 2 && qstrcmp(argv[2], "sound") == 0);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    QDir::setCurrent(dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QDir(dir.path()).filePath("config"));
    // A returning player's game folder: no help window on first show, and the sound files
    // present (for the silent player empty: it never opens them), so each sound is found at once.
    const QString data = qEnvironmentVariable("QUOLIP_SOURCE_DIR") + QStringLiteral("/data/");
    for (const char *name : {"tulpex.dat", "nappi.dat", "lostu0.dat", "lostu4.dat", "lostu5.dat",
                             "lostu6.dat", "lostu7.dat", "alppa.dat", "laug.dat", "esroh.dat", "kolkus.dat",
                             "peeh.dat", "nox.dat", "torob.dat", "yrt.dat", "nazr.dat"}) {
        const QString file = QDir::current().filePath(QString::fromLatin1(name));
        if (!realSound || qstrcmp(name, "tulpex.dat") == 0 || !QFile::copy(data + QLatin1String(name), file))
            QFile(file).open(QIODevice::WriteOnly);
    }
    if (realSound && QFileInfo(QStringLiteral("nappi.dat")).size() == 0) {
        std::fprintf(stderr, "bench_input: no sound files in %s (QUOLIP_SOURCE_DIR)\n", qPrintable(data));
        return 1;
    }

    const std::vector<std::string> secret = {"puna", "sini", "vihr", "must"};
    std::size_t drawn = 0;
    SilentSound silent;
    LoadedSoundPlayer loaded;
    SoundPlayer &sound = realSound ? static_cast<SoundPlayer &>(loaded) : silent;
    TForm1 form(sound, [&] { return drawOf(secret[drawn++ % 4]); });
    Form1 = &form;

    const BareLabel shown(form.centralWidget(), form.devicePixelRatioF());
    QLabel *label = shown.label;
    const auto &pixmaps = shown.pixmaps;

    form.show();
    if (!QTest::qWaitForWindowExposed(&form, 10000)) {
        std::fprintf(stderr, "bench_input: the window was not exposed\n");
        return 1;
    }
    // As a player's first key comes: a while after the window showed.
    QTest::qWait(first ? 500 : 200);
    settle();

    auto find = [&form](const QString &name) { return form.findChild<ImageView *>(name); };
    ImageView *colour[6];
    const char *colourNames[6] = {"punanappi", "sininappi", "vihrnappi",
                                  "mustnappi", "keltnappi", "pinknappi"};
    for (int i = 0; i < 6; ++i)
        colour[i] = find(QString::fromLatin1(colourNames[i]));
    // Never the secret; each scores two exact and two colour-only, so four key pegs show.
    const int guesses[2][4] = {{0, 1, 3, 2}, {1, 0, 2, 3}};

    PaintCounter paints;
    for (int row = 1; row <= 8; ++row) {
        for (int k = 1; k <= 4; ++k) {
            find(QStringLiteral("r%1p%2").arg(row).arg(k))->installEventFilter(&paints);
            find(QStringLiteral("r%1n%2").arg(row).arg(k))->installEventFilter(&paints);
        }
    }
    label->installEventFilter(&paints);

    if (first) {
        ImageView *slot = find(QStringLiteral("r1p1"));
        form.ONSoundClick();
        const auto t0 = Clock::now();
        GameWindowProbe::drop(form, slot, colour[0]);
        slot->repaint();
        std::printf("%.1f\n", micros(t0, Clock::now()));
        settle();
        Form1 = nullptr;
        return 0;
    }
    if (realSound)
        form.ONSoundClick(); // the sound module loads with the first sound, as for a player
    const int iterations = realSound ? 1000 : 2000, warmUp = 200;
    // With the real sound, rows with it on and off in turns.
    std::vector<double> dropsOn, dropsOff, submitsOn, submitsOff;
    std::vector<double> drops, submits, baselines;
    std::vector<double> dropHandlers, submitHandlers; // the handler's share, before any painting
    int missedPaints = 0, flip = 0, rowsPlayed = 0;

    auto baseline = [&](bool record) {
        flip ^= 1;
        const int before = paints.count(label);
        const auto t0 = Clock::now();
        label->setPixmap(pixmaps[flip]);
        label->repaint();
        const auto t1 = Clock::now();
        if (paints.count(label) == before)
            ++missedPaints;
        else if (record)
            baselines.push_back(micros(t0, t1));
        settle();
    };

    while (static_cast<int>(submits.size()) < iterations) {
        const bool record = rowsPlayed++ >= warmUp;
        if (GameWindowProbe::board(form).getCurrentRow() >= 8) {
            form.Button1Click();
            settle();
        }
        const int row = GameWindowProbe::board(form).getCurrentRow();
        const int *guess = guesses[rowsPlayed % 2];
        const bool soundOn = rowsPlayed % 2 == 0;
        if (realSound) {
            if (soundOn)
                form.ONSoundClick();
            else
                form.OFFSoundClick();
        }
        for (int k = 1; k <= 4; ++k) {
            ImageView *slot = find(QStringLiteral("r%1p%2").arg(row).arg(k));
            const int before = paints.count(slot);
            const auto t0 = Clock::now();
            GameWindowProbe::drop(form, slot, colour[guess[k - 1]]);
            const auto handled = Clock::now();
            slot->repaint();
            const auto t1 = Clock::now();
            if (paints.count(slot) == before) {
                ++missedPaints;
            } else if (record) {
                drops.push_back(micros(t0, t1));
                dropHandlers.push_back(micros(t0, handled));
                (soundOn ? dropsOn : dropsOff).push_back(micros(t0, t1));
            }
            settle();
            baseline(record);
        }

        ImageView *keyPegs[4];
        QRegion region;
        for (int k = 1; k <= 4; ++k) {
            keyPegs[k - 1] = find(QStringLiteral("r%1n%2").arg(row).arg(k));
            region += keyPegs[k - 1]->geometry();
        }
        QWidget *board = keyPegs[0]->parentWidget();
        int before[4];
        for (int k = 0; k < 4; ++k)
            before[k] = paints.count(keyPegs[k]);
        const auto t0 = Clock::now();
        form.BitBtn1Click();
        const auto handled = Clock::now();
        board->repaint(region);
        const auto t1 = Clock::now();
        bool allPainted = GameWindowProbe::board(form).getCurrentRow() == row + 1;
        for (int k = 0; k < 4; ++k)
            allPainted = allPainted && paints.count(keyPegs[k]) > before[k] && keyPegs[k]->hasPicture();
        if (!allPainted)
            ++missedPaints;
        else if (record) {
            submits.push_back(micros(t0, t1));
            submitHandlers.push_back(micros(t0, handled));
            (soundOn ? submitsOn : submitsOff).push_back(micros(t0, t1));
        }
        settle();
        baseline(record);
    }

    const double dm = percentile(drops, 0.5), d9 = percentile(drops, 0.9);
    const double sm = percentile(submits, 0.5), s9 = percentile(submits, 0.9);
    const double bm = percentile(baselines, 0.5), b9 = percentile(baselines, 0.9);
    std::printf(
        "input to painted, microseconds (%s platform; %zu drops, %zu submits, %zu baselines, interleaved):\n",
        qPrintable(QGuiApplication::platformName()), drops.size(), submits.size(), baselines.size());
    std::printf("  %-28s %9s %9s\n", "", "median", "p90");
    std::printf("  %-28s %9.1f %9.1f\n", "drop to slot painted", dm, d9);
    std::printf("  %-28s %9.1f %9.1f\n", "submit to key pegs painted", sm, s9);
    std::printf("  %-28s %9.1f %9.1f\n", "baseline: label repaint", bm, b9);
    std::printf("  %-28s %9.1f %9.1f\n", "  of a drop: the handler", percentile(dropHandlers, 0.5),
                percentile(dropHandlers, 0.9));
    std::printf("  %-28s %9.1f %9.1f\n", "  of a submit: the handler", percentile(submitHandlers, 0.5),
                percentile(submitHandlers, 0.9));
    bool met = true;
    if (realSound) {
        std::printf("  with the real sound module, rows with the sound on and off in turns (medians):\n");
        std::printf("  %-28s %9.1f %9.1f\n", "drop, sound on / off", percentile(dropsOn, 0.5),
                    percentile(dropsOff, 0.5));
        std::printf("  %-28s %9.1f %9.1f\n", "submit, sound on / off", percentile(submitsOn, 0.5),
                    percentile(submitsOff, 0.5));
        // Medians of rounds of 100 drops, 25 submits.
        met = target("input_drop_sound_on_against_off", medianOfRoundRatios(dropsOn, dropsOff, 100), 1.2) &&
              met;
        met = target("input_submit_sound_on_against_off", medianOfRoundRatios(submitsOn, submitsOff, 25),
                     1.2) &&
              met;
    } else {
        met = target("input_drop_against_bare_label", dm / bm, 2.0) && met;
        met = target("input_submit_against_bare_label", sm / bm, 2.0) && met;
    }
    if (missedPaints)
        std::printf("  warning: %d samples dropped because their target did not paint\n", missedPaints);
    Form1 = nullptr;
    return missedPaints || !met ? 1 : 0;
}
