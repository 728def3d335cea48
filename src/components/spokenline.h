// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QWidget>

// A line of text that only a screen reader gets: it draws nothing and takes no input. While it
// has nothing to say it is not showing to a screen reader; it never hides from Qt, since
// showing and hiding a widget costs a round trip to the display for every change.
class SpokenLine : public QWidget
{
    Q_OBJECT

public:
    explicit SpokenLine(QWidget *parent = nullptr);

    QString text() const { return accessibleName(); }
    void setText(const QString &text);
};
