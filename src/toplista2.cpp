// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "toplista2.h"

#include "components/firstshow.h"
#include "components/keyrelease.h"
#include "components/listreader.h"
#include "components/placement.h"
#include "components/spokenline.h"
#include "nimiform.h"
#include "platform/cp1252.h"
#include "platform/errors.h"
#include "toplist/listfile.h"
#include "ui_toplista2.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressDialog>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <utility>

TForm2 *Form2 = nullptr;

namespace {
constexpr int scrollStep = 10;
constexpr int contentHeight = 473;
// The rows the window shows at once: what Page Up and Page Down move by.
constexpr int pageRows = 10;
// The first try at a save waits this long: another game's save takes milliseconds, so the
// player sees no waiting line for an ordinary overlap, and the window is not held up.
constexpr int firstTryMs = 100;
// Then the list is tried without waiting at all, this often, until it is free.
constexpr int retryMs = 100;
// How long the window waits for a first try to end before it shows the list as it will be: an
// ordinary write and sync takes milliseconds.
constexpr int firstWriteMs = 150;

// One line on stderr for every entry not saved, in the player's language as the window says it.
void tellStderr(const QString &message)
{
    std::fprintf(stderr, "Quolip: %s\n", qPrintable(message));
    std::fflush(stderr);
}
} // namespace

TForm2::TForm2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    placement::keep(this, true, QSize(240, 275));
}

TForm2::~TForm2()
{
    // The game window settles a waiting entry as it closes; whatever ends the game without that
    // still waits for the list a while (no window is left to keep responsive), and says so when
    // the entry could not be saved.
    settleWithoutWindow();
}

void TForm2::settleWithoutWindow()
{
    // A try under way is waited for: the game never ends with the list half written.
    if (running.valid()) {
        const Attempt attempt = running.get();
        const auto count = static_cast<std::ptrdiff_t>(std::min(attempt.entries, unsaved.size()));
        if (attempt.result == listfile::Outcome::Saved) {
            unsaved.erase(unsaved.begin(), unsaved.begin() + count);
        } else if (attempt.result != listfile::Outcome::Busy && count > 0) {
            tellStderr(attempt.broken.isEmpty() ? problemText(attempt.result) : attempt.broken);
            unsaved.erase(unsaved.begin(), unsaved.begin() + count);
        }
    }
    // Tried without the window's own line, message or timer: no window may be left to show them.
    QElapsedTimer waited;
    waited.start();
    while (!unsaved.empty()) {
        toplist::Names readNames;
        toplist::Levels readLevels{};
        const auto change = [this](toplist::Names &ns, toplist::Levels &ls) { addEntries(unsaved, ns, ls); };
        const int left = leaveWaitMs - int(waited.elapsed());
        if (left <= 0) {
            tellStderr(heldTooLongText());
            leftUnsaved = true;
            break;
        }
        try {
            const listfile::Result result = listfile::update(readNames, readLevels, change, left);
            if (result == listfile::Outcome::Busy)
                continue;
            if (result != listfile::Outcome::Saved)
                tellStderr(problemText(result));
        } catch (const toplist::ConversionError &e) {
            // The list holds a level that is no number: the entry is lost, and the player hears why.
            tellStderr(brokenLevelText(e));
        }
        break;
    }
    unsaved.clear();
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
        // The list is a table of numbers and names, kept whole left to right in every language
        // (each name in its own direction): mirrored by Qt alone, only its scroll bar would move.
        made.scrollArea->setLayoutDirection(Qt::LeftToRight);
        // Rows 1 to 10 stay whole in view: a line the window shows below them takes room of its own.
        made.scrollArea->setMinimumHeight(levelLabel(pageRows)->geometry().bottom() + 1);
        for (int row = 1; row <= toplist::listLength; ++row) {
            // Names come from a file or from the player: never markup.
            nameLabel(row)->setTextFormat(Qt::PlainText);
            levelLabel(row)->setTextFormat(Qt::PlainText);
            nameLabel(row)->setProperty("designStyle", nameLabel(row)->styleSheet());
            alignRow(row);
        }
        announcer = new Announcer(this);
        announcer->setObjectName(QStringLiteral("announcer"));
        announcer->setGeometry(0, 0, 1, 1);
        // Kept from showing with the window: a screen reader speaks each of its voices as it
        // shows, empty or holding what it said at an earlier show (Orca 43 and 48). It speaks
        // what is said all the same.
        announcer->hide();
        // The list entry by entry for a screen reader, over the rows that show it; it has the
        // keyboard while the window shows.
        reader = new ListReader(made.content);
        reader->setObjectName(QStringLiteral("entries"));
        const int top = nameLabel(1)->y();
        reader->setGeometry(0, top, made.content->width(), made.content->height() - top);
        reader->setPageRows(pageRows);
        connect(reader, &ListReader::moved, this, &TForm2::keepInView);
    });
}

ListLabel *TForm2::nameLabel(int row) const
{
    return findChild<ListLabel *>(QStringLiteral("lista%1").arg(row));
}

ListLabel *TForm2::levelLabel(int row) const
{
    return findChild<ListLabel *>(QStringLiteral("piste%1").arg(row));
}

// A row's place, name and level on one baseline, the lowest their fonts and tops give.
void TForm2::alignRow(int row)
{
    const QList<ListLabel *> labels{findChild<ListLabel *>(QStringLiteral("place%1").arg(row)),
                                    nameLabel(row), levelLabel(row)};
    int base = 0;
    for (ListLabel *label : labels) {
        label->ensurePolished(); // the style sheet's font
        base = std::max(base, label->y() + label->contentsRect().top() + label->fontMetrics().ascent());
    }
    for (ListLabel *label : labels)
        label->setBaseline(base - label->y() - label->contentsRect().top());
}

void TForm2::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        components();
        // Its show event runs before the window appears, so a name asked for comes first.
        try {
            FormShow();
        } catch (const toplist::ConversionError &e) {
            tellStderr(brokenLevelText(e));
            errors::report(brokenLevelText(e));
        }
    }
    QDialog::setVisible(visible);
}

int TForm2::execWithEntry(std::optional<int> level, KeyRelease *keyRelease)
{
    entryLevel = level;
    keys = keyRelease;
    const int result = exec();
    entryLevel.reset();
    keys = nullptr;
    return result;
}

void TForm2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The scroll range is known only once the window is laid out.
    ui->scrollArea->verticalScrollBar()->setValue(pendingScroll);
    reader->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm2::FormShow()
{
    resetHighlight();
    setScrollPosition(0);
    entryShown = false;
    setSaveState(SaveState::Quiet, QString());
    loadList();
    if (entryLevel) {
        newLevel = *entryLevel;
        if (newLevel > levels[19]) {
            {
                // Made for each entry, which it is handed: nothing of it outlives the entry.
                TFormNimi dialog(this);
                dialog.setMaxNameBytes(static_cast<int>(toplist::nameRoom(newLevel)));
                dialog.setLevel(newLevel);
                dialog.setName(QString::fromUtf8(lastName.data(), static_cast<qsizetype>(lastName.size())));
                if (dialog.exec() == 1) {
                    newName = dialog.name().toUtf8().toStdString();
                    lastName = newName;
                }
            }
            // Enter in the name dialog opens this window: after its release, as every window a
            // key opens.
            if (keys)
                keys->waitUntilLetGo();
            unsaved.push_back({newName, newLevel});
            shownEntry = {newName, newLevel};
            entryShown = true;
        }
    }
    // Before the list is shown: what the window shows is what was saved, or it says otherwise.
    saveList();
    showList();
    markNewEntry();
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

// The list is read again under the lock and the new entry put into it there, so an entry another
// game saved while the name was asked for keeps its place. No entry is ever written without the
// lock: while another game holds it, the entry is shown where it will go and tried again.
void TForm2::saveList()
{
    trySave(firstTryMs);
    // Without a new entry the list shows as read: its write-back never holds the first paint.
    if (unsaved.empty())
        return;
    if (finishTry(firstTryMs + firstWriteMs))
        return;
    // Still at it (another game's lock, or a disk slow to sync): shown as it will be once saved.
    if (!unsaved.empty() && saveState != SaveState::Waiting)
        setSaveState(SaveState::Waiting, tr("Waiting for another game to finish saving the Top 20."));
    loadList();
    addEntries(unsaved, names, levels);
}

void TForm2::trySave(int waitMs)
{
    if (running.valid())
        return; // the try under way says when it is done, and another follows if one is needed
    const unsigned number = ++tries;
    running = std::async(std::launch::async, [this, entries = unsaved, waitMs, number] {
        Attempt attempt;
        attempt.entries = entries.size();
        const auto change = [&entries](toplist::Names &ns, toplist::Levels &ls) {
            addEntries(entries, ns, ls);
        };
        try {
            attempt.result = listfile::update(attempt.names, attempt.levels, change, waitMs);
        } catch (const toplist::ConversionError &e) {
            attempt.broken = brokenLevelText(e);
        }
        // The window outlives this call: whatever ends it waits for the try first.
        const auto take = [this, number] { takeResult(number); };
        QMetaObject::invokeMethod(this, take, Qt::QueuedConnection);
        return attempt;
    });
}

bool TForm2::finishTry(int ms)
{
    if (!running.valid())
        return true;
    if (ms >= 0 && running.wait_for(std::chrono::milliseconds(ms)) != std::future_status::ready)
        return false;
    Attempt attempt = running.get();
    try {
        tryFinished(std::move(attempt));
    } catch (const toplist::ConversionError &e) {
        // Broken by hand meanwhile: the file stays as it is, and the player is told.
        notSaved(brokenLevelText(e));
    }
    return true;
}

void TForm2::takeResult(unsigned number)
{
    // Taken already by a wait of the window's, and maybe another try begun since.
    if (number != tries || !running.valid())
        return;
    const toplist::Names shownNames = names;
    const toplist::Levels shownLevels = levels;
    const SaveState shownState = saveState;
    // The worker said so as its last step: this waits for its return alone.
    finishTry(-1);
    // Redrawn only when something changed: every row's name would be sent to a screen reader
    // again at each try.
    if (isVisible() && (names != shownNames || levels != shownLevels || saveState != shownState)) {
        showList();
        markNewEntry();
    }
}

void TForm2::tryFinished(Attempt attempt)
{
    const auto count = static_cast<std::ptrdiff_t>(std::min(attempt.entries, unsaved.size()));
    if (!attempt.broken.isEmpty()) {
        if (count > 0) {
            notSaved(attempt.broken);
        } else {
            tellStderr(attempt.broken);
            errors::report(attempt.broken);
        }
        return;
    }
    if (attempt.result == listfile::Outcome::Busy) {
        if (unsaved.empty())
            return;
        if (saveState != SaveState::Waiting)
            setSaveState(SaveState::Waiting, tr("Waiting for another game to finish saving the Top 20."));
        startRetry();
        // Shown as it will be once saved.
        loadList();
        addEntries(unsaved, names, levels);
        return;
    }
    names = attempt.names;
    levels = attempt.levels;
    if (attempt.result == listfile::Outcome::Saved) {
        unsaved.erase(unsaved.begin(), unsaved.begin() + count);
        if (!unsaved.empty()) {
            // Another game of this run ended while the try ran: its entry goes next.
            startRetry();
            loadList();
            addEntries(unsaved, names, levels);
        } else if (saveState == SaveState::Waiting) {
            setSaveState(SaveState::Saved, tr("Your entry is saved."));
        }
        return;
    }
    // Only a lost entry is worth a word: a show without one writes back what the file holds.
    if (count > 0)
        notSaved(problemText(attempt.result));
}

void TForm2::startRetry()
{
    if (!retry) {
        retry = new QTimer(this);
        retry->setSingleShot(true);
        retry->setInterval(retryMs);
        connect(retry, &QTimer::timeout, this, &TForm2::retrySave);
    }
    retry->start();
}

void TForm2::notSaved(const QString &why)
{
    unsaved.clear();
    setSaveState(SaveState::NotSaved, why);
    tellStderr(why);
    errors::report(why);
}

void TForm2::retrySave()
{
    if (!unsaved.empty())
        trySave(0);
}

void TForm2::setSaveState(SaveState state, const QString &line)
{
    saveState = state;
    saveLine = line;
    if (!ui)
        return;
    ui->saveState->setText(line);
    ui->saveState->setVisible(!line.isEmpty());
    if (!line.isEmpty() && announcer)
        announcer->say(line);
}

QString TForm2::saveStateText() const
{
    return saveLine;
}

// The new entry in its colour, struck through when it was not saved, and said as new; the
// screen reader's list starts on it.
void TForm2::markNewEntry()
{
    int marked = -1;
    for (unsigned int i = 0; entryShown && i < toplist::listLength; ++i) {
        if (names[i] == shownEntry.name && levels[i] == shownEntry.level) {
            highlight(i);
            marked = static_cast<int>(i);
            const QString place = QString::number(i + 1);
            const QString level = QString::number(levels[i]);
            if (saveState == SaveState::NotSaved) {
                setNameColour(static_cast<int>(i) + 1, "aqua", true);
                rowSaid[i] = tr("%1, %2, level %3, not saved",
                                "a line of the list whose entry could not be saved: %1 is the "
                                "place, %2 the name, %3 the level")
                                 .arg(place, displayText(names[i]), level);
            } else {
                rowSaid[i] =
                    tr("%1, %2, level %3, new", "a line of the list holding the entry just added: %1 is the "
                                                "place, %2 the name, %3 the level")
                        .arg(place, displayText(names[i]), level);
            }
            break;
        }
    }
    // Each entry that holds a game is an item, and so is each run of empty ones.
    QList<ListReader::Item> items;
    int current = 0;
    for (int row = 0; row < toplist::listLength; ++row) {
        if (rowSaid[row].isEmpty())
            continue;
        if (row == marked)
            current = static_cast<int>(items.size());
        items.append({rowSaid[row], row, nameLabel(row + 1)->y() - reader->y()});
    }
    reader->setItems(items, current);
}

// The focused entry's row in view after a key moved the focus (the first with the headings
// above it): the arrows' own steps leave it there mostly, Home, End and the pages do not.
void TForm2::keepInView(int row)
{
    const QRect place = nameLabel(row + 1)->geometry();
    const int top = row == 0 ? 0 : place.top();
    const int shown = ui->scrollArea->viewport()->height();
    const int at = scrollPosition();
    if (top < at)
        setScrollPosition(top);
    else if (place.bottom() + 1 > at + shown)
        setScrollPosition(place.bottom() + 1 - shown);
}

QString TForm2::brokenLevelText(const toplist::ConversionError &e)
{
    return tr("'%1' is not a valid integer value", "%1 is a level read from the list file")
        .arg(visibleText(displayText(e.text())));
}

QString TForm2::heldTooLongText() const
{
    return tr("Your entry was not saved. Another game held the Top 20 for more than %n seconds.", nullptr,
              leaveWaitMs / 1000);
}

QString TForm2::problemText(const listfile::Result &result)
{
    const QString file = QFile::decodeName(QByteArray::fromStdString(result.path));
    switch (result.problem) {
    case listfile::Problem::DiskFull:
        return tr("The disk is full. The Top 20 was not saved.");
    case listfile::Problem::NotWritable:
        return tr("%1 may not be written. The Top 20 was not saved.").arg(file);
    case listfile::Problem::LockIsFolder:
        return tr("The Top 20 cannot be locked, %1 is a folder. The Top 20 was not saved.").arg(file);
    case listfile::Problem::LockIsLink:
        return tr("The Top 20 cannot be locked, %1 is a symbolic link. The Top 20 was not saved.").arg(file);
    case listfile::Problem::LockNotFile:
        return tr("The Top 20 cannot be locked, %1 is not a plain file. The Top 20 was not saved.").arg(file);
    case listfile::Problem::LockUnreadable:
        return tr("The Top 20 cannot be locked, %1 may not be opened. The Top 20 was not saved.").arg(file);
    case listfile::Problem::None:
    case listfile::Problem::WriteFailed:
        break;
    }
    return tr("%1 could not be written, %2. The Top 20 was not saved.", "%2 is the system's reason")
        .arg(file, QString::fromLocal8Bit(std::strerror(result.error)));
}

void TForm2::settleBeforeLeaving(QWidget *parent)
{
    if (unsaved.empty())
        return;
    retrySave();
    finishTry(firstTryMs + firstWriteMs);
    if (unsaved.empty())
        return;
    QProgressDialog wait(parent);
    wait.setObjectName(QStringLiteral("saveWait"));
    wait.setWindowTitle(tr("Top 20"));
    wait.setLabelText(tr("Saving the Top 20. Waiting for another game to finish saving, at most %n seconds.",
                         nullptr, leaveWaitMs / 1000));
    wait.setCancelButton(nullptr);
    wait.setRange(0, 0);
    wait.setAutoClose(false);
    wait.setAutoReset(false);
    wait.setMinimumDuration(0);
    wait.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    bool closed = false;
    const auto giveUp = [&] {
        closed = true;
        loop.quit();
    };
    connect(&wait, &QProgressDialog::canceled, &loop, giveUp);
    connect(&wait, &QDialog::finished, &loop, giveUp);
    QElapsedTimer waited;
    waited.start();
    QTimer tick;
    tick.setInterval(retryMs);
    connect(&tick, &QTimer::timeout, &loop, [&] {
        retrySave();
        if (unsaved.empty() || waited.elapsed() >= leaveWaitMs)
            loop.quit();
    });
    tick.start();
    wait.show();
    loop.exec();
    tick.stop();
    // A try under way ends first, whatever the bound: killed mid-write, the list would be
    // left as it was, but the player would never learn whether the entry is in it.
    finishTry(-1);
    if (unsaved.empty()) {
        wait.hide();
        return;
    }
    if (closed) {
        wait.hide();
        notSaved(tr("Your entry was not saved. The game was closed while it waited for another game to "
                    "finish saving."));
        return;
    }
    // Past the bound: said in the window that waited and on stderr, and the game goes on (or
    // leaves, with a status that says the loss) without a message box waiting for a click.
    const QString why = heldTooLongText();
    wait.setLabelText(why);
    unsaved.clear();
    leftUnsaved = true;
    setSaveState(SaveState::NotSaved, why);
    tellStderr(why);
    wait.hide();
}

QString TForm2::displayText(const std::string &bytes)
{
    if (toplist::isUtf8(bytes)) {
        // Kept whole: fromUtf8 would drop a byte-order mark at the start, which a message about
        // a broken level must show.
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }
    return cp1252::decode(bytes);
}

QString TForm2::visibleText(const QString &text)
{
    QString out;
    const auto characters = text.toUcs4(); // QList<uint> in Qt 6.4, QList<char32_t> in 6.8
    for (const char32_t c : characters) {
        const QChar::Category category = QChar::category(c);
        const bool shows = c == U' ' || (QChar::isPrint(c) && category != QChar::Other_Format &&
                                         category != QChar::Separator_Space);
        if (shows)
            out += QString::fromUcs4(&c, 1);
        else
            out += QStringLiteral("\\u") +
                   QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    }
    return out;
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
            // One call to arg: a name holding "%3" stays the name.
            rowSaid[i] =
                tr("%1, %2, level %3", "a line of the list: %1 is the place, %2 the name, %3 the level")
                    .arg(QString::number(i + 1), displayText(names[i]), QString::number(levels[i]));
            ++i;
            continue;
        }
        int last = i;
        while (last + 1 < toplist::listLength && empty(last + 1))
            ++last;
        rowSaid[i] =
            last == i ? tr("entry %1 empty", "spoken; %1 is the place").arg(i + 1)
                      : tr("entries %1 to %2 empty", "spoken; %1 to %2 are places").arg(i + 1).arg(last + 1);
        for (int j = i + 1; j <= last; ++j)
            rowSaid[j].clear();
        i = last + 1;
    }
}

void TForm2::setNameColour(int row, const char *colour, bool struck)
{
    QLabel *label = nameLabel(row);
    const QString style = label->property("designStyle").toString() +
                          QStringLiteral(" color: %1;").arg(colour) +
                          (struck ? QStringLiteral(" text-decoration: line-through;") : QString());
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
