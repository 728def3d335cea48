// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "nimiform.h"

#include "components/firstshow.h"
#include "components/placement.h"
#include "toplist/toplist.h"
#include "ui_nimiform.h"

#include <QValidator>

// Keeps out what the list file cannot hold: its delimiter "|" and line ends and other controls,
// the controls that reorder text, and more bytes than a line has room for (cut on a character boundary).
class NameValidator : public QValidator
{
public:
    explicit NameValidator(QObject *parent) : QValidator(parent) {}
    void setMaxBytes(int bytes) { maxBytes = bytes; }

    State validate(QString &input, int &pos) const override
    {
        QString kept;
        int keptBeforeCursor = 0;
        int bytes = 0;
        for (int i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            const bool pair = c.isHighSurrogate() && i + 1 < input.size() && input.at(i + 1).isLowSurrogate();
            const char32_t code = pair ? QChar::surrogateToUcs4(c, input.at(i + 1)) : c.unicode();
            const int length = pair ? 2 : 1;
            const QChar::Category category = QChar::category(code);
            // Direction controls would turn the rest of the name, or what follows it, around.
            const bool directionControl =
                (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
            const bool refused = code == '|' || directionControl || category == QChar::Other_Control ||
                                 category == QChar::Separator_Line ||
                                 category == QChar::Separator_Paragraph || category == QChar::Other_Surrogate;
            const int size = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
            if (!refused && bytes + size <= maxBytes) {
                kept += QStringView(input).mid(i, length);
                bytes += size;
                if (i < pos)
                    keptBeforeCursor += length;
            }
            i += length - 1;
        }
        input = kept;
        pos = keptBeforeCursor;
        return Acceptable;
    }

private:
    int maxBytes = static_cast<int>(toplist::nameRoom(1));
};

TFormNimi::TFormNimi(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormNimi"));
    placement::keep(this, true, QSize(258, 110));
}

TFormNimi::~TFormNimi() = default;

// The one made at start-up is never shown: its controls are made when first needed.
Ui::TFormNimi &TFormNimi::components()
{
    return controlsAtFirstShow(ui, this, [this](Ui::TFormNimi &made) {
        setFixedSize(258, 110);
        validator = new NameValidator(made.Edit1);
        made.Edit1->setValidator(validator);
        // Enter in the edit confirms, like the OK button.
        connect(made.Edit1, &QLineEdit::returnPressed, this, &QDialog::accept);
        connect(made.Button1, &QPushButton::clicked, this, &QDialog::accept);
    });
}

void TFormNimi::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        components();
    }
    QDialog::setVisible(visible);
}

void TFormNimi::reject()
{
    done(cancelled);
}

QString TFormNimi::name() const
{
    return ui ? ui->Edit1->text() : QString();
}

void TFormNimi::setName(const QString &name)
{
    QString text = name;
    int pos = 0;
    components();
    validator->validate(text, pos);
    ui->Edit1->setText(text);
}

void TFormNimi::setMaxNameBytes(int bytes)
{
    components();
    validator->setMaxBytes(bytes);
}

void TFormNimi::setLevel(int level)
{
    // Said in place of the label's text, whose "..." a screen reader reads out as dots; the
    // label names the box for a screen reader too, so both say it.
    const QString said = tr("Level %1 reached. Your name for the Top 20.",
                            "read by a screen reader for the name box; %1 is the level the game reached")
                             .arg(level);
    components().Label1->setAccessibleName(said);
    ui->Edit1->setAccessibleName(said);
}

void TFormNimi::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFormNimi::FormShow()
{
    // Selected before the focus comes: a selection made after it is a second reading of the name.
    components().Edit1->selectAll();
    ui->Edit1->setFocus();
}
