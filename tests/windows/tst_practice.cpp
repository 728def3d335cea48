// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "fontset.h"
#include "gamefixture.h"

#include "components/boardspeech.h"
#include "model/codes.h"
#include "platform/language.h"

#include <QLabel>
#include <QMenu>

namespace {
// red, blue, green, black: colour numbers 1, 2, 3, 4.
const std::vector<std::string> secret = {"puna", "sini", "vihr", "must"};
const std::vector<std::string> &yellows = GameFixture::wrongRow;         // 0 black, 0 white
const std::vector<std::string> pinks = {"pink", "pink", "pink", "pink"}; // 0 black, 0 white
} // namespace

class PracticeFixture : public GameFixture
{
public:
    PracticeFixture()
    {
        QObject::connect(form.get(), &TForm1::announced, [this](const QString &text) { said << text; });
    }

    void showActive()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void setAids(bool on)
    {
        said.clear();
        if (action("PracticeAids")->isChecked() != on)
            action("PracticeAids")->trigger();
        QCoreApplication::processEvents();
    }
    // As the player presses H on the board.
    QStringList pressHint()
    {
        QCoreApplication::processEvents();
        said.clear();
        QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keyClick(to, Qt::Key_H);
        QCoreApplication::processEvents();
        return said;
    }
    QStringList submit()
    {
        QCoreApplication::processEvents();
        said.clear();
        QStringList modals = closingModals([this] { form->BitBtn1Click(); });
        QCoreApplication::processEvents();
        if (!modals.isEmpty()) {
            form->activateWindow();
            if (!QTest::qWaitForWindowActive(form.get()))
                QTest::qFail("the game window did not come back", __FILE__, __LINE__);
        }
        return modals;
    }
    QLabel *label(const char *name) const { return widget<QLabel>(QString::fromLatin1(name)); }
    const cLauta &board() const { return GameWindowProbe::board(*form); }
    codes::Code rowCode(int row) const { return cLauta::codeOf(board().row(row)); }
    QByteArray settingsText() const
    {
        QFile file(QSettings(QSettings::IniFormat, QSettings::UserScope, "Quolip", "quolip").fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeSettings(const QByteArray &text) const
    {
        const QString name =
            QSettings(QSettings::IniFormat, QSettings::UserScope, "Quolip", "quolip").fileName();
        QDir().mkpath(QFileInfo(name).path());
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QStringList said;
};

class TestPractice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useFontSet(); }
    void storedSetting_data();
    void storedSetting();
    void offReachesNothing();
    void countAfterEachScoredRow();
    void hintKeepsPlacedPegsWhenItCan();
    void hintsAloneWinLevelOne();
    void practiceGameAsksNoName_data();
    void practiceGameAsksNoName();
    void textsInEveryLanguage_data();
    void textsInEveryLanguage();
};

// Read as the other settings are: anything but a non-zero integer is off, and off looks as the game
// always did, to the pixel.
void TestPractice::storedSetting_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("on");
    QTest::newRow("no key") << QByteArray("[Main]\nsounds=0\n") << false;
    QTest::newRow("zero") << QByteArray("[Main]\nsounds=0\npractice=0\n") << false;
    QTest::newRow("junk") << QByteArray("[Main]\nsounds=0\npractice=yes\n") << false;
    QTest::newRow("empty") << QByteArray("[Main]\nsounds=0\npractice=\n") << false;
    QTest::newRow("one") << QByteArray("[Main]\nsounds=0\npractice=1\n") << true;
    QTest::newRow("two") << QByteArray("[Main]\nsounds=0\npractice=2\n") << true;
}

void TestPractice::storedSetting()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, on);
    QImage plain;
    {
        PracticeFixture f;
        QFile(QDir::current().filePath("tulpex.dat")).open(QIODevice::WriteOnly);
        f.writeSettings("[Main]\nsounds=0\n");
        f.showActive();
        f.playRow(yellows);
        plain = f.form->grab().toImage();
    }
    PracticeFixture f;
    QFile(QDir::current().filePath("tulpex.dat")).open(QIODevice::WriteOnly);
    f.writeSettings(stored);
    f.showActive();
    QCOMPARE(f.action("PracticeAids")->isChecked(), on);
    QCOMPARE(GameWindowProbe::practiceGame(*f.form), on);
    f.playRow(yellows);
    QCOMPARE(f.form->grab().toImage() == plain, !on);
    QCOMPARE(f.settingsText(), stored); // only a click on the item writes it
}

void TestPractice::offReachesNothing()
{
    PracticeFixture f;
    f.showActive();
    QVERIFY(!f.action("PracticeAids")->isChecked());
    QVERIFY(!f.action("HintMenu")->isVisible());
    QVERIFY(!f.action("HintMenu")->isEnabled());
    // The item sits right below Peg symbols.
    const QList<QAction *> items = f.widget<QMenu>("Help1")->actions();
    QCOMPARE(items.indexOf(f.action("PracticeAids")), items.indexOf(f.action("PegSymbols")) + 1);
    const QImage before = f.form->grab().toImage();
    QVERIFY(f.pressHint().isEmpty());
    QCOMPARE(f.rowCode(1), codes::Code{});
    QCOMPARE(f.form->grab().toImage(), before);
    f.placeRow(yellows);
    f.submit();
    QCOMPARE(f.said.value(0), QString("Row 1. 0 black, 0 white. yellow, yellow, yellow, yellow."));
    QVERIFY(f.label("codesLeft")->isHidden());
    QVERIFY(f.label("practiceMark")->isHidden());
    QVERIFY(!f.settingsText().contains("practice"));
}

void TestPractice::countAfterEachScoredRow()
{
    PracticeFixture f;
    f.showActive();
    f.setAids(true);
    QTRY_VERIFY(f.settingsText().contains("practice=1"));
    QVERIFY(f.action("HintMenu")->isVisible());
    QVERIFY(f.label("codesLeft")->isHidden()); // nothing scored yet
    QCOMPARE(f.label("practiceMark")->text(), QString("Practice game"));
    QCOMPARE(f.label("practiceMark")->accessibleName(), QString("Practice game, not for the Top 20"));
    QCOMPARE(f.said.value(0), QString("Practice game, not for the Top 20"));
    QVERIFY(f.label("practiceMark")->isVisible());

    f.placeRow(yellows);
    f.submit();
    // No yellow anywhere: 5 colours in 4 places.
    QCOMPARE(f.label("codesLeft")->text(), QString("625 codes still possible"));
    QVERIFY(f.label("codesLeft")->isVisible());
    QCOMPARE(f.said.value(0),
             QString("Row 1. 0 black, 0 white. yellow, yellow, yellow, yellow. 625 codes still possible."));
    f.placeRow(pinks);
    f.submit();
    QCOMPARE(f.label("codesLeft")->text(), QString("256 codes still possible"));
    // 2 black, 2 white: the guess with two of its pegs swapped, six ways.
    f.placeRow({"puna", "sini", "must", "vihr"});
    f.submit();
    QCOMPARE(f.label("codesLeft")->text(), QString("6 codes still possible"));
    f.placeRow({"sini", "puna", "vihr", "must"});
    f.submit();
    QCOMPARE(f.label("codesLeft")->text(), QString("2 codes still possible"));
    f.placeRow({"sini", "puna", "must", "vihr"});
    f.submit();
    QCOMPARE(f.label("codesLeft")->text(), QString("1 code left, you have it"));

    // Off again: the count goes, the game stays a practice game.
    f.setAids(false);
    QVERIFY(f.label("codesLeft")->isHidden());
    QVERIFY(!f.action("HintMenu")->isVisible());
    QVERIFY(f.pressHint().isEmpty());
    QVERIFY(GameWindowProbe::practiceGame(*f.form));
    QVERIFY(f.label("practiceMark")->isVisible());
    // F2 with the aids off starts a game that counts.
    closingModals([&] { f.form->Button1Click(); });
    QVERIFY(!GameWindowProbe::practiceGame(*f.form));
    QVERIFY(f.label("practiceMark")->isHidden());
}

void TestPractice::hintKeepsPlacedPegsWhenItCan()
{
    PracticeFixture f;
    f.showActive();
    f.setAids(true);
    f.placeRow({"puna"});
    const QStringList said = f.pressHint();
    const codes::Code first = f.rowCode(1);
    QCOMPARE(first[0], 1);
    // Three pegs placed, each said as a placed peg is.
    QCOMPARE(said.size(), 1);
    QCOMPARE(said[0].count("row 1, column"), 3);
    QVERIFY(said[0].startsWith(BoardSpeech::shownName(*colourOfNumber(first[1])) + ", row 1, column 2. "));
    QVERIFY(f.widget("BitBtn1")->isEnabled());
    f.submit();

    // No yellow in the code: a yellow peg cannot stay, so the hint fills the whole row.
    f.placeRow(yellows);
    f.submit();
    f.placeRow({"kelt", "kelt"});
    f.action("HintMenu")->trigger(); // Options > Hint does what H does
    const codes::Code hinted = f.rowCode(3);
    QVERIFY(std::find(hinted.begin(), hinted.end(), 5) == hinted.end());
    const codes::History history = f.board().history(2);
    for (const codes::Scored &row : history)
        QCOMPARE(codes::score(row.guess, hinted), row.result);
    // Backspace takes the hint's pegs back like any others.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QCOMPARE(f.rowCode(3)[3], 0);
}

// The hint's first code and every later one agree with the rows so far; eight rows are enough.
void TestPractice::hintsAloneWinLevelOne()
{
    for (const std::vector<std::string> &code :
         {secret, {"pink", "pink", "pink", "pink"}, {"kelt", "puna", "kelt", "sini"}}) {
        PracticeFixture f;
        f.secrets.secret = code;
        f.form->Button1Click();
        f.showActive();
        f.setAids(true);
        QStringList modals;
        for (int row = 1; row <= 8 && modals.isEmpty(); ++row) {
            QCOMPARE(f.board().getCurrentRow(), row);
            f.pressHint();
            const codes::Code guess = f.rowCode(row);
            for (const codes::Scored &scored : f.board().history(row - 1))
                QCOMPARE(codes::score(scored.guess, guess), scored.result);
            modals = f.submit();
        }
        QCOMPARE(modals, QStringList{"TasoForm"});
        QCOMPARE(f.form->getLevel(), 2);
    }
}

void TestPractice::practiceGameAsksNoName_data()
{
    QTest::addColumn<bool>("aidsOffAgain");
    QTest::newRow("aids on") << false;
    QTest::newRow("aids on, then off") << true;
}

// Level 1 won, level 2 lost: an unhelped game would ask a name for the list.
void TestPractice::practiceGameAsksNoName()
{
    QFETCH(bool, aidsOffAgain);
    PracticeFixture f;
    f.showActive();
    f.setAids(true);
    if (aidsOffAgain)
        f.setAids(false);
    QCOMPARE(f.submit(), QStringList());
    f.playRow(secret);
    QCOMPARE(f.form->getLevel(), 2);
    QStringList modals;
    for (int row = 1; row <= 7; ++row) {
        f.placeRow(yellows);
        modals = f.submit();
    }
    QCOMPARE(modals, QStringList{"Form2"});
    // F2 waits until the Top 20 has closed.
    QVERIFY(f.said.join(' ').contains(BoardSpeech::withNote(GameWindowProbe::speech(*f.form).gameEndsText(),
                                                            BoardSpeech::practiceGameText())));
    QVERIFY(f.label("practiceMark")->isVisible());
    // The list is written back beside the window, after its show.
    QFile list(QDir::current().filePath("tulpex.dat"));
    QTRY_VERIFY(list.exists());
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QByteArray entries = list.readAll();
    QVERIFY2(!entries.startsWith("2|") && !entries.contains("\n2|"), entries.constData()); // none at level 2

    // The next game, with the aids off, asks for the name again.
    if (!aidsOffAgain)
        f.setAids(false);
    closingModals([&] { f.form->Button1Click(); });
    f.playRow(secret);
    for (int row = 1; row <= 7; ++row) {
        f.placeRow(yellows);
        modals = f.submit();
    }
    QCOMPARE(modals, QStringList({"FormNimi", "Form2"}));
}

// Each language's texts with its plural forms (Arabic has six), from no code to 101 codes.
void TestPractice::textsInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("said"); // 0, 1, 2, 3, 5, 11, 21 and 101 codes; the mark, short and in full
    auto row = [](const char *code, QStringList said) {
        QTest::newRow(*code ? code : "en") << QString(code) << said;
    };
    row("", {"no code fits", "1 code left, you have it", "2 codes still possible", "3 codes still possible",
             "5 codes still possible", "11 codes still possible", "21 codes still possible",
             "101 codes still possible", "Practice game", "Practice game, not for the Top 20"});
    row("ar",
        {"لا شيفرة تناسب", "بقيت شيفرة واحدة، لقد وجدتها", "ما زالت 2 شيفرتان ممكنتان",
         "ما زالت 3 شيفرات ممكنة", "ما زالت 5 شيفرات ممكنة", "ما زالت 11 شيفرة ممكنة",
         "ما زالت 21 شيفرة ممكنة", "ما زالت 101 شيفرة ممكنة", "لعبة تدريب", "لعبة تدريب، لا تدخل أفضل 20"});
    row("cs",
        {"žádný kód nevyhovuje", "Zbývá 1 kód, máš ho", "2 kódy jsou ještě možné", "3 kódy jsou ještě možné",
         "5 kódů je ještě možných", "11 kódů je ještě možných", "21 kódů je ještě možných",
         "101 kódů je ještě možných", "Cvičná hra", "Cvičná hra, ne do Top 20"});
    row("de", {"kein Code passt", "1 Code übrig, du hast ihn", "2 Codes noch möglich", "3 Codes noch möglich",
               "5 Codes noch möglich", "11 Codes noch möglich", "21 Codes noch möglich",
               "101 Codes noch möglich", "Übungsspiel", "Übungsspiel, nicht für die Top 20"});
    row("es", {"ningún código encaja", "Queda 1 código, lo tienes", "2 códigos aún posibles",
               "3 códigos aún posibles", "5 códigos aún posibles", "11 códigos aún posibles",
               "21 códigos aún posibles", "101 códigos aún posibles", "Partida de práctica",
               "Partida de práctica, fuera del Top 20"});
    row("eu", {"ez dago kode egokirik", "Kode 1 geratzen da, baduzu", "2 kode posible oraindik",
               "3 kode posible oraindik", "5 kode posible oraindik", "11 kode posible oraindik",
               "21 kode posible oraindik", "101 kode posible oraindik", "Praktika jokoa",
               "Praktika jokoa, ez da Top 20rako"});
    row("fi", {"mikään koodi ei sovi", "1 koodi jäljellä, sinulla on se", "vielä 2 mahdollista koodia",
               "vielä 3 mahdollista koodia", "vielä 5 mahdollista koodia", "vielä 11 mahdollista koodia",
               "vielä 21 mahdollista koodia", "vielä 101 mahdollista koodia", "Harjoituspeli",
               "Harjoituspeli, ei listalle Top 20"});
    row("fr", {"aucun code ne convient", "1 code restant, vous l'avez", "2 codes encore possibles",
               "3 codes encore possibles", "5 codes encore possibles", "11 codes encore possibles",
               "21 codes encore possibles", "101 codes encore possibles", "Entraînement",
               "Partie d'entraînement, hors Top 20"});
    row("hu", {"egy kód sem illik", "1 kód maradt, megvan", "még 2 kód lehetséges", "még 3 kód lehetséges",
               "még 5 kód lehetséges", "még 11 kód lehetséges", "még 21 kód lehetséges",
               "még 101 kód lehetséges", "Gyakorló játék", "Gyakorló játék, nem kerül a Top 20 listába"});
    row("id",
        {"tidak ada kode yang cocok", "1 kode tersisa, itu dia", "2 kode masih mungkin",
         "3 kode masih mungkin", "5 kode masih mungkin", "11 kode masih mungkin", "21 kode masih mungkin",
         "101 kode masih mungkin", "Permainan latihan", "Permainan latihan, tidak untuk Top 20"});
    row("it", {"nessun codice va bene", "1 codice rimasto, ce l'hai", "2 codici ancora possibili",
               "3 codici ancora possibili", "5 codici ancora possibili", "11 codici ancora possibili",
               "21 codici ancora possibili", "101 codici ancora possibili", "Partita di prova",
               "Partita di prova, non per la Top 20"});
    row("nl", {"geen code past", "1 code over, je hebt hem", "2 codes nog mogelijk", "3 codes nog mogelijk",
               "5 codes nog mogelijk", "11 codes nog mogelijk", "21 codes nog mogelijk",
               "101 codes nog mogelijk", "Oefenspel", "Oefenspel, niet voor de Top 20"});
    row("pl",
        {"żaden kod nie pasuje", "Został 1 kod, masz go", "2 kody wciąż możliwe", "3 kody wciąż możliwe",
         "5 kodów wciąż możliwych", "11 kodów wciąż możliwych", "21 kodów wciąż możliwych",
         "101 kodów wciąż możliwych", "Gra treningowa", "Gra treningowa, nie do Top 20"});
    row("pt_BR", {"nenhum código serve", "Resta 1 código, você o encontrou", "2 códigos ainda possíveis",
                  "3 códigos ainda possíveis", "5 códigos ainda possíveis", "11 códigos ainda possíveis",
                  "21 códigos ainda possíveis", "101 códigos ainda possíveis", "Jogo de treino",
                  "Jogo de treino, fora do Top 20"});
    row("ru", {"ни один код не подходит", "Остался 1 код, он у тебя", "ещё возможны 2 кода",
               "ещё возможны 3 кода", "ещё возможны 5 кодов", "ещё возможны 11 кодов", "ещё возможен 21 код",
               "ещё возможен 101 код", "Тренировка", "Тренировочная игра, не для Топ 20"});
    row("sv", {"ingen kod passar", "1 kod kvar, du har den", "2 koder fortfarande möjliga",
               "3 koder fortfarande möjliga", "5 koder fortfarande möjliga", "11 koder fortfarande möjliga",
               "21 koder fortfarande möjliga", "101 koder fortfarande möjliga", "Övningsspel",
               "Övningsspel, inte för Topp 20"});
    row("uk", {"жоден код не підходить", "Залишився 1 код, він у тебе", "ще можливі 2 коди",
               "ще можливі 3 коди", "ще можливі 5 кодів", "ще можливі 11 кодів", "ще можливий 21 код",
               "ще можливий 101 код", "Тренувальна гра", "Тренувальна гра, не для Топ 20"});
}

// Every count and the mark within their labels in the board's corner, as the translations test measures.
void TestPractice::textsInEveryLanguage()
{
    QFETCH(QString, code);
    QFETCH(QStringList, said);
    if (!code.isEmpty())
        QCOMPARE(language::install({code}), code);
    QStringList made;
    for (const int count : {0, 1, 2, 3, 5, 11, 21, 101})
        made << BoardSpeech::codesLeftText(count);
    made << BoardSpeech::practiceGameMark() << BoardSpeech::practiceGameText();
    QCOMPARE(made, said);
    PracticeFixture f;
    const auto fits = [](const QLabel *label, const QString &text) {
        const QFontMetrics fm(label->font());
        const QRect room = label->contentsRect();
        const QRect needed = fm.boundingRect(QRect(0, 0, room.width(), 10000),
                                             int(label->alignment()) | Qt::TextWordWrap, text);
        int widest = 0;
        for (const QString &word : text.split(' '))
            widest = std::max(widest, fm.horizontalAdvance(word));
        if (needed.height() > room.height() || widest > room.width())
            QTest::qFail(qPrintable(QString("'%1' needs %2x%3, has %4x%5")
                                        .arg(text)
                                        .arg(widest)
                                        .arg(needed.height())
                                        .arg(room.width())
                                        .arg(room.height())),
                         __FILE__, __LINE__);
    };
    for (const int count : {0, 1, 2, 3, 5, 11, 21, 101, 625, 1296})
        fits(f.label("codesLeft"), BoardSpeech::codesLeftText(count));
    fits(f.label("practiceMark"), BoardSpeech::practiceGameMark());
    language::uninstall();
}

QTEST_MAIN(TestPractice)
#include "tst_practice.moc"
