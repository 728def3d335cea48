#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TFormNimi;
}

// The name dialog of a game that enters the Top 20.
class TFormNimi : public QDialog
{
    Q_OBJECT

public:
    explicit TFormNimi(QWidget *parent = nullptr);
    ~TFormNimi() override;

    QString name() const;
    void setName(const QString &name);

    void FormShow();
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::TFormNimi &components();

    std::unique_ptr<Ui::TFormNimi> ui;
};

extern TFormNimi *FormNimi;
