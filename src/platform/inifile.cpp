// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isSection(const QString &line, const QString &name)
{
    const QString t = line.trimmed();
    return t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')) &&
           t.mid(1, t.size() - 2).trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

bool isAnySection(const QString &line)
{
    const QString t = line.trimmed();
    return t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'));
}

bool isComment(const QString &line)
{
    const QString t = line.trimmed();
    return t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'));
}

bool isKey(const QString &line, const QString &name)
{
    const int eq = line.indexOf(QLatin1Char('='));
    return eq > 0 && !isAnySection(line) && !isComment(line) &&
           line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

// Text a player's editor writes: UTF-8 with tabs and line ends, nothing else of control characters.
bool isText(const QByteArray &bytes, QString &text)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    text = utf8(bytes);
    if (utf8.hasError())
        return false;
    for (const QChar c : std::as_const(text)) {
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
            c != QLatin1Char('\r'))
            return false;
    }
    return true;
}

} // namespace

IniFile::IniFile(QString path) : path(std::move(path))
{
    const QByteArray name = QFile::encodeName(this->path);
    // Looked at before it is opened: opening a device may do something of its own.
    struct stat status = {};
    if (::stat(name.constData(), &status) != 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            trouble = Problem::Unreadable; // a link loop, a folder that may not be looked into
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        trouble = Problem::NotPlainFile;
        return;
    }
    // Without blocking, and checked again on the handle: a pipe swapped in meanwhile would wait for
    // a writer for good.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        trouble = Problem::Unreadable;
        return;
    }
    QByteArray bytes;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        trouble = Problem::NotPlainFile;
    } else if (status.st_size > maxSize) {
        trouble = Problem::TooLarge;
    } else {
        char buffer[4096];
        while (bytes.size() <= maxSize) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                trouble = Problem::Unreadable;
            }
            if (n <= 0)
                break;
            bytes.append(buffer, n);
        }
        if (trouble == Problem::None && bytes.size() > maxSize)
            trouble = Problem::TooLarge; // grew while it was read
    }
    ::close(fd);
    if (trouble != Problem::None)
        return;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QString text;
    if (!isText(bytes, text)) {
        trouble = Problem::NotText;
        return;
    }
    lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the last line's end
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    bool inSection = false;
    for (const QString &line : lines) {
        if (isAnySection(line))
            inSection = isSection(line, section);
        else if (inSection && isKey(line, key))
            return line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    }
    return std::nullopt;
}

IniFile::Written IniFile::setValue(const QString &section, const QString &key, const QString &value) const
{
    // As the file is now: another game may have written it since this one read it.
    const IniFile now(path);
    if (now.problem() != Problem::None)
        return Written::Refused;
    QStringList out = now.lines;
    const QString entry = key + QLatin1Char('=') + value;
    int sectionAt = -1;
    int lastOfSection = -1;
    bool done = false;
    for (int i = 0; i < out.size() && !done; ++i) {
        if (isAnySection(out[i])) {
            if (sectionAt >= 0)
                break; // the key was not in its section
            if (isSection(out[i], section))
                sectionAt = lastOfSection = i;
        } else if (sectionAt >= 0 && isKey(out[i], key)) {
            out[i] = out[i].left(out[i].indexOf(QLatin1Char('='))).trimmed() + QLatin1Char('=') + value;
            done = true;
        } else if (sectionAt >= 0 && !out[i].trimmed().isEmpty()) {
            lastOfSection = i;
        }
    }
    if (!done && sectionAt >= 0)
        out.insert(lastOfSection + 1, entry); // at the end of its section, before any blank lines
    else if (!done)
        out << QLatin1Char('[') + section + QLatin1Char(']') << entry;

    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    const QByteArray text = out.join(QLatin1Char('\n')).toUtf8() + '\n';
    const bool written = file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
    return written ? Written::Yes : Written::Failed;
}
