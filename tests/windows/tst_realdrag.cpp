// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// Real drags through QDrag, on a platform that runs a drag loop, and drags the window carries
// itself (where the window system's drag would take the keyboard away).
#include "gamefixture.h"

#include <QLabel>

class TestRealDrag : public QObject
{
    Q_OBJECT

private slots:
    void dragLandsOnCurrentRowOnly_data();
    void dragLandsOnCurrentRowOnly();
    void dragFromSlotIsRefused_data();
    void dragFromSlotIsRefused();

private:
    // Presses on `from`, moves past the drag distance, then drops on `to` inside the drag loop,
    // or, for a drag the window carries, with the mouse events its press sends to `from`.
    static void drag(ImageView *from, QWidget *to);
};

void TestRealDrag::drag(ImageView *from, QWidget *to)
{
    if (from->dragsCarriedByWindow()) {
        const QPoint start = from->rect().center();
        const QPoint target = to->mapTo(from->window(), to->rect().center());
        QTest::mousePress(from, Qt::LeftButton, {}, start);
        QTest::mouseMove(from, start + QPoint(QApplication::startDragDistance() + 5, 0));
        QTest::mouseMove(from, from->mapFrom(from->window(), target));
        QTest::mouseRelease(from, Qt::LeftButton, {}, from->mapFrom(from->window(), target));
        QVERIFY(!from->window()->findChild<QLabel *>("carriedPeg")); // nothing left behind on the board
        return;
    }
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
    QTest::addColumn<bool>("carried");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("lands");
    for (const bool carried : {false, true}) {
        const char *way = carried ? "carried" : "QDrag";
        for (int c = 1; c <= 4; ++c)
            QTest::addRow("%s, row 1 column %d", way, c) << carried << 1 << c << true;
        QTest::addRow("%s, row 2", way) << carried << 2 << 1 << false;
        QTest::addRow("%s, row 8", way) << carried << 8 << 4 << false;
    }
}

void TestRealDrag::dragLandsOnCurrentRowOnly()
{
    QFETCH(bool, carried);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, lands);
    GameFixture f;
    f.carryDrags(carried);
    QFile(QDir::current().filePath("tulpex.dat")).open(QIODevice::WriteOnly);
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    drag(f.colour("pinknappi"), f.slot(row, column));
    if (lands)
        QTRY_VERIFY_WITH_TIMEOUT(f.slot(row, column)->hasPicture(), 2000);
    else
        QVERIFY(nothingWithin(100, [&] { return f.slot(row, column)->hasPicture(); }));
    QCOMPARE(GameWindowProbe::board(*f.form).row(row).countColour(6), lands ? 1 : 0);
}

void TestRealDrag::dragFromSlotIsRefused_data()
{
    QTest::addColumn<bool>("carried");
    QTest::newRow("QDrag") << false;
    QTest::newRow("carried") << true;
}

void TestRealDrag::dragFromSlotIsRefused()
{
    QFETCH(bool, carried);
    GameFixture f;
    f.carryDrags(carried);
    QFile(QDir::current().filePath("tulpex.dat")).open(QIODevice::WriteOnly);
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    f.form->keltnappiMouseDown(f.colour("vihrnappi"), Qt::RightButton); // r1p1 green
    drag(f.slot(1, 1), f.slot(1, 2));
    QVERIFY(nothingWithin(100, [&] { return f.slot(1, 2)->hasPicture(); }));
    QCOMPARE(GameWindowProbe::board(*f.form).row(1).countColour(3), 1);
}

int main(int argc, char *argv[])
{
    QuolipApplication app(argc, argv);
    TestRealDrag test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_realdrag.moc"
