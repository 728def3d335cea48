// The dialogs go to the centre of the screen, not over the game window, whatever their way of showing.
#include "nimiform.h"
#include "taso.h"
#include "toplista2.h"

#include <QMainWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

class TestPlacement : public QObject
{
    Q_OBJECT

    QTemporaryDir workingDir; // the Top-20 window reads and writes its list there

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(workingDir.path())); }
    void centredOnTheScreen_data();
    void centredOnTheScreen();
};

void TestPlacement::centredOnTheScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("level-up dialog") << "TasoForm";
    QTest::newRow("Top-20 window") << "Form2";
    QTest::newRow("name dialog") << "FormNimi";
}

void TestPlacement::centredOnTheScreen()
{
    QFETCH(QString, window);
    QMainWindow game; // off the centre, where a dialog would otherwise go
    game.resize(281, 398);
    game.move(10, 10);
    game.show();
    QDialog *dialog = window == "TasoForm" ? static_cast<QDialog *>(new TTasoForm(&game))
                      : window == "Form2"  ? static_cast<QDialog *>(new TForm2(&game))
                                           : static_cast<QDialog *>(new TFormNimi(&game));
    QPoint offset(9999, 9999);
    QTimer::singleShot(0, dialog, [&] {
        offset = dialog->frameGeometry().center() - game.screen()->availableGeometry().center();
        dialog->done(0);
    });
    QTimer::singleShot(5000, dialog, [&] { dialog->done(0); }); // never hang the suite
    dialog->exec();
    QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
             qPrintable(QString("%1, %2 from the centre").arg(offset.x()).arg(offset.y())));
    delete dialog;
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
