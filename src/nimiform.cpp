#include "nimiform.h"

#include "ui_nimiform.h"

TFormNimi *FormNimi = nullptr;

TFormNimi::TFormNimi(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormNimi"));
}

TFormNimi::~TFormNimi() = default;

// The one made at start-up is never shown: its controls are made when first needed.
Ui::TFormNimi &TFormNimi::components()
{
    if (!ui) {
        ui = std::make_unique<Ui::TFormNimi>();
        ui->setupUi(this);
        setFixedSize(258, 110);
        // Enter in the edit confirms, like the OK button.
        connect(ui->Edit1, &QLineEdit::returnPressed, this, &QDialog::accept);
        connect(ui->Button1, &QPushButton::clicked, this, &QDialog::accept);
    }
    return *ui;
}

void TFormNimi::setVisible(bool visible)
{
    if (visible)
        components();
    QDialog::setVisible(visible);
}

QString TFormNimi::name() const
{
    return ui ? ui->Edit1->text() : QString();
}

void TFormNimi::setName(const QString &name)
{
    components().Edit1->setText(name);
}

void TFormNimi::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFormNimi::FormShow()
{
    components().Edit1->setFocus();
    ui->Edit1->selectAll();
}
