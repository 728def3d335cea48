// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "toplista2.h"

#include "components/firstshow.h"
#include "components/placement.h"
#include "main.h"
#include "nimiform.h"
#include "platform/cp1252.h"
#include "platform/errors.h"
#include "toplist/listfile.h"
#include "ui_toplista2.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

TForm2 *Form2 = nullptr;

namespace {
constexpr int scrollStep = 10;
constexpr int contentHeight = 473;
} // namespace

TForm2::TForm2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    placement::keep(this, true, QSize(240, 275));
}

TForm2::~TForm2()
{
    // The game ends with an entry still held off: one last wait, and then it is saved anyway.
    if (!unsaved.empty()) {
        toplist::Names n;
        toplist::Levels l{};
        try {
            saveUnsaved(n, l, listfile::stuckLockMs, true);
        } catch (const toplist::ConversionError &e) {
            // The list holds a level that is no number: the entry is lost, and the player hears why.
            errors::report(tr("'%1' is not a valid integer value", "%1 is a level read from the list file")
                               .arg(displayText(e.text())));
        }
    }
}

// Sixty labels cost the game's start-up more than anything else: they are made at the first show.
Ui::TForm2 &TForm2::components()
{
    return controlsAtFirstShow(ui, this, [this](Ui::TForm2 &made) {
        // The arrow keys scroll by the window's own steps, not the scroll area's.
        made.scrollArea->setFocusPolicy(Qt::NoFocus);
        // The window itself takes the focus: a screen reader that missed its activation (Orca 48
        // when the key that opened it is let go after it showed) still reads it as it gets it.
        setFocusPolicy(Qt::StrongFocus);
        // However narrow the frame leaves it, the Level column stays in view beside the scroll bar.
        made.scrollArea->setMinimumWidth(made.content->minimumWidth() +
                                         made.scrollArea->verticalScrollBar()->sizeHint().width() +
                                         2 * made.scrollArea->frameWidth());
        for (int row = 1; row <= toplist::listLength; ++row) {
            // Names come from a file or from the player: never markup.
            nameLabel(row)->setTextFormat(Qt::PlainText);
            levelLabel(row)->setTextFormat(Qt::PlainText);
            nameLabel(row)->setProperty("designStyle", nameLabel(row)->styleSheet());
        }
    });
}

QLabel *TForm2::nameLabel(int row) const
{
    return findChild<QLabel *>(QStringLiteral("lista%1").arg(row));
}

QLabel *TForm2::levelLabel(int row) const
{
    return findChild<QLabel *>(QStringLiteral("piste%1").arg(row));
}

void TForm2::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        components();
        // Its show event runs before the window appears, so a name asked for comes first.
        try {
            FormShow();
        } catch (const toplist::ConversionError &e) {
            errors::report(tr("'%1' is not a valid integer value", "%1 is a level read from the list file")
                               .arg(displayText(e.text())));
        }
    }
    QDialog::setVisible(visible);
}

void TForm2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The scroll range is known only once the window is laid out.
    ui->scrollArea->verticalScrollBar()->setValue(pendingScroll);
    setFocus(Qt::ActiveWindowFocusReason);
}

void TForm2::FormShow()
{
    resetHighlight();
    setScrollPosition(0);
    bool added = false;
    loadList();
    const bool pending = Form1 && Form1->scorePending == 1;
    if (pending) {
        newLevel = Form1->getLevel();
        if (newLevel > levels[19]) {
            added = true;
            {
                TFormNimi dialog(this);
                dialog.setMaxNameBytes(static_cast<int>(toplist::nameRoom(newLevel)));
                dialog.setName(QString::fromUtf8(lastName.data(), static_cast<qsizetype>(lastName.size())));
                if (dialog.exec() == 1) {
                    newName = dialog.name().toUtf8().toStdString();
                    lastName = newName;
                }
            }
            unsaved.push_back({newName, newLevel});
        }
    }
    // Before the list is shown: what the window shows is what was saved.
    saveList();
    showList();
    if (pending && added) {
        for (unsigned int i = 0; i < toplist::listLength; ++i) {
            if (names[i] == newName && levels[i] == newLevel) {
                highlight(i);
                break;
            }
        }
    }
}

void TForm2::loadList()
{
    listfile::loadList(names, levels);
}

void TForm2::addEntries(const std::vector<Entry> &entries, toplist::Names &names, toplist::Levels &levels)
{
    for (const Entry &entry : entries) {
        names[20] = entry.name;
        levels[20] = entry.level;
        toplist::orderBySelection(levels, names, names, levels);
    }
}

// This game's entries put into the list under its lock, the list as saved left in
// readNames/readLevels; false while another game holds it.
bool TForm2::saveUnsaved(toplist::Names &readNames, toplist::Levels &readLevels, int waitMs, bool takeOver)
{
    const auto change = [this](toplist::Names &ns, toplist::Levels &ls) { addEntries(unsaved, ns, ls); };
    if (listfile::update(readNames, readLevels, change, waitMs, takeOver) == listfile::Outcome::Busy)
        return false;
    unsaved.clear();
    busySince.invalidate();
    return true;
}

// The list is read again under the lock and the new entry put into it there, so an entry another
// game saved while the name was asked for keeps its place.
void TForm2::saveList()
{
    if (saveUnsaved(names, levels, listfile::lockWaitMs, false))
        return;
    if (!busySince.isValid())
        busySince.start();
    // Another game holds the list: shown as it will be, and saved as soon as that game lets go.
    loadList();
    addEntries(unsaved, names, levels);
    if (!retry) {
        retry = new QTimer(this);
        retry->setSingleShot(true);
        retry->setInterval(250);
        connect(retry, &QTimer::timeout, this, &TForm2::retrySave);
    }
    retry->start();
}

void TForm2::retrySave()
{
    if (unsaved.empty())
        return;
    toplist::Names n;
    toplist::Levels l{};
    // A game that holds the list this long is stuck: the entries are saved without waiting for it.
    const bool takeOver = busySince.isValid() && busySince.elapsed() >= listfile::stuckLockMs;
    try {
        if (saveUnsaved(n, l, 0, takeOver))
            return;
    } catch (const toplist::ConversionError &) {
        // Mended by hand meanwhile, the file takes the entries at a later try; the next show says why.
    }
    retry->start();
}

void TForm2::sortList()
{
    toplist::orderBySelection(levels, names, names, levels);
}

QString TForm2::displayText(const std::string &bytes)
{
    if (toplist::isUtf8(bytes))
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return cp1252::decode(bytes);
}

QString TForm2::isolated(const QString &text)
{
    // First strong isolate ... pop directional isolate: the name takes its direction from its own
    // first letter, and no control in it reaches past its end.
    return text.isEmpty() ? text : QChar(0x2068) + text + QChar(0x2069);
}

void TForm2::showList()
{
    components();
    for (int i = 0; i < toplist::listLength; ++i) {
        const QString name = displayText(names[i]);
        nameLabel(i + 1)->setText(isolated(name));
        levelLabel(i + 1)->setText(QString::number(levels[i]));
    }
    // A screen reader reads each entry that holds a game, and each run of empty ones once.
    const auto empty = [this](int i) { return levels[i] == 0 && names[i].empty(); };
    for (int i = 0; i < toplist::listLength;) {
        if (!empty(i)) {
            nameLabel(i + 1)->setAccessibleName(
                // One call to arg: a name holding "%3" stays the name.
                tr("%1, %2, level %3", "a line of the list: %1 is the place, %2 the name, %3 the level")
                    .arg(QString::number(i + 1), displayText(names[i]), QString::number(levels[i])));
            ++i;
            continue;
        }
        int last = i;
        while (last + 1 < toplist::listLength && empty(last + 1))
            ++last;
        nameLabel(i + 1)->setAccessibleName(
            last == i ? tr("entry %1 empty", "spoken; %1 is the place").arg(i + 1)
                      : tr("entries %1 to %2 empty", "spoken; %1 to %2 are places").arg(i + 1).arg(last + 1));
        // Without a name a label is read by its text, and theirs is empty.
        for (int j = i + 1; j <= last; ++j)
            nameLabel(j + 1)->setAccessibleName(QString());
        i = last + 1;
    }
}

void TForm2::setNameColour(int row, const char *colour)
{
    QLabel *label = nameLabel(row);
    const QString style =
        label->property("designStyle").toString() + QStringLiteral(" color: %1;").arg(colour);
    // Setting a style sheet restyles the label even when it is the same: most shows change one row at most.
    if (label->styleSheet() != style)
        label->setStyleSheet(style);
}

void TForm2::resetHighlight()
{
    components();
    for (int row = 1; row <= toplist::listLength; ++row)
        setNameColour(row, "yellow");
}

void TForm2::highlight(unsigned int index)
{
    if (index >= toplist::listLength)
        return;
    setNameColour(static_cast<int>(index) + 1, "aqua");
    setScrollPosition(index <= 3 ? 0 : 20 * (static_cast<int>(index) - 3));
}

int TForm2::scrollPosition() const
{
    return isVisible() ? ui->scrollArea->verticalScrollBar()->value() : pendingScroll;
}

void TForm2::setScrollPosition(int position)
{
    pendingScroll = position;
    if (isVisible())
        ui->scrollArea->verticalScrollBar()->setValue(position);
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        FormKeyPress(13);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        FormKeyDown(event->key());
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TForm2::FormKeyPress(int key)
{
    if (key == 13)
        close();
}

void TForm2::FormKeyDown(int key)
{
    const int position = scrollPosition();
    if (key == Qt::Key_Down && position + scrollStep < contentHeight)
        setScrollPosition(position + scrollStep);
    else if (key == Qt::Key_Up)
        setScrollPosition(position - scrollStep > 0 ? position - scrollStep : 0);
}

void TForm2::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    FormResize();
}

void TForm2::FormResize()
{
    update();
}
