#include "artwork.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace artwork {

namespace {
struct Entry
{
    QString source;
    QSize size;
    qreal ratio;
    bool operator==(const Entry &o) const { return source == o.source && size == o.size && ratio == o.ratio; }
};

size_t qHash(const Entry &e, size_t seed = 0)
{
    return qHashMulti(seed, e.source, e.size.width(), e.size.height(), qRound(e.ratio * 100));
}

QHash<QString, QSize> &naturalSizes()
{
    static QHash<QString, QSize> sizes;
    return sizes;
}
} // namespace

QSize naturalSize(const QString &source)
{
    auto &sizes = naturalSizes();
    auto it = sizes.constFind(source);
    if (it != sizes.constEnd())
        return *it;
    const QSize size = QSvgRenderer(source).defaultSize();
    sizes.insert(source, size);
    return size;
}

QPixmap pixmap(const QString &source, const QSize &logicalSize, qreal devicePixelRatio)
{
    static QHash<Entry, QPixmap> cache;
    const Entry key{source, logicalSize, devicePixelRatio};
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    QPixmap result(logicalSize * devicePixelRatio);
    result.fill(Qt::transparent);
    {
        QSvgRenderer renderer(source);
        QPainter painter(&result);
        renderer.render(&painter);
    }
    result.setDevicePixelRatio(devicePixelRatio);
    cache.insert(key, result);
    return result;
}

} // namespace artwork
