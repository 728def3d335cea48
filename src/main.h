// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "components/boardplaces.h"
#include "components/boardspeech.h"
#include "model/session.h"

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <QThreadPool>

#include <array>
#include <memory>

class Announcer;
class BoardFocus;
class ImageView;
class KeyRelease;
class SoundPlayer;
class SpokenLine;
struct Colour;
namespace Ui {
class TForm1;
}

// The game window: the board's pictures, the tray, the submit button and the menu.
class TForm1 : public QMainWindow, private GameSession::Listener
{
    Q_OBJECT

public:
    explicit TForm1(SoundPlayer &sound, cLauta::Generator generator = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    // Drawing the board. The key pegs go on the row in play, as it is scored.
    void showKeyPegs(const QString &score);
    void clearKeyPegs();
    void clearLevelPegs(int L);
    void revealSecret();
    void setUpLevel(int L);

    // Placing pegs: a right click on the tray and its key put its colour in the first free slot.
    void keltnappiMouseDown(QObject *sender, Qt::MouseButton button);
    void placeInFirstFreeSlot(const QObject *trayImage);

    // Turns and levels.
    void Button1Click();
    void BitBtn1Click();
    void levelWon(bool last);
    void gameOver();

    // Menu and window events.
    void FormShow();
    void FormDestroy();
    void ExitClick();
    void Help2Click();
    void TopMenuClick();
    void ONSoundClick();
    void OFFSoundClick();

    // Sounds.
    void playSound(const QString &fileName);
    void rowResultSound(int colourOnly, int exact);
    void gameLostSound();
    void loadSoundSetting();
    void saveSoundSetting();
    void saveBesideTheWindow(void (*save)(bool), bool on);

    // Playing without the mouse or without telling colours apart.
    void takeBackPeg();
    void PegSymbolsClick(bool on);
    void loadSymbolSetting();
    // The tray's colour image that key 1..6 places (1 is the top peg).
    ImageView *colourImageOfKey(int key) const;
    // One line for a screen reader: the row's colours and its key pegs.
    QString rowSummary(int row) const;
    // Up and Down move the reading cursor between the rows in play, Left and Right in the row.
    void moveCursor(int rows, int columns);

    // Practice aids: the count of codes still possible and the hint; a game they touch is a practice game.
    void PracticeAidsClick(bool on);
    void loadPracticeSetting();
    void HintClick();

    unsigned char soundOn = 0;

signals:
    // Said to a screen reader: what each action did, one text per action.
    void announced(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void settleTopList();
    // setupUi runs in a member's constructor so that the components exist before the board.
    struct Components
    {
        explicit Components(TForm1 *window);
        ~Components();
        std::unique_ptr<Ui::TForm1> ui;
    };

    // The board's images by place, filled once as the window is built.
    ImageView *slotAt(int row, int column) const;
    ImageView *keyPegAt(int row, int k) const;
    ImageView *secretAt(int k) const;
    ImageView *trayImageOf(const Colour &c) const;
    const Colour *colourShownBy(const ImageView *view) const;
    void findImages();
    void connectHandlers();
    void updateAccessibleName(ImageView *image, const BoardPlace &place);
    bool submitReachable() const;
    void setLevelText(const QString &text);
    void updateRowSummary(int row);
    void updateRowMarker();
    void announce(const QString &text);
    void leaveMenuBar();
    void menuBarClosed();
    void backFromDialog();
    // The end of a game: what changes at once, and the windows that follow once the key that
    // ended it is let go.
    void endGame();
    void showEndOfGame();
    void nextLevel();
    // A row begins: nothing to submit yet, nothing to take back, the cursor on it.
    void startRow();
    bool dragOver(const BoardPlace &slot, const QObject *source) const;
    void drop(const BoardPlace &slot, const QObject *source);
    QString focusText();
    QString notYetText() const;
    void renameBoard();
    // The game as the board's name last said it.
    QString boardLine;
    void openMenuBar();
    bool menusByF10 = false;
    void focusBoard();
    void resetCursor();
    void updateCursorFrame();
    // The count's line after the rows scored so far; empty before the first.
    QString codesLeftLine() const;
    void updatePracticeView();

    // What the session tells: each draws what changed.
    void slotChanged(int row, int column) override;
    void rowScored(int row) override;
    void gameStarted() override;
    void levelStarted(int level) override;
    void rowStarted(int row) override;
    void secretShown() override;
    void gameOverChanged() override;
    void practiceChanged() override;

    Components components;
    Ui::TForm1 &ui;
    GameSession session;
    BoardSpeech speech{session};
    std::array<std::array<ImageView *, cRivi::pegCount>, cLauta::rowCount> slotViews{};
    std::array<std::array<ImageView *, cRivi::pegCount>, cLauta::rowCount> keyPegViews{};
    std::array<ImageView *, cRivi::pegCount> secretViews{};
    std::array<ImageView *, colours.size()> tray{}; // in colour order
    // Every slot's place, and the colour of every tray image: one look-up for what a control is.
    QHash<const QObject *, BoardPlace> places;
    QHash<const QObject *, const Colour *> trayColours;
    SoundPlayer &sound;
    // Windows a key opens wait for its release.
    KeyRelease *keyRelease;
    // The settings file is written here, one write after another: a disk slow to sync holds the
    // write, not the window.
    QThreadPool settingsWriter;
    bool shown = false;
    std::array<ImageView *, 6> trayByKey{};
    std::array<SpokenLine *, cLauta::rowCount> rowLines{};
    Announcer *announcer = nullptr;
    SpokenLine *practiceLine = nullptr; // the mark where a screen reader finds it
    BoardFocus *boardFocus = nullptr;
    // The reading cursor: row 0 is none shown (the current row is read), column 0 the whole row.
    int cursorRow = 0;
    int cursorColumn = 0;
    // The first focus also tells the keys.
    bool introduced = false;
    // "Game over" is said as the game ends; the focus coming back after its dialogs does not repeat it.
    bool gameOverSaid = false;

    // The tests reach the session and the drag handlers through it.
    friend struct GameWindowProbe;
};

extern TForm1 *Form1;
