#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <QString>
#include <memory>

#include "render/kept_text.h"

namespace formulant::platform {

/// The two Windows metafile formats: the enhanced metafile (32-bit records, Unicode text) and
/// the classic one (16-bit records, 8-bit text; on disk with the placeable header that gives its
/// size).
enum class MetafileKind { Enhanced, Classic };

class MetafileEngine;

/// A paint device that records what is painted on it as a Windows metafile: lines, rectangles,
/// polygons, paths (as polygons), pictures, pens and brushes, and text as text with its font.
/// One logical unit is one pixel at 96 dots per inch. Paint on it with a QPainter, end the
/// painter, then take the file with `data`.
class Metafile : public QPaintDevice, public render::TextKeepingDevice {
 public:
  Metafile(MetafileKind kind, QSize size);
  ~Metafile() override;

  MetafileKind kind() const { return m_kind; }
  QSize size() const { return m_size; }

  /// The complete metafile of what has been painted so far. Empty, with a message, when the
  /// picture cannot be a metafile of this kind (a classic metafile counts in 16 bits).
  QByteArray data(QString* error) const;

  QPaintEngine* paintEngine() const override;
  /// A classic metafile holds text in Windows-1250 or the Symbol font's codes: text with another
  /// character is declined (and drawn as outlines).
  bool keepText(const render::KeptText& text) override;

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  MetafileKind m_kind;
  QSize m_size;
  std::unique_ptr<MetafileEngine> m_engine;
};

}  // namespace formulant::platform
