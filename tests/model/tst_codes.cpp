// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "model/cLauta.h"
#include "model/codes.h"
#include "secrets.h"

#include <QtTest>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

using codes::Code;
using codes::History;
using codes::Result;

Q_DECLARE_METATYPE(codes::Code)

namespace {
// The reference: each peg of the secret used at most once, black pegs first, as a player scores by hand.
Result referenceScore(const Code &guess, const Code &secret)
{
    Result r;
    std::array<bool, 4> guessUsed{};
    std::array<bool, 4> secretUsed{};
    for (std::size_t i = 0; i < 4; ++i) {
        if (guess[i] == secret[i]) {
            ++r.black;
            guessUsed[i] = secretUsed[i] = true;
        }
    }
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t j = 0; j < 4 && !guessUsed[i]; ++j) {
            if (!secretUsed[j] && guess[i] == secret[j]) {
                ++r.white;
                guessUsed[i] = secretUsed[j] = true;
            }
        }
    }
    return r;
}

std::vector<Code> everyCode()
{
    std::vector<Code> all;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            for (int c = 1; c <= 6; ++c)
                for (int d = 1; d <= 6; ++d)
                    all.push_back({a, b, c, d});
    return all;
}

std::vector<Code> referenceAgreeing(const History &history)
{
    std::vector<Code> left;
    for (const Code &code : everyCode()) {
        bool agrees = true;
        for (const codes::Scored &row : history)
            agrees = agrees && referenceScore(row.guess, code) == row.result;
        if (agrees)
            left.push_back(code);
    }
    return left;
}

// How many codes a guess leaves at most, whatever its result.
int referenceWorst(const Code &guess, const std::vector<Code> &left)
{
    std::map<std::pair<int, int>, int> sizes;
    int worst = 0;
    for (const Code &secret : left) {
        const Result r = referenceScore(guess, secret);
        worst = std::max(worst, ++sizes[{r.black, r.white}]);
    }
    return worst;
}

// The rule by brute force: every candidate rated against every agreeing code; the smallest
// largest group, then the most distinct results, then the first in order.
Code referenceHint(const std::vector<Code> &left, const Code &placed, bool keeps)
{
    Code best{};
    int bestWorst = std::numeric_limits<int>::max();
    std::size_t bestResults = 0;
    for (const Code &candidate : left) {
        bool keepsPegs = true;
        for (std::size_t i = 0; i < 4; ++i)
            keepsPegs = keepsPegs && (placed[i] == 0 || placed[i] == candidate[i]);
        if (keeps && !keepsPegs)
            continue;
        std::map<std::pair<int, int>, int> sizes;
        for (const Code &secret : left) {
            const Result r = referenceScore(candidate, secret);
            ++sizes[{r.black, r.white}];
        }
        int worst = 0;
        for (const auto &size : sizes)
            worst = std::max(worst, size.second);
        if (worst < bestWorst || (worst == bestWorst && sizes.size() > bestResults)) {
            best = candidate;
            bestWorst = worst;
            bestResults = sizes.size();
        }
    }
    return best;
}

Code codeOf(const QString &digits)
{
    Code code{};
    for (int i = 0; i < 4 && i < digits.size(); ++i)
        code[static_cast<std::size_t>(i)] = digits.at(i).digitValue();
    return code;
}

// "1123:21 4455:00": guesses and their black and white key pegs.
History historyOf(const QString &text)
{
    History history;
    for (const QString &row : text.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = row.split(':');
        history.push_back({codeOf(parts[0]), {parts[1].at(0).digitValue(), parts[1].at(1).digitValue()}});
    }
    return history;
}

// Hints alone from a history on: the most rows any secret still needs.
int rowsNeeded(const History &history)
{
    const std::vector<Code> left = codes::agreeing(history);
    const Code guess = codes::hint(history)->code;
    if (guess != referenceHint(left, {}, true))
        throw std::runtime_error("a hint the rule does not pick");
    std::set<std::pair<int, int>> results;
    int most = 1;
    for (const Code &secret : left) {
        const Result r = codes::score(guess, secret);
        if (r.black == 4 || !results.insert({r.black, r.white}).second)
            continue;
        History next = history;
        next.push_back({guess, r});
        most = std::max(most, 1 + rowsNeeded(next));
    }
    return most;
}
} // namespace

class TestCodes : public QObject
{
    Q_OBJECT

private slots:
    void scoringAgreesWithReferenceAndBoard();
    void agreeingAndHint_data();
    void agreeingAndHint();
    void hintsAloneWinWithinEightRows();
};

// Every guess against every secret: the model's scoring, the board's, and the reference.
void TestCodes::scoringAgreesWithReferenceAndBoard()
{
    const std::vector<Code> all = everyCode();
    QCOMPARE(codes::all(), all);
    std::set<std::pair<int, int>> results;
    for (const Code &guess : all) {
        for (const Code &secret : all) {
            const Result r = codes::score(guess, secret);
            const Result expected = referenceScore(guess, secret);
            if (!(r == expected))
                QFAIL(qPrintable(QString("%1%2%3%4 against %5%6%7%8")
                                     .arg(guess[0])
                                     .arg(guess[1])
                                     .arg(guess[2])
                                     .arg(guess[3])
                                     .arg(secret[0])
                                     .arg(secret[1])
                                     .arg(secret[2])
                                     .arg(secret[3])));
            results.insert({r.black, r.white});
        }
    }
    QCOMPARE(results.size(), std::size_t(14)); // 0..4 pegs, but never 3 black and 1 white
    // The board scores its rows with the same function.
    for (const char *secret : {"1123", "6543"}) {
        const Code hidden = codeOf(secret);
        std::vector<std::string> names;
        for (const int colour : hidden)
            names.emplace_back(colourOfNumber(colour)->name);
        cLauta board(drawing(names));
        for (const Code &guess : {codeOf("1321"), codeOf("4455"), hidden}) {
            for (int i = 0; i < 4; ++i)
                board.setCurrentPeg(i, colourOfNumber(guess[static_cast<std::size_t>(i)])->name);
            const Result r = referenceScore(guess, hidden);
            QCOMPARE(board.score(),
                     r.black == 4 ? std::string("40") : std::to_string(r.black) + std::to_string(r.white));
            QCOMPARE(board.history(1).at(0).result, r);
        }
    }
}

void TestCodes::agreeingAndHint_data()
{
    QTest::addColumn<QString>("history");
    QTest::addColumn<QString>("placed"); // the player's pegs, 0 for an empty slot
    QTest::addColumn<bool>("keeps");     // whether some agreeing code keeps them
    QTest::newRow("nothing scored") << ""
                                    << "0000" << true;
    // One row, each of the 14 possible results.
    for (const char *result :
         {"00", "01", "02", "03", "04", "10", "11", "12", "13", "20", "21", "22", "30", "40"})
        QTest::addRow("1123 scored %s", result) << QString("1123:") + result << "0000" << true;
    // Pegs placed on an empty board, and rows that are symmetric in some colours or places only:
    // the codes a hint rates alike must be only those that really rate alike.
    for (const char *placed : {"1000", "0100", "1200", "0012", "1102", "1230", "6543", "0660"})
        QTest::addRow("nothing scored, placed %s", placed) << "" << placed << true;
    QTest::newRow("1111 scored 00, placed 0200") << "1111:00"
                                                 << "0200" << true;
    QTest::newRow("1122 scored 00, placed 3000") << "1122:00"
                                                 << "3000" << true;
    QTest::newRow("1212 scored 02") << "1212:02"
                                    << "0000" << true;
    QTest::newRow("1123 scored 01, placed 0004") << "1123:01"
                                                 << "0004" << true;
    QTest::newRow("the same row twice") << "1234:11 1234:11"
                                        << "0000" << true;
    QTest::newRow("two rows, one colour each") << "1111:10 2222:10"
                                               << "0000" << true;
    QTest::newRow("two rows alike but for their results") << "1111:10 2222:00"
                                                          << "0000" << true;
    QTest::newRow("two rows alike but for their results, in places") << "1122:10 2211:01"
                                                                     << "0000" << true;
    QTest::newRow("several rows") << "1122:10 3345:02 5361:12"
                                  << "0000" << true;
    QTest::newRow("pegs kept") << "1122:10 3345:02"
                               << "0006" << true;
    QTest::newRow("pegs kept, two") << "1111:10"
                                    << "1200" << true;
    QTest::newRow("pegs that cannot stay") << "5555:00"
                                           << "5000" << false;
    QTest::newRow("full row that cannot stay") << "1234:04"
                                               << "1234" << false;
    // Histories no code fits: faults, never play.
    QTest::newRow("contradicting rows") << "1111:00 1111:10"
                                        << "0000" << false;
    QTest::newRow("three black, one white") << "1234:31"
                                            << "0000" << false;
    QTest::newRow("every colour absent") << "1111:00 2222:00 3333:00 4444:00 5555:00 6666:00"
                                         << "1000" << false;
    QTest::newRow("more pegs than places") << "1122:23"
                                           << "0000" << false;
    QTest::newRow("won twice differently") << "1234:40 4321:40"
                                           << "0000" << false;
}

void TestCodes::agreeingAndHint()
{
    QFETCH(QString, history);
    QFETCH(QString, placed);
    QFETCH(bool, keeps);
    const History rows = historyOf(history);
    const std::vector<Code> expected = referenceAgreeing(rows);
    QCOMPARE(codes::agreeing(rows), expected);
    const std::optional<codes::Hint> hint = codes::hint(rows, codeOf(placed));
    QCOMPARE(hint.has_value(), !expected.empty());
    if (!hint)
        return;
    QVERIFY(std::find(expected.begin(), expected.end(), hint->code) != expected.end());
    QCOMPARE(hint->keepsPlaced, keeps);
    const Code pegs = codeOf(placed);
    // The best among the codes it may choose from: those that keep the pegs, when any do.
    int best = std::numeric_limits<int>::max();
    for (const Code &candidate : expected) {
        bool keepsPegs = true;
        for (std::size_t i = 0; i < 4; ++i)
            keepsPegs = keepsPegs && (pegs[i] == 0 || pegs[i] == candidate[i]);
        if (keepsPegs || !keeps)
            best = std::min(best, referenceWorst(candidate, expected));
    }
    for (std::size_t i = 0; keeps && i < 4; ++i)
        QVERIFY(pegs[i] == 0 || hint->code[i] == pegs[i]);
    QCOMPARE(codes::worstCase(hint->code, expected), best);
    QCOMPARE(referenceWorst(hint->code, expected), best);
    // Not just as good: the very code the rule picks, ties and all.
    QCOMPARE(hint->code, referenceHint(expected, pegs, keeps));
}

// Whatever the secret, the first hint and those after it find it within level 1's eight rows.
void TestCodes::hintsAloneWinWithinEightRows()
{
    int rows = 0;
    try {
        rows = rowsNeeded({});
    } catch (const std::runtime_error &e) {
        QFAIL(e.what());
    }
    qInfo("hints alone need at most %d rows", rows);
    QVERIFY(rows <= cLauta::rowsForLevel(1));
}

QTEST_APPLESS_MAIN(TestCodes)
#include "tst_codes.moc"
