// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "main.h"

#include "gamewindow.h"

#include "components/artwork.h"
#include "components/boardfocus.h"
#include "components/imageview.h"
#include "components/keyrelease.h"
#include "components/placement.h"
#include "components/spokenline.h"
#include "helppi.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/soundplayer.h"
#include "taso.h"
#include "toplista2.h"
#include "ui_main.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

#include <algorithm>
#include <array>
#include <optional>

TForm1 *Form1 = nullptr;

std::unique_ptr<QMainWindow> gamewindow::make(SoundPlayer &sound)
{
    return std::make_unique<TForm1>(sound);
}

void gamewindow::setGlobal(QMainWindow *window)
{
    Form1 = static_cast<TForm1 *>(window);
}

namespace {
// Where the form puts a row's slots: row 1 at the bottom of the board, each row 32 above the last.
int slotTopOf(int row)
{
    return 296 - 32 * (row - 1);
}

QString rowSummaryNameOf(int row)
{
    return QStringLiteral("r%1summary").arg(row);
}

std::size_t indexOf(int oneBased)
{
    return static_cast<std::size_t>(oneBased - 1);
}
} // namespace

TForm1::Components::Components(TForm1 *window) : ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(window);
}

TForm1::Components::~Components() = default;

TForm1::TForm1(SoundPlayer &soundPlayer, cLauta::Generator generator, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      components(this), ui(*components.ui), session(std::move(generator)), sound(soundPlayer),
      keyRelease(new KeyRelease(this))
{
    settingsWriter.setMaxThreadCount(1);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Sized now, before the native window exists: the first-run help runs a modal loop
    // inside the first show, and a window still at its default size would keep that size.
    layout()->activate();
    findImages();
    connectHandlers();
    session.setListener(this);
    Button1Click();
}

void TForm1::setLevelText(const QString &text)
{
    ui.Level->setText(text);
    const QString level = BoardSpeech::levelName(text);
    if (ui.Level->accessibleName() != level)
        ui.Level->setAccessibleName(level);
}

TForm1::~TForm1()
{
    session.setListener(nullptr);
    // The window's children outlive this part of it: focus moving among them as they close
    // must not ask the half-destroyed window for its texts.
    disconnect(boardFocus, nullptr, this, nullptr);
    FormDestroy();
}

// Each image of the board is known by its place, found once by its name in the form.
void TForm1::findImages()
{
    const QList<ImageView *> views = findChildren<ImageView *>();
    for (ImageView *view : views) {
        const std::optional<BoardPlace> place = boardplaces::parse(view->objectName());
        if (!place)
            continue;
        switch (place->kind) {
        case BoardPlace::Kind::Slot:
            slotViews[indexOf(place->row)][indexOf(place->column)] = view;
            places.insert(view, *place);
            break;
        case BoardPlace::Kind::KeyPeg:
            keyPegViews[indexOf(place->row)][indexOf(place->column)] = view;
            break;
        case BoardPlace::Kind::Secret:
            secretViews[indexOf(place->column)] = view;
            break;
        }
    }
    for (std::size_t i = 0; i < colours.size(); ++i) {
        tray[i] = findChild<ImageView *>(QString::fromLatin1(colours[i].image));
        trayColours.insert(tray[i], &colours[i]);
    }
}

ImageView *TForm1::slotAt(int row, int column) const
{
    return slotViews[indexOf(row)][indexOf(column)];
}

ImageView *TForm1::keyPegAt(int row, int k) const
{
    return keyPegViews[indexOf(row)][indexOf(k)];
}

ImageView *TForm1::secretAt(int k) const
{
    return secretViews[indexOf(k)];
}

ImageView *TForm1::trayImageOf(const Colour &c) const
{
    return tray[indexOf(c.number)];
}

void TForm1::connectHandlers()
{
    for (const Colour &c : colours) {
        ImageView *view = trayImageOf(c);
        view->onMouseDown([this](ImageView *s, Qt::MouseButton b) { keltnappiMouseDown(s, b); });
        view->setAccessibleName(BoardSpeech::trayName(c));
    }
    // The keys follow the tray as the player sees it, from the top down.
    trayByKey = tray;
    std::sort(trayByKey.begin(), trayByKey.end(),
              [](const ImageView *a, const ImageView *b) { return a->y() < b->y(); });
    for (std::size_t k = 0; k < trayByKey.size(); ++k)
        trayByKey[k]->setToolTip(
            BoardSpeech::trayTip(*trayColours.value(trayByKey[k]), static_cast<int>(k + 1)));
    // Every image that shows a peg says where it is and what it shows.
    const auto named = [this](ImageView *view, const BoardPlace &place) {
        connect(view, &ImageView::pictureChanged, this,
                [this, view, place] { updateAccessibleName(view, place); });
        updateAccessibleName(view, place);
    };
    for (int row = 1; row <= cLauta::rowCount; ++row) {
        for (int k = 1; k <= cRivi::pegCount; ++k)
            named(keyPegAt(row, k), {BoardPlace::Kind::KeyPeg, row, k});
        // The row's result in one line for a screen reader, over its key pegs.
        auto *line = new SpokenLine(ui.clientArea);
        line->setObjectName(rowSummaryNameOf(row));
        line->setGeometry(204, slotTopOf(row), 64, 32);
        rowLines[indexOf(row)] = line;
    }
    // Where changes are announced to a screen reader.
    announcer = new Announcer(ui.clientArea);
    announcer->setObjectName(QStringLiteral("announcer"));
    announcer->setGeometry(0, 0, 1, 1);
    connect(announcer, &Announcer::announced, this, &TForm1::announced);
    // As an action's text goes out, the board's name says the game as it is now, so a screen
    // reader's "where am I" is never stale.
    connect(announcer, &Announcer::aboutToAnnounce, this, &TForm1::renameBoard);
    // Over the board, so its frame shows over the pegs; the menu bar and the dialogs hand the
    // keyboard back to it.
    boardFocus = new BoardFocus(ui.clientArea);
    boardFocus->setObjectName(QStringLiteral("board"));
    boardFocus->setGeometry(ui.Image5->geometry());
    connect(boardFocus, &BoardFocus::focusArriving, this, [this] { boardFocus->rename(focusText()); });
    connect(boardFocus, &BoardFocus::cursorMoved, this, &TForm1::moveCursor);
    // The button takes the focus only once the row is full; until then Tab says why not.
    connect(boardFocus, &BoardFocus::tabStayed, this, [this] { announce(notYetText()); });
    setTabOrder(boardFocus, ui.BitBtn1);
    for (int row = 1; row <= cLauta::rowCount; ++row) {
        for (int column = 1; column <= cRivi::pegCount; ++column) {
            const BoardPlace place{BoardPlace::Kind::Slot, row, column};
            ImageView *slot = slotAt(row, column);
            slot->onDragOver([this, place](ImageView *, QObject *source) { return dragOver(place, source); });
            slot->onDrop([this, place](ImageView *, QObject *source) { drop(place, source); });
            named(slot, place);
        }
    }
    for (int k = 1; k <= cRivi::pegCount; ++k)
        named(secretAt(k), {BoardPlace::Kind::Secret, 0, k});
    connect(ui.BitBtn1, &QAbstractButton::clicked, this, &TForm1::BitBtn1Click);
    connect(ui.Button1, &QAbstractButton::clicked, this, &TForm1::Button1Click);
    connect(ui.NewGameMenu, &QAction::triggered, this, &TForm1::Button1Click);
    connect(ui.TopMenu, &QAction::triggered, this, &TForm1::TopMenuClick);
    connect(ui.Exit, &QAction::triggered, this, &TForm1::ExitClick);
    connect(ui.ONSound, &QAction::triggered, this, &TForm1::ONSoundClick);
    connect(ui.OFFSound, &QAction::triggered, this, &TForm1::OFFSoundClick);
    connect(ui.Help2, &QAction::triggered, this, &TForm1::Help2Click);
    connect(ui.PegSymbols, &QAction::triggered, this, &TForm1::PegSymbolsClick);
    connect(ui.PracticeAids, &QAction::triggered, this, &TForm1::PracticeAidsClick);
    connect(ui.HintMenu, &QAction::triggered, this, &TForm1::HintClick);
    // The mark needs a line of the menu's size, which the board's corner has no room for besides the
    // count. As tall as the bar, so its text lines up with the menus' titles; a margin on the window's
    // side only, as the titles' own padding keeps it off them.
    ui.practiceMark->setAlignment(Qt::AlignVCenter);
    ui.practiceMark->setMinimumHeight(ui.MainMenu1->sizeHint().height());
    const int edge = ui.MainMenu1->style()->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, ui.MainMenu1);
    ui.practiceMark->setContentsMargins(isRightToLeft() ? edge : 0, 0, isRightToLeft() ? 0 : edge, 0);
    ui.MainMenu1->setCornerWidget(ui.practiceMark, Qt::TopRightCorner);
    // Qt 6.4 and 6.8 give a menu bar's accessible its menus alone, not its corner: a screen reader
    // meets the mark on the board, where it always was.
    practiceLine = new SpokenLine(ui.clientArea);
    practiceLine->setObjectName(QStringLiteral("practiceMarkLine"));
    practiceLine->setGeometry(205, 40, 67, 20);
    // Escape out of a menu leaves the menu bar holding the keys; Enter must still reach the board.
    ui.MainMenu1->installEventFilter(this);
    // Once the last menu has closed and the bar lets go of its title, the keys are the board's.
    const QList<QMenu *> menus = ui.MainMenu1->findChildren<QMenu *>();
    for (QMenu *menu : menus)
        connect(menu, &QMenu::aboutToHide, this, &TForm1::menuBarClosed, Qt::QueuedConnection);
}

// What a screen reader says for a slot, a key peg or a secret peg: where it is and what it shows.
void TForm1::updateAccessibleName(ImageView *view, const BoardPlace &place)
{
    QString said;
    if (place.kind == BoardPlace::Kind::KeyPeg) {
        // The names read backwards: pienvalk ("small white") holds the black key peg, pienmust the white.
        if (view->picture() == ui.pienvalk->picture())
            said = BoardSpeech::blackKeyPeg();
        else if (view->picture() == ui.pienmust->picture())
            said = BoardSpeech::whiteKeyPeg();
        else
            said = BoardSpeech::colourOrEmpty(nullptr);
    } else {
        QString shows = BoardSpeech::colourOrEmpty(colourShownBy(view));
        if (view->picture() == ui.tasotyhja->picture())
            shows = BoardSpeech::blocked();
        if (view->picture() == ui.kysynap->picture())
            shows = BoardSpeech::hidden();
        said = place.kind == BoardPlace::Kind::Secret
                   ? BoardSpeech::secretName(place.column, shows)
                   : BoardSpeech::slotText(QString::number(place.row), QString::number(place.column), shows);
    }
    // Every change is an event on the accessibility bus; a new level would flood a screen reader.
    if (said != view->accessibleName())
        view->setAccessibleName(said);
}

// ---- Board view operations ----

void TForm1::showKeyPegs(const QString &score)
{
    const int exact = score.at(0).digitValue();
    const int colourOnly = score.at(1).digitValue();
    const int row = session.currentRow();
    if (row + 1 <= cLauta::rowsForLevel(session.level()))
        rowResultSound(colourOnly, exact);
    // pienvalk holds the black key peg and pienmust the white one, whatever their names say.
    for (int i = 1; i <= exact; ++i)
        keyPegAt(row, i)->copyPictureFrom(*ui.pienvalk);
    for (int j = 1; j <= colourOnly && exact + j < 5; ++j)
        keyPegAt(row, exact + j)->copyPictureFrom(*ui.pienmust);
    updateRowSummary(row);
}

void TForm1::clearKeyPegs()
{
    for (int row = 1; row <= cLauta::rowCount; ++row) {
        for (int k = 1; k <= cRivi::pegCount; ++k)
            keyPegAt(row, k)->clearPicture();
        updateRowSummary(row);
    }
}

QString TForm1::rowSummary(int row) const
{
    return speech.rowSummary(row);
}

void TForm1::updateRowSummary(int row)
{
    SpokenLine *line = rowLines[indexOf(row)];
    if (session.scored(row))
        line->setText(rowSummary(row));
    else if (!line->text().isEmpty())
        line->setText(QString());
}

// The marker sits in the board's left margin beside the row in play, with peg symbols on.
void TForm1::updateRowMarker()
{
    const int row = session.currentRow();
    const bool inPlay = session.rowInPlay();
    ui.rowmarker->move(ui.rowmarker->x(), slotTopOf(row) + 10);
    const QString marked = BoardSpeech::rowMarkerName(row);
    if (ui.rowmarker->accessibleName() != marked)
        ui.rowmarker->setAccessibleName(marked);
    ui.rowmarker->setVisible(inPlay && artwork::symbols());
}

void TForm1::announce(const QString &text)
{
    announcer->say(text);
}

// Asked as the board gets the focus: what the action that moved it there said goes first.
QString TForm1::focusText()
{
    QString text =
        session.gameOver() && gameOverSaid ? BoardSpeech::boardAfterGameOverText() : speech.boardText();
    boardLine = speech.boardText();
    if (!introduced) {
        introduced = true;
        QStringList keys;
        for (ImageView *view : trayByKey) {
            if (const Colour *colour = trayColours.value(view))
                keys << BoardSpeech::shownName(*colour);
        }
        text += QLatin1Char(' ') + BoardSpeech::keysText(keys) + QLatin1Char(' ') +
                BoardSpeech::readingKeysText();
    }
    const QString pending = announcer->takePending();
    return pending.isEmpty() ? text : pending + QLatin1Char(' ') + text;
}

void TForm1::renameBoard()
{
    const QString now = speech.boardText();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Orca 48 speaks a name change of the focus at once, ahead of an announcement sent with it,
    // and reads a name changed unannounced as it was ("where am I" then says the row before).
    // Where the row or the game changes, the action's text goes out as the start of the new name.
    if (boardFocus->hasFocus() && !session.gameOver() && now != boardLine) {
        boardLine = now;
        boardFocus->rename(announcer->takePending() + QLatin1Char(' ') + now);
        return;
    }
#endif
    boardLine = now;
    // Orca 43 reads the name anew when asked, and the action's text is a notification.
    boardFocus->setName(now);
}

void TForm1::focusBoard()
{
    if (!boardFocus->hasFocus())
        boardFocus->setFocus(Qt::OtherFocusReason);
}

void TForm1::moveCursor(int rows, int columns)
{
    const int inPlay = cLauta::rowsForLevel(session.level());
    int row = std::clamp(cursorRow ? cursorRow : session.currentRow(), 1, inPlay);
    std::optional<BoardSpeech::Edge> edge;
    if (rows != 0) {
        if (row + rows < 1)
            edge = BoardSpeech::Edge::LowestRow;
        else if (row + rows > inPlay)
            edge = BoardSpeech::Edge::HighestRow;
        row = std::clamp(row + rows, 1, inPlay);
        cursorColumn = 0;
    }
    if (columns != 0 && cursorColumn == 0) {
        cursorColumn = 1;
    } else if (columns != 0) {
        if (cursorColumn + columns < 1)
            edge = BoardSpeech::Edge::FirstColumn;
        else if (cursorColumn + columns > cRivi::pegCount)
            edge = BoardSpeech::Edge::LastColumn;
        cursorColumn = std::clamp(cursorColumn + columns, 1, cRivi::pegCount);
    }
    cursorRow = row;
    updateCursorFrame();
    // Why nothing moved comes first; the place the cursor stays on follows.
    if (edge)
        announce(BoardSpeech::edgeText(*edge));
    announce(cursorColumn == 0 ? speech.rowLine(row) : speech.slotLine(row, cursorColumn));
}

// Placing, taking back and submitting act on the current row: the cursor goes back to it.
void TForm1::resetCursor()
{
    cursorRow = 0;
    cursorColumn = 0;
    updateCursorFrame();
}

void TForm1::updateCursorFrame()
{
    if (cursorRow == 0) {
        boardFocus->setFrame({});
        return;
    }
    QRect frame;
    if (cursorColumn != 0) {
        frame = slotAt(cursorRow, cursorColumn)->geometry();
    } else {
        for (int k = 1; k <= cRivi::pegCount; ++k)
            frame |= slotAt(cursorRow, k)->geometry() | keyPegAt(cursorRow, k)->geometry();
    }
    boardFocus->setFrame(frame.translated(-boardFocus->pos()).adjusted(-1, -1, 1, 1));
}

void TForm1::clearLevelPegs(int L)
{
    for (int row = 1; row <= cLauta::rowsForLevel(L); ++row) {
        for (int column = 1; column <= cRivi::pegCount; ++column)
            slotAt(row, column)->clearPicture();
    }
    for (int k = 1; k <= cRivi::pegCount; ++k)
        secretAt(k)->copyPictureFrom(*ui.kysynap);
}

// The colour whose tray picture the image shows, if any.
const Colour *TForm1::colourShownBy(const ImageView *view) const
{
    for (const Colour &c : colours) {
        if (view->picture() == trayImageOf(c)->picture())
            return &c;
    }
    return nullptr;
}

void TForm1::revealSecret()
{
    const std::string digits = session.board().secretDigits();
    for (int k = 1; k <= cRivi::pegCount; ++k) {
        if (const Colour *c = colourOfNumber(QChar::fromLatin1(digits.at(indexOf(k))).digitValue()))
            secretAt(k)->copyPictureFrom(*trayImageOf(*c));
    }
}

void TForm1::setUpLevel(int L)
{
    if (L == 1)
        return;
    setLevelText(QString::number(L));
    for (int column = 1; column <= cRivi::pegCount; ++column)
        slotAt(cLauta::blockedRowOfLevel(L), column)->copyPictureFrom(*ui.tasotyhja);
}

// ---- Placing pegs ----

// Called for every move of a drag over a slot: one look-up, of what is dragged.
bool TForm1::dragOver(const BoardPlace &slot, const QObject *source) const
{
    return trayColours.contains(source) && session.acceptsDrop(slot.row);
}

void TForm1::drop(const BoardPlace &slot, const QObject *source)
{
    if (const Colour *c = trayColours.value(source)) {
        session.place(slot.column, *c);
        announce(speech.placedText(*c, slot.column));
    }
    resetCursor();
    ui.BitBtn1->setEnabled(session.rowComplete());
    playSound(QStringLiteral("nappi.dat"));
}

void TForm1::keltnappiMouseDown(QObject *sender, Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        placeInFirstFreeSlot(sender);
}

void TForm1::placeInFirstFreeSlot(const QObject *trayImage)
{
    if (const std::optional<int> column = session.firstFreeColumn()) {
        drop({BoardPlace::Kind::Slot, session.currentRow(), *column}, trayImage);
        return;
    }
    // Nowhere to put it: say why.
    announce(session.gameOver() ? speech.gameOverText() : speech.fullText(session.currentRow()));
}

// ---- Turns, levels and game over ----

void TForm1::Button1Click()
{
    settleTopList();
    gameOverSaid = false;
    session.newGame();
    startRow();
    // Said after the changes to every row: a screen reader that falls behind drops a
    // notification with more changes waiting behind it. The first start says so as the board
    // first gets the focus.
    if (shown)
        announce(speech.newGameText());
    focusBoard();
}

void TForm1::BitBtn1Click()
{
    const int row = session.currentRow();
    const GameSession::Submitted submitted = session.submit();
    if (submitted == GameSession::Submitted::NotFull)
        return;
    resetCursor();
    const QString count = codesLeftLine();
    announce(count.isEmpty() ? speech.resultLine(row) : BoardSpeech::withNote(speech.resultLine(row), count));
    switch (submitted) {
    case GameSession::Submitted::LevelWon:
    case GameSession::Submitted::GameWon:
        levelWon(submitted == GameSession::Submitted::GameWon);
        return;
    case GameSession::Submitted::GameLost:
        gameLostSound();
        gameOver();
        return;
    case GameSession::Submitted::NotFull:
    case GameSession::Submitted::NextRow:
        break;
    }
    startRow();
    focusBoard();
}

// The row in play's controls: nothing to submit yet, the cursor on it.
void TForm1::startRow()
{
    ui.BitBtn1->setEnabled(false);
    resetCursor();
}

void TForm1::levelWon(bool last)
{
    playSound(QStringLiteral("alppa.dat"));
    announce(speech.levelWonText());
    if (last)
        endGame();
    keyRelease->whenLetGo([this, last] {
        if (last)
            showEndOfGame();
        announcer->flush();
        {
            // Made for each win and freed once it has closed: nothing of it is kept between wins,
            // and the start does not pay for its controls.
            TTasoForm dialog(this);
            dialog.exec();
            backFromDialog();
        }
        nextLevel();
    });
}

void TForm1::nextLevel()
{
    session.nextLevel();
    startRow();
    // The new level is said as the board gets the focus back; when the dialog gave it back
    // before the level was set up, the board says it as its name changes.
    boardLine = speech.boardText();
    if (boardFocus->hasFocus())
        boardFocus->rename(boardLine);
    focusBoard();
}

void TForm1::gameOver()
{
    endGame();
    keyRelease->whenLetGo([this] { showEndOfGame(); });
}

void TForm1::endGame()
{
    ui.BitBtn1->setEnabled(false);
    // The Top 20 comes next: F2 is said once it can be used, as the board gets the focus back.
    announce(session.practiceGame()
                 ? BoardSpeech::withNote(speech.gameEndsText(), BoardSpeech::practiceGameText())
                 : speech.gameEndsText());
    gameOverSaid = true;
}

void TForm1::showEndOfGame()
{
    announcer->flush();
    // The name dialog closes before the Top 20 opens, and the window system hands the board
    // the focus between the two: nothing is said of it then. The Top 20 showing ends that, as
    // the focus may come back before its modal loop has returned.
    boardFocus->setQuiet(true);
    if (Form2) {
        Form2->installEventFilter(this);
        Form2->execWithEntry(session.pendingEntry(), keyRelease);
        Form2->removeEventFilter(this);
    }
    boardFocus->setQuiet(false);
    backFromDialog();
    focusBoard();
}

// ---- Window events and menu ----

// The keys typed the moment a dialog is gone are the game's: the window asks to be active again
// at once rather than waiting for the window system to hand it the keyboard.
void TForm1::backFromDialog()
{
    activateWindow();
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (shown)
        return;
    shown = true;
    // At the first show only: the player may move the window, and it stays where it is put.
    placement::centreOnScreen(this);
    FormShow();
}

void TForm1::FormShow()
{
    focusBoard();
    loadSymbolSetting();
    loadPracticeSetting();
    if (!files::exists(QStringLiteral("TULPEX.DAT")))
        ui.Help2->trigger();
    loadSoundSetting();
}

void TForm1::FormDestroy()
{
    saveSoundSetting();
}

void TForm1::ExitClick()
{
    close();
}

// ---- A Top-20 entry still waiting for another game's save ----

// Closing the window (File > Exit too) and a new game first save an entry that waits, or say
// that it was not saved.
void TForm1::settleTopList()
{
    if (Form2 && Form2->savePending())
        Form2->settleBeforeLeaving(this);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    settleTopList();
    QMainWindow::closeEvent(event);
}

void TForm1::Help2Click()
{
    keyRelease->whenLetGo([this] {
        if (Form4)
            Form4->exec();
        backFromDialog();
    });
}

void TForm1::TopMenuClick()
{
    keyRelease->whenLetGo([this] {
        session.dropPendingEntry();
        if (Form2)
            Form2->exec();
        backFromDialog();
    });
}

// Keys 1..6 place the tray's pegs from the top down, as a right click on them does; Backspace takes
// back the last peg placed; Enter clicks the submit button.
void TForm1::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (key >= Qt::Key_1 && key <= Qt::Key_6 && modifiers == Qt::NoModifier) {
        placeInFirstFreeSlot(colourImageOfKey(key - Qt::Key_0));
        return;
    }
    if (key == Qt::Key_F10 && modifiers == Qt::NoModifier) {
        openMenuBar();
        return;
    }
    if (key == Qt::Key_Backspace && modifiers == Qt::NoModifier) {
        takeBackPeg();
        return;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && submitReachable()) {
        ui.BitBtn1->click();
        return;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        announce(notYetText());
        resetCursor();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// Why the row cannot be submitted yet: what it still lacks, or that the game is over.
QString TForm1::notYetText() const
{
    return session.gameOver() ? speech.gameOverText() : speech.notFullText(session.currentRow());
}

ImageView *TForm1::colourImageOfKey(int key) const
{
    if (key < 1 || key > static_cast<int>(trayByKey.size()))
        return nullptr;
    return trayByKey[static_cast<std::size_t>(key - 1)];
}

// Only in the row in play, before it is submitted, and never once the game is over.
void TForm1::takeBackPeg()
{
    resetCursor();
    if (!session.rowInPlay()) {
        announce(speech.gameOverText());
        return;
    }
    if (const auto taken = session.takeBack()) {
        ui.BitBtn1->setEnabled(session.rowComplete());
        announce(speech.takenBackText(taken->second, taken->first));
        return;
    }
    announce(speech.nothingToTakeBackText(session.currentRow()));
}

// F10 opens the first menu, as GTK and KDE desktops do, and the first Escape leaves the bar.
// The bar holds the focus meanwhile, so the board is not read again between two menus.
void TForm1::openMenuBar()
{
    const QList<QAction *> menus = ui.MainMenu1->actions();
    if (menus.isEmpty() || QApplication::activePopupWidget() || ui.MainMenu1->activeAction())
        return;
    ui.MainMenu1->setFocus(Qt::MenuBarFocusReason);
    ui.MainMenu1->setActiveAction(menus.first());
    menusByF10 = true;
}

// Out of the menu bar's keyboard mode, so its highlighted title lets go too.
void TForm1::leaveMenuBar()
{
    if (QApplication::activePopupWidget() || !ui.MainMenu1->activeAction())
        return;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(ui.MainMenu1, &escape);
    ui.MainMenu1->clearFocus();
}

// The menu bar keeps the focus after its menus close until it is told otherwise; while no menu
// is open and no title is highlighted, it gives it back to the board.
void TForm1::menuBarClosed()
{
    if (QApplication::activePopupWidget())
        return;
    if (menusByF10) {
        menusByF10 = false;
        leaveMenuBar();
        focusBoard();
        return;
    }
    if (!ui.MainMenu1->activeAction() && ui.MainMenu1->hasFocus())
        focusBoard();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Form2 && event->type() == QEvent::Show)
        boardFocus->setQuiet(false);
    if (watched == ui.MainMenu1 && event->type() == QEvent::KeyPress && !QApplication::activePopupWidget()) {
        QMetaObject::invokeMethod(this, &TForm1::menuBarClosed, Qt::QueuedConnection);
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && submitReachable()) {
            leaveMenuBar();
            ui.BitBtn1->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The player can click the submit button only while it is enabled and not covered by "Press F2".
bool TForm1::submitReachable() const
{
    return ui.BitBtn1->isEnabled() && !ui.BitBtn1->isHidden() && !session.gameOver();
}

// ---- Sounds ----

void TForm1::playSound(const QString &fileName)
{
    if (soundOn == 1)
        sound.playFound(fileName, files::find);
}

void TForm1::rowResultSound(int colourOnly, int exact)
{
    if (exact == 4)
        return;
    const int v = (colourOnly + exact == 4) ? 7 : 2 * exact + colourOnly;
    switch (v) {
    case 7:
        playSound(QStringLiteral("lostu7.dat"));
        break;
    case 6:
    case 5:
        playSound(QStringLiteral("lostu6.dat"));
        break;
    case 4:
    case 3:
        playSound(QStringLiteral("lostu5.dat"));
        break;
    case 2:
    case 1:
        playSound(QStringLiteral("lostu4.dat"));
        break;
    case 0:
        playSound(QStringLiteral("lostu0.dat"));
        break;
    default:
        break;
    }
}

void TForm1::gameLostSound()
{
    static const std::array<const char *, 8> byLevel = {"laug.dat", "esroh.dat", "kolkus.dat", "peeh.dat",
                                                        "nox.dat",  "torob.dat", "yrt.dat",    "nazr.dat"};
    const int level = session.level();
    if (level >= 1 && level <= 8)
        playSound(QString::fromLatin1(byLevel[static_cast<std::size_t>(level - 1)]));
}

void TForm1::ONSoundClick()
{
    soundOn = 1;
    ui.OFFSound->setChecked(false);
    ui.ONSound->setChecked(true);
}

void TForm1::OFFSoundClick()
{
    soundOn = 0;
    ui.OFFSound->setChecked(true);
    ui.ONSound->setChecked(false);
}

void TForm1::loadSoundSetting()
{
    soundOn = settings::loadSounds() ? 1 : 0;
    if (soundOn == 1)
        ONSoundClick();
    else
        OFFSoundClick();
}

void TForm1::PegSymbolsClick(bool on)
{
    artwork::setSymbols(on);
    ui.PegSymbols->setChecked(on);
    const QList<QWidget *> widgets = findChildren<QWidget *>();
    for (QWidget *w : widgets)
        w->update();
    updateRowMarker();
    saveBesideTheWindow(settings::saveSymbols, on);
}

void TForm1::loadSymbolSetting()
{
    const bool on = settings::loadSymbols();
    artwork::setSymbols(on);
    ui.PegSymbols->setChecked(on);
    updateRowMarker();
}

// A toggle's setting is written off the window's thread; a failure comes back to be said in the
// window. The writes keep their order (one thread), and leaving waits for them.
void TForm1::saveBesideTheWindow(void (*save)(bool), bool on)
{
    settingsWriter.start([this, save, on] {
        try {
            save(on);
        } catch (const std::exception &e) {
            const QString message = QString::fromLocal8Bit(e.what());
            const auto tell = [message] { errors::report(message); };
            QMetaObject::invokeMethod(this, tell, Qt::QueuedConnection);
        }
    });
}

void TForm1::saveSoundSetting()
{
    settingsWriter.waitForDone();
    try {
        settings::saveSounds(soundOn == 1);
    } catch (const std::exception &e) {
        // The window is going away; say so and let it close.
        errors::report(QString::fromLocal8Bit(e.what()));
    }
}

// ---- Practice aids ----

void TForm1::PracticeAidsClick(bool on)
{
    const bool wasPractice = session.practiceGame();
    session.setPracticeAids(on);
    if (session.practiceGame() && !wasPractice)
        announce(BoardSpeech::practiceGameText());
    saveBesideTheWindow(settings::savePractice, on);
}

void TForm1::loadPracticeSetting()
{
    session.setPracticeAids(settings::loadPractice());
}

QString TForm1::codesLeftLine() const
{
    const std::optional<int> left = session.codesLeft();
    return left ? BoardSpeech::codesLeftText(*left) : QString();
}

// With the aids off none of this shows and the hint cannot be reached.
void TForm1::updatePracticeView()
{
    const QString count = codesLeftLine();
    if (ui.codesLeft->text() != count)
        ui.codesLeft->setText(count);
    ui.codesLeft->setVisible(!count.isEmpty());
    const bool practiceGame = session.practiceGame();
    ui.PracticeAids->setChecked(session.practiceAids());
    if (practiceGame && ui.practiceMark->text() != BoardSpeech::practiceGameMark()) {
        ui.practiceMark->setText(BoardSpeech::practiceGameMark());
        ui.practiceMark->setToolTip(BoardSpeech::practiceGameText());
        ui.practiceMark->setAccessibleName(BoardSpeech::practiceGameText());
    }
    ui.practiceMark->setVisible(practiceGame);
    practiceLine->setText(practiceGame ? BoardSpeech::practiceGameText() : QString());
    ui.HintMenu->setEnabled(session.practiceAids());
    ui.HintMenu->setVisible(session.practiceAids());
}

// Fills the row in play with a code that agrees with every scored row, keeping the player's pegs
// where such a code allows.
void TForm1::HintClick()
{
    if (!session.practiceAids())
        return;
    resetCursor();
    if (!session.rowInPlay()) {
        announce(speech.gameOverText());
        return;
    }
    const int row = session.currentRow();
    const auto hint = session.hint();
    if (!hint) {
        announce(BoardSpeech::noHintText());
        return;
    }
    QStringList placed;
    for (const auto &[column, colour] : *hint)
        placed << speech.placedText(*colour, column);
    ui.BitBtn1->setEnabled(session.rowComplete());
    if (placed.isEmpty()) {
        announce(speech.rowLine(row));
        return;
    }
    announce(BoardSpeech::placementsText(placed));
    playSound(QStringLiteral("nappi.dat"));
}

// ---- What the session tells ----

void TForm1::slotChanged(int row, int column)
{
    ImageView *slot = slotAt(row, column);
    if (const Colour *colour = session.slotColour(row, column))
        slot->copyPictureFrom(*trayImageOf(*colour));
    else
        slot->clearPicture();
}

void TForm1::rowScored(int row)
{
    const auto [black, white] = session.keyPegs(row);
    showKeyPegs(black == cRivi::pegCount ? QStringLiteral("40")
                                         : QStringLiteral("%1%2").arg(black).arg(white));
}

void TForm1::gameStarted()
{
    clearKeyPegs();
    clearLevelPegs(1);
    setLevelText(QStringLiteral("1"));
}

// After level 8 the level is 1 again and its label keeps saying 8: the game is over.
void TForm1::levelStarted(int level)
{
    setUpLevel(level);
    clearKeyPegs();
    clearLevelPegs(level);
}

void TForm1::rowStarted(int)
{
    updateRowMarker();
    updatePracticeView();
}

void TForm1::secretShown()
{
    revealSecret();
}

// "Press F2" shows while the game is over.
void TForm1::gameOverChanged()
{
    ui.f2panel->setVisible(session.gameOver());
    updateRowMarker();
}

void TForm1::practiceChanged()
{
    updatePracticeView();
}
