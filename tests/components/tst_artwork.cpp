// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// The pictures the build packs, shown as their drawings draw them, and the window icon's pictures.
#include "components/artwork.h"

#include <QDir>
#include <QPainter>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTranslator>
#include <QtTest>

class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    void packedAsDrawn_data();
    void packedAsDrawn();
    void packedInEveryLanguage_data();
    void packedInEveryLanguage();
    void iconSizes_data();
    void iconSizes();
    void iconLeavesPixmapCacheAlone();
};

void TestArtwork::packedAsDrawn_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("ratio");
    static const QRegularExpression name(QStringLiteral("^(.+)-(\\d+)x(\\d+)@(\\d)x\\.argb$"));
    const QStringList packed = QDir(QStringLiteral(":/artwork")).entryList();
    QVERIFY(packed.size() >= 2);
    static const QRegularExpression said(QStringLiteral("@\\dx-[0-9a-f]{16}\\.argb$"));
    for (const QString &file : packed) {
        if (said.match(file).hasMatch())
            continue; // in a catalogue's words: the next test
        const QRegularExpressionMatch m = name.match(file);
        QVERIFY2(m.hasMatch(), qPrintable(file));
        QTest::newRow(qPrintable(file))
            << QStringLiteral(":/assets/%1.svg").arg(m.captured(1))
            << QSize(m.captured(2).toInt(), m.captured(3).toInt()) << m.captured(4).toInt();
    }
}

// Pixel for pixel what the drawing gives at that size, so packing changes nothing the player sees.
void TestArtwork::packedAsDrawn()
{
    QFETCH(QString, svg);
    QFETCH(QSize, size);
    QFETCH(int, ratio);
    const QPixmap shown = artwork::pixmap(svg, size, ratio);
    QCOMPARE(shown.deviceIndependentSize().toSize(), size);
    QImage drawn(size * ratio, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QPainter painter(&drawn);
        renderer.render(&painter);
    }
    drawn.setDevicePixelRatio(ratio);
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
}

void TestArtwork::packedInEveryLanguage_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<bool>("packed"); // else drawn from the SVG
    const QStringList catalogues =
        QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("quolip_*.qm")}, QDir::Files);
    QVERIFY(catalogues.size() >= 4);
    for (const QString &catalogue : catalogues) {
        if (catalogue == QLatin1String("quolip_en.qm"))
            continue; // English plural forms alone
        for (int ratio : {1, 2})
            QTest::addRow("%s@%dx", qPrintable(catalogue), ratio)
                << QStringLiteral(":/i18n/") + catalogue << ratio << (ratio == 1);
    }
}

// The submit button in each language's words is packed too at 1x, so a translated start draws it
// without the SVG renderer; and at any scale it looks as its rewritten drawing does.
void TestArtwork::packedInEveryLanguage()
{
    QFETCH(QString, catalogue);
    QFETCH(int, ratio);
    QFETCH(bool, packed);
    const QString svg = QStringLiteral(":/assets/bitbtn1.svg");
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString drawing = QString::fromUtf8(file.readAll());
    QStringList english;
    artwork::drawingSaying(drawing, {}, &english);
    QCOMPARE(english.size(), 3);
    QTranslator translator;
    QVERIFY(translator.load(catalogue));
    QStringList texts;
    for (const QString &text : english) {
        const QString translated = translator.translate("TForm1", text.toUtf8().constData());
        texts << (translated.isEmpty() ? text : translated);
    }
    QVERIFY2(texts != english, "untranslated");
    const QSize size = artwork::naturalSize(svg);
    QCOMPARE(QFile::exists(QStringLiteral(":/artwork/") + artwork::prerenderedName(svg, size, ratio, texts)),
             packed);
    QImage drawn(size * ratio, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QSvgRenderer renderer(artwork::drawingSaying(drawing, texts).toUtf8());
        QVERIFY(renderer.isValid());
        QPainter painter(&drawn);
        renderer.render(&painter);
    }
    drawn.setDevicePixelRatio(ratio);
    const QPixmap shown = artwork::pixmapSaying(svg, texts, size, ratio);
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
}

void TestArtwork::iconSizes_data()
{
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QString>("drawing");
    const QString small = QStringLiteral(":/assets/quolip-32.svg"),
                  large = QStringLiteral(":/assets/quolip.svg");
    QTest::newRow("16: the small drawing") << QSize(16, 16) << 1.0 << small;
    QTest::newRow("32: the small drawing") << QSize(32, 32) << 1.0 << small;
    QTest::newRow("32 at 2x") << QSize(32, 32) << 2.0 << small;
    QTest::newRow("48: the large drawing") << QSize(48, 48) << 1.0 << large;
    QTest::newRow("64") << QSize(64, 64) << 1.0 << large;
    QTest::newRow("128, larger than any") << QSize(128, 128) << 1.0 << large;
    QTest::newRow("wider than tall: square") << QSize(64, 32) << 1.0 << small;
}

void TestArtwork::iconSizes()
{
    QFETCH(QSize, asked);
    QFETCH(qreal, scale);
    QFETCH(QString, drawing);
    const QIcon icon = artwork::icon({{QStringLiteral(":/assets/quolip-32.svg"), QSize(32, 32)},
                                      {QStringLiteral(":/assets/quolip.svg"), QSize(64, 64)}});
    QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(64, 64)}));
    const QPixmap pixmap = icon.pixmap(asked, scale);
    const int side = qMin(asked.width(), asked.height());
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), QSize(side, side));
    if (scale == 1)
        QCOMPARE(pixmap.toImage(), artwork::pixmap(drawing, QSize(side, side), scale).toImage());
    else // crisp: at least a device pixel to each
        QVERIFY(pixmap.width() >= side * scale);
}

// Whether asking the icon for a 32-pixel pixmap put one in QPixmapCache (the icon draws one: the
// sizes test): a marker left there alone
// fills a cache that holds it and little more, so one more entry pushes it out.
static bool filesIntoPixmapCache(const QIcon &icon)
{
    QPixmapCache::clear();
    const int limit = QPixmapCache::cacheLimit();
    QPixmapCache::setCacheLimit(12); // kilobytes; the marker costs 9, a 32-pixel icon 4
    QPixmap marker(48, 48);
    marker.fill(Qt::red);
    QPixmapCache::insert(QStringLiteral("marker"), marker);
    const QPixmap drawn = icon.pixmap(QSize(32, 32));
    QPixmap found;
    const bool filed = !QPixmapCache::find(QStringLiteral("marker"), &found);
    QPixmapCache::setCacheLimit(limit);
    QPixmapCache::clear();
    return !drawn.isNull() && filed;
}

// Qt's own icon engine files every pixmap it hands out in QPixmapCache, whose timer then wakes an
// idle program; the artwork's icon keeps out of it. The first check fails once Qt stops doing so.
void TestArtwork::iconLeavesPixmapCacheAlone()
{
    QIcon plain;
    plain.addPixmap(artwork::pixmap(QStringLiteral(":/assets/quolip-32.svg"), QSize(32, 32), 1));
    QVERIFY(filesIntoPixmapCache(plain));
    QVERIFY(!filesIntoPixmapCache(artwork::icon({{QStringLiteral(":/assets/quolip-32.svg"), QSize(32, 32)},
                                                 {QStringLiteral(":/assets/quolip.svg"), QSize(64, 64)}})));
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
