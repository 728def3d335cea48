// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QWidget>

// A list as a screen reader meets it, one item at a time: it takes the focus and is named by the
// item it stands on, and Up and Down move it and say where it stands. It draws nothing; the keys
// go on to its window, which scrolls as it always did.
class ListReader : public QWidget
{
    Q_OBJECT

public:
    explicit ListReader(QWidget *parent = nullptr);

    // The items and the one to stand on; the name follows at once.
    void setItems(const QStringList &items, int current);
    int current() const { return at; }
    QStringList items() const { return shown; }

signals:
    // Up or Down moved it (or would have, past an end): the item it stands on now.
    void moved(const QString &item);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void name();

    QStringList shown;
    int at = 0;
};
