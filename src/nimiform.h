// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

class NameValidator;
namespace Ui {
class TFormNimi;
}

// The name dialog of a game that enters the Top 20.
class TFormNimi : public QDialog
{
    Q_OBJECT

public:
    static constexpr int cancelled = 2;

    explicit TFormNimi(QWidget *parent = nullptr);
    ~TFormNimi() override;

    QString name() const;
    void setName(const QString &name);
    // The longest name, in UTF-8 bytes, whose list line reads back whole.
    void setMaxNameBytes(int bytes);
    // The level the game reached, which a screen reader says with what the name is for.
    void setLevel(int level);

    void FormShow();
    void setVisible(bool visible) override;
    // The close box and Escape end the dialog with the cancel result.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::TFormNimi &components();

    Ui::TFormNimi *ui = nullptr;        // made when first needed
    NameValidator *validator = nullptr; // owned by the edit
};
