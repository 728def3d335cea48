// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toplist/toplist.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QTimer;
namespace Ui {
class TForm2;
}

// The Top-20 window: twenty rows of place, name and level, read from the list file at every show
// and written back at its end.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    static constexpr int slotCount = toplist::slotCount;

    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    void setVisible(bool visible) override;

    // Handlers.
    void FormShow();
    void FormKeyPress(int key);
    void FormKeyDown(int key);
    void FormResize();

    void showList();
    void highlight(unsigned int index);
    void resetHighlight();
    void sortList();
    void loadList();
    void saveList();

    int scrollPosition() const;
    void setScrollPosition(int position);

    // A name as the player reads it: UTF-8 when it is, otherwise the code page such lists were written in.
    static QString displayText(const std::string &bytes);
    // The same, kept apart from its neighbours' writing direction, as its row shows it.
    static QString isolated(const QString &text);

    // Names are kept as bytes; the player's own are stored as UTF-8.
    std::string newName;
    std::int32_t newLevel = 0;
    toplist::Names names;
    toplist::Levels levels{};
    std::string lastName;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Ui::TForm2 &components();
    QLabel *nameLabel(int row) const;
    QLabel *levelLabel(int row) const;
    void setNameColour(int row, const char *colour);

    struct Entry
    {
        std::string name;
        std::int32_t level = 0;
    };
    static void addEntries(const std::vector<Entry> &entries, toplist::Names &names, toplist::Levels &levels);
    bool saveUnsaved(toplist::Names &readNames, toplist::Levels &readLevels, int waitMs, bool takeOver);
    void retrySave();

    Ui::TForm2 *ui = nullptr; // made at the first show
    int pendingScroll = 0;
    // Entries of this game that another game's save kept from the file so far.
    std::vector<Entry> unsaved;
    QTimer *retry = nullptr;
    QElapsedTimer busySince;
};

extern TForm2 *Form2;
