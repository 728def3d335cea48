// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
#include "components/listreader.h"

#include "components/accessiblerole.h"

#include <QKeyEvent>

#include <algorithm>

ListReader::ListReader(QWidget *parent) : QWidget(parent)
{
    static const bool roleInstalled =
        (accessiblerole::install(QStringLiteral("ListReader"), QAccessible::ListItem), true);
    Q_UNUSED(roleInstalled);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
}

void ListReader::setItems(const QStringList &items, int current)
{
    shown = items;
    at = std::clamp(current, 0, std::max(0, int(items.size()) - 1));
    name();
}

// A name on the bus changes only when it differs: each change is an event a screen reader reads.
void ListReader::name()
{
    const QString item = shown.value(at);
    if (accessibleName() != item)
        setAccessibleName(item);
}

void ListReader::keyPressEvent(QKeyEvent *event)
{
    const int step = event->key() == Qt::Key_Down ? 1 : event->key() == Qt::Key_Up ? -1 : 0;
    if (step != 0 && !(event->modifiers() & ~Qt::KeypadModifier) && !shown.isEmpty()) {
        at = std::clamp(at + step, 0, int(shown.size()) - 1);
        emit moved(shown.value(at));
    }
    // The window scrolls on these keys and closes on Enter, as without a screen reader.
    event->ignore();
}
