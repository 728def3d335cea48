#pragma once

#include <QString>

// The program names its files by bare names in the working directory and matches them
// without regard to letter case, as players moving files between systems expect.
namespace files {

// Path of the file in the working directory whose name equals bareName ignoring case
// (the exact spelling is tried first); empty when there is none.
QString find(const QString &bareName);

bool exists(const QString &bareName);

} // namespace files
