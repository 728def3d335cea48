#include "nimiform.h"

#include "ui_nimiform.h"

TFormNimi *FormNimi = nullptr;

TFormNimi::TFormNimi(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TFormNimi>())
{
    ui->setupUi(this);
    setFixedSize(258, 110);
    // Enter in the edit confirms, like the OK button.
    connect(ui->Edit1, &QLineEdit::returnPressed, this, &QDialog::accept);
    connect(ui->Button1, &QPushButton::clicked, this, &QDialog::accept);
}

TFormNimi::~TFormNimi() = default;

QString TFormNimi::name() const
{
    return ui->Edit1->text();
}

void TFormNimi::setName(const QString &name)
{
    ui->Edit1->setText(name);
}

void TFormNimi::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFormNimi::FormShow()
{
    ui->Edit1->setFocus();
    ui->Edit1->selectAll();
}
