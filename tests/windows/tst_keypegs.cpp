// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
// The key pegs as a player sees them beside the empty holes of their row.
#include "contrast.h"
#include "gamefixture.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

class TestKeyPegs : public QObject
{
    Q_OBJECT

private slots:
    void blackPegStandsApartFromAHole_data()
    {
        QTest::addColumn<bool>("symbols");
        QTest::newRow("plain") << false;
        QTest::newRow("peg symbols") << true;
    }

    // Round the black peg's edge, against the empty hole beside it: at least 3:1 nearly all the
    // way round, so a rim and not one spot of shine tells it apart.
    void blackPegStandsApartFromAHole()
    {
        QFETCH(bool, symbols);
        GameFixture f;
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        if (symbols)
            f.action("PegSymbols")->trigger();
        f.playRow({"puna", "sini", "kelt", "kelt"}); // two right in place: two black pegs
        QWidget *area = f.form->centralWidget();
        const QImage shot = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal scale = shot.devicePixelRatio();
        const auto at = [&](QPointF p) { return shot.pixel(int(p.x() * scale), int(p.y() * scale)); };
        const QPointF hole = QRectF(f.keyPeg(2, 1)->geometry()).center(); // the row above: empty
        const QRgb holeColour = at(hole);
        for (int k = 1; k <= 2; ++k) {
            const QPointF peg = QRectF(f.keyPeg(1, k)->geometry()).center();
            std::vector<double> round;
            for (int step = 0; step < 36; ++step) {
                const double angle = step * M_PI / 18;
                double best = 1; // the ball's outer ring, 3.5 to 5 of its 5 px radius
                for (double r = 3.5; r <= 5; r += 0.25)
                    best = std::max(
                        best, contrast(at(peg + r * QPointF(std::cos(angle), std::sin(angle))), holeColour));
                round.push_back(best);
            }
            std::sort(round.begin(), round.end());
            const double tenth = round[round.size() / 10];
            QVERIFY2(tenth >= 3,
                     qPrintable(QString("peg %1 at scale %2: %3:1 at its edge against the hole (%4)")
                                    .arg(k)
                                    .arg(scale)
                                    .arg(tenth, 0, 'f', 2)
                                    .arg(QColor(holeColour).name())));
        }
    }
};

QTEST_MAIN(TestKeyPegs)
#include "tst_keypegs.moc"
