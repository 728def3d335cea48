// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// Renders the SVG artwork to raw pixels at 1x and 2x at build time, so the game need not
// rasterise gradients while it starts. Usage:
//   render-artwork OUTDIR QRC SVGDIR name.svg[=WxH] ...
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {
bool render(const QString &svg, QSize size, int ratio, const QString &out)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return false;
    if (size.isEmpty())
        size = renderer.defaultSize();
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    // Raw premultiplied pixels after a width and height: decoding even an uncompressed PNG
    // costs the game more at start-up than the rendering it saves.
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const quint32 header[2] = {quint32(image.width()), quint32(image.height())};
    file.write(reinterpret_cast<const char *>(header), sizeof header);
    for (int y = 0; y < image.height(); ++y)
        file.write(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    return file.error() == QFile::NoError;
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // a build step has no display
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: render-artwork OUTDIR QRC SVGDIR name.svg[=WxH] ...\n");
        return 2;
    }
    const QDir out(args[1]);
    QDir().mkpath(out.path());
    const QDir svgs(args[3]);
    QFile qrc(args[2]);
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    QTextStream list(&qrc);
    list << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/artwork\">\n";
    for (const QString &item : args.mid(4)) {
        const QString file = item.section('=', 0, 0);
        const QStringList wh = item.section('=', 1).split('x', Qt::SkipEmptyParts);
        QSize size = wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
        if (size.isEmpty())
            size = QSvgRenderer(svgs.filePath(file)).defaultSize();
        for (int ratio : {1, 2}) {
            const QString name = QStringLiteral("%1-%2x%3@%4x.argb")
                                     .arg(QFileInfo(file).completeBaseName())
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(ratio);
            if (!render(svgs.filePath(file), size, ratio, out.filePath(name))) {
                std::fprintf(stderr, "render-artwork: cannot render %s\n", qPrintable(file));
                return 1;
            }
            list << "    <file compression-algorithm=\"none\" alias=\"" << name << "\">" << out.filePath(name)
                 << "</file>\n";
        }
    }
    list << "  </qresource>\n</RCC>\n";
    return 0;
}
