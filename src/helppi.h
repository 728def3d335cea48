// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

class DocumentPrinter;
class PictureFit;
class QTextDocument;
namespace Ui {
class TForm4;
}

// The help window: shows README.RTF from the working directory, or the player's language's
// README.<code>.RTF beside it, and prints it.
class TForm4 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm4(DocumentPrinter &printer, QWidget *parent = nullptr);
    ~TForm4() override;

    void FormShow();
    void PrintButtonClick();
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::TForm4 &components();
    QTextDocument *newDocument();
    void showDocument(QTextDocument *document);

    Ui::TForm4 *ui = nullptr; // made at the first show
    DocumentPrinter &printer;
    PictureFit *pictures;
};

extern TForm4 *Form4;
