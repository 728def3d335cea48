#include "rtfreader.h"

#include <QTextDocument>

namespace rtf {

void read(const QByteArray &data, QTextDocument &document)
{
    document.setPlainText(QString::fromLatin1(data));
}

} // namespace rtf
