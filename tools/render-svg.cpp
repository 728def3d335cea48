// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// Renders the SVG pictures at build time. Usage:
//   render-svg artwork OUTDIR QRC SVGDIR name.svg[=WxH][:CONTEXT] ... [catalogue.ts ...]
//       the game window's pictures as raw pixels at 1x and 2x, and resource lists of them (QRC, and
//       QRC's name with -2x before .qrc), so the game need not rasterise gradients while it
//       starts; the resource compiler packs them. A picture given a CONTEXT is rendered also at 1x
//       in each catalogue's words for its text elements (the translations in that context, listed
//       in QRC's name with -said), so a translated start need not load the SVG renderer and the
//       picture's font either;
//   render-svg icon SVG OUTDIR NAME SIZE ...   -> OUTDIR/<SIZE>x<SIZE>/apps/NAME.png
//       the program icon at the sizes a desktop's icon theme holds.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSet>
#include <QSvgRenderer>
#include <QTextStream>
#include <QXmlStreamReader>

#include "components/artwork.h"

#include <cstdio>

namespace {

QImage rasterise(QSvgRenderer &renderer, QSize pixels, QPainter::RenderHints hints = {})
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(hints);
    renderer.render(&painter);
    return image;
}

// Raw premultiplied pixels after a width and height: decoding even an uncompressed PNG
// costs the game more at start-up than the rendering it saves, where unpacking the
// resource compiler's zstd is a fraction of a millisecond for all the 1x pictures.
bool writeRaw(const QImage &image, const QString &out)
{
    QSaveFile file(out);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const quint32 header[2] = {quint32(image.width()), quint32(image.height())};
    file.write(reinterpret_cast<const char *>(header), sizeof header);
    for (int y = 0; y < image.height(); ++y)
        file.write(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    return file.commit();
}

// The translations a catalogue gives in one context, by source text; texts with a disambiguating
// comment or plural forms are not the ones a picture says.
QHash<QString, QString> translations(const QString &ts, const QString &context)
{
    QHash<QString, QString> found;
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly))
        return found;
    QXmlStreamReader xml(&file);
    QString name, source, translation;
    bool plain = true;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto tag = xml.name();
            if (tag == QLatin1String("message")) {
                source.clear();
                translation.clear();
                plain = !xml.attributes().hasAttribute(QLatin1String("numerus"));
            } else if (tag == QLatin1String("name")) {
                name = xml.readElementText();
            } else if (tag == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (tag == QLatin1String("comment")) {
                plain = false;
            } else if (tag == QLatin1String("translation")) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                plain = plain && type != QLatin1String("obsolete") && type != QLatin1String("vanished");
                translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && plain && name == context &&
                   !translation.isEmpty()) {
            found.insert(source, translation);
        }
    }
    return found;
}

int renderArtwork(const QStringList &args)
{
    const QDir out(args[0]);
    QDir().mkpath(out.path());
    const QDir svgs(args[2]);
    // The 2x pictures in a list of their own, so their packed bytes lie apart from the 1x ones in
    // the program and a start at 1x does not page them in with their neighbours; so are the pictures
    // in the catalogues' words (QRC's name with -said), of which a start uses one.
    const QString base = QString(args[1]).chopped(4);
    // Every file is written whole under its name at once: a Makefile build runs this step once for
    // each list's resource target, side by side, and each must read finished lists and pictures.
    QSaveFile qrc(args[1]), qrc2(base + QLatin1String("-2x.qrc")), qrcSaid(base + QLatin1String("-said.qrc"));
    for (QSaveFile *f : {&qrc, &qrc2, &qrcSaid})
        if (!f->open(QIODevice::WriteOnly | QIODevice::Text))
            return 1;
    QTextStream list1(&qrc), list2(&qrc2), saying(&qrcSaid);
    for (QTextStream *list : {&list1, &list2, &saying})
        *list << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/artwork\">\n";
    QStringList catalogues, items;
    for (const QString &arg : args.mid(3))
        (arg.endsWith(QLatin1String(".ts")) ? catalogues : items).append(arg);
    for (const QString &entry : items) {
        const QString context = entry.section(':', 1);
        const QString item = entry.section(':', 0, 0);
        const QString file = item.section('=', 0, 0);
        const QStringList wh = item.section('=', 1).split('x', Qt::SkipEmptyParts);
        QSvgRenderer renderer(svgs.filePath(file));
        QSize size = wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
        if (size.isEmpty())
            size = renderer.defaultSize();
        for (int ratio : {1, 2}) {
            const QString name = QStringLiteral("%1-%2x%3@%4x.argb")
                                     .arg(QFileInfo(file).completeBaseName())
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(ratio);
            if (!renderer.isValid() || !writeRaw(rasterise(renderer, size * ratio), out.filePath(name))) {
                std::fprintf(stderr, "render-svg: cannot render %s\n", qPrintable(file));
                return 1;
            }
            // Flat areas and transparency: zstd at its best level packs them about thirtyfold.
            (ratio == 1 ? list1 : list2) << "    <file compression-algorithm=\"best\" alias=\"" << name
                                         << "\">" << out.filePath(name) << "</file>\n";
        }
        if (context.isEmpty())
            continue;
        QFile svg(svgs.filePath(file));
        const QString drawing = svg.open(QIODevice::ReadOnly) ? QString::fromUtf8(svg.readAll()) : QString();
        QStringList english;
        artwork::drawingSaying(drawing, {}, &english);
        QSet<QStringList> done;
        for (const QString &ts : catalogues) {
            const QHash<QString, QString> words = translations(ts, context);
            QStringList texts;
            for (const QString &text : english)
                texts.append(words.value(text, text));
            const QString said = artwork::drawingSaying(drawing, texts);
            if (said.isEmpty() || done.contains(texts))
                continue;
            done.insert(texts);
            // At 1x alone: the 2x faces would page in with the resource lists every start reads
            // (about 190 KB more resident, in English too), and a 2x start draws them from the SVG.
            QSvgRenderer renderer(said.toUtf8());
            const QString name = artwork::prerenderedName(file, size, 1, texts);
            if (!renderer.isValid() || !writeRaw(rasterise(renderer, size), out.filePath(name))) {
                std::fprintf(stderr, "render-svg: cannot render %s in %s\n", qPrintable(file),
                             qPrintable(ts));
                return 1;
            }
            saying << "    <file compression-algorithm=\"best\" alias=\"" << name << "\">"
                   << out.filePath(name) << "</file>\n";
        }
    }
    for (QTextStream *list : {&list1, &list2, &saying}) {
        *list << "  </qresource>\n</RCC>\n";
        list->flush();
    }
    return qrc.commit() && qrc2.commit() && qrcSaid.commit() ? 0 : 1;
}

int icon(const QStringList &args)
{
    QSvgRenderer renderer(args[0]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render-svg: cannot read %s\n", qPrintable(args[0]));
        return 1;
    }
    for (const QString &arg : args.mid(3)) {
        const int size = arg.toInt();
        if (size <= 0) {
            std::fprintf(stderr, "render-svg: bad size %s\n", qPrintable(arg));
            return 2;
        }
        const QImage image = rasterise(renderer, QSize(size, size), QPainter::Antialiasing);
        const QDir dir(QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(size));
        QDir().mkpath(dir.path());
        if (!image.save(dir.filePath(args[2] + QStringLiteral(".png")))) {
            std::fprintf(stderr, "render-svg: cannot write size %d\n", size);
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // a build step has no display
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == QLatin1String("artwork") && args.size() >= 6)
        return renderArtwork(args.mid(2));
    if (mode == QLatin1String("icon") && args.size() >= 6)
        return icon(args.mid(2));
    std::fprintf(stderr, "usage: render-svg artwork OUTDIR QRC SVGDIR name.svg[=WxH] ...\n"
                         "       render-svg icon SVG OUTDIR NAME SIZE ...\n");
    return 2;
}
