// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
// How big a window's client area is for the frame a window system reports.
#include "components/placement.h"

#include <QtTest>

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void clientSize_data();
    void clientSize();
};

void TestPlacement::clientSize_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("least");
    QTest::addColumn<QSize>("client");

    // The outer sizes of the name dialog, the Top-20 window and the help window, and about what
    // their controls need.
    const struct
    {
        const char *name;
        QSize outer, least;
    } windows[] = {{"name dialog", {258, 110}, {216, 75}},
                   {"Top 20", {240, 275}, {235, 70}},
                   {"help", {394, 331}, {200, 90}}};
    for (const auto &w : windows) {
        const auto row = [&](const char *frame) -> QTestData & {
            return QTest::addRow("%s, %s", w.name, frame);
        };
        row("no frame") << w.outer << QMargins() << w.least << w.outer;
        row("a title bar and thin borders") << w.outer << QMargins(1, 24, 1, 1) << w.least
                                            << QSize(w.outer.width() - 2, w.outer.height() - 25);
        // What a compositor reported through XWayland: an invisible shadow around a title bar.
        row("a 32-pixel shadow") << w.outer << QMargins(32, 32 + 26, 32, 32) << w.least << w.outer;
        row("a frame bigger than the window")
            << w.outer << QMargins(w.outer.width(), w.outer.height(), w.outer.width(), w.outer.height())
            << w.least << w.outer;
        row("a frame that does not add up") << w.outer << QMargins(-4, 20, -4, 0) << w.least << w.outer;
    }
    // A believable frame still leaves the controls their room.
    QTest::newRow("wide borders on a narrow window")
        << QSize(240, 275) << QMargins(12, 30, 12, 12) << QSize(235, 70) << QSize(235, 233);
    QTest::newRow("nothing known of the controls")
        << QSize(258, 110) << QMargins(4, 22, 4, 4) << QSize() << QSize(250, 84);
}

void TestPlacement::clientSize()
{
    QFETCH(QSize, outer);
    QFETCH(QMargins, frame);
    QFETCH(QSize, least);
    QFETCH(QSize, client);
    QCOMPARE(placement::clientSize(outer, frame, least), client);
}

QTEST_APPLESS_MAIN(TestPlacement)
#include "tst_placement.moc"
