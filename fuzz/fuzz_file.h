#pragma once

#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "fuzz_check.h"

namespace formulant::fuzz {

// The readers of files take a path: each input is written to a file of that name in a folder of
// this process's own, removed when the process ends.
inline QString fileWith(const QString& name, const uint8_t* data, size_t size) {
  static const QTemporaryDir folder;
  if (!folder.isValid()) broken("no temporary folder");
  const QString path = folder.filePath(name);
  std::FILE* file = std::fopen(path.toLocal8Bit().constData(), "wb");
  if (!file) broken("cannot write the input file");
  if (size > 0 && std::fwrite(data, 1, size, file) != size) broken("cannot write the input file");
  std::fclose(file);
  return path;
}

}  // namespace formulant::fuzz
