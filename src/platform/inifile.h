// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The settings file: sections and keys found without regard to letter case, as players and older
// versions of the file spell them ("[main]", "Sounds=0"). QSettings matches them case-sensitively
// and writes back whatever it made of lines it could not parse, so the game keeps its own.
//
// Only a regular file of at most maxSize bytes of text is a settings file. Anything else of that
// name (a folder, a pipe, a device, a link loop, a huge file, bytes that are not UTF-8 text) is read
// as no settings, without blocking or reading past the bound, and is never written over.
class IniFile
{
public:
    static constexpr qint64 maxSize = 64 * 1024;

    enum class Problem
    {
        None, // a settings file, or none at all
        NotPlainFile,
        TooLarge,
        NotText,
        Unreadable
    };

    // Reads the file once.
    explicit IniFile(QString path);

    const QString &fileName() const { return path; }
    Problem problem() const { return trouble; }

    // The value of section/key, trimmed; nothing when the file, section or key is missing.
    std::optional<QString> value(const QString &section, const QString &key) const;

    enum class Written
    {
        Yes,
        Refused, // the file is no settings file (as the file is now): left as it is
        Failed
    };
    // Writes section/key = value into the file as it is now, keeping every other line as it is
    // (other sections and keys, comments, lines the game does not know); replaces the file in one step.
    Written setValue(const QString &section, const QString &key, const QString &value) const;

private:
    QString path;
    QStringList lines; // as in the file, without their line ends
    Problem trouble = Problem::None;
};
