// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
#include "components/boardfocus.h"

#include "components/accessiblerole.h"

#include <QKeyEvent>
#include <QPainter>

BoardFocus::BoardFocus(QWidget *parent) : QWidget(parent)
{
    static const bool roleInstalled =
        (accessiblerole::install(QStringLiteral("BoardFocus"), QAccessible::StaticText), true);
    Q_UNUSED(roleInstalled);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    // Tab and the window's own setFocus reach it; a click goes to the peg under the pointer.
    setFocusPolicy(Qt::TabFocus);
}

void BoardFocus::setFrame(const QRect &frame)
{
    if (frame == shownFrame)
        return;
    // Only the old and the new frame are repainted: the board under them is the slots' own.
    update(shownFrame.adjusted(-2, -2, 2, 2));
    shownFrame = frame;
    update(shownFrame.adjusted(-2, -2, 2, 2));
}

void BoardFocus::paintEvent(QPaintEvent *)
{
    if (shownFrame.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Light on the dark board, with a dark edge so it shows on the light pegs too.
    painter.setPen(QPen(QColor(0, 0, 0, 160), 3));
    painter.drawRoundedRect(QRectF(shownFrame).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.setPen(QPen(QColor(255, 255, 160), 1.5));
    painter.drawRoundedRect(QRectF(shownFrame).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

void BoardFocus::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & ~Qt::KeypadModifier) {
        event->ignore();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        emit cursorMoved(1, 0);
        break;
    case Qt::Key_Down:
        emit cursorMoved(-1, 0);
        break;
    case Qt::Key_Left:
        emit cursorMoved(0, -1);
        break;
    case Qt::Key_Right:
        emit cursorMoved(0, 1);
        break;
    default:
        // Digits, Backspace and Enter are the window's.
        event->ignore();
    }
}

void BoardFocus::focusInEvent(QFocusEvent *event)
{
    // Named now, before the focus is announced: a name that changes while it has the focus
    // would be spoken over whatever the game says.
    if (focusText)
        setAccessibleName(focusText());
    QWidget::focusInEvent(event);
}
