#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// Renders the SVG pictures once per size and device pixel ratio, so every copy is crisp.
namespace artwork {

QSize naturalSize(const QString &source);
QPixmap pixmap(const QString &source, const QSize &logicalSize, qreal devicePixelRatio);

} // namespace artwork
