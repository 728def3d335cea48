// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// Which key events reach which window while KeyRelease holds a window back: a script of keys
// against two windows, the one the keys start in and the one a step opens.
#include "components/keyrelease.h"
#include "keys.h"

#include <QKeySequence>
#include <QWidget>

#include <memory>

namespace {
// Writes down the key presses that reach it.
class Catcher : public QWidget
{
public:
    Catcher(const QString &name, QStringList &log, QWidget *parent) : QWidget(parent), name(name), log(log)
    {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Logs the key code's name, so Qt::Key_Return from the first window becomes
        // "first:Return". Repeats are logged like first presses. The event stays accepted, so it
        // does not go on to the parent window.
        log << name + ':' + QKeySequence(event->key()).toString();
    }

private:
    QString name;
    // Held by reference: the list must outlive the catcher.
    QStringList &log;
};

struct Windows
{
    QStringList log;
    QWidget first;
    QWidget second;
    // The window owns its catcher as a child. The order of these members matters: the log and both
    // windows must exist before the catchers made from them, and the log must be destroyed after
    // the windows.
    Catcher *inFirst = new Catcher("first", log, &first);
    Catcher *inSecond = new Catcher("second", log, &second);
    KeyRelease release;
    std::unique_ptr<KeysDeliveredAgain> screenReader;

    explicit Windows(bool withScreenReader)
    {
        if (withScreenReader)
            screenReader = std::make_unique<KeysDeliveredAgain>();
        // Set before the window is shown, since a change of modality does not act on a visible
        // window.
        second.setWindowModality(Qt::ApplicationModal);
        // The window is still hidden, so this only marks which widget gets the keys once the
        // window is active.
        inSecond->setFocus();
        first.show();
        inFirst->setFocus();
    }

    // What a window opened by a key does: it shows and takes the keys.
    void open()
    {
        // The callback may run later than this call and uses this object, which must still be
        // alive then. "opened" is logged inside it, so its place in the log tells when the window
        // was let in.
        release.whenLetGo([this] {
            log << "opened";
            second.show();
            second.activateWindow();
        });
    }
};

PhysicalKey named(const QString &name)
{
    if (name == "Enter")
        return keys::enter;
    if (name == "F1")
        return keys::f1;
    if (name == "F2")
        return keys::f2;
    if (name == "Z")
        return keys::z;
    if (name == "Excl") // Shift+1
        return {Qt::Key_Exclam, 10, "!"};
    // Shares the number 10 with Excl but not the Qt key, as when Shift is let go before the key.
    if (name == "One")
        return {Qt::Key_1, 10, "1"};
    // A misspelt name in a script ends the program instead of passing as a key that did nothing.
    qFatal("no key %s", qPrintable(name));
}
} // namespace

class TestKeyRelease : public QObject
{
    Q_OBJECT

private slots:
    void whatReachesWhichWindow_data();
    void whatReachesWhichWindow();
};

// "Enter+" a press, "Enter-" its release, "Enter~600" the key's repeats for 600 ms, "open" a
// window asked for, "wait600" a wait with no key, "|" a mark in what happened.
void TestKeyRelease::whatReachesWhichWindow_data()
{
    QTest::addColumn<bool>("screenReader");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("happened");

    QTest::newRow("a press delivered again: the release alone lets go") << true << "Enter+ open Enter-"
                                                                        << "first:Return opened";
    QTest::newRow("let go with another key code than pressed (Shift let go first)")
        << false << "Excl+ open One-"
        << "first:! opened";
    // One Return is expected despite 700 ms of repeats: while the window is held back they act
    // nowhere.
    QTest::newRow("repeats keep the window back past the bound") << false << "Enter+ open Enter~700 | Enter-"
                                                                 << "first:Return | opened";
    QTest::newRow("repeats keep the window back past the bound, with a screen reader")
        << true << "Enter+ open Enter~700 | Enter-"
        << "first:Return | opened";
    // "opened" comes before the mark although Enter is still down: 600 ms without a key event is
    // past the bound.
    QTest::newRow("no repeats: the bound opens it, and later repeats act nowhere")
        << true << "Enter+ open wait600 Enter~200 Enter- |"
        << "first:Return opened |";
    QTest::newRow("let go and pressed again, the key acts in the window")
        << false << "Enter+ open wait600 Enter- Enter+"
        << "first:Return opened second:Return";
    // No release ever comes, so the fresh press itself must count as a new one.
    QTest::newRow("its release lost, pressed again, the key acts in the window")
        << true << "Enter+ open wait600 Enter+"
        << "first:Return opened second:Return";
    QTest::newRow("another key opens it at once and goes to it; the held key's repeats do not")
        << true << "Enter+ open Z+ Z- Enter~200 Enter-"
        << "first:Return opened second:Z";
    // Letting go of F2 leaves F1 down, so "opened" may only follow the mark.
    QTest::newRow("two keys held: the window waits for both") << false << "F1+ F2+ open F2- | F1-"
                                                              << "first:F1 first:F2 | opened";
    // Four entries: the press and three repeats within 120 ms.
    QTest::newRow("a held key repeats in its own window") << true << "Z+ Z~120 Z-"
                                                          << "first:Z first:Z first:Z first:Z";
    // Repeats with no press before them log nothing; the one entry comes from the last step.
    QTest::newRow("held before the keys came here: it acts once pressed") << false << "Enter~80 Enter- Enter+"
                                                                          << "first:Return";
}

void TestKeyRelease::whatReachesWhichWindow()
{
    QFETCH(bool, screenReader);
    QFETCH(QString, script);
    QFETCH(QString, happened);
    Windows w(screenReader);
    QVERIFY(QTest::qWaitForWindowActive(&w.first));

    for (const QString &step : script.split(' ')) {
        // Looked up at each step, because opening the second window moves the focus. The first
        // catcher stands in while no widget has it.
        QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : w.inFirst;
        // The text before the first mark: "Enter~700" gives "Enter".
        const QString name = step.section(QRegularExpression("[-+~]"), 0, 0);
        if (step == "open")
            w.open();
        else if (step == "|")
            w.log << "|";
        else if (step.startsWith("wait"))
            QTest::qWait(step.mid(4).toInt());
        else if (step.endsWith('+'))
            keys::press(to, named(name));
        else if (step.endsWith('-'))
            keys::release(to, named(name));
        else
            keys::holdFor(named(name), step.section('~', 1).toInt());
        QCoreApplication::processEvents(); // what the screen reader delivers again
    }
    // The whole log is compared in order, so a press too many fails as surely as a missing one.
    QCOMPARE(w.log.join(' '), happened);
}

QTEST_MAIN(TestKeyRelease)
#include "tst_keyrelease.moc"
