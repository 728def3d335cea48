// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toplist/listfile.h"
#include "toplist/toplist.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <vector>

class Announcer;
class KeyRelease;
class ListLabel;
class ListReader;
class QTimer;
namespace Ui {
class TForm2;
}

// The Top-20 window: twenty rows of place, name and level, read from the list file at every show
// and written back at its end.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    static constexpr int slotCount = toplist::slotCount;

    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    void setVisible(bool visible) override;

    // Shows the list, modal, at a game's end: an entry at the level the game ended on asks for the
    // player's name first when it makes the list. The window it opens next waits for the release
    // of the key that closed the name dialog, as `keys` tells.
    int execWithEntry(std::optional<int> entryLevel, KeyRelease *keys);

    // Handlers.
    void FormShow();
    void FormKeyPress(int key);
    void FormKeyDown(int key);
    void FormResize();

    void showList();
    void highlight(unsigned int index);
    void resetHighlight();
    void loadList();
    void saveList();

    // Whether an entry of this game still waits for another game to let go of the list.
    bool savePending() const { return !unsaved.empty(); }
    // Before the game ends or starts anew: an entry that waits is saved, the game waiting for
    // the list at most 15 s and saying so, and for a write under way to its end; past
    // that, or when the player closes the waiting window, it says that the entry was not saved
    // and why (past the bound in the waiting window and on stderr, with no message box).
    void settleBeforeLeaving(QWidget *parent);
    // The same without a window to show anything in (the windows are going, or the display is
    // gone): the loss is said on stderr alone. A try under way on the worker is waited for.
    void settleWithoutWindow();
    // What the window's last line says about this game's entry, empty when there is nothing to say.
    QString saveStateText() const;
    // Whether leaving gave an entry up past the bound: the game then ends with a non-zero status.
    bool lostWhileLeaving() const { return leftUnsaved; }

    int scrollPosition() const;
    void setScrollPosition(int position);

    // Characters that show nothing (a byte-order mark, a zero-width space, a control) written
    // out as \uXXXX, for a message about what is wrong with a line of the file.
    static QString visibleText(const QString &text);
    // A name as the player reads it: UTF-8 when it is, otherwise the code page such lists were written in.
    static QString displayText(const std::string &bytes);
    // The same, kept apart from its neighbours' writing direction, as its row shows it.
    static QString isolated(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Ui::TForm2 &components();
    ListLabel *nameLabel(int row) const;
    ListLabel *levelLabel(int row) const;
    void alignRow(int row);
    void setNameColour(int row, const char *colour, bool struck = false);

    struct Entry
    {
        std::string name;
        std::int32_t level = 0;
    };
    static void addEntries(const std::vector<Entry> &entries, toplist::Names &names, toplist::Levels &levels);
    enum class SaveState
    {
        Quiet,   // nothing to say: saved at once, or no entry
        Waiting, // another game holds the list
        Saved,   // saved after a wait
        NotSaved
    };
    // One try to put this game's entries into the list, waiting at most waitMs for its lock, on a
    // worker thread: a disk slow to write or sync never holds the window's events.
    void trySave(int waitMs);
    // What a try on the worker found: the list as read and changed under the lock, and the outcome.
    struct Attempt
    {
        toplist::Names names;
        toplist::Levels levels{};
        listfile::Result result;
        QString broken; // a level in the list that is no number: nothing was written
        std::size_t entries = 0;
    };
    // Waits for the try under way at most ms and takes its outcome; false while it still runs.
    bool finishTry(int ms);
    void tryFinished(Attempt attempt);
    // The worker's word that try number `number` is done: taken, and the window redrawn.
    void takeResult(unsigned number);
    void notSaved(const QString &why);
    void setSaveState(SaveState state, const QString &line);
    void markNewEntry();
    static QString problemText(const listfile::Result &result);
    // A level in the list that is no number, shown with what cannot be seen made visible.
    static QString brokenLevelText(const toplist::ConversionError &e);
    QString heldTooLongText() const;
    void retrySave();
    void startRetry();
    void keepInView(int row);

    // Names are kept as bytes; the player's own are stored as UTF-8.
    std::string newName;
    std::int32_t newLevel = 0;
    toplist::Names names;
    toplist::Levels levels{};
    std::string lastName;
    // Handed by the game for one showing.
    std::optional<int> entryLevel;
    KeyRelease *keys = nullptr;
    // 15 s: a save holds the list for milliseconds, a disk slowed to seconds per write for a few
    // seconds; a game that holds it longer is hung, and a player leaving should not wait on it.
    int leaveWaitMs = 15000;

    Ui::TForm2 *ui = nullptr; // made at the first show
    int pendingScroll = 0;
    // Entries of this game that another game's save kept from the file so far.
    std::vector<Entry> unsaved;
    // The entry this game added last, as the window marks it.
    Entry shownEntry;
    bool entryShown = false;
    SaveState saveState = SaveState::Quiet;
    QString saveLine;
    QTimer *retry = nullptr;
    // The try under way on the worker; its result comes back to the window by a queued call.
    std::future<Attempt> running;
    unsigned tries = 0;
    bool leftUnsaved = false;
    Announcer *announcer = nullptr;
    ListReader *reader = nullptr;
    // What a screen reader says for each row: empty for the rows a run of empty ones covers.
    std::array<QString, toplist::listLength> rowSaid;

    // The tests shorten the wait.
    friend struct Top20WindowProbe;
};

extern TForm2 *Form2;
