// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "components/boardspeech.h"

namespace {
// The first letter upper case, where the language has cases.
QString capitalised(QString text)
{
    // Indexing an empty string would be out of bounds. QChar::toUpper maps one character to one,
    // so a letter whose capital is two letters stays as it is.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}
} // namespace

QString BoardSpeech::rowSummary(int row) const
{
    const auto [black, white] = session.keyPegs(row);
    // All four values go into one arg call, which fills the markers in a single pass: a percent
    // sign inside a colour's name is not taken for a marker. That form of arg takes strings, hence
    // QString::number.
    return tr("Row %1. %2. %3, %4", "a row's result: %1 is the row, %2 its four colours, "
                                    "%3 the black and %4 the white key pegs")
        .arg(QString::number(row), pegsText(row), blackCount(black), whiteCount(white));
}

QString BoardSpeech::resultLine(int row) const
{
    const auto [black, white] = session.keyPegs(row);
    return tr("Row %1. %2, %3. %4.", "spoken, result first: %1 is the row, %2 the black and %3 the white "
                                     "key pegs, %4 its four colours")
        .arg(QString::number(row), blackCount(black), whiteCount(white), pegsText(row));
}

QString BoardSpeech::blackCount(int black)
{
    // tr itself puts the count in place of %n and uses it to choose the plural form, so no arg
    // call follows.
    return tr("%n black", "black key pegs of a row's result", black);
}

QString BoardSpeech::whiteCount(int white)
{
    return tr("%n white", "white key pegs of a row's result", white);
}

QString BoardSpeech::rowLine(int row) const
{
    // The order matters: a scored row is read with its result even if it is still the session's
    // current row. A current row left unscored when the game is over falls through to "not played
    // yet".
    if (session.scored(row))
        return resultLine(row);
    if (row == session.currentRow() && !session.gameOver())
        return tr("Row %1, in play. %2.", "spoken; %1 is the row, %2 its four slots: colours or empty")
            .arg(QString::number(row), pegsText(row));
    return tr("Row %1, not played yet.", "spoken; %1 is the row").arg(row);
}

QString BoardSpeech::slotLine(int row, int column) const
{
    return slotText(QString::number(row), QString::number(column),
                    colourOrEmpty(session.slotColour(row, column)));
}

QString BoardSpeech::levelText(int level)
{
    // Two numbers filled in two ways: tr replaces %n with the rows of the level and picks the
    // plural by it, then arg puts the level in %1.
    return tr("Level %1, %n rows.", "spoken; %1 is the level, %n its rows in play",
              cLauta::rowsForLevel(level))
        .arg(level);
}

// Returns the sentence with %1 still open, so that gameEndsText can cut it into sentences before
// the colour names are in it. Each caller has to fill in the secret.
QString BoardSpeech::gameOverTemplate()
{
    return tr("Game over. The code was %1. Press F2 for a new game.",
              "spoken; %1 is the four colours of the code");
}

QString BoardSpeech::gameOverText() const
{
    return gameOverTemplate().arg(secretText());
}

QString BoardSpeech::gameEndsText() const
{
    // Every language names the key F2: its sentence is the one left out. A language that does not
    // end its sentences with ". " keeps the whole text.
    const QString full = gameOverTemplate();
    const QString stop = QStringLiteral(". ");
    // The English text splits into "Game over", "The code was %1" and "Press F2 for a new game.";
    // the last is dropped and the first two are joined again.
    QStringList kept = full.split(stop);
    kept.removeIf([](const QString &sentence) { return sentence.contains(QLatin1String("F2")); });
    // The count of separators plus one is the number of pieces before the removal. If it still
    // matches, no sentence named F2; if nothing is left, the whole text was one sentence with F2
    // in it. Both cases speak the full text.
    if (kept.isEmpty() || kept.size() == full.count(stop) + 1)
        return gameOverText();
    QString text = kept.join(stop);
    // split took the stop off every piece but the last, so "Game over. The code was %1" needs one
    // again. If the F2 sentence stood earlier, the last piece still has its own.
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text.arg(secretText());
}

QString BoardSpeech::boardText() const
{
    // Level and row are left out once the game is over; the secret is read out in their place.
    return session.gameOver() ? tr("Board.", "spoken as the board gets the keyboard focus") +
                                    QLatin1Char(' ') + gameOverText()
                              : tr("Board, level %1, row %2 of %3.",
                                   "spoken as the board gets the keyboard focus; "
                                   "%1 is the level, %2 the row in play, %3 the rows in play")
                                    .arg(session.level())
                                    .arg(session.currentRow())
                                    .arg(cLauta::rowsForLevel(session.level()));
}

QString BoardSpeech::boardAfterGameOverText()
{
    // "Board." is repeated with the same note as in boardText, since source text and note together
    // find the translation: a change to one of them has to be made to both.
    return tr("Board.", "spoken as the board gets the keyboard focus") + QLatin1Char(' ') +
           tr("Press F2 for a new game.", "spoken as the board gets the focus back after the game over "
                                          "and its dialogs");
}

QString BoardSpeech::newGameText() const
{
    // The level is fixed at 1 and not read from the session, so the text does not depend on
    // whether the session has been reset yet.
    return tr("New game.", "spoken") + QLatin1Char(' ') + levelText(1);
}

QString BoardSpeech::levelWonText() const
{
    // Level and secret are read as the call is made, so ask for this text while the session still
    // holds the level that was won.
    return tr("Level %1 won. The code was %2.", "spoken; %1 is the level, %2 the four colours of the code")
        .arg(QString::number(session.level()), secretText());
}

QString BoardSpeech::placedText(const Colour &colour, int column) const
{
    // The row is the session's current one at the time of the call, not the caller's, so the text
    // has to be made before play moves on to another row.
    return tr("%1, row %2, column %3",
              "spoken as a peg is placed: %1 is its colour, %2 the row, %3 the column")
        .arg(shownName(colour), QString::number(session.currentRow()), QString::number(column));
}

QString BoardSpeech::takenBackText(const Colour *colour, int column) const
{
    // The colour comes from the caller, since the session's slot may already be empty by now; a
    // null pointer is spoken as "empty".
    return tr("Taken back, %1, row %2, column %3",
              "spoken as Backspace takes a peg back: %1 is its colour, %2 the row, %3 the column")
        .arg(colourOrEmpty(colour), QString::number(session.currentRow()), QString::number(column));
}

QString BoardSpeech::notFullText(int row) const
{
    // Empty slots are spoken in their places, so the position of each "empty" in the list tells
    // which column still lacks a peg.
    return tr("Row %1 not full. %2.", "spoken as Enter is pressed on a row that is not full; %1 is the row, "
                                      "%2 its four slots: colours or empty")
        .arg(QString::number(row), pegsText(row));
}

QString BoardSpeech::fullText(int row) const
{
    return tr("Row %1 full. %2.", "spoken as a peg key is pressed with the row full; %1 is the row, %2 its "
                                  "four colours")
        .arg(QString::number(row), pegsText(row));
}

QString BoardSpeech::nothingToTakeBackText(int row) const
{
    return tr("Nothing to take back in row %1.", "spoken as Backspace is pressed on a row with no peg; "
                                                 "%1 is the row")
        .arg(row);
}

QString BoardSpeech::edgeText(Edge edge)
{
    // There is no default label, so a compiler can warn when a new edge is not handled. HighestRow
    // leaves the switch and takes the return at the end, which gives every path a value.
    switch (edge) {
    case Edge::FirstColumn:
        return tr("First column.", "spoken as Left is pressed on the first slot of a row");
    case Edge::LastColumn:
        return tr("Last column.", "spoken as Right is pressed on the last slot of a row");
    case Edge::LowestRow:
        return tr("Lowest row.", "spoken as Down is pressed on row 1");
    case Edge::HighestRow:
        break;
    }
    return tr("Highest row in play.", "spoken as Up is pressed on the highest row the level has");
}

QString BoardSpeech::codesLeftText(int count)
{
    // One code is the one the player has found; the plural forms of other languages cover 21, 31, ... too.
    if (count == 1)
        return tr("1 code left, you found it",
                  "practice aids: one code agrees with every scored row, the one the player has found; shown "
                  "in the board's top right corner, room for three lines of 67 pixels of 12 px text");
    // A negative count is treated like zero, so the plural text below is reached only with 2 or
    // more.
    if (count <= 0)
        return tr("no code fits",
                  "practice aids: no code agrees with every scored row; room as for the count");
    return tr("%n codes still possible",
              "practice aids: %n codes (2 to 1296) agree with every scored row; room as for "
              "one code left",
              count);
}

QString BoardSpeech::practiceGameText()
{
    return tr("Practice game, not for the Top 20", "shown and spoken: practice aids were on in this game");
}

QString BoardSpeech::practiceGameMark()
{
    return tr(
        "Practice game",
        "shown at the right end of the menu bar in the menu's font: one line in the room the menus leave");
}

QString BoardSpeech::noHintText()
{
    return tr("No hint. No code fits the scored rows.", "spoken when no code agrees with every scored row");
}

QString BoardSpeech::placementsText(const QStringList &placed)
{
    // The separator stands only between entries: one peg comes back unchanged and an empty list
    // gives an empty string.
    return placed.join(tr(". ", "spoken between the pegs one hint places"));
}

QString BoardSpeech::withNote(const QString &said, const QString &note)
{
    // The stop after the note is added here and the one after the first part is not. So "said"
    // must end its own sentence, as resultLine does, and "note" must come without a stop, as
    // codesLeftText(12) gives "12 codes still possible".
    return tr("%1 %2.", "spoken: %1 is what happened (a sentence), %2 a note on it: how many codes are still "
                        "possible, or that the game is a practice game")
        .arg(said, note);
}

QString BoardSpeech::keysText(const QStringList &colours)
{
    // The sentence promises keys 1 to 6 whatever the list holds: the caller has to pass six names,
    // the first for key 1.
    return tr("Keys 1 to 6, %1.", "spoken; %1 the six colours in the order of their keys")
        .arg(colours.join(listSeparator()));
}

QString BoardSpeech::readingKeysText()
{
    return tr(
        "Up and Down read the rows, Left and Right the slots, Tab goes to the button when the row is full.",
        "spoken once at the first start: the arrow keys move a reading cursor over the board, "
        "Tab moves the keyboard focus to the submit button, which takes it only once the row is full");
}

// The row's four pegs as the player sees them, left to right.
QString BoardSpeech::pegsText(int row) const
{
    QStringList seen;
    // Columns count from 1. An empty slot adds a word of its own, so the list has one entry for
    // each column and a listener can count along.
    for (int column = 1; column <= cRivi::pegCount; ++column)
        seen << colourOrEmpty(session.slotColour(row, column));
    return seen.join(listSeparator());
}

QString BoardSpeech::secretText() const
{
    QStringList seen;
    for (int column = 1; column <= cRivi::pegCount; ++column) {
        // Unlike pegsText, this skips a column without a colour, so the list can be shorter than
        // the code, or empty.
        if (const Colour *colour = session.secretColour(column))
            seen << shownName(*colour);
    }
    return seen.join(listSeparator());
}

QString BoardSpeech::colourOrEmpty(const Colour *colour)
{
    return colour ? shownName(*colour) : tr("empty", "a slot with no peg");
}

QString BoardSpeech::shownName(const Colour &colour)
{
    // Colour names are looked up in the catalogue context "Colour", not in the window's context
    // that tr uses here; colour.shown is the source text of the lookup.
    return QCoreApplication::translate("Colour", colour.shown);
}

QString BoardSpeech::slotText(const QString &row, const QString &column, const QString &shows)
{
    // The last part is any finished text, so a slot can also be named with blocked(), which
    // slotLine does not say.
    return tr("Row %1, column %2, %3", "%1 is the row 1 to 8, %2 the column 1 to 4, "
                                       "%3 the colour, empty or blocked")
        .arg(row, column, shows);
}

QString BoardSpeech::listSeparator()
{
    // Shared by the rows, the secret and the list of keys, so a language changes its list
    // punctuation in this one place.
    return tr(", ", "between the colours of a spoken row or code");
}

QString BoardSpeech::levelName(const QString &level)
{
    return tr("Level %1", "%1 is the level number").arg(level);
}

QString BoardSpeech::rowMarkerName(int row)
{
    return tr("Current row, %1", "%1 is the row 1 to 8").arg(row);
}

QString BoardSpeech::trayName(const Colour &colour)
{
    // The capital is set after the colour is filled in, because the colour may open the sentence:
    // "red" gives "Red peg". Where a translation puts another word first, that word gets the
    // capital.
    return capitalised(tr("%1 peg", "a peg of the tray; %1 is its colour").arg(shownName(colour)));
}

QString BoardSpeech::trayTip(const Colour &colour, int key)
{
    // The first arg fills %1; the second fills the lowest marker left, %2, in both places where it
    // stands.
    return capitalised(tr("%1 peg, key %2. Right click it or press %2 to place it in the next "
                          "empty slot of the row, or drag it onto a slot",
                          "tooltip of a peg of the tray; %1 is its colour, %2 its key 1 to 6")
                           .arg(shownName(colour))
                           .arg(key));
}

QString BoardSpeech::blocked()
{
    return tr("blocked", "a slot of a row taken out of play");
}

QString BoardSpeech::hidden()
{
    return tr("hidden", "a peg of the secret not yet shown");
}

QString BoardSpeech::blackKeyPeg()
{
    return tr("black key peg");
}

QString BoardSpeech::whiteKeyPeg()
{
    return tr("white key peg");
}

QString BoardSpeech::secretName(int column, const QString &shows)
{
    // The caller decides what is shown, a colour's name or hidden(); the session is not asked
    // here, so this text cannot give the secret away by itself.
    return tr("Secret, column %1, %2", "%1 is the column 1 to 4, %2 the colour or hidden")
        .arg(QString::number(column), shows);
}
