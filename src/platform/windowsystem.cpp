// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/windowsystem.h"

#include <QGuiApplication>

// Reduces a Qt platform name to one flag by its prefix: "wayland" and "wayland-egl" set it, while
// "xcb" and "offscreen" leave it false.
WindowSystem WindowSystem::of(const QString &platformName)
{
    WindowSystem system;
    system.wayland = platformName.startsWith(QLatin1String("wayland"));
    return system;
}

WindowSystem WindowSystem::current()
{
    return of(QGuiApplication::platformName());
}

QString WindowSystem::waylandSocket()
{
    return qEnvironmentVariable("WAYLAND_DISPLAY");
}
