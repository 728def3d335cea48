#pragma once
#include <QDialog>
class TFormNimi : public QDialog
{
    Q_OBJECT
public:
    explicit TFormNimi(QWidget *parent = nullptr) : QDialog(parent) {}
};
