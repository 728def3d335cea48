// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// Renders the program icon at the sizes a desktop's icon theme holds. Usage:
//   render-icon SVG OUTDIR NAME SIZE ...   -> OUTDIR/<SIZE>x<SIZE>/apps/NAME.png
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // a build step has no display
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: render-icon SVG OUTDIR NAME SIZE ...\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render-icon: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    for (const QString &arg : args.mid(4)) {
        const int size = arg.toInt();
        if (size <= 0) {
            std::fprintf(stderr, "render-icon: bad size %s\n", qPrintable(arg));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter);
        }
        const QDir dir(QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(size));
        QDir().mkpath(dir.path());
        if (!image.save(dir.filePath(args[3] + QStringLiteral(".png")))) {
            std::fprintf(stderr, "render-icon: cannot write size %d\n", size);
            return 1;
        }
    }
    return 0;
}
