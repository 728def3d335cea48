// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QWidget>

#include <array>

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

// Tells a screen reader what a player's action did, one text per action. What is said during
// one turn of the event loop is joined and said once, when the loop comes round, so the next
// key does not cut off the half that matters. Screen readers speak a notification as it
// shows; they read its text only when they come to it, so a few take turns, each keeping its
// text until its next turn.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent = nullptr);

    // Adds to what the current action says.
    void say(const QString &text);
    // Says it now: before a modal window opens, whose own speech comes next.
    void flush();
    // What has not been said yet, no longer to be said here: for a widget that takes the focus
    // in the same action, whose own speech would cut it off.
    QString takePending();

signals:
    // Just before a text goes out, when what the action changed is in place; a widget that
    // says it itself takes it then with takePending().
    void aboutToAnnounce();
    void announced(const QString &text);

private:
    std::array<SpokenLine *, 3> voices{};
    std::size_t next = 0;
    QString pending;
    bool scheduled = false;
};
