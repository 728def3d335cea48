// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// Real drags through QDrag, on a platform that runs a drag loop.
#include "gamefixture.h"

class TestRealDrag : public QObject
{
    Q_OBJECT

private slots:
    void dragLandsOnCurrentRowOnly_data();
    void dragLandsOnCurrentRowOnly();
    void dragFromSlotIsRefused();

private:
    // Presses on `from`, moves past the drag distance, then drops on `to` inside the drag loop.
    static void drag(QWidget *from, QWidget *to);
};

void TestRealDrag::drag(QWidget *from, QWidget *to)
{
    QWidget *top = from->window();
    QWindow *win = top->windowHandle();
    const QPoint target = to->mapTo(top, to->rect().center());
    QTimer::singleShot(0, top, [win, target] {
        QTest::mouseMove(win, target);
        QTest::mouseRelease(win, Qt::LeftButton, {}, target);
    });
    QTest::mousePress(from, Qt::LeftButton, {}, from->rect().center());
    QTest::mouseMove(from, from->rect().center() + QPoint(QApplication::startDragDistance() + 5, 0));
}

void TestRealDrag::dragLandsOnCurrentRowOnly_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("lands");
    for (int c = 1; c <= 4; ++c)
        QTest::newRow(qPrintable(QString("row 1 column %1").arg(c))) << 1 << c << true;
    QTest::newRow("row 2") << 2 << 1 << false;
    QTest::newRow("row 8") << 8 << 4 << false;
}

void TestRealDrag::dragLandsOnCurrentRowOnly()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, lands);
    GameFixture f;
    QFile(QDir::current().filePath("tulpex.dat")).open(QIODevice::WriteOnly);
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    drag(f.colour("pinknappi"), f.slot(row, column));
    if (lands)
        QTRY_VERIFY_WITH_TIMEOUT(f.slot(row, column)->hasPicture(), 2000);
    else
        QVERIFY(nothingWithin(100, [&] { return f.slot(row, column)->hasPicture(); }));
    QCOMPARE(f.form->getBoard().row(row).countColour(6), lands ? 1 : 0);
}

void TestRealDrag::dragFromSlotIsRefused()
{
    GameFixture f;
    QFile(QDir::current().filePath("tulpex.dat")).open(QIODevice::WriteOnly);
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    f.form->keltnappiMouseDown(f.colour("vihrnappi"), Qt::RightButton); // r1p1 green
    drag(f.slot(1, 1), f.slot(1, 2));
    QVERIFY(nothingWithin(100, [&] { return f.slot(1, 2)->hasPicture(); }));
    QCOMPARE(f.form->getBoard().row(1).countColour(3), 1);
}

int main(int argc, char *argv[])
{
    QuolipApplication app(argc, argv);
    TestRealDrag test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_realdrag.moc"
