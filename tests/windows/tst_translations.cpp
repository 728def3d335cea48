// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
// The program in the player's language: which language it picks, what each window says in
// it, and whether every translated text fits where the English one does.
#include "components/bitbtn.h"
#include "components/fonts.h"
#include "fontset.h"
#include "gamefixture.h"
#include "helppi.h"
#include "nimiform.h"
#include "platform/language.h"
#include "taso.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {
// Every window of the game, made after the language is installed, as at start-up.
struct Windows
{
    GameFixture game;
    TTasoForm levelUp;
    TFormNimi name;
    // Has to stand before help, whose constructor takes it: members are built in the order they
    // are declared and destroyed in reverse, so the printer also outlives the window.
    FakePrinter printer;
    TForm4 help{printer};

    // measure() reads visible regions and menu geometry, which mean something only once the
    // windows are shown. The pending events are run so that their layouts have settled before the
    // constructor returns.
    Windows()
    {
        game.form->show();
        levelUp.show();
        name.show();
        game.top->show();
        help.show();
        QCoreApplication::processEvents();
    }
    // The pointers are borrowed and hold only while this object lives. The order matters to
    // nobody, since measure() files its results by name.
    QList<QWidget *> all() { return {game.form.get(), &levelUp, &name, game.top.get(), &help}; }
};

// One text's demand and its room, both in pixels. They are widths, except in the entries whose key
// ends in "(height)". The text fits when needs is not more than has.
struct Fit
{
    QString text;
    int needs = 0;
    int has = 0;
};

// Drops the ampersand that marks a shortcut and keeps the character after it, so "&File" gives
// "File" and "&&" gives "&". The text is taken by value because replace() changes it in place.
QString withoutMnemonic(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
}

// How much room each text of the windows needs and has, by window and widget.
QMap<QString, Fit> measure(Windows &windows)
{
    // Keys are made of object names, which stay the same in each language, so fits() can look up
    // the English entry under the translated one's key. A key met twice keeps the later entry.
    QMap<QString, Fit> fits;
    for (QWidget *window : windows.all()) {
        const QString prefix = window->objectName() + QLatin1Char('/');
        for (QLabel *label : window->findChildren<QLabel *>()) {
            // An empty text is passed over too: like "12", it has no character besides digits and
            // spaces.
            const QString text = label->text();
            // Numbers and the players' names are not the program's texts.
            if (!text.contains(QRegularExpression(QStringLiteral("[^\\d\\s]"))) ||
                label->objectName().startsWith(QLatin1String("lista")))
                continue;
            const QFontMetrics fm(label->font());
            // Only what its parents leave in view: a header at the edge of the Top 20 is cut there.
            QRect room = label->contentsRect();
            // A hidden label has an empty visible region, which would leave it no room at all, so
            // it keeps its full contents rectangle.
            if (label->isVisible())
                room &= label->visibleRegion().boundingRect();
            // Nor what a sibling drawn over it hides: the level-up dialog's button lies over the
            // foot of its label.
            const QObjectList &siblings = label->parentWidget()->children();
            // Later children are drawn over earlier ones, so the walk starts one past the label
            // itself.
            for (qsizetype k = siblings.indexOf(label) + 1; k < siblings.size(); ++k) {
                auto *above = qobject_cast<QWidget *>(siblings[k]);
                // Children that are not widgets come out of the cast as null. Visibility is asked
                // relative to the parent, so a sibling counts even while the whole window is
                // hidden.
                if (!above || !above->isVisibleTo(label->parentWidget()))
                    continue;
                // Geometry is in the parent's coordinates and room in the label's own, hence the
                // shift. With the label at y 10 and a button at y 50, over.top() is 40 and the
                // room's bottom becomes 39, which leaves 40 rows. A sibling that starts at or
                // above the room's top cuts nothing.
                const QRect over = above->geometry().translated(-label->pos());
                if (over.intersects(room) && over.top() > room.top())
                    room.setBottom(over.top() - 1);
            }
            if (label->wordWrap()) {
                // The text is wrapped at the width in view, in a rectangle tall enough not to
                // limit it, so the height that comes back is what the wrapped lines take.
                const QRect needed = fm.boundingRect(QRect(0, 0, room.width(), 10000),
                                                     int(label->alignment()) | Qt::TextWordWrap, text);
                // A word too long for a line is cut, whatever the height.
                int widest = 0;
                // Only plain spaces split the text. A no-break space stays inside its word, as it
                // does when the label wraps: the French "suivant" and its "!" are measured as one
                // piece.
                for (const QString &word : text.split(QLatin1Char(' ')))
                    widest = std::max(widest, fm.horizontalAdvance(word));
                fits[prefix + label->objectName() + QStringLiteral(" (height)")] = {text, needed.height(),
                                                                                    room.height()};
                fits[prefix + label->objectName() + QStringLiteral(" (longest word)")] = {text, widest,
                                                                                          room.width()};
            } else {
                fits[prefix + label->objectName()] = {text, fm.horizontalAdvance(text), room.width()};
            }
        }
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            // The window is compared as well as the name, because the level-up dialog has a
            // Button1 of its own that must be measured.
            if (button->isHidden() && button->objectName() == QLatin1String("Button1") &&
                window == windows.game.form.get())
                continue; // never shown
            // The style works out the area inside the button's frame from the size and state
            // copied here, so the room follows whatever style is in use.
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const QString text = withoutMnemonic(button->text());
            // The level-up button's text must not fill it to its edges, which reads as cut: half
            // an average letter of room on each side.
            const int margins = window == &windows.levelUp ? button->fontMetrics().averageCharWidth() : 0;
            fits[prefix + button->objectName()] = {
                text, button->fontMetrics().horizontalAdvance(text) + margins, room.width()};
        }
        for (BitBtn *button : window->findChildren<BitBtn *>()) {
            // The face's words are drawn in the picture's own font, within its bevels.
            QFont face(QStringLiteral("DejaVu Sans"));
            // Weight and pixel size both change the width of a word, so they must agree with the
            // drawn face or the measure says nothing about it.
            face.setBold(true);
            face.setPixelSize(18);
            const QFontMetrics fm(face);
            // Each face text gets an entry of its own, numbered from 1, so a translated face is
            // compared with the English one at the same position.
            const QStringList texts = button->faceTexts();
            for (int k = 0; k < texts.size(); ++k)
                fits[prefix + button->objectName() + QStringLiteral(" face %1").arg(k + 1)] = {
                    texts[k], fm.horizontalAdvance(texts[k]), button->width() - 4};
        }
        for (QMenuBar *bar : window->findChildren<QMenuBar *>()) {
            // All titles on one line, within the window's width.
            QStringList titles;
            int needs = 0;
            // Stands for "no title seen yet": the first title sets the line that the later ones
            // must share.
            int top = -1;
            bool oneLine = true;
            for (QAction *action : bar->actions()) {
                const QRect r = bar->actionGeometry(action);
                titles << withoutMnemonic(action->text());
                needs += r.width();
                // Once false it stays false. A title without a rectangle has found no place on the
                // bar and counts as a break, just like one on another line.
                oneLine = oneLine && !r.isEmpty() && (top < 0 || r.top() == top);
                top = r.top();
            }
            // If the titles wrap, the bar's width is added so that the entry reads as too big even
            // when the sum is small: titles of 180 and 160 px on a bar of 300 are recorded as 640
            // against 300.
            fits[prefix + bar->objectName()] = {titles.join(QStringLiteral(" | ")),
                                                oneLine ? needs : bar->width() + needs, bar->width()};
        }
    }
    return fits;
}

// Empty when the variable is not set, and everyTextTranslated() then skips.
QString sourceDir()
{
    return qEnvironmentVariable("QUOLIP_SOURCE_DIR");
}

// A plural form may say its count in words ("two rows") where the language's rules give that
// form to this one count alone: no other count comes out of the translation as the same text.
bool saysOneCount(const QTranslator &translator, const QByteArray &context, const QByteArray &source,
                  const QByteArray &comment, int n, const QString &text)
{
    // QTranslator returns the stored form with "%n" still in it; the number is put in by
    // QCoreApplication::translate(). A form that still has the marker does not word its count.
    if (text.contains(QLatin1String("%n")))
        return false;
    // The range runs well past 100, so forms picked by a count's last digits come round again. A
    // Russian text for 1 returns at 21, which gives false; the German singular belongs to 1 alone,
    // which gives true.
    for (int other = 0; other <= 1300; ++other) {
        if (other != n &&
            translator.translate(context.constData(), source.constData(),
                                 comment.isEmpty() ? nullptr : comment.constData(), other) == text)
            return false;
    }
    return true;
}

// Returns the distinct placeholders in sorted order, so a translation may move or repeat them and
// still compare equal: "%2 of %1, %2" gives "%1" and "%2".
QStringList placeholdersOf(const QString &text)
{
    QStringList found;
    for (auto m = QRegularExpression(QStringLiteral("%(\\d+|n)")).globalMatch(text); m.hasNext();)
        found << m.next().captured();
    found.sort();
    found.removeDuplicates();
    return found;
}
} // namespace

// Qt Test runs each slot once for each row of the _data slot that bears its name. The English
// measures are taken once at the start and only read afterwards, by fits().
class TestTranslations : public QObject
{
    Q_OBJECT

    QMap<QString, Fit> english;

private slots:
    void initTestCase();
    // Runs after each row, also after a failed one, so the next row starts in English whatever the
    // last one installed.
    void cleanup() { language::uninstall(); }
    void choice_data();
    void choice();
    void brokenFileGivesTheNextLanguage();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void windowTexts_data();
    void windowTexts();
    void rowResultPlurals_data();
    void rowResultPlurals();
    void fits_data();
    void fits();
    void levelUpInView_data();
    void levelUpInView();
    void qtsOwnTexts_data();
    void qtsOwnTexts();
    void rightToLeft();
    void helpInThePlayersLanguage_data();
    void helpInThePlayersLanguage();
};

void TestTranslations::initTestCase()
{
    useFontSet();
    // A failed check inside a helper returns from the helper alone, so the caller has to ask
    // before going on. A failure here keeps the other tests from running.
    if (QTest::currentTestFailed())
        return;
    // windowTexts_data() has one row for each of these languages, so a new language means a change
    // in both places.
    QCOMPARE(language::available().size(), 16);
    Windows windows;
    // No language has been installed yet, which is what makes these the English measures.
    english = measure(windows);
    // A known key shows that the measuring found labels and that the names are joined as expected.
    // With an empty map, fits() would take the English needs as 0.
    QVERIFY(english.contains(QStringLiteral("TForm1/Label2")));
}

// An empty second column means English, the language the texts are written in, for which no
// translation is loaded.
void TestTranslations::choice_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("language") << QStringList{"de"} << "de";
    QTest::newRow("region falls back") << QStringList{"de-AT"} << "de";
    QTest::newRow("region of its own") << QStringList{"pt-BR"} << "pt_BR";
    // Another region's translation does not stand in: pt_BR is available but does not serve pt-PT.
    QTest::newRow("region we lack") << QStringList{"pt-PT"} << "";
    QTest::newRow("first we have wins") << QStringList{"eu", "es", "en"} << "eu";
    QTest::newRow("unknown, then one we have") << QStringList{"xx-YY", "sv-FI"} << "sv";
    // English ends the search although it has no file of its own, so the German after it is not
    // reached.
    QTest::newRow("English first") << QStringList{"en-GB", "de"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("POSIX form") << QStringList{"fr_CA.UTF-8"} << "fr";
    QTest::newRow("malformed") << QStringList{"xx_YY.garbage", ""} << "";
    QTest::newRow("none") << QStringList{} << "";
}

void TestTranslations::choice()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    // The bare choice is compared before the installation, so a failure tells a wrong pick from a
    // translation that would not load.
    QCOMPARE(language::choose(uiLanguages), chosen);
    QCOMPARE(language::install(uiLanguages), chosen);
    QCOMPARE(language::current(), chosen);
}

void TestTranslations::brokenFileGivesTheNextLanguage()
{
    QTemporaryDir folder;
    QFile empty(folder.filePath("quolip_eu.qm"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile garbage(folder.filePath("quolip_fi.qm"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a translation at all");
    garbage.close();
    // The one real translation in the folder. It comes last in the list below, so both unusable
    // files have to be passed over to reach it.
    QVERIFY(QFile::copy(language::ownFolder + "/quolip_es.qm", folder.filePath("quolip_es.qm")));

    QCOMPARE(language::install({"eu", "fi", "es"}, folder.path()), QString("es"));
    QCOMPARE(QCoreApplication::translate("TTasoForm", "Yes!"), QString("¡Sí!"));
    // Spanish is still installed at this point. The English text on the next line shows that an
    // attempt in which nothing loads also removes the former language.
    QCOMPARE(language::install({"eu", "fi"}, folder.path()), QString());
    QCOMPARE(QCoreApplication::translate("TTasoForm", "Yes!"), QString("Yes!"));
}

void TestTranslations::everyTextTranslated_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : language::available())
        QTest::newRow(qPrintable(code)) << code;
}

// Every text of the .ts file comes out of the compiled translation, with its placeholders.
void TestTranslations::everyTextTranslated()
{
    QFETCH(QString, code);
    QFile ts(sourceDir() + "/translations/quolip_" + code + ".ts");
    if (sourceDir().isEmpty() || !ts.open(QIODevice::ReadOnly))
        QSKIP("the translations' sources are not beside the test");
    // Asked directly, the translator answers an unknown text with an empty string. Through the
    // application the English source would come back and hide the gap.
    QTranslator translator;
    QVERIFY(translator.load("quolip_" + code, language::ownFolder));

    QStringList faults;
    int checked = 0;
    QXmlStreamReader xml(&ts);
    // These keep their values from element to element until a translation element uses them; a
    // context's name serves all the messages under it.
    QString context, source, comment;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message")) {
            numerus = xml.attributes().value("numerus") == QLatin1String("yes");
            // The comment element is optional. Without this reset, a message that has none would
            // be looked up with the comment of the one before it.
            comment.clear();
        } else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("comment"))
            comment = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const QByteArray c = context.toUtf8(), s = source.toUtf8(), d = comment.toUtf8();
            // Plural messages are asked for several counts so that languages with more than two
            // forms show them. The value -1 asks for a text without a count.
            for (int n : numerus ? QList<int>{0, 1, 2, 3, 4, 5, 11, 100} : QList<int>{-1}) {
                const QString text = translator.translate(c.constData(), s.constData(),
                                                          d.isEmpty() ? nullptr : d.constData(), n);
                ++checked;
                // One difference in placeholders is accepted: a plural form that lacks nothing but
                // "%n" and words its count. Appending "%n" tests the first part: for the source
                // "%1: %n rows", the text "%1: one row" then has both markers again.
                // saysOneCount() tests the second.
                if (text.isEmpty())
                    faults << QString("%1: \"%2\" (n = %3): not in the compiled translation")
                                  .arg(context, source)
                                  .arg(n);
                else if (placeholdersOf(text) != placeholdersOf(source) &&
                         !(numerus && placeholdersOf(text + "%n") == placeholdersOf(source) &&
                           saysOneCount(translator, c, s, d, n, text)))
                    faults << QString("%1: \"%2\" became \"%3\": placeholders differ")
                                  .arg(context, source, text);
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(code + ":\n" + faults.join('\n')));
    // The loop also ends at an XML error, and a file without messages yields no faults, so a
    // minimum of checks keeps an unread file from passing. A plural message counts eight times.
    QVERIFY(checked > 50);
}

void TestTranslations::windowTexts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("expected"); // File menu, submit button, level-up, name dialog, help error
    // The code serves both as the row's name and as its first column.
    auto row = [](const char *code, QStringList texts) { QTest::newRow(code) << QString(code) << texts; };
    row("ar",
        {"&ملف", "ضع أوتادك!", "لقد وصلت إلى الجولة التالية!", "تهانينا!", "لم يُعثر على ملف المساعدة!"});
    row("cs", {"&Soubor", "Rozmísti kolíky!", "Postupuješ do dalšího kola!", "Gratulujeme!",
               "Soubor nápovědy nenalezen!"});
    row("de", {"&Datei", "Setz deine Stifte!", "Nächstes Level erreicht!", "Glückwunsch!",
               "Hilfedatei nicht gefunden!"});
    row("es", {"&Archivo", "¡Coloca tus fichas!", "¡Has pasado al siguiente nivel!", "¡Enhorabuena!",
               "¡Archivo de ayuda no encontrado!"});
    row("eu", {"&Fitxategia", "Jarri zure ziriak!", "Hurrengo mailara iritsi zara!", "Zorionak!",
               "Ez da laguntza-fitxategia aurkitu!"});
    row("fi", {"&Tiedosto", "Aseta nappisi!", "Pääsit seuraavalle tasolle!", "Onneksi olkoon!",
               "Ohjetiedostoa ei löytynyt!"});
    row("fr", {"&Fichier", "Placez vos pions\u00a0!", "Vous passez au niveau suivant\u00a0!",
               "Félicitations\u00a0!", "Fichier d'aide introuvable\u00a0!"});
    row("hu", {"&Fájl", "Rakd le a bábukat!", "Továbbjutottál a következő szintre!", "Gratulálok!",
               "A súgófájl nem található!"});
    row("id", {"&Berkas", "Pasang pin-mu!", "Kamu naik ke level berikutnya!", "Selamat!",
               "Berkas bantuan tidak ditemukan!"});
    row("it", {"&File", "Metti le pedine!", "Sei passato al livello successivo!", "Complimenti!",
               "File della guida non trovato!"});
    row("nl", {"&Bestand", "Plaats je pinnen!", "Door naar het volgende level!", "Gefeliciteerd!",
               "Helpbestand niet gevonden!"});
    row("pl", {"&Plik", "Ustaw pionki!", "Przechodzisz do kolejnego etapu!", "Gratulacje!",
               "Nie znaleziono pliku pomocy!"});
    row("pt_BR", {"&Arquivo", "Coloque seus pinos!", "Você passou de nível!", "Parabéns!",
                  "Arquivo de ajuda não encontrado!"});
    row("ru", {"&Файл", "Расставь фишки!", "Ты прошёл на следующий этап!", "Поздравляем!",
               "Файл справки не найден!"});
    row("sv",
        {"&Arkiv", "Sätt ut dina piggar!", "Du klarade nivån!", "Grattis!", "Hjälpfilen hittades inte!"});
    row("uk", {"&Файл", "Розстав фішки!", "Ти пройшов на наступний етап!", "Вітаємо!",
               "Файл довідки не знайдено!"});
}

void TestTranslations::windowTexts()
{
    QFETCH(QString, code);
    QFETCH(QStringList, expected);
    // Comes before the windows are made, because they take their texts while they are being built.
    QCOMPARE(language::install({code}), code);
    Windows windows;
    // The order must follow the expected column. The help's text is read raw, because
    // toPlainText() would turn the no-break space of the French message into a plain one.
    const QStringList seen = {
        windows.game.form->findChild<QMenu *>("FileMenu")->title(),
        windows.game.widget("BitBtn1")->accessibleName(),
        windows.levelUp.findChild<QLabel *>("Label1")->text(),
        windows.name.windowTitle(),
        windows.help.findChild<QTextEdit *>("RichEdit1")->document()->toRawText(),
    };
    QCOMPARE(seen, expected);
}

void TestTranslations::rowResultPlurals_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("guess"); // against the secret puna sini vihr must
    QTest::addColumn<QString>("summary");
    // Only the first colour is in the secret, and in its place: 1 black, 0 white.
    const QStringList oneBlack{"puna", "kelt", "kelt", "kelt"};
    const QStringList threeBlack{"puna", "sini", "vihr", "kelt"};
    // The first two colours of the secret, swapped: both are present but out of place, which gives
    // 0 black and 2 white.
    const QStringList twoWhite{"sini", "puna", "kelt", "kelt"};
    QTest::newRow("en 1") << "" << oneBlack << "Row 1. red, yellow, yellow, yellow. 1 black, 0 white";
    QTest::newRow("de 3") << "de" << threeBlack << "Reihe 1. rot, blau, grün, gelb. 3 schwarze, 0 weiße";
    // French uses the singular for 0 as well, hence "0 blanc" and not "0 blancs".
    QTest::newRow("fr 0 and 1") << "fr" << oneBlack
                                << "Rangée 1. rouge, jaune, jaune, jaune. 1 noir, 0 blanc";
    // Czech has one form for 2 to 4 and another for 0, so the two halves of the result test
    // different forms.
    QTest::newRow("cs 0 and 2") << "cs" << twoWhite
                                << "Řada 1. modrý, červený, žlutý, žlutý. 0 černých, 2 bílé";
    QTest::newRow("pl 0 and 2") << "pl" << twoWhite
                                << "Rząd 1. niebieski, czerwony, żółty, żółty. 0 czarnych, 2 białe";
    QTest::newRow("ru 1") << "ru" << oneBlack << "Ряд 1. красная, жёлтая, жёлтая, жёлтая. 1 чёрная, 0 белых";
    QTest::newRow("ru 3") << "ru" << threeBlack
                          << "Ряд 1. красная, синяя, зелёная, жёлтая. 3 чёрные, 0 белых";
    QTest::newRow("uk 2") << "uk" << twoWhite << "Ряд 1. синя, червона, жовта, жовта. 0 чорних, 2 білі";
    // The Arabic form for 1 says the count in words, with no digit. This is the case
    // saysOneCount() allows for.
    QTest::newRow("ar") << "ar" << oneBlack << "الصف 1. أحمر، أصفر، أصفر، أصفر. وتد أسود واحد، 0 أوتاد بيضاء";
}

void TestTranslations::rowResultPlurals()
{
    QFETCH(QString, code);
    QFETCH(QStringList, guess);
    QFETCH(QString, summary);
    if (!code.isEmpty())
        QCOMPARE(language::install({code}), code);
    GameFixture f;
    std::vector<std::string> row;
    for (const QString &c : guess)
        row.push_back(c.toStdString());
    f.playRow(row);
    QCOMPARE(f.form->rowSummary(1), summary);
}

void TestTranslations::fits_data()
{
    everyTextTranslated_data();
}

void TestTranslations::fits()
{
    QFETCH(QString, code);
    QCOMPARE(language::install({code}), code);
    Windows windows;
    const QMap<QString, Fit> translated = measure(windows);
    QStringList faults;
    for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
        const Fit &fit = it.value();
        // An entry without an English counterpart gets needs 0, so an overflow there is a fault.
        // With 100 px of room, a text of 105 is a fault if the English needs 90, but one of 108 is
        // not if the English itself needs 110.
        const Fit own = english.value(it.key());
        // Too big where the English fits, or bigger than the English where it does not.
        if (fit.needs > fit.has && fit.needs > own.needs)
            faults << QString("%1: %2 \"%3\" needs %4 px, has %5 (the English \"%6\" needs %7)")
                          .arg(code, it.key(), fit.text)
                          .arg(fit.needs)
                          .arg(fit.has)
                          .arg(own.text)
                          .arg(own.needs);
    }
    QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join('\n')));
}

// The level-up dialog as drawn: the label's lowest lit pixel above the button, and the button's
// text clear of the button's sides.
void TestTranslations::levelUpInView_data()
{
    QTest::addColumn<QString>("code");
    // The empty code leaves English in place, so the original wording has to pass the same pixel
    // checks.
    QTest::newRow("en") << QString();
    for (const QString &code : language::available())
        QTest::newRow(qPrintable(code)) << code;
}

void TestTranslations::levelUpInView()
{
    QFETCH(QString, code);
    if (!code.isEmpty())
        QCOMPARE(language::install({code}), code);
    TTasoForm dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *label = dialog.findChild<QLabel *>("Label1");
    auto *button = dialog.findChild<QPushButton *>("Button1");
    QVERIFY(label && button);
    // The size must not follow the text, or a longer translation would simply get a bigger dialog.
    QCOMPARE(dialog.size(), QSize(144, 82));

    // The label's white letters on the dialog's blue, drawn whole with the button out of the way.
    button->hide();
    const QImage bare = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    button->show();
    // Rows are scanned from the top, so the last hit is the lowest. Both red and blue must be
    // high: white letters pass, while the blue ground fails on red.
    int lowest = -1;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x)
            if (qBlue(bare.pixel(x, y)) > 160 && qRed(bare.pixel(x, y)) > 160)
                lowest = y;
    // Without this, a label that drew nothing would pass the next check with -1.
    QVERIFY2(lowest >= 0, "the label shows");
    QVERIFY2(lowest < button->y(), qPrintable(QString("\"%1\" reaches y %2, the button starts at %3")
                                                  .arg(label->text())
                                                  .arg(lowest)
                                                  .arg(button->y())));

    // The button's dark letters, looked for between its frame's inner edges.
    const QImage face = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int frame = 3;
    // Both start outside the picture, so the first dark pixel replaces them, and right stays -1 if
    // there is none.
    int left = face.width(), right = -1;
    for (int y = frame; y < face.height() - frame; ++y)
        for (int x = frame; x < face.width() - frame; ++x)
            if (qGray(face.pixel(x, y)) < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    QVERIFY2(right >= 0, "the button's text shows");
    // Counts the free columns on the tighter side: in a face 60 px wide with letters from x 7 to
    // 53, the left has 7 and the right 60 - 1 - 53 = 6, so the gap is 6.
    const int gap = std::min(left, face.width() - 1 - right);
    QVERIFY2(
        gap >= 5,
        qPrintable(QString("\"%1\" comes within %2 px of the button's side").arg(button->text()).arg(gap)));
}

void TestTranslations::qtsOwnTexts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("qtHasIt");
    QTest::newRow("German") << "de" << true;
    QTest::newRow("Swedish, which Qt lacks") << "sv" << false;
}

// A standard button says what Qt's own translation says, where Debian has one; else English.
void TestTranslations::qtsOwnTexts()
{
    QFETCH(QString, code);
    QFETCH(bool, qtHasIt);
    const QString qtFile = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" + code + ".qm";
    // Each row rests on Qt's file being there or not. Where the machine differs, the row has
    // nothing to test and is skipped.
    if (QFile::exists(qtFile) != qtHasIt)
        QSKIP(qPrintable(qtFile + (qtHasIt ? " is not installed" : " is installed")));
    // Read before the language is installed. The box is a temporary that dies with the statement;
    // only the text is kept.
    const QString english =
        QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text();
    QCOMPARE(language::install({code}), code);
    // Needs a new box, since a standard button takes its text when it is made.
    const QString shown = QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text();
    if (qtHasIt)
        QVERIFY2(shown != english, qPrintable(shown));
    else
        QCOMPARE(shown, english);
}

void TestTranslations::rightToLeft()
{
    QPoint boardAt;
    QRect fileAt, helpAt;
    {
        // The English windows live only in this block, so they are gone before Arabic is
        // installed, and only the board's position is carried over.
        Windows windows;
        boardAt = windows.game.image("r1p1")->mapTo(windows.game.form.get(), QPoint());
    }
    QCOMPARE(language::install({"ar"}), QString("ar"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    Windows windows;
    auto *bar = windows.game.widget<QMenuBar>("MainMenu1");
    // The menu bar runs from the right: File first, at the right end.
    fileAt = bar->actionGeometry(windows.game.form->findChild<QMenu *>("FileMenu")->menuAction());
    helpAt = bar->actionGeometry(windows.game.action("Help2"));
    QVERIFY2(fileAt.left() > helpAt.right(),
             qPrintable(QString("File at %1, Help at %2").arg(fileAt.left()).arg(helpAt.left())));
    // Order alone could also hold with the titles bunched at the left, so File must also reach
    // into the right half.
    QVERIFY(fileAt.right() > bar->width() / 2);
    // The board is not text: it keeps its place.
    QCOMPARE(windows.game.image("r1p1")->mapTo(windows.game.form.get(), QPoint()), boardAt);
    // A title bar lays a title out from its first letter's direction: where a Latin part comes
    // first, the Arabic part's last mark (the help's "!") still ends it on its left.
    int mixed = 0;
    for (QWidget *window : windows.all()) {
        const QString title = window->windowTitle();
        const auto arabic = title.indexOf(QRegularExpression(QStringLiteral("[\\x{0600}-\\x{06FF}]")));
        if (arabic < 0 || !title.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
            continue;
        ++mixed;
        // Skips the invisible direction marks at the end of the title, so that the position found
        // is a character with a visible place.
        const auto last = title.lastIndexOf(QRegularExpression(QStringLiteral("[^\\x{200E}\\x{200F}]")));
        // No width is given to the line, so the whole title stays on one. The glyph runs can be
        // asked for only after the layout has ended.
        QTextLayout layout(title, window->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        // Gives the box around a range of characters. The range may come back as several runs, so
        // their boxes are united.
        const auto span = [&layout](qsizetype from, qsizetype length) {
            QRectF box;
            for (const QGlyphRun &run : layout.glyphRuns(int(from), int(length)))
                box |= run.boundingRect();
            return box;
        };
        const QRectF word = span(arabic, last - arabic);
        const QRectF mark = span(last, 1);
        // Right-to-left text ends on its left, so the mark's right edge must not pass the word's
        // left edge. One pixel is allowed: for a word that starts at x 10, the mark may reach x
        // 11.
        QVERIFY2(mark.right() <= word.left() + 1,
                 qPrintable(QString("%1: \"%2\" at x %3, its word from x %4 to %5")
                                .arg(window->objectName(), title.at(last))
                                .arg(mark.left())
                                .arg(word.left())
                                .arg(word.right())));
    }
    QVERIFY2(mixed > 0, "the help's title has a Latin part");
    // Done here and not left to cleanup(), so that the return to left-to-right can be checked.
    // cleanup() then uninstalls a second time.
    language::uninstall();
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void TestTranslations::helpInThePlayersLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("documents"); // in the working folder
    QTest::addColumn<QString>("shown");         // the document's text, and the print job's title
    const QStringList both{"README.RTF", "README.fi.RTF"};
    QTest::newRow("English") << "" << both << "README.RTF";
    QTest::newRow("its own") << "fi" << both << "README.fi.RTF";
    // The search ignores case, while the expected name keeps the file's own spelling.
    QTest::newRow("name in other case")
        << "fi" << QStringList{"README.RTF", "readme.FI.rtf"} << "readme.FI.rtf";
    QTest::newRow("none of its own") << "de" << both << "README.RTF";
    // A translated document is enough by itself; the plain README.RTF need not be there.
    QTest::newRow("its own alone") << "fi" << QStringList{"README.fi.RTF"} << "README.fi.RTF";
}

void TestTranslations::helpInThePlayersLanguage()
{
    QFETCH(QString, code);
    QFETCH(QStringList, documents);
    QFETCH(QString, shown);
    if (!code.isEmpty())
        QCOMPARE(language::install({code}), code);
    GameFixture game;
    for (const QString &name : documents) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each document's text is its own name, so the text in the window tells which file was
        // opened. The files must be written before the help window is made.
        file.write("{\\rtf1\\ansi " + name.toLatin1() + "}");
    }
    FakePrinter printer;
    TForm4 help(printer);
    help.show();
    QCOMPARE(help.findChild<QTextEdit *>("RichEdit1")->toPlainText().trimmed(), shown);
    help.PrintButtonClick();
    QCOMPARE(printer.jobs.size(), 1);
    QCOMPARE(printer.jobs[0].text.trimmed(), shown);
    // The title is compared without regard to case, whereas the text above must match exactly.
    QCOMPARE(printer.jobs[0].title.toLower(), shown.toLower());
}

// Supplies main() with an application object and runs the slots. The moc file is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
