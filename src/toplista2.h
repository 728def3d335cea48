#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <memory>

namespace Ui {
class TForm2;
}

// The Top-20 window: twenty rows of place, name and level.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    static constexpr int slotCount = 21;

    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    void setVisible(bool visible) override;

    QString newName;
    int newLevel = 0;
    std::array<QString, slotCount> names;
    std::array<int, slotCount> levels{};
    QString lastName;

private:
    void buildComponents();

    std::unique_ptr<Ui::TForm2> ui;
};

extern TForm2 *Form2;
