// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// Writes the hostile help documents into a folder, for the fuzzer's seeds and the real-window tests.
#include "hostiledocs.h"

#include <QByteArray>

#include <cstdio>
#include <string>

namespace {
// Gives true just when the whole of `data` was taken and the file closed without error. An
// existing file is truncated, but a missing folder is not created, so the write then fails.
bool write(const std::string &path, const QByteArray &data)
{
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(data.constData(), 1, size_t(data.size()), f) == size_t(data.size());
    // fclose comes first so that the file is closed even after a short write. Its result counts
    // too: buffered bytes may reach the disk only here, and a full disk can show up this late.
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
    using hostile::Arrangement;
    const struct
    {
        const char *name;
        QByteArray rtf;
    } docs[] = {
        {"big-font.rtf", hostile::bigFontParagraph()},
        {"many-pictures.rtf", hostile::manyPictures()},
        {"runs-before-pictures.rtf", hostile::runsBeforePictures()},
        {"run-before-picture-in-cell.rtf", hostile::runBeforePictureInCell()},
        {"letters-before-picture.rtf", hostile::lettersBeforePicture()},
        {"nested-runs-before-pictures.rtf", hostile::runsAndPictures(Arrangement::RunBefore, 16, 100)},
        {"nested-runs-after-pictures.rtf", hostile::runsAndPictures(Arrangement::RunAfter, 16, 100)},
        {"nested-runs-between-pictures.rtf", hostile::runsAndPictures(Arrangement::RunsBetween, 16, 100)},
    };
    bool written = true;
    // After the first failure && skips the remaining documents; those already written stay in the
    // folder. The exit status is 1 then, and 2 for a wrong argument count.
    for (const auto &doc : docs)
        written = written && write(dir + "/" + doc.name, doc.rtf);
    if (!written) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
