#include "messages.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <cstdio>
#include <cstdlib>

namespace messages {

QString kindOf(const QString &category, const QString &text)
{
    const qsizetype colon = text.indexOf(QLatin1String(": "));
    return category + QLatin1Char('|') + (colon > 0 ? text.left(colon) : text);
}

struct OncePerKind::Seen
{
    QMutex mutex;
    QSet<QString> kinds;
};

OncePerKind::Seen *OncePerKind::seen()
{
    static Seen instance; // never destroyed before the last message of a run
    return &instance;
}

bool OncePerKind::firstTime(const QString &kind)
{
    Seen *s = seen();
    const QMutexLocker lock(&s->mutex);
    if (s->kinds.contains(kind))
        return false;
    s->kinds.insert(kind);
    return true;
}

QString noDisplayLine(const QString &platformMessages)
{
    static const QLatin1String marker("could not connect to display");
    const qsizetype at = platformMessages.indexOf(marker);
    QString display;
    if (at >= 0)
        display = platformMessages.mid(at + marker.size()).section(QLatin1Char('\n'), 0, 0).trimmed();
    if (at >= 0 && display.isEmpty())
        return QStringLiteral("Quolip needs a graphical display: no display is set");
    if (at >= 0)
        return QStringLiteral("Quolip needs a graphical display: cannot open display '%1'").arg(display);
    return QStringLiteral("Quolip needs a graphical display: ") +
           platformMessages.section(QLatin1Char('\n'), 0, 0, QString::SectionSkipEmpty).trimmed();
}

namespace {

QtMessageHandler previous = nullptr;
OncePerKind once;
// Until the application object stands, the platform plugin's messages are held back: they
// become the one line of a failed start, or are printed as usual.
QMutex startMutex;
bool starting = true;
struct Held
{
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<Held> heldBack;
QString heldText;

void print(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (previous)
        previous(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    {
        QMutexLocker lock(&startMutex);
        if (starting) {
            heldText += text + QLatin1Char('\n');
            if (type == QtFatalMsg) {
                std::fprintf(stderr, "%s\n", qPrintable(noDisplayLine(heldText)));
                std::fflush(stderr);
                std::_Exit(1); // no abort, no core dump; nothing of the program has run yet
            }
            if (category.startsWith(QLatin1String("qt.qpa"))) {
                heldBack.append({type, category.toLatin1(), text});
                return;
            }
        }
    }
    if (type == QtFatalMsg || once.firstTime(kindOf(category, text)))
        print(type, context, text);
}

} // namespace

void install()
{
    previous = qInstallMessageHandler(handle);
}

void started()
{
    QList<Held> held;
    {
        QMutexLocker lock(&startMutex);
        starting = false;
        held.swap(heldBack);
        heldText.clear();
    }
    for (const Held &h : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, h.category.constData());
        handle(h.type, context, h.text);
    }
}

} // namespace messages
