// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractButton>

// A button that shows only a picture with three parts side by side:
// enabled, disabled and pressed.
class BitBtn : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QString glyph READ glyph WRITE setGlyph)
    // What each face says, for screen readers: the picture holds the words.
    Q_PROPERTY(QStringList faceTexts READ faceTexts WRITE setFaceTexts)

public:
    explicit BitBtn(QWidget *parent = nullptr);

    QString glyph() const { return source; }
    void setGlyph(const QString &glyph);
    QStringList faceTexts() const { return texts; }
    void setFaceTexts(const QStringList &faceTexts);

    enum class Face
    {
        Enabled,
        Disabled,
        Pressed
    };
    Face face() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateAccessibleName();

    QString source;
    QStringList texts;
};
