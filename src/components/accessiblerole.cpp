// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
#include "components/accessiblerole.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace {
QHash<QString, QAccessible::Role> &roles()
{
    static QHash<QString, QAccessible::Role> byClass;
    return byClass;
}

QAccessibleInterface *withRole(const QString &className, QObject *object)
{
    const auto role = roles().constFind(className);
    // Null tells Qt this factory has no interface for that class name, so it goes on looking
    // elsewhere.
    if (role == roles().cend() || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), *role);
}
} // namespace

void accessiblerole::install(const QString &className, QAccessible::Role role)
{
    // Must come before the insert: the table is empty only on the first call, so the factory is
    // registered once however many classes follow.
    if (roles().isEmpty())
        QAccessible::installFactory(withRole);
    // A repeated class name replaces its earlier role.
    roles().insert(className, role);
}
