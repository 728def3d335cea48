// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <utility>

// Controls made when a window is first needed rather than at start-up, which they would slow
// down for windows most runs never open. setupUi parents every control to the window; the
// table of pointers it fills is a child of the window too, so Qt frees all of it together.
template <class Form> class FirstShowControls : public QObject
{
public:
    explicit FirstShowControls(QObject *window) : QObject(window) {}
    Form form{};
};

// The window's controls: made in `window` on the first call, which then runs `made` on them once.
template <class Form, class Window, class Made>
Form &controlsAtFirstShow(Form *&controls, Window *window, Made &&made)
{
    if (!controls) {
        auto *holder = new FirstShowControls<Form>(window);
        holder->form.setupUi(window);
        controls = &holder->form;
        std::forward<Made>(made)(*controls);
    }
    return *controls;
}
