// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// Throughput of rtf::read against `unrtf --html` on the same file, in the same run.
//
//   bench_rtf --make OUT [SOURCE] [MB]   writes OUT: SOURCE's header, then its body repeated to MB
//                                        megabytes (default 6); SOURCE "-" or none: a made-up one
//   bench_rtf FILE [RUNS]                times both readers on FILE, RUNS times each (default 7)
//
// Prints the medians, the peak memory of each, and the ratio ours/unrtf (target <= 1.0).

#include "platform/rtf/rtfreader.h"
#include "target.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Result
{
    double medianMs = 0;
    double minMs = 0;
    double maxMs = 0;
    long peakRssKb = 0;
};

Result summarize(std::vector<double> ms, long peakRssKb)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front(), ms.back(), peakRssKb};
}

long currentRssKb()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

Result timeOurs(const QByteArray &data, int runs, long *documentKb)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const long before = currentRssKb();
        QElapsedTimer t;
        t.start();
        {
            QTextDocument doc;
            rtf::read(data, doc);
            ms.push_back(t.nsecsElapsed() / 1e6);
            *documentKb = std::max(*documentKb, currentRssKb() - before);
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return summarize(ms, usage.ru_maxrss);
}

// One `unrtf --html FILE > /dev/null`: wall time in ms, or < 0 if it could not run.
double runUnrtf(const char *file, long *peakRssKb)
{
    QElapsedTimer t;
    t.start();
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        execlp("unrtf", "unrtf", "--html", file, static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double ms = t.nsecsElapsed() / 1e6;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    *peakRssKb = std::max(*peakRssKb, usage.ru_maxrss);
    return ms;
}

bool timeUnrtf(const char *file, int runs, Result *result)
{
    std::vector<double> ms;
    long peak = 0;
    for (int i = 0; i < runs; ++i) {
        const double one = runUnrtf(file, &peak);
        if (one < 0)
            return false;
        ms.push_back(one);
    }
    *result = summarize(ms, peak);
    return true;
}

// A body of our own for when no real document is at hand: paragraphs of mixed formatting, special
// characters, \u text and a small table.
QByteArray madeUpDocument()
{
    const QByteArray header = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}"
                              "{\\f1\\fswiss Arial;}}{\\colortbl;\\red200\\green0\\blue0;}\n";
    const QByteArray body =
        "\\pard\\qj\\sa120 {\\b Quolip} is a code-breaking game: the computer hides a row of "
        "{\\i coloured} pegs and you have {\\ul ten} tries to find it. After each try the board tells "
        "you how many pegs are right \\endash{} in colour and place \\endash{} and how many only in "
        "colour.\\par\\pard\\li360\\fi-360{\\listtext\\bullet\\tab}{\\f1\\cf1 Hint:} caf\\'e9, "
        "\\u8364?5, \\ldblquote quoted\\rdblquote .\\par\n"
        "\\trowd\\cellx3000\\cellx6000\\pard\\intbl Level\\cell Pegs\\cell\\row"
        "\\trowd\\cellx3000\\cellx6000\\pard\\intbl Easy\\cell 4\\cell\\row\\pard\\par\n";
    return header + "<BODY>" + body + "</BODY>}";
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The header of `source`, then its body repeated: from the first top-level \pard to the last \par
// and the braces after it that close back to the top level (leaving out trailing destinations such
// as Word's theme data).
bool makeDocument(const QByteArray &source, qsizetype bytes, QByteArray *out, int *copies)
{
    qsizetype bodyStart = -1;
    qsizetype bodyEnd = -1;
    int depth = 0;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            --depth;
        } else if (c == '\\') {
            if (depth == 1 && bodyStart < 0 && source.mid(i, 5) == "\\pard" &&
                !isLetter(i + 5 < source.size() ? source[i + 5] : 0))
                bodyStart = i;
            if (bodyStart >= 0 && source.mid(i, 4) == "\\par" &&
                !isLetter(i + 4 < source.size() ? source[i + 4] : 0)) {
                qsizetype j = i + 4;
                for (int d = depth; j < source.size(); ++j) {
                    const char n = source[j];
                    if (n == '}' && d > 1)
                        --d;
                    else if (n != ' ' && n != '\r' && n != '\n')
                        break;
                }
                bodyEnd = j;
            }
            ++i; // an escaped brace or backslash is no group
        }
    }
    const qsizetype marker = source.indexOf("<BODY>");
    if (marker >= 0) { // the made-up document marks its body
        bodyStart = marker + 6;
        bodyEnd = source.indexOf("</BODY>");
    }
    if (bodyStart < 0 || bodyEnd <= bodyStart)
        return false;
    const QByteArray header = source.left(marker >= 0 ? marker : bodyStart);
    const QByteArray body = source.mid(bodyStart, bodyEnd - bodyStart);
    *out = header;
    *copies = 0;
    while (out->size() < bytes) {
        *out += body;
        ++*copies;
    }
    *out += "}\n";
    return true;
}

int make(int argc, char **argv)
{
    const bool madeUp = argc <= 3 || QByteArray(argv[3]) == "-";
    const QByteArray source = madeUp ? madeUpDocument() : [&] {
        QFile f(argv[3]);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const double mb = argc > 4 ? atof(argv[4]) : 6.0;
    QByteArray doc;
    int copies = 0;
    if (source.isEmpty() || !makeDocument(source, qsizetype(mb * 1024 * 1024), &doc, &copies)) {
        std::fprintf(stderr, "bench_rtf: no body found in %s\n", madeUp ? "the made-up document" : argv[3]);
        return 1;
    }
    QFile out(argv[2]);
    if (!out.open(QIODevice::WriteOnly) || out.write(doc) != doc.size()) {
        std::fprintf(stderr, "bench_rtf: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("wrote %s: %.1f MB, the body of %s %d times\n", argv[2], doc.size() / 1048576.0,
                madeUp ? "a made-up document" : argv[3], copies);
    return 0;
}

int bench(const char *file, int runs)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_rtf: cannot read %s\n", file);
        return 1;
    }
    const QByteArray data = f.readAll();
    const double mb = data.size() / 1048576.0;
    std::printf("input: %s, %.1f MB, %d runs each\n", file, mb, runs);

    long documentKb = 0;
    const Result ours = timeOurs(data, runs, &documentKb);
    std::printf("ours   rtf::read -> QTextDocument: median %7.1f ms (min %.1f, max %.1f), %5.1f MB/s, "
                "peak RSS %ld MB (the document %ld MB)\n",
                ours.medianMs, ours.minMs, ours.maxMs, mb / (ours.medianMs / 1000), ours.peakRssKb / 1024,
                documentKb / 1024);

    Result theirs;
    if (!timeUnrtf(file, runs, &theirs)) {
        std::printf("unrtf --html: could not run (apt-get install unrtf)\n");
        return 1;
    }
    std::printf("unrtf --html > /dev/null:          median %7.1f ms (min %.1f, max %.1f), %5.1f MB/s, "
                "peak RSS %ld MB\n",
                theirs.medianMs, theirs.minMs, theirs.maxMs, mb / (theirs.medianMs / 1000),
                theirs.peakRssKb / 1024);
    std::printf("ratio ours/unrtf: %.2f\n", ours.medianMs / theirs.medianMs);
    return target("rtf.read", ours.medianMs / theirs.medianMs, 1.0) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && QByteArray(argv[1]) == "--make")
        return make(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_rtf --make OUT [SOURCE] [MB] | bench_rtf FILE [RUNS]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv); // as in the game: fonts and images have a GUI application
    return bench(argv[1], argc > 2 ? std::max(1, atoi(argv[2])) : 7);
}
