// What reaches stderr: each kind of warning once, and the line for a missing display.
#include "messages.h"

#include <QtTest>

namespace {
QStringList printed;
void record(QtMsgType, const QMessageLogContext &, const QString &text)
{
    printed.append(text);
}
} // namespace

class TestMessages : public QObject
{
    Q_OBJECT

private slots:
    void noDisplayLine_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("line");
        QTest::newRow("named") << "could not connect to display :99\nCould not load the Qt platform plugin"
                               << "Quolip needs a graphical display: cannot open display ':99'";
        QTest::newRow("unset") << "could not connect to display \nCould not load the Qt platform plugin"
                               << "Quolip needs a graphical display: no display is set";
        QTest::newRow("other") << "\nThis application failed to start\n\nAvailable platform plugins are: xcb."
                               << "Quolip needs a graphical display: This application failed to start";
    }

    void noDisplayLine()
    {
        QFETCH(QString, platform);
        QFETCH(QString, line);
        QCOMPARE(messages::noDisplayLine(platform), line);
    }

    // A warning repeated for every sound or picture is printed once; other warnings still are.
    void eachKindOnce()
    {
        qInstallMessageHandler(record);
        messages::install(); // passes on to record()
        messages::started();
        for (int i = 0; i < 50; ++i) {
            qWarning("No audio device detected");
            qWarning("libpng warning: iCCP: known incorrect sRGB profile %d", i);
            qWarning("libpng error: IDAT: CRC error");
        }
        qWarning("QSoundEffect(qaudio): Error decoding source file:///x/nappi.dat");
        qWarning("QSoundEffect(qaudio): Error decoding source file:///x/alppa.dat");
        qInstallMessageHandler(nullptr);
        QCOMPARE(printed, (QStringList{"No audio device detected",
                                       "libpng warning: iCCP: known incorrect sRGB profile 0",
                                       "libpng error: IDAT: CRC error",
                                       "QSoundEffect(qaudio): Error decoding source file:///x/nappi.dat"}));
    }
};

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
