// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QWidget>

// The board as the keyboard and a screen reader meet it: it takes the focus, says where the
// game stands when it gets it, and hands the arrow keys to the window. It draws nothing but a
// thin frame where the reading cursor is, and only when asked; clicks and drops pass through.
class BoardFocus : public QWidget
{
    Q_OBJECT

public:
    explicit BoardFocus(QWidget *parent = nullptr);

    // What a screen reader reads of the board while it keeps the focus ("where am I"), changed
    // without telling it: a name change of the focus is spoken at once by Orca 48.
    void setName(const QString &name) { shownName = name; }
    QString name() const { return shownName; }
    // Changed and told: spoken as it is by Orca 48, so it carries what is to be heard.
    void rename(const QString &name);
    // While quiet, the focus arriving says nothing: between windows that follow each other.
    void setQuiet(bool quiet) { quietFocus = quiet; }
    // The frame, in this widget's coordinates; an empty rectangle draws none.
    void setFrame(const QRect &frame);
    QRect frame() const { return shownFrame; }

signals:
    // The focus is arriving: whoever answers renames the board now, with what a screen reader is
    // to say as the focus is announced. Not sent while quiet.
    void focusArriving();
    void cursorMoved(int rows, int columns);
    // Tab or Shift+Tab found nothing else to go to (the button is not enabled).
    void tabStayed();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    QString shownName;
    QRect shownFrame;
    bool quietFocus = false;
};
