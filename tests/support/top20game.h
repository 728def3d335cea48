// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "gamefixture.h"
#include "nimiform.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <functional>

// Key presses carrying each character, as an input method delivers text a keyboard has no key for.
inline void typeText(QWidget *target, const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const int length = text.at(i).isHighSurrogate() ? 2 : 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, length));
        QApplication::sendEvent(target, &press);
        i += length - 1;
    }
}

// A game played to a game over that enters the Top 20: each modal window it opens is handed to
// onName (the name dialog) or onTop (the Top-20 window), then closed if still open.
class Top20Game : public GameFixture
{
public:
    Modals modals;
    std::function<void(TFormNimi *)> onName;
    std::function<void(TForm2 *)> onTop;

    Top20Game()
    {
        modals.onOpen = [this](QWidget *modal) {
            if (auto *name = qobject_cast<TFormNimi *>(modal); name && onName)
                onName(name);
            else if (auto *shown = qobject_cast<TForm2 *>(modal); shown && onTop)
                onTop(shown);
        };
    }

    // Types the name into the dialog and presses Enter, as a player would.
    static void enterName(TFormNimi *dialog, const QString &typed)
    {
        auto *edit = dialog->findChild<QLineEdit *>("Edit1");
        typeText(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Plays from a new game to a game over at this level.
    void gameOverAt(int level)
    {
        form->Button1Click();
        placeLastRowOfLevel(level);
        modals.seen.clear();
        modals.run([this] { form->BitBtn1Click(); });
        QVERIFY(!modals.stuck);
    }
};
