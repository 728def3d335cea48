// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

#include <utility>

namespace {
// A file bigger than any settings file is not read: it counts as junk.
constexpr qint64 maxFileSize = 1 << 20;

struct Parsed
{
    QStringList lines; // the good ones, trimmed
};

Parsed parse(const QString &path)
{
    Parsed parsed;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return parsed;
    if (file.size() > maxFileSize) {
        return parsed;
    }
    // Line by line: a line that is not text spoils only itself.
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (QByteArray bytes : lines) {
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString line = utf8(bytes);
        if (utf8.hasError()) {
            continue;
        }
        const QString t = line.trimmed();
        const bool section = t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'));
        const bool key = !section && t.indexOf(QLatin1Char('=')) > 0;
        const bool comment = t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'));
        bool controls = false;
        for (const QChar c : t)
            controls = controls || (c.category() == QChar::Other_Control && c != QLatin1Char('\t'));
        if ((!section && !key && !comment) || controls) {
            continue;
        }
        if (!t.isEmpty())
            parsed.lines << t;
    }
    return parsed;
}

bool isSection(const QString &line, const QString &name)
{
    return line.startsWith(QLatin1Char('[')) &&
           line.mid(1, line.size() - 2).trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

bool isKey(const QString &line, const QString &name)
{
    const int eq = line.indexOf(QLatin1Char('='));
    return eq > 0 && !line.startsWith(QLatin1Char('[')) &&
           line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0;
}
} // namespace

IniFile::IniFile(QString path) : path(std::move(path))
{
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    bool inSection = false;
    const QStringList lines = parse(path).lines;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char('[')))
            inSection = isSection(line, section);
        else if (inSection && isKey(line, key))
            return line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    }
    return std::nullopt;
}

bool IniFile::setValue(const QString &section, const QString &key, const QString &value) const
{
    const Parsed parsed = parse(path);
    QStringList lines = parsed.lines; // what could not be parsed is left out
    const QString entry = key + QLatin1Char('=') + value;
    int sectionAt = -1;
    bool done = false;
    for (int i = 0; i < lines.size() && !done; ++i) {
        if (lines[i].startsWith(QLatin1Char('['))) {
            if (sectionAt >= 0) {
                lines.insert(i, entry); // the key was not in its section: it goes at its end
                done = true;
            } else if (isSection(lines[i], section)) {
                sectionAt = i;
            }
        } else if (sectionAt >= 0 && isKey(lines[i], key)) {
            lines[i] = lines[i].left(lines[i].indexOf(QLatin1Char('='))).trimmed() + QLatin1Char('=') + value;
            done = true;
        }
    }
    if (!done && sectionAt >= 0)
        lines << entry;
    else if (!done)
        lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;

    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    const QByteArray text = lines.join(QLatin1Char('\n')).toUtf8() + '\n';
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}
