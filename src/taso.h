// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TTasoForm;
}

// The level-up dialog.
class TTasoForm : public QDialog
{
    Q_OBJECT

public:
    explicit TTasoForm(QWidget *parent = nullptr);
    ~TTasoForm() override;

    void Button1Click();

private:
    std::unique_ptr<Ui::TTasoForm> ui;
};
