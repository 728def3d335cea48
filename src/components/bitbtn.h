#pragma once

#include <QAbstractButton>

// A button that shows only a picture with three parts side by side:
// enabled, disabled and pressed.
class BitBtn : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QString glyph READ glyph WRITE setGlyph)

public:
    explicit BitBtn(QWidget *parent = nullptr);

    QString glyph() const { return source; }
    void setGlyph(const QString &glyph);

    enum class Face { Enabled, Disabled, Pressed };
    Face face() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString source;
};
