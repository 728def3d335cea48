// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/rtf/rtfreader.h"

#include "platform/rtf/rtfbuilder.h"
#include "platform/rtf/rtfparser.h"

#include <QTextDocument>

#include <string_view>

namespace rtf {

bool read(const QByteArray &data, QTextDocument &document, long long maxCharacters)
{
    try {
        document.clear();
        detail::DocumentBuilder builder(document);
        detail::Parser parser(std::string_view(data.constData(), static_cast<size_t>(data.size())), builder,
                              maxCharacters);
        parser.run();
        return parser.whole();
    } catch (...) {
        // Only std::bad_alloc can come out of Qt here; the document keeps what was built.
    }
    return false;
}

} // namespace rtf
