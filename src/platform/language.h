// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The player's language: which translation the program speaks, found the way Qt finds it.
namespace language {

// Where the program's compiled translations are: its own resources, never the working folder.
inline const QString ownFolder = QStringLiteral(":/i18n");

// The languages the program has translations for ("de", "pt_BR"), from the folder's contents.
QStringList available(const QString &folder = ownFolder);

// The first of the player's languages the program can speak, in the order given (as in
// QLocale::uiLanguages(): "de-AT", "de"); a regional variant falls back to its language.
// Empty means English, the program's own, also when English comes first.
QString choose(const QStringList &uiLanguages, const QString &folder = ownFolder);

// Loads the translation of the first language that loads and Qt's own for its dialogs, and
// turns the layout right to left where the language is written so. Returns the language
// installed, empty for English.
QString install(const QStringList &uiLanguages, const QString &folder = ownFolder);

// As install(), for the system's languages.
QString installForSystem();

// The language install() chose, empty for English.
QString current();

// Takes back what install() did, back to English.
void uninstall();

// Before the application object: where the player's locale does not load or is not UTF-8 (no
// locale set, a malformed LANG), characters are classified as C.UTF-8 does, as Qt would switch
// to itself with a four-line warning. Nothing else of the locale changes: the language is still
// the one the player's variables say. An LC_ALL that names a working locale is left as it is.
void useUtf8Locale();

} // namespace language
