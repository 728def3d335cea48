// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
#include "components/boardfocus.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

namespace {
// The board's name is its own, not the widget's accessible name: setting that tells the screen
// reader every time.
class BoardAccessible : public QAccessibleWidget
{
public:
    explicit BoardAccessible(BoardFocus *board) : QAccessibleWidget(board, role) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<BoardFocus *>(widget())->name()
                                      : QAccessibleWidget::text(t);
    }

    // Orca 43 and 48 say no role word after the name for it, where a label is followed by
    // "label" on Orca 43 and the roles that fit a board ("panel", "canvas", "image", "table")
    // are said after every line the board gets as the focus arrives.
    static constexpr QAccessible::Role role = QAccessible::Client;
};

QAccessibleInterface *boardAccessible(const QString &className, QObject *object)
{
    if (className != QLatin1String("BoardFocus") || !object || !object->isWidgetType())
        return nullptr;
    return new BoardAccessible(static_cast<BoardFocus *>(object));
}
} // namespace

BoardFocus::BoardFocus(QWidget *parent) : QWidget(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(boardAccessible), true);
    Q_UNUSED(factoryInstalled);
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

void BoardFocus::rename(const QString &name)
{
    if (name == shownName)
        return;
    shownName = name;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

bool BoardFocus::event(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::event(event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool tab = (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                     !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool handled = QWidget::event(event);
    // Qt moves the focus or, with nowhere to go, leaves it here and says nothing.
    if (tab && hasFocus())
        emit tabStayed();
    return handled;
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
    if (quietFocus)
        rename(QString());
    else
        emit focusArriving();
    QWidget::focusInEvent(event);
}
