// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QList>
#include <QListWidget>

// A list as a screen reader meets it: Qt's own list view, so the accessibility bus sees a list,
// its items and a focus that moves from item to item, lying over the labels that draw the list
// and drawing nothing itself. Up and Down move by an item, Page Up and Page Down by a page of
// rows, Home and End to the ends; the keys go on to its window, which scrolls as it always did.
class ListReader : public QListWidget
{
    Q_OBJECT

public:
    // An item stands for one row or a run of them (say, the empty ones): its first row, and
    // where that row's top lies in the reader. It reaches down to the next item's top.
    struct Item
    {
        QString text;
        int row = 0;
        int top = 0;
    };

    explicit ListReader(QWidget *parent = nullptr);

    // The items and the one to stand on.
    void setItems(const QList<Item> &items, int current);
    // The rows a page moves by.
    void setPageRows(int rows) { pageRows = rows; }

signals:
    // A key moved it (or would have, past an end): the row of the item it stands on now.
    void moved(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    int itemOfRow(int row) const;
    void tellFocusedItem();

    QList<Item> shown;
    int pageRows = 10;
};

// Where a list is drawn by widgets of its own (labels, a picture) under a ListReader: a screen
// reader sees only the reader among its children, so it never reads the labels as a run of text.
class DrawnList : public QWidget
{
    Q_OBJECT

public:
    explicit DrawnList(QWidget *parent = nullptr);
};

// One line of a drawn list: cut with an ellipsis where it is longer than its room, so a long
// name says it goes on, and drawn on a baseline the list sets, so a row's texts in fonts of
// different sizes (and a name whose characters come from a fallback font) stand on one line.
class ListLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ListLabel(QWidget *parent = nullptr);

    // From the top of the contents; below zero, the font's own ascent.
    void setBaseline(int fromTop);
    int baseline() const;
    // The text as drawn, cut to the room.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int base = -1;
};
