// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "components/spokenline.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>

namespace {
class SpokenLineAccessible : public QAccessibleWidget
{
public:
    SpokenLineAccessible(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // A voice is a hidden widget: it shows to a screen reader exactly while it has a text.
        s.invisible =
            widget()->accessibleName().isEmpty() || (role() != QAccessible::Notification && s.invisible);
        return s;
    }
};

// Qt asks with the most derived class name first, so a voice gets its own role before its base
// class is tried. Null leaves the widget to Qt's other factories.
QAccessibleInterface *spokenLineAccessible(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("SpokenLine"))
        return new SpokenLineAccessible(widget, QAccessible::StaticText);
    if (className == QLatin1String("AnnouncerVoice"))
        return new SpokenLineAccessible(widget, QAccessible::Notification);
    return nullptr;
}

void installFactory()
{
    // The static's initialiser runs once, so the factory is registered once however many widgets
    // are made.
    static const bool installed = (QAccessible::installFactory(spokenLineAccessible), true);
    Q_UNUSED(installed);
}
} // namespace

// A voice of the announcer: a line whose role makes a screen reader speak it as it shows.
class AnnouncerVoice : public SpokenLine
{
    Q_OBJECT

public:
    using SpokenLine::SpokenLine;
};

SpokenLine::SpokenLine(QWidget *parent) : QWidget(parent)
{
    installFactory();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void SpokenLine::setText(const QString &text)
{
    const bool wasSilent = accessibleName().isEmpty();
    if (text == accessibleName())
        return;
    setAccessibleName(text);
    // Only a change between empty and not empty alters the invisible state: "" to "a" sends the
    // event, "a" to "b" does not.
    if (wasSilent == text.isEmpty())
        return;
    QAccessible::State changed;
    changed.invisible = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    installFactory();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    // Hidden from Qt: a widget shown with its window is announced as showing, and Orca 43 and 48
    // say "notification" for each, with nothing after it, as the window opens.
    for (SpokenLine *&voice : voices) {
        voice = new AnnouncerVoice(this);
        voice->setGeometry(0, 0, 1, 1);
        voice->hide();
    }
}

void Announcer::say(const QString &text)
{
    if (text.isEmpty())
        return;
    pending = pending.isEmpty() ? text : pending + QLatin1Char(' ') + text;
    if (scheduled)
        return;
    scheduled = true;
    QMetaObject::invokeMethod(this, &Announcer::flush, Qt::QueuedConnection);
}

QString Announcer::takePending()
{
    QString text;
    // The flush already queued stays queued; it finds nothing pending and returns.
    text.swap(pending);
    if (!text.isEmpty())
        emit announced(text);
    return text;
}

void Announcer::flush()
{
    scheduled = false;
    if (pending.isEmpty())
        return;
    emit aboutToAnnounce();
    if (pending.isEmpty())
        return;
    const QString text = pending;
    pending.clear();
    SpokenLine *voice = voices[next];
    next = (next + 1) % voices.size();
    voice->setText(text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(voice, text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
#else
    // Before Qt had an announcement event, a notification shown was the one thing spoken.
    QAccessibleEvent event(voice, QAccessible::ObjectShow);
#endif
    QAccessible::updateAccessibility(&event);
    emit announced(text);
}

#include "spokenline.moc"
