// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// What a screen reader hears of the board, made from a game session, without a window.
#include "components/boardspeech.h"
#include "platform/language.h"
#include "secrets.h"
#include "sessionprobe.h"

#include <QtTest>

#include <optional>
#include <string>
#include <utility>

namespace {
// A session whose secret is red, blue, green, black.
struct Board
{
    // The secret goes in by the model's colour names, which the speech turns into words: kelt,
    // used in the rows below, is said as yellow.
    GameSession session{drawing({"puna", "sini", "vihr", "must"})};

    // A row's colours by their model names, "" for an empty slot, and its key pegs once scored.
    void setRow(int row, const std::string (&names)[4], std::optional<std::pair<int, int>> pegs)
    {
        GameSessionProbe::setRow(session, row, names, pegs);
    }
};
} // namespace

// Each test builds a fresh Board, brings it into the state it needs through GameSessionProbe and
// reads it back through BoardSpeech. stateToText installs no language and so hears the source
// English; the other two install one, which outlasts the test function.
class TestBoardSpeech : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after each row of data, also when a check has failed and left the test
    // early, so one row's language cannot change the words of the next.
    void cleanup() { language::uninstall(); }
    void stateToText_data();
    void stateToText();
    void pluralsInEveryLanguage_data();
    void pluralsInEveryLanguage();
    void gameEndsWithoutF2_data();
    void gameEndsWithoutF2();
};

// In English, what each state of the board makes a screen reader say.
void TestBoardSpeech::stateToText_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<bool>("over");
    // The first word picks the BoardSpeech method, the numbers after it are its arguments:
    // "slotLine 2 1" asks for row 2, column 1.
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("said");
    // The score is pair(1, 2): the first number is said as black, the second as white, both ahead
    // of the colours.
    QTest::newRow("scored row") << 1 << 2 << false << "rowLine 1"
                                << "Row 1. 1 black, 2 white. red, blue, empty, yellow.";
    // Row 2 is the current row and has no score, so "in play" takes the place of the result.
    QTest::newRow("row in play") << 1 << 2 << false << "rowLine 2"
                                 << "Row 2, in play. empty, green, empty, empty.";
    QTest::newRow("row not played") << 1 << 2 << false << "rowLine 3"
                                    << "Row 3, not played yet.";
    // The same row with the same green peg, but the game is over: the row is no longer in play,
    // and its peg is left unsaid.
    QTest::newRow("row in play once over") << 1 << 2 << true << "rowLine 2"
                                           << "Row 2, not played yet.";
    // The other way round from rowLine: colours first, then the result, with no full stop at the
    // end.
    QTest::newRow("summary") << 1 << 2 << false << "rowSummary 1"
                             << "Row 1. red, blue, empty, yellow. 1 black, 2 white";
    QTest::newRow("slot") << 1 << 2 << false << "slotLine 2 2"
                          << "Row 2, column 2, green";
    QTest::newRow("empty slot") << 1 << 2 << false << "slotLine 2 1"
                                << "Row 2, column 1, empty";
    // A level has 9 rows less its number, so level 3 has 6.
    QTest::newRow("board") << 3 << 2 << false << "boardText"
                           << "Board, level 3, row 2 of 6.";
    // Once the game is over, level and row give way to the secret.
    QTest::newRow("board once over")
        << 3 << 2 << true << "boardText"
        << "Board. Game over. The code was red, blue, green, black. Press F2 for a "
           "new game.";
    QTest::newRow("level won") << 3 << 2 << false << "levelWonText"
                               << "Level 3 won. The code was red, blue, green, black.";
    // The session stands at level 3, yet the text speaks of level 1 and its 8 rows.
    QTest::newRow("new game") << 3 << 2 << false << "newGameText"
                              << "New game. Level 1, 8 rows.";
    // Column 3 of row 2 is empty on this board: colour and column come from the call, the row from
    // the session's current row.
    QTest::newRow("placed") << 3 << 2 << false << "placedText"
                            << "green, row 2, column 3";
    QTest::newRow("taken back") << 3 << 2 << false << "takenBackText"
                                << "Taken back, green, row 2, column 3";
}

void TestBoardSpeech::stateToText()
{
    QFETCH(int, level);
    QFETCH(int, currentRow);
    QFETCH(bool, over);
    QFETCH(QString, asked);
    QFETCH(QString, said);
    Board board;
    cLauta &model = GameSessionProbe::board(board.session);
    // Levels are reached by stepping up, so nothing happens when the session already stands at the
    // level asked for.
    while (model.getLevel() < level)
        model.nextLevel();
    model.setCurrentRow(currentRow);
    board.setRow(1, {"puna", "sini", "", "kelt"}, std::pair(1, 2));
    // With row 1 scored, row 2 unscored and row 3 untouched, one board serves all the rowLine
    // cases.
    board.setRow(2, {"", "vihr", "", ""}, std::nullopt);
    // Shown in every case, yet "Board, level 3, row 2 of 6." does not name the secret: boardText
    // waits for the game to be over.
    GameSessionProbe::showSecret(board.session);
    GameSessionProbe::setOver(board.session, over);
    const BoardSpeech speech(board.session);
    const QStringList words = asked.split(' ');
    const QString what = words.at(0);
    // A missing second word gives an empty string and so 0, which lets the texts without arguments
    // through. at(2) below has no such fallback, so a slotLine case must carry both numbers.
    const int a = words.value(1).toInt();
    QString text;
    if (what == "rowLine")
        text = speech.rowLine(a);
    else if (what == "rowSummary")
        text = speech.rowSummary(a);
    else if (what == "slotLine")
        text = speech.slotLine(a, words.at(2).toInt());
    else if (what == "boardText")
        text = speech.boardText();
    else if (what == "levelWonText")
        text = speech.levelWonText();
    else if (what == "newGameText")
        text = speech.newGameText();
    else if (what == "placedText")
        text = speech.placedText(*colourOf("vihr"), 3);
    else if (what == "takenBackText")
        text = speech.takenBackText(colourOf("vihr"), 3);
    // A word that no branch knows leaves the text empty, which fails here because every expected
    // text has words.
    QCOMPARE(text, said);
}

// Each language's plural forms of the counts the speech says: key pegs 0 to 4, rows 1 to 8.
void TestBoardSpeech::pluralsInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("said"); // result 1 black 2 white; result 0 and 4; 1, 2 and 5 rows
    auto row = [](const char *code, QStringList said) {
        QTest::newRow(*code ? code : "en") << QString(code) << said;
    };
    // The counts are picked to meet different plural forms: 1 and 2 pegs in row 1, 0 and 4 in row
    // 2, then 1, 2 and 5 rows from levels 8, 7 and 4.
    row("", {"Row 1. 1 black, 2 white. red, blue, green, yellow.",
             "Row 2. 0 black, 4 white. blue, red, yellow, green.", "Level 8, 1 row.", "Level 7, 2 rows.",
             "Level 4, 5 rows."});
    // Arabic has a form for none, one, two and a few (3 to 10).
    row("ar", {"الصف 1. وتد أسود واحد، وتدان أبيضان. أحمر، أزرق، أخضر، أصفر.",
               "الصف 2. 0 أوتاد سوداء، 4 أوتاد بيضاء. أزرق، أحمر، أصفر، أخضر.", "الجولة 8، صف واحد.",
               "الجولة 7، صفّان.", "الجولة 4، 5 صفوف."});
    // Czech has one form for 1, one for 2 to 4 and one for 0 and from 5 up: 1 řada, 2 řady, 5 řad.
    row("cs", {"Řada 1. 1 černý, 2 bílé. červený, modrý, zelený, žlutý.",
               "Řada 2. 0 černých, 4 bílé. modrý, červený, žlutý, zelený.", "Kolo 8, 1 řada.",
               "Kolo 7, 2 řady.", "Kolo 4, 5 řad."});
    row("de", {"Reihe 1. 1 schwarzer, 2 weiße. rot, blau, grün, gelb.",
               "Reihe 2. 0 schwarze, 4 weiße. blau, rot, gelb, grün.", "Level 8, 1 Reihe.",
               "Level 7, 2 Reihen.", "Level 4, 5 Reihen."});
    row("es", {"Fila 1. 1 negro, 2 blancos. roja, azul, verde, amarilla.",
               "Fila 2. 0 negros, 4 blancos. azul, roja, amarilla, verde.", "Nivel 8, 1 fila.",
               "Nivel 7, 2 filas.", "Nivel 4, 5 filas."});
    // In Basque the number one follows its noun, "errenkada 1", while the others go before it, "2
    // errenkada".
    row("eu", {"1. errenkada. 1 beltz, 2 zuri. gorria, urdina, berdea, horia.",
               "2. errenkada. 0 beltz, 4 zuri. urdina, gorria, horia, berdea.", "8. maila, errenkada 1.",
               "7. maila, 2 errenkada.", "4. maila, 5 errenkada."});
    // Zero takes the same form as the counts above one: 0 mustaa, like 2 riviä.
    row("fi", {"Rivi 1. 1 musta, 2 valkoista. punainen, sininen, vihreä, keltainen.",
               "Rivi 2. 0 mustaa, 4 valkoista. sininen, punainen, keltainen, vihreä.", "Taso 8, 1 rivi.",
               "Taso 7, 2 riviä.", "Taso 4, 5 riviä."});
    // Zero goes with the singular in French: 0 noir, but 4 blancs.
    row("fr", {"Rangée 1. 1 noir, 2 blancs. rouge, bleu, vert, jaune.",
               "Rangée 2. 0 noir, 4 blancs. bleu, rouge, jaune, vert.", "Niveau 8, 1 rangée.",
               "Niveau 7, 2 rangées.", "Niveau 4, 5 rangées."});
    // Hungarian keeps the noun singular after a number, so 1, 2 and 5 all say "sor".
    row("hu", {"1. sor. 1 fekete, 2 fehér. piros, kék, zöld, sárga.",
               "2. sor. 0 fekete, 4 fehér. kék, piros, sárga, zöld.", "8. szint, 1 sor.", "7. szint, 2 sor.",
               "4. szint, 5 sor."});
    row("id", {"Baris 1. 1 hitam, 2 putih. merah, biru, hijau, kuning.",
               "Baris 2. 0 hitam, 4 putih. biru, merah, kuning, hijau.", "Level 8, 1 baris.",
               "Level 7, 2 baris.", "Level 4, 5 baris."});
    row("it", {"Riga 1. 1 nero, 2 bianchi. rossa, blu, verde, gialla.",
               "Riga 2. 0 neri, 4 bianchi. blu, rossa, gialla, verde.", "Livello 8, 1 riga.",
               "Livello 7, 2 righe.", "Livello 4, 5 righe."});
    row("nl", {"Rij 1. 1 zwarte, 2 witte. rood, blauw, groen, geel.",
               "Rij 2. 0 zwarte, 4 witte. blauw, rood, geel, groen.", "Level 8, 1 rij.", "Level 7, 2 rijen.",
               "Level 4, 5 rijen."});
    // As in Czech, 0 goes with the counts from 5 up: 0 czarnych, 5 rzędów, against 2 rzędy.
    row("pl", {"Rząd 1. 1 czarny, 2 białe. czerwony, niebieski, zielony, żółty.",
               "Rząd 2. 0 czarnych, 4 białe. niebieski, czerwony, żółty, zielony.", "Etap 8, 1 rząd.",
               "Etap 7, 2 rzędy.", "Etap 4, 5 rzędów."});
    // Zero is singular here too: 0 preto, 4 brancos.
    row("pt_BR", {"Fileira 1. 1 preto, 2 brancos. vermelho, azul, verde, amarelo.",
                  "Fileira 2. 0 preto, 4 brancos. azul, vermelho, amarelo, verde.", "Nível 8, 1 fileira.",
                  "Nível 7, 2 fileiras.", "Nível 4, 5 fileiras."});
    // Three forms again: 1 ряд, 2 ряда, 5 рядов, with 0 in the last group, 0 чёрных.
    row("ru", {"Ряд 1. 1 чёрная, 2 белые. красная, синяя, зелёная, жёлтая.",
               "Ряд 2. 0 чёрных, 4 белые. синяя, красная, жёлтая, зелёная.", "Этап 8, 1 ряд.",
               "Этап 7, 2 ряда.", "Этап 4, 5 рядов."});
    row("sv",
        {"Rad 1. 1 svart, 2 vita. röd, blå, grön, gul.", "Rad 2. 0 svarta, 4 vita. blå, röd, gul, grön.",
         "Nivå 8, 1 rad.", "Nivå 7, 2 rader.", "Nivå 4, 5 rader."});
    row("uk", {"Ряд 1. 1 чорна, 2 білі. червона, синя, зелена, жовта.",
               "Ряд 2. 0 чорних, 4 білі. синя, червона, жовта, зелена.", "Етап 8, 1 ряд.", "Етап 7, 2 ряди.",
               "Етап 4, 5 рядів."});
}

void TestBoardSpeech::pluralsInEveryLanguage()
{
    QFETCH(QString, code);
    QFETCH(QStringList, said);
    // English is asked for as "en" but comes back as an empty code, the same empty code its row of
    // data carries.
    QCOMPARE(language::install({code.isEmpty() ? QString("en") : code}), code);
    Board board;
    board.setRow(1, {"puna", "sini", "vihr", "kelt"}, std::pair(1, 2));
    board.setRow(2, {"sini", "puna", "kelt", "vihr"}, std::pair(0, 4));
    const BoardSpeech speech(board.session);
    // levelText is called on the class, without a session: the level number alone decides how many
    // rows it says.
    const QStringList made{speech.resultLine(1), speech.resultLine(2), BoardSpeech::levelText(8),
                           BoardSpeech::levelText(7), BoardSpeech::levelText(4)};
    QCOMPARE(made, said);
}

// As the game ends the Top 20 comes first: the game-over text loses its F2 sentence, and only it,
// in every language.
void TestBoardSpeech::gameEndsWithoutF2_data()
{
    QTest::addColumn<QString>("code");
    // English has its own row with an empty code; the others follow language::available(), so a
    // language added there is tested without a change here.
    QTest::newRow("en") << QString();
    for (const QString &code : language::available())
        QTest::newRow(qPrintable(code)) << code;
}

void TestBoardSpeech::gameEndsWithoutF2()
{
    QFETCH(QString, code);
    QCOMPARE(language::install({code.isEmpty() ? QString("en") : code}), code);
    Board board;
    GameSessionProbe::showSecret(board.session);
    GameSessionProbe::setOver(board.session, true);
    const BoardSpeech speech(board.session);
    const QString ends = speech.gameEndsText();
    // The check further down drops the last character of the shorter text, its closing mark,
    // before comparing beginnings, and wants the full text more than 2 characters longer, so a
    // difference in punctuation alone does not pass for a missing sentence.
    const QString over = speech.gameOverText();
    // Asking for the secret as well keeps an empty text from passing.
    QVERIFY2(!ends.contains("F2") && ends.contains(speech.secretText()), qPrintable(ends));
    // What is left is the text up to its F2 sentence.
    QVERIFY2(over.startsWith(ends.chopped(1)) && over.size() > ends.size() + 2,
             qPrintable(ends + " | " + over));
}

// Written out in place of QTEST_MAIN, so the application is a plain QGuiApplication and no widgets
// are needed. The exit code is the number of failed checks qExec reports, 0 when all pass.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    TestBoardSpeech test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_boardspeech.moc"
