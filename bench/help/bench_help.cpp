// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// Help clicked to the help text painted, against the same document given to a bare text view
// as HTML (Qt's own reader) in a dialog of the same size, in the same run.
#include "helppi.h"
#include "main.h"
#include "median.h"
#include "platform/errors.h"
#include "platform/printing.h"
#include "platform/soundplayer.h"
#include "target.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
class SilentSound : public SoundPlayer
{
public:
    void play(const QString &) override {}
};

class NoPrinter : public DocumentPrinter
{
public:
    void print(const QTextDocument &, const QString &) override {}
};

// Ends the modal show at the first paint of the text view after `since`.
class FirstPaint : public QObject
{
public:
    QElapsedTimer clock;
    double millis = -1;
    QDialog *dialog = nullptr;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && millis < 0 && dialog) {
            const bool painted = QObject::eventFilter(watched, event);
            millis = clock.nsecsElapsed() / 1e6;
            QTimer::singleShot(0, dialog, &QDialog::accept);
            return painted;
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QuolipApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_help README.RTF [runs]\n");
        return 2;
    }
    const QString source = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 25;
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QFile::copy(source, "README.RTF");
    QFile(QStringLiteral("tulpex.dat")).open(QIODevice::WriteOnly);

    SilentSound sound;
    NoPrinter printer;
    TForm1 game(sound);
    TForm4 help(printer, &game);
    Form1 = &game;
    Form4 = &help;
    game.show();

    // The baseline: Qt's HTML reader on the same document, in a view of the same size.
    QTextDocument reference;
    {
        help.FormShow();
        reference.setHtml(help.findChild<QTextEdit *>(QStringLiteral("RichEdit1"))->document()->toHtml());
    }
    const QString html = reference.toHtml();
    QDialog bare;
    auto *layout = new QVBoxLayout(&bare);
    auto *view = new QTextEdit(&bare);
    view->setReadOnly(true);
    layout->addWidget(view);
    bare.resize(help.size());

    FirstPaint oursPaint, barePaint;
    std::vector<double> ours, baseline;
    QAction *helpAction = game.findChild<QAction *>(QStringLiteral("Help2"));
    auto *richEdit = help.findChild<QTextEdit *>(QStringLiteral("RichEdit1"));
    richEdit->viewport()->installEventFilter(&oursPaint);
    view->viewport()->installEventFilter(&barePaint);
    oursPaint.dialog = &help;
    barePaint.dialog = &bare;
    for (int i = 0; i < runs + 2; ++i) {
        oursPaint.millis = -1;
        oursPaint.clock.start();
        helpAction->trigger(); // Help clicked: the window opens, reads the file, paints
        barePaint.millis = -1;
        barePaint.clock.start();
        view->setHtml(html);
        bare.exec();
        if (i >= 2) { // the first shows warm up fonts and caches
            ours.push_back(oursPaint.millis);
            baseline.push_back(barePaint.millis);
        }
    }
    const double o = median(ours), b = median(baseline);
    std::printf(
        "help clicked to text painted, median of %d (ms): ours %.2f, Qt's HTML reader in a bare view %.2f\n",
        runs, o, b);
    std::printf("  ratio ours/baseline %.2f\n", b > 0 ? o / b : 0.0);
    const bool met = target("help.open", b > 0 ? o / b : 99, 1.0);
    Form4 = nullptr;
    Form1 = nullptr;
    return met ? 0 : 1;
}
