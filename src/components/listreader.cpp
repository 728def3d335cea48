// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
#include "components/listreader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {
// The labels under the reader show the list; the reader itself leaves every pixel as it was.
class DrawsNothing : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *, const QStyleOptionViewItem &, const QModelIndex &) const override {}
};

class DrawnListAccessible : public QAccessibleWidget
{
public:
    explicit DrawnListAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Client) {}

    int childCount() const override { return int(readers().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<ListReader *> all = readers();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all.at(index))
                                                : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(readers().indexOf(qobject_cast<ListReader *>(child->object()))) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface *c = child(i); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }

private:
    QList<ListReader *> readers() const
    {
        return widget()->findChildren<ListReader *>(Qt::FindDirectChildrenOnly);
    }
};

QAccessibleInterface *drawnListAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("DrawnList") && object && object->isWidgetType())
        return new DrawnListAccessible(static_cast<QWidget *>(object));
    return nullptr;
}
} // namespace

ListReader::ListReader(QWidget *parent) : QListWidget(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The window scrolls; the reader is as tall as its items.
    setAutoScroll(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new DrawsNothing(this));
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // Wheel and clicks reach the window under it, as before it was there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::StrongFocus);
}

void ListReader::setItems(const QList<Item> &items, int current)
{
    const int bottom = height();
    const bool sameCount = count() == items.size();
    if (!sameCount)
        clear();
    for (int i = 0; i < items.size(); ++i) {
        const int next = i + 1 < items.size() ? items.at(i + 1).top : bottom;
        QListWidgetItem *entry = sameCount ? item(i) : new QListWidgetItem(this);
        // Each change is an event a screen reader reads: only what differs changes.
        if (entry->text() != items.at(i).text)
            entry->setText(items.at(i).text);
        entry->setSizeHint(QSize(width(), std::max(1, next - items.at(i).top)));
    }
    shown = items;
    if (!items.isEmpty())
        setCurrentRow(std::clamp(current, 0, int(items.size()) - 1));
}

int ListReader::itemOfRow(int row) const
{
    int found = 0;
    for (int i = 0; i < shown.size(); ++i)
        if (shown.at(i).row <= row)
            found = i;
    return found;
}

// As the list takes the focus, Qt tells the accessibility bus of the list last (Qt 6.4.2: after its
// item; 6.8.2: alone), and Orca 43 and 48 then say "list with N items" and no item. The item is
// told after it, so a screen reader opening the window says the item it starts on.
void ListReader::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    QMetaObject::invokeMethod(this, &ListReader::tellFocusedItem, Qt::QueuedConnection);
}

void ListReader::tellFocusedItem()
{
    if (!hasFocus() || currentRow() < 0 || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(currentRow());
    QAccessible::updateAccessibility(&focus);
}

void ListReader::keyPressEvent(QKeyEvent *event)
{
    const int at = std::max(0, currentRow());
    const int last = int(shown.size()) - 1;
    int to = -1;
    if (!(event->modifiers() & ~Qt::KeypadModifier) && last >= 0) {
        switch (event->key()) {
        case Qt::Key_Up:
            to = std::max(0, at - 1);
            break;
        case Qt::Key_Down:
            to = std::min(last, at + 1);
            break;
        case Qt::Key_Home:
            to = 0;
            break;
        case Qt::Key_End:
            to = last;
            break;
        case Qt::Key_PageUp:
            to = itemOfRow(shown.at(at).row - pageRows);
            break;
        case Qt::Key_PageDown:
            to = itemOfRow(shown.at(at).row + pageRows);
            break;
        default:
            break;
        }
    }
    // The focus moves to the item (Qt tells the accessibility bus), the item said alone.
    if (to >= 0 && to != currentRow())
        setCurrentRow(to);
    // Every key goes on to the window, which scrolls and closes as without a screen reader: the
    // scroll area between them would take the arrows for steps of its own.
    QPointer<ListReader> alive(this);
    if (QWidget *w = window(); w && w != this)
        QCoreApplication::sendEvent(w, event);
    event->accept();
    if (alive && to >= 0)
        emit moved(shown.at(to).row);
}

DrawnList::DrawnList(QWidget *parent) : QWidget(parent)
{
    static const bool installed = (QAccessible::installFactory(drawnListAccessible), true);
    Q_UNUSED(installed);
    // A subclass of QWidget gets the style sheet's background only when it asks for it.
    setAttribute(Qt::WA_StyledBackground);
}

ListLabel::ListLabel(QWidget *parent) : QLabel(parent)
{
}

void ListLabel::setBaseline(int fromTop)
{
    if (fromTop != base) {
        base = fromTop;
        update();
    }
}

int ListLabel::baseline() const
{
    return base >= 0 ? base : fontMetrics().ascent();
}

QString ListLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void ListLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter); // a style sheet's background
    const QRect room = contentsRect();
    const QString shown = shownText();
    const int width = fontMetrics().horizontalAdvance(shown);
    int x = room.left();
    if (alignment() & Qt::AlignRight)
        x = room.right() + 1 - width;
    else if (alignment() & Qt::AlignHCenter)
        x = room.left() + (room.width() - width) / 2;
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QPoint(x, room.top() + baseline()), shown);
}
