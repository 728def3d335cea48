// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <optional>

// The settings file: sections and keys found without regard to letter case, as players and older
// versions of the file spell them ("[main]", "Sounds=0"). QSettings matches them case-sensitively
// and writes back whatever it made of lines it could not parse, so the game keeps its own.
class IniFile
{
public:
    explicit IniFile(QString path);

    const QString &fileName() const { return path; }

    // The value of section/key, trimmed; nothing when the file, section or key is missing.
    std::optional<QString> value(const QString &section, const QString &key) const;

    // Writes section/key = value, keeping the file's other sections, keys and comments with their
    // spelling; lines that are none of these (junk, bytes that are not text) are left out, so a
    // file that cannot be parsed is replaced by a good one. Replaces the file in one step; false
    // when it could not be written.
    bool setValue(const QString &section, const QString &key, const QString &value) const;

private:
    QString path;
};
