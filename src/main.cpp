// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "main.h"

#include "components/artwork.h"
#include "components/boardfocus.h"
#include "components/imageview.h"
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
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <array>

TForm1 *Form1 = nullptr;

namespace {
QString slotNameOf(int row, int column)
{
    return QStringLiteral("r%1p%2").arg(row).arg(column);
}

QString keyPegNameOf(int row, int k)
{
    return QStringLiteral("r%1n%2").arg(row).arg(k);
}

// Where the form puts a row's slots: row 1 at the bottom of the board, each row 32 above the last.
int slotTopOf(int row)
{
    return 296 - 32 * (row - 1);
}

QString rowSummaryNameOf(int row)
{
    return QStringLiteral("r%1summary").arg(row);
}

QString imageNameOf(const Colour &c)
{
    return QString::fromLatin1(c.image);
}

// The colour's name in the player's language.
QString shownName(const Colour &c)
{
    return QCoreApplication::translate("Colour", c.shown);
}

// The first letter upper case, where the language has cases.
QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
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
      components(this), ui(*components.ui), board(generator ? cLauta(std::move(generator)) : cLauta()),
      sound(soundPlayer)
{
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Sized now, before the native window exists: the first-run help runs a modal loop
    // inside the first show, and a window still at its default size would keep that size.
    layout()->activate();
    connectHandlers();
    Button1Click();
}

void TForm1::setLevelText(const QString &text)
{
    ui.Level->setText(text);
    const QString level = tr("Level %1", "%1 is the level number").arg(text);
    if (ui.Level->accessibleName() != level)
        ui.Level->setAccessibleName(level);
}

TForm1::~TForm1()
{
    // The window's children outlive this part of it: focus moving among them as they close
    // must not ask the half-destroyed window for its texts.
    boardFocus->onFocusText({});
    disconnect(boardFocus, nullptr, this, nullptr);
    FormDestroy();
}

void TForm1::connectHandlers()
{
    // Images are looked up by their composed names many times per move: index them once.
    const QList<ImageView *> views = findChildren<ImageView *>();
    for (ImageView *view : views)
        images.insert(view->objectName(), view);
    for (const Colour &c : colours) {
        ImageView *view = image(imageNameOf(c));
        view->onMouseDown([this](ImageView *s, Qt::MouseButton b) { keltnappiMouseDown(s, b); });
        view->setAccessibleName(
            capitalised(tr("%1 peg", "a peg of the tray; %1 is its colour").arg(shownName(c))));
    }
    // The keys follow the tray as the player sees it, from the top down.
    std::array<const Colour *, colours.size()> byKey{};
    std::transform(colours.begin(), colours.end(), byKey.begin(), [](const Colour &c) { return &c; });
    std::sort(byKey.begin(), byKey.end(), [this](const Colour *a, const Colour *b) {
        return image(imageNameOf(*a))->y() < image(imageNameOf(*b))->y();
    });
    for (std::size_t k = 0; k < byKey.size(); ++k) {
        ImageView *view = image(imageNameOf(*byKey[k]));
        trayByKey[k] = view;
        view->setToolTip(capitalised(tr("%1 peg, key %2: right-click it or press %2 to place it in the next "
                                        "empty slot of the row, or drag it onto a slot",
                                        "tooltip of a peg of the tray; %1 is its colour, %2 its key 1 to 6")
                                         .arg(shownName(*byKey[k]))
                                         .arg(k + 1)));
    }
    for (int row = 1; row <= cLauta::rowCount; ++row) {
        for (int k = 1; k <= 4; ++k) {
            ImageView *peg = image(keyPegNameOf(row, k));
            connect(peg, &ImageView::pictureChanged, this, [this, peg] { updateAccessibleName(peg); });
            updateAccessibleName(peg);
        }
        // The row's result in one line for a screen reader, over its key pegs.
        auto *line = new SpokenLine(ui.clientArea);
        line->setObjectName(rowSummaryNameOf(row));
        line->setGeometry(204, slotTopOf(row), 64, 32);
        rowLines[static_cast<std::size_t>(row - 1)] = line;
    }
    // Where changes are announced to a screen reader.
    announcer = new Announcer(ui.clientArea);
    announcer->setObjectName(QStringLiteral("announcer"));
    announcer->setGeometry(0, 0, 1, 1);
    connect(announcer, &Announcer::announced, this, &TForm1::announced);
    // Over the board, so its frame shows over the pegs; the menu bar and the dialogs hand the
    // keyboard back to it.
    boardFocus = new BoardFocus(ui.clientArea);
    boardFocus->setObjectName(QStringLiteral("board"));
    boardFocus->setGeometry(ui.Image5->geometry());
    boardFocus->onFocusText([this] { return focusText(); });
    connect(boardFocus, &BoardFocus::cursorMoved, this, &TForm1::moveCursor);
    setTabOrder(boardFocus, ui.BitBtn1);
    for (int row = 1; row <= cLauta::rowCount; ++row) {
        for (int column = 1; column <= cRivi::pegCount; ++column) {
            ImageView *slot = image(slotNameOf(row, column));
            slot->onDragOver([this](ImageView *s, QObject *source) { return r1p1DragOver(s, source); });
            slot->onDrop([this](ImageView *s, QObject *source) { r1p1DragDrop(s, source); });
            connect(slot, &ImageView::pictureChanged, this, [this, slot] { updateAccessibleName(slot); });
            updateAccessibleName(slot);
        }
    }
    for (int k = 1; k <= 4; ++k) {
        ImageView *secret = image(QStringLiteral("oikea%1").arg(k));
        connect(secret, &ImageView::pictureChanged, this, [this, secret] { updateAccessibleName(secret); });
        updateAccessibleName(secret);
    }
    connect(ui.BitBtn1, &QAbstractButton::clicked, this, &TForm1::BitBtn1Click);
    connect(ui.Button1, &QAbstractButton::clicked, this, &TForm1::Button1Click);
    connect(ui.NewGameMenu, &QAction::triggered, this, &TForm1::Button1Click);
    connect(ui.TopMenu, &QAction::triggered, this, &TForm1::TopMenuClick);
    connect(ui.Exit, &QAction::triggered, this, &TForm1::ExitClick);
    connect(ui.ONSound, &QAction::triggered, this, &TForm1::ONSoundClick);
    connect(ui.OFFSound, &QAction::triggered, this, &TForm1::OFFSoundClick);
    connect(ui.Help2, &QAction::triggered, this, &TForm1::Help2Click);
    connect(ui.PegSymbols, &QAction::triggered, this, &TForm1::PegSymbolsClick);
    // Escape out of a menu leaves the menu bar holding the keys; Enter must still reach the board.
    ui.MainMenu1->installEventFilter(this);
}

ImageView *TForm1::image(const QString &name) const
{
    return images.value(name);
}

// What a screen reader says for a slot or a secret peg: where it is and what it shows.
void TForm1::updateAccessibleName(ImageView *view)
{
    const Colour *colour = colourShownBy(view);
    QString shows = colourOrEmpty(colour);
    if (view->picture() == ui.tasotyhja->picture())
        shows = tr("blocked", "a slot of a row taken out of play");
    if (view->picture() == ui.kysynap->picture())
        shows = tr("hidden", "a peg of the secret not yet shown");
    const QString name = view->objectName();
    QString said;
    if (name.at(2) == QLatin1Char('n')) {
        // The names read backwards: pienvalk ("small white") holds the black key peg, pienmust the white.
        if (view->picture() == ui.pienvalk->picture())
            said = tr("black key peg");
        else if (view->picture() == ui.pienmust->picture())
            said = tr("white key peg");
        else
            said = tr("empty", "a slot with no peg");
    } else if (name.startsWith(QLatin1String("oikea")))
        said = tr("Secret, column %1: %2", "%1 is the column 1 to 4, %2 the colour or hidden")
                   .arg(name.mid(5), shows);
    else
        said = slotText(name.mid(1, 1), name.mid(3), shows);
    // Every change is an event on the accessibility bus; a new level would flood a screen reader.
    if (said != view->accessibleName())
        view->setAccessibleName(said);
}

// ---- Board view operations ----

QString TForm1::slotName(const QObject *control) const
{
    static const QStringList slotNames = [] {
        QStringList names;
        for (int row = 1; row <= cLauta::rowCount; ++row) {
            for (int column = 1; column <= cRivi::pegCount; ++column)
                names << slotNameOf(row, column);
        }
        return names;
    }();
    for (const QString &name : slotNames) {
        if (control && control == image(name))
            return name;
    }
    return QStringLiteral("jokumuu");
}

QString TForm1::rowDigitOf(const QString &text)
{
    return text.size() >= 2 ? QString(text.at(1)) : QStringLiteral("0");
}

void TForm1::showKeyPegs(const QString &score)
{
    const int exact = score.at(0).digitValue();
    const int colourOnly = score.at(1).digitValue();
    const int row = board.getCurrentRow();
    if (row + 1 <= cLauta::rowsForLevel(board.getLevel()))
        rowResultSound(colourOnly, exact);
    // pienvalk holds the black key peg and pienmust the white one, whatever their names say.
    for (int i = 1; i <= exact; ++i)
        image(keyPegNameOf(row, i))->copyPictureFrom(*ui.pienvalk);
    for (int j = 1; j <= colourOnly && exact + j < 5; ++j)
        image(keyPegNameOf(row, exact + j))->copyPictureFrom(*ui.pienmust);
    scoredRows[static_cast<std::size_t>(row - 1)] = true;
    updateRowSummary(row);
}

void TForm1::clearKeyPegs()
{
    for (int row = 1; row <= cLauta::rowCount; ++row) {
        for (int k = 1; k <= 4; ++k)
            image(keyPegNameOf(row, k))->clearPicture();
        scoredRows[static_cast<std::size_t>(row - 1)] = false;
        updateRowSummary(row);
    }
}

// Read off the pictures, so it says what the player sees.
QString TForm1::rowSummary(int row) const
{
    const auto [black, white] = keyPegCounts(row);
    return tr("Row %1: %2; %3, %4", "a row's result: %1 is the row, %2 its four colours, "
                                    "%3 the black and %4 the white key pegs")
        .arg(QString::number(row), pegsText(row), tr("%n black", "black key pegs of a row's result", black),
             tr("%n white", "white key pegs of a row's result", white));
}

// Counted off the pictures, so it says what the player sees.
std::pair<int, int> TForm1::keyPegCounts(int row) const
{
    int black = 0;
    int white = 0;
    for (int k = 1; k <= 4; ++k) {
        const QString peg = image(keyPegNameOf(row, k))->picture();
        black += peg == ui.pienvalk->picture() ? 1 : 0;
        white += peg == ui.pienmust->picture() ? 1 : 0;
    }
    return {black, white};
}

void TForm1::updateRowSummary(int row)
{
    const auto index = static_cast<std::size_t>(row - 1);
    if (scoredRows[index])
        rowLines[index]->setText(rowSummary(row));
    else if (!rowLines[index]->text().isEmpty())
        rowLines[index]->setText(QString());
}

// The marker sits in the board's left margin beside the row in play, with peg symbols on.
void TForm1::updateRowMarker()
{
    const int row = board.getCurrentRow();
    const bool inPlay = !gameIsOver() && row <= cLauta::rowsForLevel(board.getLevel());
    ui.rowmarker->move(ui.rowmarker->x(), slotTopOf(row) + 10);
    const QString marked = tr("Current row: %1", "%1 is the row 1 to 8").arg(row);
    if (ui.rowmarker->accessibleName() != marked)
        ui.rowmarker->setAccessibleName(marked);
    ui.rowmarker->setVisible(inPlay && artwork::symbols());
}

void TForm1::announce(const QString &text)
{
    announcer->say(text);
}

// ---- What a screen reader says ----

// The row's four pegs as the player sees them, left to right.
QString TForm1::pegsText(int row) const
{
    QStringList seen;
    for (int column = 1; column <= cRivi::pegCount; ++column) {
        const Colour *colour = colourShownBy(image(slotNameOf(row, column)));
        seen << colourOrEmpty(colour);
    }
    return seen.join(listSeparator());
}

// The result first: the next key cuts off the rest.
QString TForm1::resultLine(int row) const
{
    const auto [black, white] = keyPegCounts(row);
    return tr("Row %1: %2, %3. %4.", "spoken, result first: %1 is the row, %2 the black and %3 the white "
                                     "key pegs, %4 its four colours")
        .arg(QString::number(row), tr("%n black", "black key pegs of a row's result", black),
             tr("%n white", "white key pegs of a row's result", white), pegsText(row));
}

QString TForm1::rowLine(int row) const
{
    if (scoredRows[static_cast<std::size_t>(row - 1)])
        return resultLine(row);
    if (row == board.getCurrentRow() && !gameIsOver())
        return tr("Row %1, in play: %2.", "spoken; %1 is the row, %2 its four slots: colours or empty")
            .arg(QString::number(row), pegsText(row));
    return tr("Row %1: not played yet.", "spoken; %1 is the row").arg(row);
}

QString TForm1::levelText(int level) const
{
    return tr("Level %1, %n rows.", "spoken; %1 is the level, %n its rows in play",
              cLauta::rowsForLevel(level))
        .arg(level);
}

QString TForm1::gameOverText() const
{
    return tr("Game over. The code was %1. Press F2 for a new game.",
              "spoken; %1 is the four colours of the code")
        .arg(secretText());
}

bool TForm1::gameIsOver() const
{
    return !ui.f2panel->isHidden();
}

QString TForm1::boardText() const
{
    return gameIsOver() ? tr("Board.", "spoken as the board gets the keyboard focus") + QLatin1Char(' ') +
                              gameOverText()
                        : tr("Board, level %1, row %2 of %3.",
                             "spoken as the board gets the keyboard focus; "
                             "%1 is the level, %2 the row in play, %3 the rows in play")
                              .arg(board.getLevel())
                              .arg(board.getCurrentRow())
                              .arg(cLauta::rowsForLevel(board.getLevel()));
}

// Asked as the board gets the focus: what the action that moved it there said goes first.
QString TForm1::focusText()
{
    QString text = boardText();
    if (!introduced) {
        introduced = true;
        QStringList keys;
        for (ImageView *view : trayByKey) {
            if (const Colour *colour = colourShownBy(view))
                keys << shownName(*colour);
        }
        text +=
            QLatin1Char(' ') + tr("Keys 1 to 6: %1.", "spoken; %1 the six colours in the order of their keys")
                                   .arg(keys.join(listSeparator()));
    }
    const QString pending = announcer->takePending();
    return pending.isEmpty() ? text : pending + QLatin1Char(' ') + text;
}

void TForm1::focusBoard()
{
    if (!boardFocus->hasFocus())
        boardFocus->setFocus(Qt::OtherFocusReason);
}

void TForm1::moveCursor(int rows, int columns)
{
    const int inPlay = cLauta::rowsForLevel(board.getLevel());
    int row = cursorRow ? cursorRow : board.getCurrentRow();
    if (rows != 0) {
        row = std::clamp(row + rows, 1, inPlay);
        cursorColumn = 0;
    }
    row = std::clamp(row, 1, inPlay);
    if (columns != 0)
        cursorColumn = cursorColumn == 0 ? 1 : std::clamp(cursorColumn + columns, 1, cRivi::pegCount);
    cursorRow = row;
    updateCursorFrame();
    if (cursorColumn == 0) {
        announce(rowLine(row));
        return;
    }
    const Colour *colour = colourShownBy(image(slotNameOf(row, cursorColumn)));
    announce(slotText(QString::number(row), QString::number(cursorColumn), colourOrEmpty(colour)));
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
        frame = image(slotNameOf(cursorRow, cursorColumn))->geometry();
    } else {
        for (int k = 1; k <= cRivi::pegCount; ++k)
            frame |=
                image(slotNameOf(cursorRow, k))->geometry() | image(keyPegNameOf(cursorRow, k))->geometry();
    }
    boardFocus->setFrame(frame.translated(-boardFocus->pos()).adjusted(-1, -1, 1, 1));
}

QString TForm1::colourOrEmpty(const Colour *colour)
{
    return colour ? shownName(*colour) : tr("empty", "a slot with no peg");
}

QString TForm1::slotText(const QString &row, const QString &column, const QString &shows)
{
    return tr("Row %1, column %2: %3", "%1 is the row 1 to 8, %2 the column 1 to 4, "
                                       "%3 the colour, empty or blocked")
        .arg(row, column, shows);
}

QString TForm1::listSeparator()
{
    return tr(", ", "between the colours of a spoken row or code");
}

QString TForm1::secretText() const
{
    QStringList seen;
    for (int k = 1; k <= 4; ++k) {
        if (const Colour *colour = colourShownBy(image(QStringLiteral("oikea%1").arg(k))))
            seen << shownName(*colour);
    }
    return seen.join(listSeparator());
}

void TForm1::clearPegs()
{
    clearLevelPegs(1);
}

void TForm1::clearLevelPegs(int L)
{
    for (int row = 1; row <= cLauta::rowsForLevel(L); ++row) {
        for (int column = 1; column <= cRivi::pegCount; ++column)
            image(slotNameOf(row, column))->clearPicture();
    }
    for (int k = 1; k <= 4; ++k)
        image(QStringLiteral("oikea%1").arg(k))->copyPictureFrom(*ui.kysynap);
}

// The colour whose tray picture the image shows, if any.
const Colour *TForm1::colourShownBy(const ImageView *view) const
{
    for (const Colour &c : colours) {
        if (view->picture() == image(imageNameOf(c))->picture())
            return &c;
    }
    return nullptr;
}

ImageView *TForm1::colourImageOfDigit(QChar digit) const
{
    const Colour *c = colourOfNumber(digit.digitValue());
    return c ? image(imageNameOf(*c)) : nullptr;
}

void TForm1::revealSecret()
{
    const QString digits = QString::fromStdString(board.secretDigits());
    for (int k = 1; k <= 4; ++k) {
        if (ImageView *colour = colourImageOfDigit(digits.at(k - 1)))
            image(QStringLiteral("oikea%1").arg(k))->copyPictureFrom(*colour);
    }
}

void TForm1::setUpLevel(int L)
{
    if (L == 1)
        return;
    setLevelText(QString::number(L));
    for (int column = 1; column <= cRivi::pegCount; ++column)
        image(slotNameOf(cLauta::blockedRowOfLevel(L), column))->copyPictureFrom(*ui.tasotyhja);
}

// ---- Placing pegs ----

QString TForm1::colourNameOf(const QObject *colourImage) const
{
    for (const Colour &c : colours) {
        if (colourImage && colourImage == image(imageNameOf(c)))
            return QString::fromLatin1(c.name);
    }
    return {};
}

bool TForm1::r1p1DragOver(QObject *sender, QObject *source)
{
    if (gameIsOver())
        return false;
    if (colourNameOf(source).isEmpty())
        return false;
    return rowDigitOf(slotName(sender)) == QString::fromStdString(board.currentRowText()) &&
           board.getCurrentRow() <= cLauta::rowsForLevel(board.getLevel());
}

void TForm1::r1p1DragDrop(QObject *sender, QObject *source)
{
    const QString name = slotName(sender);
    ImageView *target = image(name);
    for (const Colour &c : colours) {
        ImageView *colour = image(imageNameOf(c));
        if (target && source == colour) {
            target->copyPictureFrom(*colour);
            const int column = QStringView(name).mid(3).toInt();
            board.setCurrentPeg(column - 1, c.name);
            placedColumns.erase(std::remove(placedColumns.begin(), placedColumns.end(), column),
                                placedColumns.end());
            placedColumns.push_back(column);
            announce(tr("%1, row %2, column %3",
                        "spoken as a peg is placed: %1 is its colour, %2 the row, %3 the column")
                         .arg(shownName(c), QString::number(board.getCurrentRow()), QString::number(column)));
            break;
        }
    }
    resetCursor();
    ui.BitBtn1->setEnabled(board.currentRowComplete() == 1);
    playSound(QStringLiteral("nappi.dat"));
}

void TForm1::keltnappiMouseDown(QObject *sender, Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    const QString row = QString::fromStdString(board.currentRowText());
    for (int k = 1; k <= cRivi::pegCount; ++k) {
        ImageView *slot = image(QStringLiteral("r%1p%2").arg(row).arg(k));
        if (slot && !slot->hasPicture()) {
            r1p1DragDrop(slot, sender);
            return;
        }
    }
    // Nowhere to put it: say why.
    announce(gameIsOver() ? gameOverText() : rowLine(board.getCurrentRow()));
}

// ---- Turns, levels and game over ----

void TForm1::Button1Click()
{
    settleTopList();
    ui.f2panel->hide();
    board.newSecret();
    clearKeyPegs();
    clearPegs();
    board.clearRows();
    scorePending = 0;
    setLevelText(QStringLiteral("1"));
    board.resetLevel();
    ui.BitBtn1->setEnabled(false);
    placedColumns.clear();
    updateRowMarker();
    resetCursor();
    // Said after the changes to every row: a screen reader that falls behind drops a
    // notification with more changes waiting behind it. The first start says so as the board
    // first gets the focus.
    if (shown)
        announce(tr("New game.", "spoken") + QLatin1Char(' ') + levelText(1));
    focusBoard();
}

void TForm1::BitBtn1Click()
{
    if (board.currentRowComplete() != 1)
        return;
    const QString score = QString::fromStdString(board.score());
    showKeyPegs(score);
    resetCursor();
    announce(resultLine(board.getCurrentRow()));
    if (score == QLatin1String("40")) {
        levelWon();
        return;
    }
    if (board.getCurrentRow() + 1 > cLauta::rowsForLevel(board.getLevel())) {
        gameLostSound();
        gameOver();
        return;
    }
    board.nextRow();
    ui.BitBtn1->setEnabled(false);
    placedColumns.clear();
    updateRowMarker();
    focusBoard();
}

void TForm1::levelWon()
{
    playSound(QStringLiteral("alppa.dat"));
    revealSecret();
    announce(tr("Level %1 won. The code was %2.", "spoken; %1 is the level, %2 the four colours of the code")
                 .arg(QString::number(board.getLevel()), secretText()));
    if (board.getLevel() >= cLauta::levelCount)
        gameOver();
    announcer->flush();
    {
        // A fresh dialog for each win, freed once it has closed.
        TTasoForm dialog(this);
        dialog.exec();
        backFromDialog();
    }
    const int L = board.nextLevel();
    setUpLevel(L);
    clearKeyPegs();
    clearLevelPegs(L);
    board.clearRows();
    board.setCurrentRow(1);
    board.newSecret();
    ui.BitBtn1->setEnabled(false);
    placedColumns.clear();
    updateRowMarker();
    resetCursor();
    // The new level is said as the board gets the focus back; when the dialog gave it back
    // before the level was set up, the board says it as its name changes.
    if (boardFocus->hasFocus())
        boardFocus->setAccessibleName(boardText());
    focusBoard();
}

void TForm1::gameOver()
{
    ui.f2panel->show();
    revealSecret();
    ui.BitBtn1->setEnabled(false);
    updateRowMarker();
    announce(gameOverText());
    if (board.getLevel() > 1)
        scorePending = 1;
    announcer->flush();
    if (Form2)
        Form2->exec();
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
    QScreen *s = screen();
    if (s && placement::windowsCanBePlaced())
        move(s->availableGeometry().center() - rect().center());
    FormShow();
}

void TForm1::FormShow()
{
    focusBoard();
    loadSymbolSetting();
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
    if (Form4)
        Form4->exec();
    backFromDialog();
}

void TForm1::TopMenuClick()
{
    scorePending = 0;
    if (Form2)
        Form2->exec();
    backFromDialog();
}

// Keys 1..6 act as a right-click on the tray's pegs from the top down; Backspace takes back the
// last peg placed; Enter clicks the submit button.
void TForm1::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (key >= Qt::Key_1 && key <= Qt::Key_6 && modifiers == Qt::NoModifier) {
        keltnappiMouseDown(colourImageOfKey(key - Qt::Key_0), Qt::RightButton);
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
        // Not yet: say what the row still lacks.
        announce(gameIsOver() ? gameOverText() : rowLine(board.getCurrentRow()));
        resetCursor();
        return;
    }
    QMainWindow::keyPressEvent(event);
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
    if (gameIsOver() || board.getCurrentRow() > cLauta::rowsForLevel(board.getLevel())) {
        announce(gameOverText());
        return;
    }
    while (!placedColumns.empty()) {
        const int column = placedColumns.back();
        placedColumns.pop_back();
        ImageView *slot = image(slotNameOf(board.getCurrentRow(), column));
        if (slot && slot->hasPicture()) {
            const Colour *colour = colourShownBy(slot);
            slot->clearPicture();
            board.setCurrentPeg(column - 1, emptyColour);
            ui.BitBtn1->setEnabled(board.currentRowComplete() == 1);
            announce(tr("Taken back: %1, row %2, column %3",
                        "spoken as Backspace takes a peg back: %1 is its colour, %2 the row, %3 the column")
                         .arg(colourOrEmpty(colour), QString::number(board.getCurrentRow()),
                              QString::number(column)));
            return;
        }
    }
    announce(rowLine(board.getCurrentRow()));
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

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui.MainMenu1 && event->type() == QEvent::KeyPress && !QApplication::activePopupWidget()) {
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
    return ui.BitBtn1->isEnabled() && !ui.BitBtn1->isHidden() && !gameIsOver();
}

// ---- Sounds ----

void TForm1::playSound(const QString &fileName)
{
    if (soundOn != 1)
        return;
    const QString path = files::find(fileName);
    if (path.isEmpty())
        return;
    sound.play(path);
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
    const int level = board.getLevel();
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
    try {
        settings::saveSymbols(on);
    } catch (const std::exception &e) {
        errors::report(QString::fromLocal8Bit(e.what()));
    }
}

void TForm1::loadSymbolSetting()
{
    const bool on = settings::loadSymbols();
    artwork::setSymbols(on);
    ui.PegSymbols->setChecked(on);
    updateRowMarker();
}

void TForm1::saveSoundSetting()
{
    try {
        settings::saveSounds(soundOn == 1);
    } catch (const std::exception &e) {
        // The window is going away; say so and let it close.
        errors::report(QString::fromLocal8Bit(e.what()));
    }
}
