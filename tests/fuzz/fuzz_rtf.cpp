// libFuzzer entry point: any bytes through rtf::read into a QTextDocument, then out again as plain text
// and HTML. Crashes, sanitizer reports, inputs slower than -timeout and memory past -rss_limit_mb fail.
//
// No layout here: Qt's QTextDocumentLayout is superlinear on long unbreakable words and stops
// terminating once a document is taller than QFIXED_MAX (2^23 px), which a 64 KB input reaches with
// big fonts or narrow cells. That is Qt's limit, not the reader's, and would drown its findings.

#include "rtfreader.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

namespace {

// Decoders of broken images warn for every input; that output is noise here.
void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    // Fonts and images want a GUI application; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char *qtArgv[] = {(*argv)[0], nullptr};
    static QGuiApplication app(qtArgc, qtArgv);
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument document;
    rtf::read(bytes, document);
    (void)document.toPlainText();
    (void)document.toHtml();
    return 0;
}
