// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "components/artwork.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <cstring>

namespace artwork {

namespace {
// Turns SVG pictures into pixmaps and keeps most results in static hashes that are never emptied.
// A request passes through shownSource(), which may swap in the symbols twin, then a cache lookup,
// and on a miss render() loads built pixels or draws the SVG. pixmapSaying() rewrites the text
// elements first and falls back to pixmap() when nothing changes. The symbols flag is shared by
// these paths, and nothing here is locked.
struct Entry
{
    QString source;
    QSize size;
    qreal ratio;
    bool operator==(const Entry &o) const { return source == o.source && size == o.size && ratio == o.ratio; }
};

// Equality compares the exact ratio while the hash rounds it to hundredths: 1.251 and 1.252 both
// hash as 125 yet stay separate entries. Equal entries still hash alike, as QHash requires.
size_t qHash(const Entry &e, size_t seed = 0)
{
    return qHashMulti(seed, e.source, e.size.width(), e.size.height(), qRound(e.ratio * 100));
}

// The size the root element declares; reading it is far cheaper than parsing the drawing.
QSize declaredSize(const QString &source)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement()) {
        const QXmlStreamAttributes attributes = xml.attributes();
        // Returns on the first element, so only the root is read. A missing or non-integer value
        // such as "100%" gives 0, and naturalSize() then asks the renderer.
        return QSize(attributes.value(QLatin1String("width")).toInt(),
                     attributes.value(QLatin1String("height")).toInt());
    }
    return {};
}

// The build renders the start-up pictures at 1x and 2x; any other size or scale is drawn here.
QString prerendered(const QString &source, const QSize &size, qreal ratio)
{
    if (ratio != 1.0 && ratio != 2.0)
        return {};
    const QString path = QStringLiteral(":/artwork/") + prerenderedName(source, size, int(ratio));
    return QFile::exists(path) ? path : QString();
}

QString prerenderedSaying(const QString &source, const QStringList &texts, const QSize &size, qreal ratio)
{
    if (ratio != 1.0 && ratio != 2.0)
        return {};
    const QString path = QStringLiteral(":/artwork/") + prerenderedName(source, size, int(ratio), texts);
    return QFile::exists(path) ? path : QString();
}

// Width, height and premultiplied ARGB pixels, as the build writes them and the resource
// compiler packs them. The image keeps the unpacked bytes rather than a copy of them.
QImage loadRaw(const QString &path, const QSize &expected)
{
    auto *bytes = new QByteArray(QResource(path).uncompressedData());
    quint32 header[2] = {0, 0};
    if (bytes->size() >= qsizetype(sizeof header))
        std::memcpy(header, bytes->constData(), sizeof header);
    const QSize size{int(header[0]), int(header[1])};
    if (size != expected ||
        bytes->size() != qsizetype(sizeof header) + qsizetype(size.width()) * size.height() * 4) {
        delete bytes;
        return {};
    }
    const auto release = [](void *data) { delete static_cast<QByteArray *>(data); };
    return QImage(reinterpret_cast<const uchar *>(bytes->constData()) + sizeof header, size.width(),
                  size.height(), size.width() * 4, QImage::Format_ARGB32_Premultiplied, release, bytes);
}

// Needs no cache clearing when it changes, because the caches are keyed by the path shownSource()
// returns.
bool symbolsOn = false;

QPixmap render(const QString &source, const QSize &logicalSize, qreal devicePixelRatio)
{
    const QString raw = prerendered(source, logicalSize, devicePixelRatio);
    QImage image = raw.isEmpty() ? QImage() : loadRaw(raw, logicalSize * devicePixelRatio);
    image.setDevicePixelRatio(devicePixelRatio);
    QPixmap result = QPixmap::fromImage(std::move(image));
    if (result.isNull()) {
        result = QPixmap(logicalSize * devicePixelRatio);
        result.fill(Qt::transparent);
        QSvgRenderer renderer(source);
        QPainter painter(&result);
        renderer.render(&painter);
    }
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}

// The drawing with its text elements saying `texts`, in order; a null pixmap when it says them
// already. The build prerenders the submit button at 1x in every catalogue's words, so a translated
// start neither loads the SVG renderer nor the picture's font.
QPixmap renderSaying(const QString &shown, const QStringList &texts, const QSize &logicalSize,
                     qreal devicePixelRatio)
{
    QFile file(shown);
    const QString drawing = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    const QString said = drawingSaying(drawing, texts);
    if (said.isEmpty())
        return QPixmap();
    const QString raw = prerenderedSaying(shown, texts, logicalSize, devicePixelRatio);
    if (!raw.isEmpty()) {
        QImage image = loadRaw(raw, logicalSize * devicePixelRatio);
        image.setDevicePixelRatio(devicePixelRatio);
        QPixmap result = QPixmap::fromImage(std::move(image));
        if (!result.isNull()) {
            result.setDevicePixelRatio(devicePixelRatio);
            return result;
        }
    }
    QPixmap result(logicalSize * devicePixelRatio);
    result.fill(Qt::transparent);
    QSvgRenderer renderer(said.toUtf8());
    {
        QPainter painter(&result);
        renderer.render(&painter);
    }
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}

// Seen with Qt 6.4 and 6.8: QPixmapIconEngine::scaledPixmap inserts every pixmap it returns,
// the window icon's included, into QPixmapCache, which starts a 30 s timer.
class IconEngine : public QIconEngine
{
public:
    explicit IconEngine(const QList<std::pair<QString, QSize>> &pictures) : pictures(pictures) {}
    QIconEngine *clone() const override { return new IconEngine(pictures); }
    QString key() const override { return QStringLiteral("quolip-artwork"); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const auto &picture : pictures)
            sizes.append(picture.second);
        return sizes;
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return fitting(size).second.scaled(size, Qt::KeepAspectRatio).boundedTo(size);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1);
    }
    // The size is taken as logical (Qt 6.8 asks so; Qt 6.4 asks in device pixels, and then sets the
    // larger pixmap's ratio so that it shows at the size asked).
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        if (pictures.isEmpty() || size.isEmpty())
            return {};
        const auto &picture = fitting(size);
        const QSize drawn = picture.second.scaled(size, Qt::KeepAspectRatio).boundedTo(size);
        return artwork::pixmap(picture.first, drawn.isEmpty() ? picture.second : drawn, scale);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect,
                            scaledPixmap(rect.size(), mode, state, painter->device()->devicePixelRatio()));
    }

private:
    // The smallest picture at least as large as it is drawn, else the largest: a small size keeps
    // the drawing made for it.
    const std::pair<QString, QSize> &fitting(const QSize &size) const
    {
        const auto covers = [&size](const std::pair<QString, QSize> &picture) {
            const QSize drawn = picture.second.scaled(size, Qt::KeepAspectRatio);
            return picture.second.width() >= drawn.width() && picture.second.height() >= drawn.height();
        };
        const auto area = [](const std::pair<QString, QSize> &picture) {
            return qint64(picture.second.width()) * picture.second.height();
        };
        const std::pair<QString, QSize> *best = &pictures.first();
        for (const auto &picture : pictures) {
            if (covers(picture) ? !covers(*best) || area(picture) < area(*best)
                                : !covers(*best) && area(picture) > area(*best))
                best = &picture;
        }
        return *best;
    }

    const QList<std::pair<QString, QSize>> pictures;
};
} // namespace

QIcon icon(const QList<std::pair<QString, QSize>> &pictures)
{
    return QIcon(new IconEngine(pictures));
}

QSize naturalSize(const QString &source)
{
    static QHash<QString, QSize> sizes;
    auto it = sizes.constFind(source);
    if (it != sizes.constEnd())
        return *it;
    QSize size = declaredSize(source);
    // Also true when just one side is zero; only then is the whole drawing parsed.
    if (size.isEmpty())
        size = QSvgRenderer(source).defaultSize();
    sizes.insert(source, size);
    return size;
}

QPixmap pixmap(const QString &source, const QSize &logicalSize, qreal devicePixelRatio)
{
    static QHash<Entry, QPixmap> cache;
    const Entry key{shownSource(source), logicalSize, devicePixelRatio};
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    const QPixmap result = render(key.source, logicalSize, devicePixelRatio);
    cache.insert(key, result);
    return result;
}

QPixmap pixmapSaying(const QString &source, const QStringList &texts, const QSize &logicalSize,
                     qreal devicePixelRatio)
{
    const QString shown = shownSource(source);
    // Asked at every paint of a button: the drawing is read and rewritten once per picture, texts
    // and size. A null pixmap: the picture as drawn already says these texts.
    static QHash<QString, QPixmap> cache;
    // A null character between texts keeps lists apart: "ab", "c" and "a", "bc" would otherwise
    // share a key.
    const QChar apart(0);
    const QString key =
        shown + apart + texts.join(apart) + apart +
        QStringLiteral("%1x%2@%3").arg(logicalSize.width()).arg(logicalSize.height()).arg(devicePixelRatio);
    const auto found = cache.constFind(key);
    // Tests for the entry, not for a null pixmap: null is a remembered answer too, and saves
    // reading the file again.
    const QPixmap said = found != cache.constEnd()
                             ? *found
                             : *cache.insert(key, renderSaying(shown, texts, logicalSize, devicePixelRatio));
    // Passes `source`, not `shown`, since pixmap() looks up the twin itself.
    return said.isNull() ? pixmap(source, logicalSize, devicePixelRatio) : said;
}

// A peg drawn alone is not cached: each call parses the picture again.
QPixmap pegPixmap(const QString &source, const QSize &logicalSize, qreal devicePixelRatio)
{
    const QString shown = shownSource(source);
    QSvgRenderer renderer(shown);
    const QString peg = QStringLiteral("peg");
    if (!renderer.elementExists(peg))
        return pixmap(source, logicalSize, devicePixelRatio);
    QPixmap result(logicalSize * devicePixelRatio);
    result.fill(Qt::transparent);
    // Set before painting here, so the target rectangle below is in logical units.
    result.setDevicePixelRatio(devicePixelRatio);
    // The element keeps the place it has in the whole picture.
    const QRectF view = renderer.viewBoxF();
    const qreal sx = logicalSize.width() / view.width();
    const qreal sy = logicalSize.height() / view.height();
    // The element's bounds leave out its parents' transforms, so they are applied here. With a
    // view box of 0 0 100 100 shown at 50x50, a peg at x 20, 60 wide, lands at x 10, 30 wide.
    const QRectF bounds = renderer.transformForElement(peg).mapRect(renderer.boundsOnElement(peg));
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, peg,
                    QRectF((bounds.x() - view.x()) * sx, (bounds.y() - view.y()) * sy, bounds.width() * sx,
                           bounds.height() * sy));
    return result;
}

QString prerenderedName(const QString &source, const QSize &logicalSize, int ratio, const QStringList &texts)
{
    QString name = QStringLiteral("%1-%2x%3@%4x")
                       .arg(QFileInfo(source).completeBaseName())
                       .arg(logicalSize.width())
                       .arg(logicalSize.height())
                       .arg(ratio);
    if (!texts.isEmpty()) {
        // Named by the words themselves, so a face is found only while the catalogue still says them.
        const QByteArray words = texts.join(QChar(0)).toUtf8();
        name += QLatin1Char('-') +
                QLatin1String(QCryptographicHash::hash(words, QCryptographicHash::Sha1).toHex().left(16));
    }
    return name + QStringLiteral(".argb");
}

QString drawingSaying(const QString &drawing, const QStringList &texts, QStringList *was)
{
    // Our own pictures: a text element holds plain words, no markup inside. Found without a
    // regular expression, whose library costs a start half a megabyte.
    const QLatin1String open("<text"), close("</text>");
    QString said;
    qsizetype from = 0;
    int k = 0;
    bool same = true;
    for (qsizetype at = drawing.indexOf(open); at >= 0; at = drawing.indexOf(open, at)) {
        const qsizetype tagEnd = drawing.indexOf(QLatin1Char('>'), at);
        if (tagEnd < 0)
            break;
        const QChar next = drawing.at(at + open.size());
        const qsizetype start = tagEnd + 1;
        const qsizetype end = drawing.indexOf(close, start);
        if ((next != QLatin1Char('>') && !next.isSpace()) || end < 0 ||
            QStringView(drawing).mid(start, end - start).contains(QLatin1Char('<'))) {
            at = start;
            continue;
        }
        const QString old = drawing.mid(start, end - start);
        if (was)
            was->append(old);
        const QString text = k < texts.size() ? texts[k].toHtmlEscaped() : old;
        same = same && text == old;
        said += QStringView(drawing).mid(from, start - from);
        said += text;
        from = end;
        at = end + close.size();
        ++k;
    }
    if (same)
        return {};
    said += QStringView(drawing).mid(from);
    return said;
}

// Repaints nothing: widgets showing pictures must be updated by the caller.
void setSymbols(bool on)
{
    symbolsOn = on;
}

bool symbols()
{
    return symbolsOn;
}

QString shownSource(const QString &source)
{
    if (!symbolsOn || source.isEmpty())
        return source;
    static QHash<QString, QString> twins;
    const auto known = twins.constFind(source);
    if (known != twins.constEnd())
        return *known;
    const QFileInfo info(source);
    const QString twin = info.path() + QLatin1Char('/') + info.completeBaseName() +
                         QStringLiteral("-symbols.") + info.suffix();
    // ":/assets/a.svg" looks for ":/assets/a-symbols.svg". A picture without a twin is stored as
    // itself, so the file check runs once per source.
    return *twins.insert(source, QFile::exists(twin) ? twin : source);
}

} // namespace artwork
