// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "model/cNappi.h"
#include "model/session.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What a screen reader says of the game window: each text made from the game session, which is what
// the board shows. The texts are the game window's, filed under its name in the catalogues.
class BoardSpeech
{
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    explicit BoardSpeech(const GameSession &session) : session(session) {}

    // One line over a row's key pegs: its colours and its key pegs.
    QString rowSummary(int row) const;
    // A scored row, the result first: the next key cuts off the rest.
    QString resultLine(int row) const;
    // A row as the reading cursor comes to it: its result, the row in play, or not played yet.
    QString rowLine(int row) const;
    // One slot as the reading cursor comes to it.
    QString slotLine(int row, int column) const;
    QString gameOverText() const;
    // The same as the game ends, without the F2 sentence: the Top 20 comes first.
    QString gameEndsText() const;
    // As the board gets the keyboard focus.
    QString boardText() const;
    // As the board gets the focus back once the game is over and that has been said.
    static QString boardAfterGameOverText();
    QString newGameText() const;
    QString levelWonText() const;
    QString placedText(const Colour &colour, int column) const;
    QString takenBackText(const Colour *colour, int column) const;
    // The secret's colours as shown.
    QString secretText() const;
    // Why a key did nothing, said before anything else.
    QString notFullText(int row) const;
    QString fullText(int row) const;
    QString nothingToTakeBackText(int row) const;
    enum class Edge
    {
        FirstColumn,
        LastColumn,
        LowestRow,
        HighestRow
    };
    static QString edgeText(Edge edge);

    // Practice aids: how many codes agree with the rows scored so far.
    static QString codesLeftText(int count);
    static QString practiceGameText();
    // The same, as short as the window shows it.
    static QString practiceGameMark();
    static QString noHintText();
    // The pegs one hint placed, each as placedText says it.
    static QString placementsText(const QStringList &placed);
    // What happened, then a note on it: the count, or that the game is a practice game.
    static QString withNote(const QString &said, const QString &note);

    static QString levelText(int level);
    // The keys 1 to 6 and their colours, in the order of the keys.
    static QString keysText(const QStringList &colours);
    // The keys that read the board and leave it, said once at the first start.
    static QString readingKeysText();
    static QString slotText(const QString &row, const QString &column, const QString &shows);
    static QString colourOrEmpty(const Colour *colour);
    // The colour's name in the player's language.
    static QString shownName(const Colour &colour);

    // Names of the controls, for a screen reader.
    static QString levelName(const QString &level);
    static QString rowMarkerName(int row);
    static QString trayName(const Colour &colour);
    static QString trayTip(const Colour &colour, int key);
    static QString blocked();
    static QString hidden();
    static QString blackKeyPeg();
    static QString whiteKeyPeg();
    static QString secretName(int column, const QString &shows);

private:
    static QString gameOverTemplate();
    QString pegsText(int row) const;
    static QString blackCount(int black);
    static QString whiteCount(int white);
    static QString listSeparator();

    const GameSession &session;
};
