// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include <cstdint>
#include <string_view>

namespace rtf::detail {

// The \pict being read: its data (hex digits or \bin bytes) and its size words.
class Picture
{
public:
    enum class Kind : std::uint8_t
    {
        None,
        Png,
        Jpeg,
        Other
    };

    void setKind(Kind kind) { kind_ = kind; }
    void setWidthGoal(int twips) { widthGoal_ = twips; }
    void setHeightGoal(int twips) { heightGoal_ = twips; }
    void setScaleX(int percent) { scaleX_ = percent; }
    void setScaleY(int percent) { scaleY_ = percent; }

    void addHex(std::string_view digits);
    void addBinary(std::string_view bytes);

    // The PNG or JPEG image, or a null image for other kinds, broken data or more than `maxPixels`.
    QImage decode(long long maxPixels) const;
    // In document pixels: the goal size when given, else the image's own, then scaled.
    QSizeF displaySize(QSize natural) const;

private:
    Kind kind_ = Kind::None;
    QByteArray data_;
    int pendingNibble_ = -1;
    int widthGoal_ = 0;
    int heightGoal_ = 0;
    int scaleX_ = 100;
    int scaleY_ = 100;
};

} // namespace rtf::detail
