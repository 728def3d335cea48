// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "helppi.h"
#include "ui_helppi.h"

#include "components/firstshow.h"
#include "components/placement.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/language.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/rtf/docbound.h"
#include "platform/rtf/picturefit.h"
#include "platform/rtf/rtfreader.h"

#include <QResizeEvent>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>

#include <algorithm>

namespace {
constexpr QLatin1String englishHelpFile("README.RTF");

// The help in the player's language where there is one: README.de.RTF beside README.RTF.
QString helpFile()
{
    const QString code = language::current();
    if (!code.isEmpty()) {
        const QString own = QStringLiteral("README.%1.RTF").arg(code);
        if (files::exists(own))
            return own;
    }
    return englishHelpFile;
}
// Far above any help text a person writes; a file past it is refused before it is read.
constexpr qint64 kMaxHelpBytes = 16 << 20;
// A tall picture may take a little more than the view's height; scrolled, it can be read whole.
constexpr qreal kPictureHeightFactor = 2;

bool hasPictures(const QTextDocument &document)
{
    const QList<QTextFormat> formats = document.allFormats();
    return std::any_of(formats.cbegin(), formats.cend(),
                       [](const QTextFormat &f) { return f.isImageFormat(); });
}

// A title bar lays a title out in the direction of its first letter: "Quolip - " then an Arabic
// word runs left to right, and the word's closing "!" would land on its far side. A right-to-left
// mark after a title ending in a right-to-left word keeps that mark with the word.
QString closedTitle(const QString &title)
{
    for (auto i = title.size(); i-- > 0;) {
        const QChar::Direction direction = title.at(i).direction();
        if (direction == QChar::DirR || direction == QChar::DirAL)
            return title + QChar(0x200F);
        if (direction == QChar::DirL)
            break;
    }
    return title;
}
} // namespace

TForm4 *Form4 = nullptr;

TForm4::TForm4(DocumentPrinter &printer, QWidget *parent)
    : QDialog(parent), printer(printer), pictures(new PictureFit(this))
{
    setObjectName(QStringLiteral("Form4"));
    // Where it was designed; moving also keeps the dialog from centring itself on its parent.
    move(230, 167);
    placement::keep(this, false, QSize(394, 331));
}

// A rich-text view costs start-up time: the controls are made when the window is first needed.
Ui::TForm4 &TForm4::components()
{
    return controlsAtFirstShow(ui, this, [this](Ui::TForm4 &made) {
        move(230, 167);
        connect(made.PrintButton, &QPushButton::clicked, this, &TForm4::PrintButtonClick);
        // A caret, so the keys read the text line by line as in any text; Tab still leaves it.
        made.RichEdit1->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        made.RichEdit1->setTabChangesFocus(true);
        made.RichEdit1->viewport()->installEventFilter(this);
        setWindowTitle(closedTitle(windowTitle()));
    });
}

void TForm4::setVisible(bool visible)
{
    if (visible)
        components();
    QDialog::setVisible(visible);
}

TForm4::~TForm4() = default;

void TForm4::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows are restores from the taskbar, not new shows of the window.
    if (!event->spontaneous())
        FormShow();
}

// Pictures follow the view: as wide as its lines at most (the layout sees the width itself) and as
// tall as the factor allows, which only a new layout takes in.
bool TForm4::eventFilter(QObject *watched, QEvent *event)
{
    if (ui && watched == ui->RichEdit1->viewport() && event->type() == QEvent::Resize) {
        const qreal height = kPictureHeightFactor * static_cast<QResizeEvent *>(event)->size().height();
        if (height != pictures->maxHeight()) {
            pictures->setMaxHeight(height);
            QTextDocument *document = ui->RichEdit1->document();
            if (hasPictures(*document))
                document->markContentsDirty(0, document->characterCount());
        }
    }
    return QDialog::eventFilter(watched, event);
}

// A fresh document for every show, so nothing of the last file's formatting (fonts, margins,
// the cursor's format) carries over.
QTextDocument *TForm4::newDocument()
{
    auto *document = new QTextDocument(ui->RichEdit1);
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(ui->RichEdit1->font());
    return document;
}

void TForm4::showDocument(QTextDocument *document)
{
    // Only now: a layout present while the document is built would follow every edit.
    pictures->setMaxHeight(kPictureHeightFactor * ui->RichEdit1->viewport()->height());
    pictures->install(*document);
    // The editor deletes only the document it made itself; ours would pile up, one per show.
    QTextDocument *previous = ui->RichEdit1->document();
    const bool ours = previous->parent() == ui->RichEdit1;
    ui->RichEdit1->setDocument(document);
    if (ours)
        delete previous;
}

void TForm4::FormShow()
{
    components();
    const files::Contents file = files::read(files::find(helpFile()), kMaxHelpBytes);
    QTextDocument *document = newDocument();
    switch (file.status) {
    case files::Contents::Missing:
        document->setPlainText(tr("Help file not founded!"));
        break;
    case files::Contents::TooLarge:
        document->setPlainText(tr("The help file is too large to show."));
        break;
    case files::Contents::Read: {
        const messages::HeldStderr quiet; // broken pictures: one line of libpng's, not one each
        // Reading stops a little past what the bound below keeps, so a large file costs no more.
        const bool whole = rtf::read(file.data, *document, docbound::Limits().characters);
        // Past what the view can lay out in good time, the rest of the file is left out.
        docbound::fit(*document, tr("The rest of the help file is left out, it is too long to show."),
                      !whole);
        if (document->toPlainText().trimmed().isEmpty() && !hasPictures(*document))
            document->setPlainText(tr("The help file is empty."));
        break;
    }
    }
    showDocument(document);
    // Whatever the file, the keys start at the top of the text and Enter closes the window;
    // Tab reaches Print and OK.
    ui->OKButton->setDefault(true);
    ui->RichEdit1->moveCursor(QTextCursor::Start);
    ui->RichEdit1->setFocus(Qt::OtherFocusReason);
}

void TForm4::PrintButtonClick()
{
    components();
    const QString shown = helpFile();
    if (!files::exists(shown))
        return;
    try {
        printer.print(*ui->RichEdit1->document(), shown);
    } catch (const PrintError &e) {
        // Reported here rather than unwinding through the button's click handling.
        errors::report(QString::fromLocal8Bit(e.what()));
    }
}
