#include "palettes.h"

namespace formulant::edit {

void PaletteStates::activate(PaletteId p, bool autoInsert) {
  m_insertOnClick[size_t(p)] = autoInsert;
  for (int other = 0; other < kPaletteCount; ++other)
    if (other != int(p)) m_down[size_t(other)] = -1;
}

bool PaletteStates::press(PaletteId p, int index, bool insertsOnClick) {
  int& down = m_down[size_t(p)];
  down = down == index ? -1 : index;
  return m_insertOnClick[size_t(p)] && insertsOnClick;
}

}  // namespace formulant::edit
