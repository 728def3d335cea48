#include "toplista2.h"

#include "ui_toplista2.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
}

TForm2::~TForm2() = default;
