// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// A game played as scripts of actions, with a listener that draws only what it is told: after
// every action what it drew must be what the session holds.
#include "model/session.h"
#include "secrets.h"

#include <QtTest>

#include <array>
#include <optional>
#include <utility>

namespace {
// The board as a window would draw it, from the changes it is told of and nothing else.
struct DrawnBoard : GameSession::Listener
{
    explicit DrawnBoard(const GameSession &session) : session(session) {}

    const GameSession &session;
    std::array<std::array<const Colour *, 4>, 8> shownSlots{};
    std::array<std::optional<std::pair<int, int>>, 8> pegs{};
    bool secret = false;
    bool over = false;
    int row = 1;
    int level = 1;
    bool practice = false;

    void clear()
    {
        shownSlots = {};
        pegs = {};
        secret = false;
    }
    void slotChanged(int r, int column) override
    {
        QCOMPARE(r, session.currentRow());
        shownSlots[std::size_t(r - 1)][std::size_t(column - 1)] = session.slotColour(r, column);
    }
    void rowScored(int r) override { pegs[std::size_t(r - 1)] = session.keyPegs(r); }
    void gameStarted() override
    {
        clear();
        level = 1;
    }
    void levelStarted(int l) override
    {
        clear();
        level = l;
    }
    void rowStarted(int r) override { row = r; }
    void secretShown() override { secret = true; }
    void gameOverChanged() override { over = session.gameOver(); }
    void practiceChanged() override { practice = session.practiceGame(); }

    // Where the drawing and the session part, or empty.
    QString disagreement() const
    {
        for (int r = 1; r <= 8; ++r) {
            for (int c = 1; c <= 4; ++c) {
                if (shownSlots[std::size_t(r - 1)][std::size_t(c - 1)] != session.slotColour(r, c))
                    return QStringLiteral("slot %1,%2").arg(r).arg(c);
            }
            const auto held = session.scored(r) ? std::optional(session.keyPegs(r)) : std::nullopt;
            if (pegs[std::size_t(r - 1)] != held)
                return QStringLiteral("key pegs of row %1").arg(r);
        }
        if (secret != session.secretIsShown() || (secret && !session.secretColour(1)))
            return QStringLiteral("secret");
        if (over != session.gameOver() || row != session.currentRow() || level != session.level())
            return QStringLiteral("game over, row or level");
        return {};
    }
};

QString rowDigits(const GameSession &session, int row)
{
    QString digits;
    for (int c = 1; c <= 4; ++c) {
        const Colour *colour = session.slotColour(row, c);
        digits += colour ? QChar::fromLatin1(colour->digit) : QLatin1Char('0');
    }
    return digits;
}

QString submitted(GameSession::Submitted s)
{
    switch (s) {
    case GameSession::Submitted::NotFull:
        return "notfull";
    case GameSession::Submitted::NextRow:
        return "next";
    case GameSession::Submitted::LevelWon:
        return "won";
    case GameSession::Submitted::GameWon:
        return "gamewon";
    case GameSession::Submitted::GameLost:
        break;
    }
    return "lost";
}

// Each word one action: pN a colour (1 red .. 6 pink) in the first free slot, cKN colour N in
// column K, b take back, d a drop on the row in play, s submit, n next level, g new game,
// a and A practice aids on and off, h hint. What each said goes into the log.
QStringList play(GameSession &session, const DrawnBoard &drawn, const QString &script)
{
    QStringList log;
    for (const QString &word : script.split(' ', Qt::SkipEmptyParts)) {
        const QChar what = word.at(0);
        if (what == 'p') {
            const std::optional<int> column = session.firstFreeColumn();
            if (column)
                session.place(*column, *colourOfNumber(word.at(1).digitValue()));
            else
                log << "full";
        } else if (what == 'c') {
            session.place(word.at(1).digitValue(), *colourOfNumber(word.at(2).digitValue()));
        } else if (what == 'b') {
            const auto back = session.takeBack();
            log << (back ? QStringLiteral("b%1%2").arg(back->first).arg(back->second->digit) : "b-");
        } else if (what == 'd') {
            log << (session.acceptsDrop(session.currentRow()) ? "drop" : "nodrop");
        } else if (what == 's') {
            log << submitted(session.submit());
        } else if (what == 'n') {
            session.nextLevel();
        } else if (what == 'g') {
            session.newGame();
        } else if (what == 'a' || what == 'A') {
            session.setPracticeAids(what == 'a');
        } else if (what == 'h') {
            log << (session.hint() ? "hint" : "nohint");
        }
        const QString apart = drawn.disagreement();
        if (!apart.isEmpty())
            return log << ("after " + word + ", drawn and held differ: " + apart);
    }
    return log;
}

QStringList times(int n, const QString &said)
{
    QStringList all;
    for (int i = 0; i < n; ++i)
        all << said;
    return all;
}

// The secret is red, blue, green, black at every level.
const QString winLevel = QStringLiteral("p1 p2 p3 p4 s n ");
const QString wrongRow = QStringLiteral("p5 p5 p5 p5 s ");
} // namespace

class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void play_data();
    void play();
};

void TestSession::play_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("row"); // the pegs of the row in play, 0 for empty
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("over");
    QTest::addColumn<int>("entry"); // the level waiting for the Top 20, 0 for none

    QTest::newRow("taken back last placed first")
        << "p1 p2 b b b" << QStringList{"b22", "b11", "b-"} << "0000" << 1 << 1 << false << 0;
    QTest::newRow("a peg placed again is the last placed")
        << "c23 c21 p5 c22 b b b" << QStringList{"b22", "b15", "b-"} << "0000" << 1 << 1 << false << 0;
    QTest::newRow("a scored row is not taken back")
        << "p1 p2 p3 p5 s b" << QStringList{"next", "b-"} << "0000" << 2 << 1 << false << 0;
    QTest::newRow("a full row takes no more")
        << "p1 p2 p3 p5 p6" << QStringList{"full"} << "1235" << 1 << 1 << false << 0;
    QTest::newRow("not full") << "p1 s" << QStringList{"notfull"} << "1000" << 1 << 1 << false << 0;
    QTest::newRow("level won") << "p1 p2 p3 p4 s" << QStringList{"won"} << "1234" << 1 << 1 << false << 0;
    QTest::newRow("next level starts empty")
        << winLevel << QStringList{"won"} << "0000" << 1 << 2 << false << 0;
    QTest::newRow("lost at level 1, no entry")
        << wrongRow.repeated(8) + "b d p1"
        << QStringList{"next", "next", "next", "next", "next", "next", "next", "lost", "b-", "nodrop", "full"}
        << "5555" << 8 << 1 << true << 0;
    QTest::newRow("lost at level 7") << winLevel.repeated(6) + wrongRow.repeated(2)
                                     << (QStringList() << times(6, "won") << "next"
                                                       << "lost")
                                     << "5555" << 2 << 7 << true << 7;
    // Level 8's win ends the game on level 1's empty board: a right click still places, nothing else.
    QTest::newRow("level 8 won") << winLevel.repeated(8) + "p6 b d h"
                                 << (QStringList() << times(7, "won") << "gamewon"
                                                   << "b-"
                                                   << "nodrop"
                                                   << "nohint")
                                 << "6000" << 1 << 1 << true << 8;
    QTest::newRow("practice game, no entry")
        << "a " + winLevel + wrongRow.repeated(7) << (QStringList() << "won" << times(6, "next") << "lost")
        << "5555" << 7 << 2 << true << 0;
    QTest::newRow("a new game clears everything")
        << winLevel + "p1 p2 p3 p5 s p1 g" << QStringList{"won", "next"} << "0000" << 1 << 1 << false << 0;
    QTest::newRow("hint fills the row")
        << "p5 p5 p5 p5 s p1 h" << QStringList{"next", "hint"} << "1***" << 2 << 1 << false << 0;
}

void TestSession::play()
{
    QFETCH(QString, script);
    QFETCH(QStringList, log);
    QFETCH(QString, row);
    QFETCH(int, currentRow);
    QFETCH(int, level);
    QFETCH(bool, over);
    QFETCH(int, entry);
    GameSession session(drawing({"puna", "sini", "vihr", "must"}));
    DrawnBoard drawn(session);
    session.setListener(&drawn);
    session.newGame();
    QCOMPARE(::play(session, drawn, script), log);
    // * is any colour: the hint's choice is its own.
    const QString shown = rowDigits(session, session.currentRow());
    for (int c = 0; c < 4; ++c)
        QVERIFY2(row.at(c) == '*' ? shown.at(c) != '0' : row.at(c) == shown.at(c), qPrintable(shown));
    QCOMPARE(session.currentRow(), currentRow);
    QCOMPARE(session.level(), level);
    QCOMPARE(session.gameOver(), over);
    QCOMPARE(session.pendingEntry().value_or(0), entry);
}

QTEST_APPLESS_MAIN(TestSession)
#include "tst_session.moc"
