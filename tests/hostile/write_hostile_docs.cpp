// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// Writes the hostile help documents into a folder, for the fuzzer's seeds and the real-window tests.
#include "hostiledocs.h"

#include <QByteArray>

#include <cstdio>
#include <string>

namespace {
bool write(const std::string &path, const QByteArray &data)
{
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(data.constData(), 1, size_t(data.size()), f) == size_t(data.size());
    return std::fclose(f) == 0 && ok;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    if (!write(dir + "/big-font.rtf", hostile::bigFontParagraph()) ||
        !write(dir + "/many-pictures.rtf", hostile::manyPictures())) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
