// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "model/cLauta.h"
#include "secrets.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {
// The colour name of colour number n.
std::string nameOf(int n)
{
    // The result of colourOfNumber is dereferenced unchecked, so n must be a number that has a
    // colour. The callers here build n as remainder plus 1, which keeps it within 1 to 6.
    return colourOfNumber(n)->name;
}

// Writes all four places of whichever row is current, so a second call replaces the first guess
// without a clear in between. Results of setCurrentPeg are dropped, and names outside the
// vocabulary go in as they are.
void fillCurrentRow(cLauta &board, const std::array<std::string, 4> &guess)
{
    for (int i = 0; i < 4; ++i)
        board.setCurrentPeg(i, guess[static_cast<std::size_t>(i)]);
}

// Scoring by pairing pegs one by one: an independent way to the same answer.
std::string referenceScore(const std::array<int, 4> &secret, const std::array<int, 4> &guess)
{
    // One flag per place on each side keeps a peg from being counted in two pairs.
    std::array<bool, 4> secretUsed{}, guessUsed{};
    int black = 0, white = 0;
    for (int i = 0; i < 4; ++i) {
        // Exact matches are taken first, before any white is looked for; otherwise a misplaced peg
        // could use up a secret peg that another guess peg matches in place. A 0 in the guess
        // stands for no colour and never scores.
        if (guess[i] != 0 && guess[i] == secret[i]) {
            ++black;
            secretUsed[i] = guessUsed[i] = true;
        }
    }
    if (black == 4)
        return "40";
    for (int i = 0; i < 4; ++i) {
        if (guessUsed[i] || guess[i] == 0)
            continue;
        // Secret 1,1,3,4 with guess 1,5,1,1: place 0 is black, the 5 finds nothing, the next 1
        // takes the secret's second 1, and the last 1 finds none free. The result is "11".
        for (int j = 0; j < 4; ++j) {
            if (!secretUsed[j] && secret[j] == guess[i]) {
                secretUsed[j] = true;
                ++white;
                // One guess peg may claim only one secret peg. Without the break, guess 2,5,5,5
                // against secret 1,1,2,2 would give two whites instead of one.
                break;
            }
        }
    }
    return std::to_string(black) + std::to_string(white);
}
} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// its namesake, which then runs once per table row. Every test builds its own pegs, rows or
// boards, so none relies on what another left behind.
class TestModel : public QObject
{
    Q_OBJECT

private slots:
    void newPeg();
    void colourVocabulary_data();
    void colourVocabulary();
    void rowSetPegBounds();
    void rowCompleteness_data();
    void rowCompleteness();
    void rowClearAndOverwrite();
    void newBoard();
    void secretDrawOrder();
    void boardsMadeAtOnceDrawApart();
    void seededWithoutEntropy_data();
    void seededWithoutEntropy();
    void everyColourInEveryPlace();
    void score_data();
    void score();
    void scoreMatchesReferenceOverAllCodes();
    void scoreWithEmptyAndUnknownPegs();
    void rowAndLevelWrap();
    void rowsForLevel_data();
    void rowsForLevel();
    void setCurrentRowBounds_data();
    void setCurrentRowBounds();
    void clearRowsAndNewSecretLeaveTheRest();
    void currentPegGoesToCurrentRowOnly();
};

void TestModel::newPeg()
{
    cNappi peg;
    QCOMPARE(peg.getColour(), std::string("tyhja"));
    QCOMPARE(peg.colourNumber(), 0);
    QCOMPARE(peg.colourDigit(), std::string("0"));
}

void TestModel::colourVocabulary_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::newRow("puna") << "puna" << 1;
    QTest::newRow("sini") << "sini" << 2;
    QTest::newRow("vihr") << "vihr" << 3;
    QTest::newRow("must") << "must" << 4;
    QTest::newRow("kelt") << "kelt" << 5;
    QTest::newRow("pink") << "pink" << 6;
    QTest::newRow("tyhja") << "tyhja" << 0;
    // Names match only exactly: a capital or a trailing blank gives number 0, the same as an empty
    // peg.
    QTest::newRow("capital") << "Puna" << 0;
    QTest::newRow("trailing blank") << "puna " << 0;
    QTest::newRow("empty text") << "" << 0;
}

void TestModel::colourVocabulary()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    cNappi peg;
    peg.setColour(name.toStdString());
    QCOMPARE(peg.getColour(), name.toStdString()); // stored unvalidated
    QCOMPARE(peg.colourNumber(), number);
    QCOMPARE(peg.colourDigit(), std::to_string(number));
}

void TestModel::rowSetPegBounds()
{
    cRivi row;
    // Places run from 0 to 3. A place outside them returns 1 and must leave the row untouched,
    // which the two counts below confirm: no puna, four empty.
    QCOMPARE(row.setPeg(-1, "puna"), 1);
    QCOMPARE(row.setPeg(4, "puna"), 1);
    QCOMPARE(row.countColour(1), 0);
    QCOMPARE(row.countColour(0), 4);
    QCOMPARE(row.setPeg(3, "puna"), 0);
    QCOMPARE(row.pegDigit(3), std::string("1"));
    QCOMPARE(row.countColour(0), 3);
}

void TestModel::rowCompleteness_data()
{
    QTest::addColumn<QStringList>("pegs");
    QTest::addColumn<int>("complete");
    QTest::newRow("new") << QStringList{"tyhja", "tyhja", "tyhja", "tyhja"} << 0;
    QTest::newRow("last empty") << QStringList{"puna", "puna", "sini", "tyhja"} << 0;
    QTest::newRow("first empty") << QStringList{"tyhja", "puna", "sini", "kelt"} << 0;
    // All four places hold text here, but "Sini" has colour number 0, so the row is not complete.
    QTest::newRow("capitalised") << QStringList{"puna", "Sini", "vihr", "must"} << 0;
    QTest::newRow("full") << QStringList{"puna", "sini", "vihr", "must"} << 1;
    QTest::newRow("repeats") << QStringList{"pink", "pink", "pink", "pink"} << 1;
}

void TestModel::rowCompleteness()
{
    QFETCH(QStringList, pegs);
    QFETCH(int, complete);
    cRivi row;
    for (int i = 0; i < 4; ++i)
        row.setPeg(i, pegs[i].toStdString());
    QCOMPARE(row.isComplete(), complete);
    int counted = 0;
    // Numbers 0 to 6 together must cover each peg exactly once. The "capitalised" row counts one
    // each for 0, 1, 3 and 4, the unknown name falling under 0.
    for (int n = 0; n <= 6; ++n)
        counted += row.countColour(n);
    QCOMPARE(counted, 4);
}

void TestModel::rowClearAndOverwrite()
{
    cRivi row;
    for (int i = 0; i < 4; ++i)
        row.setPeg(i, "kelt");
    row.setPeg(1, "sini");
    QCOMPARE(row.pegDigit(1), std::string("2"));
    // Four kelt pegs became three, so the sini peg replaced the old one at its place.
    QCOMPARE(row.countColour(5), 3);
    row.clear();
    QCOMPARE(row.isComplete(), 0);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(row.pegDigit(i), std::string("0"));
}

void TestModel::newBoard()
{
    cLauta board;
    QCOMPARE(board.getCurrentRow(), 1);
    QCOMPARE(board.getLevel(), 1);
    QCOMPARE(board.currentRowText(), std::string("1"));
    QCOMPARE(board.currentRowComplete(), 0);
    const std::string digits = board.secretDigits();
    QCOMPARE(digits.size(), std::size_t(4));
    // The secret is random here, so only its length and the range of its digits can be checked.
    for (char d : digits)
        QVERIFY2(d >= '1' && d <= '6', digits.c_str());
}

void TestModel::secretDrawOrder()
{
    // Values 0..5 draw kelt, must, vihr, pink, sini, puna; 6 and up wrap.
    std::vector<unsigned int> values = {0, 1, 2, 3, 4, 5, 6, 13};
    std::size_t next = 0;
    // The lambda holds values and next by reference, so both have to outlive the board. The
    // constructor draws the first four values, 0 to 3, which gives 5, 4, 3, 6.
    cLauta board([&] { return values[next++ % values.size()]; });
    QCOMPARE(board.secretDigits(), std::string("5436"));
    // Drawing goes on where the constructor stopped: 4 and 5 are sini and puna, 6 wraps to 0 for
    // kelt, and 13 wraps to 1 for must, hence "2154".
    board.newSecret();
    QCOMPARE(board.secretDigits(), std::string("2154"));
    // Four equal colours are a valid secret.
    cLauta same(drawing({"pink"}));
    QCOMPARE(same.secretDigits(), std::string("6666"));
}

// Two games started in the same instant: each pair of boards is made by two threads let go
// together, and their secrets must not run alike.
void TestModel::boardsMadeAtOnceDrawApart()
{
    const int pairs = 200, draws = 12;
    int sameFirst = 0;
    for (int p = 0; p < pairs; ++p) {
        std::atomic<int> ready{0};
        std::array<std::vector<std::string>, 2> secrets;
        auto play = [&](std::vector<std::string> &out) {
            ready.fetch_add(1);
            // Each thread spins until both have counted themselves in, so the two boards are
            // constructed as close together in time as possible.
            while (ready.load() < 2) {
            }
            cLauta board;
            // The secret is recorded before the next is drawn, so the first entry is the one the
            // constructor made.
            for (int d = 0; d < draws; ++d) {
                out.push_back(board.secretDigits());
                board.newSecret();
            }
        };
        // std::thread copies its arguments, so std::ref is needed for the thread to fill
        // secrets[1] itself. The copied lambda still shares ready, which it captured by reference.
        std::thread other(play, std::ref(secrets[1]));
        play(secrets[0]);
        // The join has to come before secrets[1] is read, and before the check below, which can
        // return from the function while a thread would still be running.
        other.join();
        QVERIFY2(secrets[0] != secrets[1], qPrintable(QString("pair %1 drew alike").arg(p)));
        sameFirst += secrets[0][0] == secrets[1][0];
    }
    // One first secret in 1296 is the same by chance.
    QVERIFY2(sameFirst <= 5, qPrintable(QString("%1 of %2 pairs began alike").arg(sameFirst).arg(pairs)));
}

void TestModel::seededWithoutEntropy_data()
{
    QTest::addColumn<bool>("throws");
    QTest::newRow("no entropy source") << true;
    QTest::newRow("a source stuck at 0") << false;
}

// Without entropy the board is still made, and boards made one after the other still differ.
void TestModel::seededWithoutEntropy()
{
    QFETCH(bool, throws);
    // Stands in for the entropy source in two ways: it either throws on every call or hands out 0
    // every time.
    const cLauta::Entropy none = [throws]() -> std::uint32_t {
        if (throws)
            throw std::runtime_error("no entropy");
        return 0;
    };
    std::vector<std::vector<unsigned int>> runs;
    for (int i = 0; i < 50; ++i) {
        cLauta::Generator generator = cLauta::seededGenerator(none);
        std::vector<unsigned int> values;
        for (int k = 0; k < 8; ++k)
            values.push_back(generator());
        runs.push_back(values);
    }
    // Sorting puts equal runs side by side, so a single pass over neighbours compares all 50
    // generators with one another.
    std::sort(runs.begin(), runs.end());
    QVERIFY(std::adjacent_find(runs.begin(), runs.end()) == runs.end());
    cLauta board(cLauta::seededGenerator(none));
    QCOMPARE(board.secretDigits().size(), std::size_t(4));
}

// The system-seeded drawing takes every colour into every place about equally often.
void TestModel::everyColourInEveryPlace()
{
    cLauta board;
    std::array<std::array<int, 6>, 4> seen{};
    // Each colour is expected 6000 / 6 = 1000 times at each place. The standard deviation is about
    // 29, so the bounds of 800 and 1200 lie almost seven deviations away and chance failures are
    // very unlikely.
    const int draws = 6000;
    for (int d = 0; d < draws; ++d) {
        const std::string digits = board.secretDigits();
        // Digits '1' to '6' become indexes 0 to 5; a digit outside that range would index past the
        // array.
        for (std::size_t i = 0; i < 4; ++i)
            ++seen[i][static_cast<std::size_t>(digits[i] - '1')];
        board.newSecret();
    }
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t c = 0; c < 6; ++c)
            QVERIFY2(
                seen[i][c] > 800 && seen[i][c] < 1200,
                qPrintable(
                    QString("colour %1 at place %2: %3 of %4").arg(c + 1).arg(i).arg(seen[i][c]).arg(draws)));
}

void TestModel::score_data()
{
    QTest::addColumn<QStringList>("secret");
    QTest::addColumn<QStringList>("guess");
    QTest::addColumn<QString>("expected");
    const QStringList prvm{"puna", "sini", "vihr", "must"};
    QTest::newRow("solved") << prvm << prvm << "40";
    QTest::newRow("all swapped") << QStringList{"puna", "puna", "sini", "sini"}
                                 << QStringList{"sini", "sini", "puna", "puna"} << "04";
    // The first puna is black and uses up the secret's only puna, so the other three score
    // nothing.
    QTest::newRow("repeated guess colour") << prvm << QStringList{"puna", "puna", "puna", "puna"} << "10";
    QTest::newRow("one of each") << QStringList{"puna", "puna", "vihr", "must"}
                                 << QStringList{"puna", "kelt", "puna", "puna"} << "11";
    QTest::newRow("nothing") << prvm << QStringList{"kelt", "kelt", "pink", "pink"} << "00";
    QTest::newRow("empty peg") << prvm << QStringList{"puna", "tyhja", "vihr", "kelt"} << "20";
    QTest::newRow("three of four") << QStringList{"kelt", "kelt", "kelt", "kelt"}
                                   << QStringList{"kelt", "kelt", "kelt", "sini"} << "30";
    // "Puna" is no known colour, so it earns nothing although puna is the secret's first peg.
    QTest::newRow("unknown name") << prvm << QStringList{"Puna", "sini", "vihr", "must"} << "30";
}

void TestModel::score()
{
    QFETCH(QStringList, secret);
    QFETCH(QStringList, guess);
    QFETCH(QString, expected);
    std::vector<std::string> names;
    for (const QString &s : secret)
        names.push_back(s.toStdString());
    cLauta board(drawing(names));
    fillCurrentRow(board, {guess[0].toStdString(), guess[1].toStdString(), guess[2].toStdString(),
                           guess[3].toStdString()});
    QCOMPARE(QString::fromStdString(board.score()), expected);
}

void TestModel::scoreMatchesReferenceOverAllCodes()
{
    QSet<QString> seen;
    for (int s = 0; s < 1296; ++s) {
        // Reads s as four base-6 digits, lowest first, and adds 1 to each: s = 8 gives 3, 2, 1, 1.
        // The last digit needs no remainder because s stays below 1296, which is 6 to the power 4.
        const std::array<int, 4> secret = {s % 6 + 1, s / 6 % 6 + 1, s / 36 % 6 + 1, s / 216 + 1};
        cLauta board(drawing({nameOf(secret[0]), nameOf(secret[1]), nameOf(secret[2]), nameOf(secret[3])}));
        // The board is reused for all guesses: each fill overwrites the whole current row, and
        // scoring is expected to leave the secret alone.
        for (int g = 0; g < 1296; ++g) {
            const std::array<int, 4> guess = {g % 6 + 1, g / 6 % 6 + 1, g / 36 % 6 + 1, g / 216 + 1};
            fillCurrentRow(board, {nameOf(guess[0]), nameOf(guess[1]), nameOf(guess[2]), nameOf(guess[3])});
            const std::string got = board.score();
            if (got != referenceScore(secret, guess))
                QFAIL(qPrintable(
                    QStringLiteral("secret %1 guess %2: %3").arg(s).arg(g).arg(QString::fromStdString(got))));
            seen.insert(QString::fromStdString(got));
        }
    }
    // Blacks and whites totalling at most 4 allow 15 pairs. "31" drops out because with three
    // blacks only one place is left on each side, and a match there would be black too.
    QCOMPARE(seen.size(), 14); // every possible result occurs, "31" never
    QVERIFY(!seen.contains("31"));
}

void TestModel::scoreWithEmptyAndUnknownPegs()
{
    // 0 = empty, 7 = a name outside the vocabulary; both count as nothing.
    const std::array<std::string, 8> names = {"tyhja", "puna", "sini", "vihr",
                                              "must",  "kelt", "pink", "Kelt"};
    // Steps of 7 take 186 of the 1296 secrets, which keeps the run short; 7 shares no factor with
    // 6, so the lowest digit still goes through all colours.
    for (int s = 0; s < 1296; s += 7) {
        const std::array<int, 4> secret = {s % 6 + 1, s / 6 % 6 + 1, s / 36 % 6 + 1, s / 216 + 1};
        cLauta board(drawing({nameOf(secret[0]), nameOf(secret[1]), nameOf(secret[2]), nameOf(secret[3])}));
        for (int g = 0; g < 4096; ++g) {
            const std::array<int, 4> pick = {g % 8, g / 8 % 8, g / 64 % 8, g / 512};
            // The remainder by 7 is zero for just 0 and 7, the two picks that are no colour, so a
            // guess is skipped only if all four picks are 1 to 6.
            if (pick[0] % 7 && pick[1] % 7 && pick[2] % 7 && pick[3] % 7)
                continue; // all real colours: covered above
            std::array<int, 4> guess{};
            // The reference knows only 0 for no colour, so pick 7 is turned into 0 for it while
            // the board gets the unknown name itself.
            for (int i = 0; i < 4; ++i)
                guess[i] = pick[i] == 7 ? 0 : pick[i];
            fillCurrentRow(board, {names[pick[0]], names[pick[1]], names[pick[2]], names[pick[3]]});
            QCOMPARE(board.score(), referenceScore(secret, guess));
            QCOMPARE(board.currentRowComplete(), 0);
        }
    }
}

void TestModel::rowAndLevelWrap()
{
    cLauta board;
    // Seven steps lead from row 1 to row 8; the eighth, after the loop, wraps back to 1.
    for (int row = 2; row <= 8; ++row) {
        board.nextRow();
        QCOMPARE(board.getCurrentRow(), row);
        QCOMPARE(board.currentRowText(), std::to_string(row));
    }
    board.nextRow();
    QCOMPARE(board.getCurrentRow(), 1);
    for (int level = 2; level <= 8; ++level)
        QCOMPARE(board.nextLevel(), level);
    QCOMPARE(board.nextLevel(), 1);
    QCOMPARE(board.getLevel(), 1);
    // Moves to level 2 first, so that resetLevel has something to undo.
    board.nextLevel();
    board.resetLevel();
    QCOMPARE(board.getLevel(), 1);
}

void TestModel::rowsForLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("rows");
    // Rows and level add up to 9: level 1 has 8 rows, level 8 has 1.
    QTest::newRow("level 1") << 1 << 8;
    QTest::newRow("level 2") << 2 << 7;
    QTest::newRow("level 7") << 7 << 2;
    QTest::newRow("level 8") << 8 << 1;
}

void TestModel::rowsForLevel()
{
    QFETCH(int, level);
    QFETCH(int, rows);
    QCOMPARE(cLauta::rowsForLevel(level), rows);
    // The blocked row comes right after the last playable one. At level 1 that is 9, one beyond
    // the board's eight rows.
    QCOMPARE(cLauta::blockedRowOfLevel(level), rows + 1);
}

void TestModel::setCurrentRowBounds_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("row");
    QTest::newRow("5") << 5 << 5;
    QTest::newRow("8") << 8 << 8;
    // On a new board, numbers outside 1 to 8 end with row 1 current.
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("9") << 9 << 1;
    QTest::newRow("-3") << -3 << 1;
}

void TestModel::setCurrentRowBounds()
{
    QFETCH(int, n);
    QFETCH(int, row);
    cLauta board;
    board.setCurrentRow(n);
    QCOMPARE(board.getCurrentRow(), row);
}

void TestModel::clearRowsAndNewSecretLeaveTheRest()
{
    // The first four names make the constructor's secret, 1234, and the four kelt wait for
    // newSecret. If clearRows drew a secret, 5555 would show up too early.
    cLauta board(drawing({"puna", "sini", "vihr", "must", "kelt", "kelt", "kelt", "kelt"}));
    QCOMPARE(board.secretDigits(), std::string("1234"));
    fillCurrentRow(board, {"pink", "pink", "pink", "pink"});
    board.nextRow();
    board.nextLevel();
    board.clearRows();
    QCOMPARE(board.getCurrentRow(), 1);
    // Row 1, filled above, is current again, so this shows that its pegs were really removed.
    QCOMPARE(board.currentRowComplete(), 0);
    QCOMPARE(board.secretDigits(), std::string("1234"));
    QCOMPARE(board.getLevel(), 2);

    // Fills row 1 again and moves on, so that newSecret can be seen returning to row 1 without
    // emptying it.
    fillCurrentRow(board, {"pink", "pink", "pink", "pink"});
    board.nextRow();
    board.newSecret();
    QCOMPARE(board.secretDigits(), std::string("5555"));
    QCOMPARE(board.getCurrentRow(), 1);
    QCOMPARE(board.currentRowComplete(), 1); // rows kept
    QCOMPARE(board.getLevel(), 2);
}

void TestModel::currentPegGoesToCurrentRowOnly()
{
    cLauta board;
    QCOMPARE(board.setCurrentPeg(0, "puna"), 0);
    QCOMPARE(board.setCurrentPeg(4, "puna"), 1);
    QCOMPARE(board.setCurrentPeg(-1, "puna"), 1);
    board.nextRow();
    board.setCurrentPeg(0, "sini");
    QCOMPARE(board.row(1).pegDigit(0), std::string("1"));
    QCOMPARE(board.row(2).pegDigit(0), std::string("2"));
    // Only place 0 of row 1 was filled: neither the two refused calls nor the peg set in row 2
    // left anything here.
    QCOMPARE(board.row(1).countColour(0), 3);
}

// Runs the tests without creating an application object. The moc output is included after it
// because the Q_OBJECT class is declared in a .cpp and not in a header.
QTEST_APPLESS_MAIN(TestModel)
#include "tst_model.moc"
