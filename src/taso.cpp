// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "taso.h"

#include "components/placement.h"
#include "ui_taso.h"

// Sets up a fixed-size dialog whose Button1 closes it; setupUi runs first because the connect
// needs the button it creates.
TTasoForm::TTasoForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TTasoForm>())
{
    ui->setupUi(this);
    setFixedSize(144, 82);
    placement::keep(this, true);
    connect(ui->Button1, &QPushButton::clicked, this, &TTasoForm::Button1Click);
}

// Defaulted here, where ui_taso.h completes the Ui type that unique_ptr must delete; the header
// only forward-declares it.
TTasoForm::~TTasoForm() = default;

void TTasoForm::Button1Click()
{
    close();
}
