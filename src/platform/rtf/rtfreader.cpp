#include "rtfreader.h"

#include "rtfbuilder.h"
#include "rtfparser.h"

#include <QTextDocument>

#include <string_view>

namespace rtf {

void read(const QByteArray &data, QTextDocument &document)
{
    try {
        document.clear();
        detail::DocumentBuilder builder(document);
        detail::Parser parser(std::string_view(data.constData(), static_cast<size_t>(data.size())), builder);
        parser.run();
    } catch (...) {
        // Only std::bad_alloc can come out of Qt here; the document keeps what was built.
    }
}

} // namespace rtf
