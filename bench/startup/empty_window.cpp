// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// The least a Qt window like the game's costs: a fixed 281x380 client area under a
// menu bar with one menu of one item, nothing else.
//   bench_empty_window [CODE MENU ITEM]
// With a language: as a translated Qt program starts in it, with Qt's own catalogue of that
// language, its direction, and the menu and its item in its words.
#include <QApplication>
#include <QLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTranslator qt;
    if (args.size() >= 4) {
        if (qt.load(QStringLiteral("qtbase_") + args[1], QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt);
        QGuiApplication::setLayoutDirection(QLocale(args[1]).textDirection());
    }
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    QMenu *file = window.menuBar()->addMenu(args.size() >= 4 ? args[2] : QStringLiteral("&File"));
    file->addAction(args.size() >= 4 ? args[3] : QStringLiteral("E&xit"), &window, &QWidget::close);
    auto *area = new QWidget;
    area->setFixedSize(281, 380);
    window.setCentralWidget(area);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return app.exec();
}
