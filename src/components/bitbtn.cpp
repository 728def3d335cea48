// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "components/bitbtn.h"

#include "components/artwork.h"

#include <QEvent>
#include <QPainter>

// Paints one third of a three-part picture, chosen by face() from the button's enabled and down
// states. The face texts serve twice: paintEvent() has them drawn into the picture, and
// updateAccessibleName() gives the current one to screen readers.
BitBtn::BitBtn(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void BitBtn::setGlyph(const QString &glyph)
{
    source = glyph;
    update();
}

void BitBtn::setFaceTexts(const QStringList &faceTexts)
{
    texts = faceTexts;
    updateAccessibleName();
}

void BitBtn::updateAccessibleName()
{
    // The pressed text never becomes the name. A list too short for the state leaves the former
    // name in place.
    const int part = isEnabled() ? 0 : 1;
    if (part < texts.size() && accessibleName() != texts[part])
        setAccessibleName(texts[part]);
}

void BitBtn::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        updateAccessibleName();
}

BitBtn::Face BitBtn::face() const
{
    // Disabled wins over pressed. The enumerators' order is the order of the parts, as
    // paintEvent() uses the value as an index.
    if (!isEnabled())
        return Face::Disabled;
    return isDown() ? Face::Pressed : Face::Enabled;
}

void BitBtn::paintEvent(QPaintEvent *)
{
    if (source.isEmpty())
        return;
    const QSize whole = artwork::naturalSize(source);
    const qreal ratio = devicePixelRatioF();
    // The picture holds the words; in another language they are the translated face texts.
    const QPixmap strip = artwork::pixmapSaying(source, texts, whole, ratio);
    const int partWidth = whole.width() / 3;
    const int part = static_cast<int>(face());
    // In device pixels: a strip 90 wide at ratio 2, pressed, starts at 2 * 30 * 2 = 120.
    const QRectF from(part * partWidth * ratio, 0, partWidth * ratio, whole.height() * ratio);
    const QRectF to(0, height() - whole.height(), partWidth, whole.height());
    QPainter painter(this);
    painter.drawPixmap(to, strip, from);
    // Only Tab gives it the focus; a click leaves the focus where it was.
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(255, 255, 160), 1.5));
        painter.drawRoundedRect(QRectF(to).adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
    }
}
