// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/rtf/rtfpicture.h"

#include "platform/rtf/rtfformats.h"
#include "platform/rtf/rtftokenizer.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace rtf::detail {

namespace {

constexpr int kMaxImageSide = 16384;
constexpr qreal kMaxDisplaySide = 8192;

// The format from the data itself: the blip word alone does not make bytes a PNG.
const char *sniffFormat(const QByteArray &data)
{
    if (data.startsWith("\x89PNG\r\n\x1a\n")) {
        return "png";
    }
    if (data.startsWith("\xFF\xD8\xFF")) {
        return "jpeg";
    }
    return nullptr;
}

qreal scaled(qreal length, int percent)
{
    return length * std::clamp(percent, 1, 1000) / 100.0;
}

} // namespace

void Picture::addHex(std::string_view digits)
{
    data_.reserve(data_.size() + static_cast<qsizetype>(digits.size() / 2));
    for (char c : digits) {
        const int v = hexValue(c);
        if (v < 0) {
            continue; // line breaks and spaces between the digits
        }
        if (pendingNibble_ < 0) {
            pendingNibble_ = v;
        } else {
            data_.append(static_cast<char>(pendingNibble_ * 16 + v));
            pendingNibble_ = -1;
        }
    }
}

void Picture::addBinary(std::string_view bytes)
{
    data_.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QImage Picture::decode(long long maxPixels) const
{
    if (kind_ != Kind::Png && kind_ != Kind::Jpeg) {
        return {};
    }
    const char *format = sniffFormat(data_);
    if (!format) {
        return {};
    }
    QBuffer buffer;
    buffer.setData(data_);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    // Check the header's size before anything is allocated for the pixels.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxImageSide || size.height() > kMaxImageSide ||
        static_cast<long long>(size.width()) * size.height() > maxPixels) {
        return {};
    }
    QImage image;
    if (!reader.read(&image) || image.size() != size) {
        return {};
    }
    return image;
}

QSizeF Picture::displaySize(QSize natural) const
{
    const qreal w = widthGoal_ > 0 ? twipsToPixels(widthGoal_) : natural.width();
    const qreal h = heightGoal_ > 0 ? twipsToPixels(heightGoal_) : natural.height();
    QSizeF size(std::max(scaled(w, scaleX_), 1.0), std::max(scaled(h, scaleY_), 1.0));
    // Shrunk as a whole, so a picture too large keeps its shape.
    if (size.width() > kMaxDisplaySide || size.height() > kMaxDisplaySide)
        size.scale(kMaxDisplaySide, kMaxDisplaySide, Qt::KeepAspectRatio);
    return {std::max(size.width(), 1.0), std::max(size.height(), 1.0)};
}

} // namespace rtf::detail
