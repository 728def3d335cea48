// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

// Renders the SVG pictures once per size and device pixel ratio, so every copy is crisp.
namespace artwork {

QSize naturalSize(const QString &source);
QPixmap pixmap(const QString &source, const QSize &logicalSize, qreal devicePixelRatio);
// The picture with its text elements saying the given texts, in order: the words of a picture
// in the player's language. The picture as drawn when they are the ones it holds.
QPixmap pixmapSaying(const QString &source, const QStringList &texts, const QSize &logicalSize,
                     qreal devicePixelRatio);
// The peg of a picture alone on transparency (its "peg" element), or the whole picture
// when it has none: what a drag carries under the pointer.
QPixmap pegPixmap(const QString &source, const QSize &logicalSize, qreal devicePixelRatio);

// An icon of pictures each drawn for its size, as given, which hands out the pixmaps of this
// cache alone: Qt's own icon engine files each pixmap it hands out in QPixmapCache, whose
// flush timer then wakes the idle program half a minute later.
QIcon icon(const QList<std::pair<QString, QSize>> &pictures);

// What the build names a picture prerendered at a size and scale, saying `texts` in its text
// elements when they are given (the build renders the submit button at 1x in every catalogue's words).
QString prerenderedName(const QString &source, const QSize &logicalSize, int ratio,
                        const QStringList &texts = {});
// The drawing with its text elements saying `texts`, in order; empty when it says them already.
// `was` gets the words it held. Our own pictures: plain words in each text element.
QString drawingSaying(const QString &drawing, const QStringList &texts, QStringList *was = nullptr);

// With symbols on, a picture that has a "-symbols" twin beside it is drawn as that twin:
// the pegs carry shapes that tell them apart without colour.
void setSymbols(bool on);
bool symbols();
QString shownSource(const QString &source);

} // namespace artwork
