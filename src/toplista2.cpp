#include "toplista2.h"

#include "ui_toplista2.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
}

TForm2::~TForm2() = default;

// Sixty labels cost the game's start-up more than anything else: they are made at the first show.
void TForm2::buildComponents()
{
    if (ui)
        return;
    ui = std::make_unique<Ui::TForm2>();
    ui->setupUi(this);
}

void TForm2::setVisible(bool visible)
{
    if (visible)
        buildComponents();
    QDialog::setVisible(visible);
}
