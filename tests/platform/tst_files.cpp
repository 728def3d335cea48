#include "files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/time.h>

class TestFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void lookup_data();
    void lookup();
    void followsTheFolder();

private:
    static void touch(const QString &name) { QFile(name).open(QIODevice::WriteOnly); }
    std::unique_ptr<QTemporaryDir> dir;
};

void TestFiles::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(dir->path());
}

void TestFiles::lookup_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("found");
    QTest::newRow("exact") << QStringList{"nappi.dat"} << "nappi.dat" << "nappi.dat";
    QTest::newRow("other case") << QStringList{"tulpex.dat"} << "TULPEX.DAT" << "tulpex.dat";
    QTest::newRow("exact spelling first") << QStringList{"Readme.rtf", "README.RTF"} << "README.RTF"
                                          << "README.RTF";
    QTest::newRow("missing") << QStringList{"nappi.dat"} << "alppa.dat" << "";
    QTest::newRow("no paths") << QStringList{"nappi.dat"} << "./nappi.dat" << "";
    QTest::newRow("no parent") << QStringList{} << "../x" << "";
    QTest::newRow("empty") << QStringList{"nappi.dat"} << "" << "";
}

void TestFiles::lookup()
{
    QFETCH(QStringList, present);
    QFETCH(QString, wanted);
    QFETCH(QString, found);
    for (const QString &name : present)
        touch(name);
    QCOMPARE(files::find(wanted), found);
    QCOMPARE(files::exists(wanted), !found.isEmpty());
}

void TestFiles::followsTheFolder()
{
    QVERIFY(!files::exists("LOSTU0.DAT"));
    touch("lostu0.dat");
    QCOMPARE(files::find("LOSTU0.DAT"), QString("lostu0.dat"));
    QFile::remove("lostu0.dat");
    QVERIFY(!files::exists("LOSTU0.DAT"));
    QDir::setCurrent(QDir::tempPath());
    QTemporaryDir other;
    QDir::setCurrent(other.path());
    touch("Lostu0.Dat");
    QCOMPARE(files::find("LOSTU0.DAT"), QString("Lostu0.Dat"));

    // A folder left alone for a while: its listing is kept, and still sees the next change.
    QFile::remove("Lostu0.Dat");
    const struct timeval old[2] = {{1000000000, 0}, {1000000000, 0}};
    QCOMPARE(::utimes(".", old), 0);
    QVERIFY(!files::exists("NAPPI.DAT"));
    QVERIFY(!files::exists("NAPPI.DAT"));
    touch("Nappi.dat");
    QCOMPARE(files::find("NAPPI.DAT"), QString("Nappi.dat"));
}

QTEST_MAIN(TestFiles)
#include "tst_files.moc"
