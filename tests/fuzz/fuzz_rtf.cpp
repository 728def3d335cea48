// libFuzzer entry point: any bytes through rtf::read into a QTextDocument, then laid out as a viewer
// would. Crashes, sanitizer reports, inputs slower than -timeout and memory past -rss_limit_mb fail.

#include "rtfreader.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

namespace {

// Decoders of broken images warn for every input; that output is noise here.
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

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
    document.setTextWidth(600);
    (void)document.size();
    (void)document.toPlainText();
    return 0;
}
