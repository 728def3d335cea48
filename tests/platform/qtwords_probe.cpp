// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// For tst_qtwords: makes one of Qt's messages happen, with Qt's own message handler, so the
// test reads Qt's words as a player's terminal would get them without the program's handler.
//   qtwords_probe gui             a QGuiApplication on the platform QT_QPA_PLATFORM names
//   qtwords_probe core [utf8]     a QCoreApplication (after the program's locale set-up: utf8)
//   qtwords_probe sound FILE      a sound played with the audio server PULSE_SERVER names
//   qtwords_probe png FILE        a picture read
#include "platform/language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <cstring>

int main(int argc, char *argv[])
{
    const char *what = argc > 1 ? argv[1] : "";
    if (std::strcmp(what, "core") == 0) {
        if (argc > 2 && std::strcmp(argv[2], "utf8") == 0)
            language::useUtf8Locale();
        QCoreApplication app(argc, argv);
        return 0;
    }
    QGuiApplication app(argc, argv);
    if (std::strcmp(what, "png") == 0 && argc > 2)
        return QImage(QString::fromLocal8Bit(argv[2])).isNull() ? 0 : 3;
    if (std::strcmp(what, "sound") == 0 && argc > 2) {
        QSoundEffect effect;
        effect.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[2])));
        effect.play();
        // The backend reports a missing server within a second; the sound itself is 0.1 s.
        QTimer::singleShot(2000, &app, &QCoreApplication::quit);
        return app.exec();
    }
    return 0;
}
