// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "components/spokenline.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {
class SpokenLineAccessible : public QAccessibleWidget
{
public:
    explicit SpokenLineAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (widget()->accessibleName().isEmpty())
            s.invisible = true;
        return s;
    }
};

QAccessibleInterface *spokenLineAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("SpokenLine") && object && object->isWidgetType())
        return new SpokenLineAccessible(static_cast<QWidget *>(object));
    return nullptr;
}
} // namespace

SpokenLine::SpokenLine(QWidget *parent) : QWidget(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(spokenLineAccessible), true);
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void SpokenLine::setText(const QString &text)
{
    const bool wasSilent = accessibleName().isEmpty();
    setAccessibleName(text);
    if (wasSilent == text.isEmpty())
        return;
    QAccessible::State changed;
    changed.invisible = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}
