// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// The board's places and the form's names of them, both ways.
#include "components/boardplaces.h"

#include <QtTest>

// Checks that boardplaces::nameOf and boardplaces::parse undo each other for slots, key pegs and
// secrets, and that parse gives an empty optional for any other text in the second table. Each
// table feeds the test of the same name. The metatype lets a BoardPlace travel as a test column.
Q_DECLARE_METATYPE(BoardPlace)

class TestBoardPlaces : public QObject
{
    Q_OBJECT

private slots:
    void namesBothWays_data();
    void namesBothWays();
    void otherNames_data();
    void otherNames();
};

void TestBoardPlaces::namesBothWays_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<BoardPlace>("place");
    using K = BoardPlace::Kind;
    QTest::newRow("first slot") << "r1p1" << BoardPlace{K::Slot, 1, 1};
    QTest::newRow("middle slot") << "r3p2" << BoardPlace{K::Slot, 3, 2};
    QTest::newRow("last slot") << "r8p4" << BoardPlace{K::Slot, 8, 4};
    QTest::newRow("key peg") << "r3n2" << BoardPlace{K::KeyPeg, 3, 2};
    QTest::newRow("last key peg") << "r8n4" << BoardPlace{K::KeyPeg, 8, 4};
    // A secret has no row in its name, so the row is 0 and the only digit is the column: oikea4 is
    // {Secret, 0, 4}.
    QTest::newRow("first secret") << "oikea1" << BoardPlace{K::Secret, 0, 1};
    QTest::newRow("last secret") << "oikea4" << BoardPlace{K::Secret, 0, 4};
}

void TestBoardPlaces::namesBothWays()
{
    QFETCH(QString, name);
    QFETCH(BoardPlace, place);
    QCOMPARE(boardplaces::nameOf(place), name);
    const std::optional<BoardPlace> parsed = boardplaces::parse(name);
    // QVERIFY leaves the test when it fails, so an empty optional is not dereferenced below.
    QVERIFY(parsed);
    QVERIFY(*parsed == place);
}

// Every other control of the form, and names just past the board's edges, are no place.
void TestBoardPlaces::otherNames_data()
{
    QTest::addColumn<QString>("name");
    // r1p12 and oikea12 start like good names, so the whole text must match.
    for (const char *name :
         {"", "jokumuu", "keltnappi", "Image6", "BitBtn1", "r1summary", "r0p1", "r9p1", "r1p0", "r1p5",
          "r1x1", "R1p1", "r1p12", "r10p1", "oikea", "oikea0", "oikea5", "oikea12"})
        QTest::newRow(*name ? name : "empty") << QString::fromLatin1(name);
}

void TestBoardPlaces::otherNames()
{
    QFETCH(QString, name);
    QVERIFY(!boardplaces::parse(name));
}

QTEST_APPLESS_MAIN(TestBoardPlaces)
#include "tst_boardplaces.moc"
