// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// The layouts of the Top-20 window and the name dialog, and where the dialogs go.
#include "modals.h"
#include "nimiform.h"
#include "taso.h"
#include "top20probe.h"
#include "toplista2.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

// Checks the fixed layout of the Top-20 window and the name dialog to the pixel, what typing into
// the name dialog gives back, and that three dialogs open at the centre of the screen. Qt Test
// runs initTestCase first, then the tests in declared order; a _data slot fills the table from
// which its partner fetches one row per run. The tests build their own windows, so the current
// directory is the state they share.
class TestDialogs : public QObject
{
    Q_OBJECT

    QTemporaryDir workingDir; // the Top-20 window reads and writes its list there

private slots:
    // If this fails, Qt Test runs none of the tests, so no list is written to the directory the
    // suite was started from.
    void initTestCase() { QVERIFY(QDir::setCurrent(workingDir.path())); }
    void topListRows_data();
    void topListRows();
    void topListWindow();
    void nameDialog();
    void centredOnTheScreen_data();
    void centredOnTheScreen();
};

void TestDialogs::topListRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("top");
    // The gaps between rows vary from 22 to 24 pixels, so the tops are a table and not a formula.
    // The last row ends at 456 + 17 = 473, the content height that topListWindow expects; the two
    // must change together.
    const int tops[] = {16,  40,  63,  86,  109, 132, 156, 180, 202, 225,
                        248, 271, 294, 317, 340, 364, 387, 410, 433, 456};
    for (int i = 0; i < 20; ++i)
        QTest::newRow(qPrintable(QString::number(i + 1))) << i + 1 << tops[i];
}

void TestDialogs::topListRows()
{
    QFETCH(int, row);
    QFETCH(int, top);
    TForm2 form;
    form.show(); // its rows are made at the first show
    auto *place = form.findChild<QLabel *>(QString("place%1").arg(row));
    auto *name = form.findChild<QLabel *>(QString("lista%1").arg(row));
    auto *level = form.findChild<QLabel *>(QString("piste%1").arg(row));
    QVERIFY(place && name && level);
    QCOMPARE(place->text(), QString::number(row));
    QCOMPARE(place->geometry().topLeft(), QPoint(4, top));
    QCOMPARE(name->geometry(), QRect(24, top, 132, row == 1 ? 25 : 17));
    QCOMPARE(name->text(), QString());
    QCOMPARE(level->text(), QString("0"));
    QCOMPARE(level->geometry(), QRect(160, row == 8 ? 179 : top, 40, row == 1 ? 25 : 17));
    QVERIFY(level->alignment() & Qt::AlignRight);
    QCOMPARE(name->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    QCOMPARE(level->palette().color(QPalette::WindowText), QColor(Qt::red));
}

void TestDialogs::topListWindow()
{
    TForm2 form;
    QCOMPARE(form.objectName(), QString("Form2"));
    QVERIFY(!form.findChild<QLabel *>("lista1"));
    form.show();
    QCOMPARE(form.windowTitle(), QString("Top 20"));
    // 240 x 275 with its frame: this platform reports a frame of 2 pixels a side.
    QTRY_COMPARE(form.frameGeometry().size(), QSize(240, 275));
    QVERIFY(form.size() != form.frameGeometry().size());
    QCOMPARE(form.findChild<QLabel *>("Label1")->text(), QString("Name"));
    QCOMPARE(form.findChild<QLabel *>("Label13")->text(), QString("Level"));
    QCOMPARE(form.findChild<QWidget *>("Image1")->geometry(), QRect(-5, 0, 222, 230));
    auto *area = form.findChild<QScrollArea *>("scrollArea");
    QCOMPARE(area->widget()->height(), 473);
    QVERIFY(area->verticalScrollBar()->isVisible()); // the content is taller than the window
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QCOMPARE(Top20WindowProbe::names(form).size(), std::size_t(21));
    QCOMPARE(Top20WindowProbe::levels(form)[20], 0);
}

void TestDialogs::nameDialog()
{
    TFormNimi dialog;
    dialog.setName("Anna"); // makes its controls
    QCOMPARE(dialog.windowTitle(), QString("Congratulations !"));
    QCOMPARE(dialog.size(), QSize(258, 110));
    QCOMPARE(dialog.findChild<QLabel *>("Label1")->text(), QString("Please enter your name..."));
    auto *edit = dialog.findChild<QLineEdit *>("Edit1");
    QCOMPARE(edit->geometry(), QRect(37, 24, 177, 21));
    QCOMPARE(edit->maxLength(), 32767); // no limit of its own
    // A screen reader reads the field by its label until the level is known; then by the level
    // reached and what the name is for, without the label's dots.
    QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name),
             QString("Please enter your name..."));
    dialog.setLevel(3);
    for (QWidget *part : {static_cast<QWidget *>(edit), dialog.findChild<QWidget *>("Label1")})
        QCOMPARE(QAccessible::queryAccessibleInterface(part)->text(QAccessible::Name),
                 QString("Level 3 reached. Your name for the Top 20."));
    QCOMPARE(dialog.findChild<QPushButton *>("Button1")->text(), QString("OK !"));
    dialog.setName("Anna");
    // Shown, the edit has the focus with its text selected, and Enter confirms.
    bool focused = false, outer = false;
    QString selected;
    int result = -1;
    withModal([&] { result = dialog.exec(); },
              [&](QWidget *) {
                  outer = QTest::qWaitFor([&] { return dialog.frameGeometry().size() == QSize(258, 110); });
                  focused = dialog.focusWidget() == edit;
                  selected = edit->selectedText();
                  QTest::keyClicks(edit, "Bo");
                  QTest::keyClick(edit, Qt::Key_Return);
              });
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(focused);
    QVERIFY(outer); // 258 x 110 with its frame
    QCOMPARE(selected, QString("Anna"));
    QCOMPARE(dialog.name(), QString("Bo"));
}

void TestDialogs::centredOnTheScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("level-up dialog") << "TasoForm";
    QTest::newRow("Top-20 window") << "Form2";
    QTest::newRow("name dialog") << "FormNimi";
}

void TestDialogs::centredOnTheScreen()
{
    QFETCH(QString, window);
    QMainWindow game; // off the centre, where a dialog would otherwise go
    game.resize(281, 398);
    game.move(10, 10);
    game.show();
    // The casts give the branches the one common type that the conditional operator needs.
    QDialog *dialog = window == "TasoForm" ? static_cast<QDialog *>(new TTasoForm(&game))
                      : window == "Form2"  ? static_cast<QDialog *>(new TForm2(&game))
                                           : static_cast<QDialog *>(new TFormNimi(&game));
    // Far outside the tolerance, so the test fails if the measuring timer does not run.
    QPoint offset(9999, 9999);
    // A zero timer fires once exec() has shown the dialog and entered its event loop, so it
    // measures the dialog where it was placed. The locals taken by reference outlive the call
    // because exec() blocks until done().
    QTimer::singleShot(0, dialog, [&] {
        offset = dialog->frameGeometry().center() - game.screen()->availableGeometry().center();
        dialog->done(0);
    });
    // The dialog is the timer's context, so deleting it cancels this call, which would otherwise
    // reach a deleted dialog.
    QTimer::singleShot(5000, dialog, [&] { dialog->done(0); }); // never hang the suite
    dialog->exec();
    // Integer centres round, so an odd and an even size can differ by one pixel.
    QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
             qPrintable(QString("%1, %2 from the centre").arg(offset.x()).arg(offset.y())));
    delete dialog;
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
