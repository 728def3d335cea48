// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
#include "platform/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <memory>

namespace {
constexpr QLatin1String prefix("quolip_");
constexpr QLatin1String suffix(".qm");

// What install() did, to be taken back.
struct Installed
{
    std::unique_ptr<QTranslator> english; // its plural forms: "1 row", not "1 rows"
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
    QString code;
};

Installed &installed()
{
    static Installed state;
    return state;
}

// "de-AT", "de_AT.UTF-8" or "sr_RS@latin" as "de_AT", "sr_RS".
QString normalised(QString name)
{
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    // No regular expression: see available().
    const auto end = std::find_if(name.cbegin(), name.cend(),
                                  [](QChar c) { return c == QLatin1Char('.') || c == QLatin1Char('@'); });
    return name.left(end - name.cbegin());
}

// The names to try for one of the player's languages, the full one first; {"en"} for English.
QStringList candidatesOf(const QString &uiLanguage)
{
    const QString name = normalised(uiLanguage);
    const QString lang = name.section(QLatin1Char('_'), 0, 0).toLower();
    if (lang.isEmpty())
        return {};
    if (lang == QLatin1String("en") || lang == QLatin1String("c") || lang == QLatin1String("posix"))
        return {QStringLiteral("en")};
    QStringList names{name};
    if (name != lang)
        names << lang;
    return names;
}

// Every name to try, in order, up to English, which ends the list.
QStringList candidates(const QStringList &uiLanguages, const QStringList &have)
{
    QStringList names;
    for (const QString &uiLanguage : uiLanguages) {
        const QStringList tries = candidatesOf(uiLanguage);
        for (const QString &name : tries) {
            if (name == QLatin1String("en"))
                return names;
            for (const QString &code : have) {
                if (code.compare(name, Qt::CaseInsensitive) == 0 && !names.contains(code))
                    names << code;
            }
        }
    }
    return names;
}
} // namespace

namespace language {

QStringList available(const QString &folder)
{
    QStringList codes;
    // Matched by hand: a name filter is a regular expression, whose library costs a start half a megabyte.
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString &file : files) {
        if (file.size() > prefix.size() + suffix.size() && file.startsWith(prefix) && file.endsWith(suffix))
            codes << file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
    }
    return codes;
}

QString choose(const QStringList &uiLanguages, const QString &folder)
{
    return candidates(uiLanguages, available(folder)).value(0);
}

QString install(const QStringList &uiLanguages, const QString &folder)
{
    uninstall();
    Installed &state = installed();
    // Under every language, for a text a catalogue might lack; English itself has no other.
    auto english = std::make_unique<QTranslator>();
    if (english->load(QStringLiteral("plurals_en"), ownFolder)) {
        QCoreApplication::installTranslator(english.get());
        state.english = std::move(english);
    }
    const QStringList codes = candidates(uiLanguages, available(folder));
    for (const QString &code : codes) {
        auto translator = std::make_unique<QTranslator>();
        // A file that is empty or unreadable does not load: the next language is tried.
        if (!translator->load(prefix + code, folder) || translator->isEmpty())
            continue;
        QCoreApplication::installTranslator(translator.get());
        state.own = std::move(translator);
        state.code = code;
        // Qt's own texts (dialog buttons, the print dialog), where Qt has the language.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            state.qt = std::move(qt);
        }
        QGuiApplication::setLayoutDirection(QLocale(code).textDirection());
        break;
    }
    return state.code;
}

QString installForSystem()
{
    return install(QLocale::system().uiLanguages());
}

QString current()
{
    return installed().code;
}

void useUtf8Locale()
{
    const char *loaded = std::setlocale(LC_ALL, "");
    const char *codeset = nl_langinfo(CODESET);
    if (codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0))
        return;
    // Qt sets the locale from the environment again (setlocale(LC_ALL, "")): where that loads, it
    // takes the character classes from LC_CTYPE; where it fails, what is set here stays.
    if (!loaded || qEnvironmentVariableIsEmpty("LC_ALL"))
        qputenv("LC_CTYPE", "C.UTF-8");
    std::setlocale(LC_CTYPE, "C.UTF-8");
}

void uninstall()
{
    Installed &state = installed();
    if (state.english)
        QCoreApplication::removeTranslator(state.english.get());
    if (state.qt)
        QCoreApplication::removeTranslator(state.qt.get());
    if (state.own) {
        QCoreApplication::removeTranslator(state.own.get());
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    state = Installed();
}

} // namespace language
