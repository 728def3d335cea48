// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "components/imageview.h"
#include "fakes.h"
#include "gameprobe.h"
#include "main.h"
#include "modals.h"
#include "platform/errors.h"
#include "secrets.h"
#include "toplista2.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

// Makes the board draw the colours the test names, secret after secret.
struct SecretSource
{
    std::vector<std::string> secret = {"puna", "sini", "vihr", "must"};
    // Counts draws over the fixture's whole life and is not reset between games. With four names
    // the fifth draw wraps to the first, as 4 % 4 = 0.
    std::size_t next = 0;

    // The returned function holds `this`, so the source must stay in place and outlive it. It
    // reads `secret` at each draw, so a test may change the list after the window is made, but
    // must not leave it empty.
    cLauta::Generator generator()
    {
        // A fresh one-name drawing is made for each draw, so its own counter stays at 0 and `next`
        // alone picks the name.
        return [this] { return drawing({secret[next++ % secret.size()]})(); };
    }
};

// A game window in a fresh working directory, with fake sound and a known secret.
class GameFixture
{
public:
    GameFixture()
    {
        QDir::setCurrent(dir.path());
        // The game finds its settings where XDG says; the tests' own QSettings look there too.
        const QString config = QDir(dir.path()).filePath("config");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
        errors::setReporter(&reporter);
        form = std::make_unique<TForm1>(sound, secrets.generator());
        Form1 = form.get();
        top = std::make_unique<TForm2>();
        Form2 = top.get();
    }
    ~GameFixture()
    {
        Form2 = nullptr;
        top.reset();
        Form1 = nullptr;
        form.reset();
        errors::setReporter(nullptr);
    }

    // Null when the window has no such child.
    ImageView *image(const QString &name) const { return form->findChild<ImageView *>(name); }
    template <class T = QWidget> T *widget(const QString &name) const { return form->findChild<T *>(name); }
    QAction *action(const QString &name) const { return form->findChild<QAction *>(name); }

    ImageView *colour(const char *name) const { return image(QString::fromLatin1(name)); }
    ImageView *slot(int row, int column) const
    {
        return image(QStringLiteral("r%1p%2").arg(row).arg(column));
    }
    ImageView *keyPeg(int row, int k) const { return image(QStringLiteral("r%1n%2").arg(row).arg(k)); }
    ImageView *secretImage(int k) const { return image(QStringLiteral("oikea%1").arg(k)); }

    // Drags carried by the window itself, as where the window system's drag would take the keyboard.
    void carryDrags(bool on) const
    {
        for (ImageView *view : form->findChildren<ImageView *>())
            view->setDragsCarriedByWindow(on);
    }

    static const char *imageOf(const std::string &colourName) { return colourOf(colourName)->image; }

    // Fills the current row by right-clicks, as a player would.
    void placeRow(const std::vector<std::string> &colours)
    {
        for (const std::string &c : colours)
            form->keltnappiMouseDown(colour(imageOf(c)), Qt::RightButton);
    }

    // A guess that scores nothing against the fixture's secret: no yellow in it.
    static inline const std::vector<std::string> wrongRow = {"kelt", "kelt", "kelt", "kelt"};

    // From a new game: each level before `level` won, then its rows lost but the last, whose
    // losing guess is placed, not yet submitted.
    void placeLastRowOfLevel(int level)
    {
        for (int i = 1; i < level; ++i)
            playRow(secrets.secret);
        for (int row = 1; row < cLauta::rowsForLevel(level); ++row)
            playRow(wrongRow);
        placeRow(wrongRow);
    }

    // Places and submits a row, closing any dialog it opens.
    QStringList playRow(const std::vector<std::string> &colours)
    {
        placeRow(colours);
        return closingModals([this] { form->BitBtn1Click(); });
    }

    // Gives four marks in peg order, unsorted: "-" for no picture, "B" for the picture `pienvalk`
    // shows, "W" for any other.
    QStringList keyPegs(int row) const
    {
        QStringList pegs;
        for (int k = 1; k <= 4; ++k) {
            const QString p = keyPeg(row, k)->picture();
            pegs << (p.isEmpty() ? "-" : p == image("pienvalk")->picture() ? "B" : "W");
        }
        return pegs;
    }

    QTemporaryDir dir;
    FakeSound sound;
    RecordingReporter reporter;
    SecretSource secrets;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> top;
};
