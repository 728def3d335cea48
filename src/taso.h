#pragma once
#include <QDialog>
class TTasoForm : public QDialog
{
    Q_OBJECT
public:
    explicit TTasoForm(QWidget *parent = nullptr) : QDialog(parent) {}
};
