// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

// An image control: shows a picture (an SVG resource) or nothing, stretched to the control
// or at the picture's natural size; can start a drag of itself and take part in drops.
class ImageView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch)
    Q_PROPERTY(bool autoDrag READ autoDrag WRITE setAutoDrag)

public:
    using DragOverHandler = std::function<bool(ImageView *sender, QObject *source)>;
    using DropHandler = std::function<void(ImageView *sender, QObject *source)>;
    using MouseDownHandler = std::function<void(ImageView *sender, Qt::MouseButton button)>;

    explicit ImageView(QWidget *parent = nullptr);

    QString picture() const { return source; }
    void setPicture(const QString &picture);
    bool hasPicture() const { return !source.isEmpty(); }
    void copyPictureFrom(const ImageView &other) { setPicture(other.source); }
    void clearPicture() { setPicture(QString()); }

    bool stretch() const { return stretched; }
    void setStretch(bool on);
    bool autoDrag() const { return dragging; }
    void setAutoDrag(bool on) { dragging = on; }

    void onDragOver(DragOverHandler handler);
    void onDrop(DropHandler handler) { dropHandler = std::move(handler); }
    void onMouseDown(MouseDownHandler handler) { mouseDownHandler = std::move(handler); }

    // Whether a drag of this image is carried by the window itself rather than by the window
    // system's drag and drop: the window system decides (WindowSystem), a test may choose.
    bool dragsCarriedByWindow() const { return carriesDrags; }
    void setDragsCarriedByWindow(bool on) { carriesDrags = on; }

    // What a drag of this image carries: its peg alone, at the screen's pixel ratio; null when empty.
    QPixmap dragPixmap() const;

signals:
    void pictureChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    ImageView *carriedOver(QPoint inWindow) const;
    void carryTo(QPoint inWindow);
    void endCarry();

    bool accepts(QObject *dragSource) const;
    void startDrag();

    QString source;
    bool stretched = false;
    bool dragging = false;
    bool leftPressed = false;
    bool carriesDrags;
    QPoint pressPosition;
    QLabel *carried = nullptr; // the peg of a drag the window carries
    DragOverHandler dragOverHandler;
    DropHandler dropHandler;
    MouseDownHandler mouseDownHandler;
};
