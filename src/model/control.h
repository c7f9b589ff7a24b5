#pragma once

namespace formulant::model {

/// What every drawn object of a formula has, as the controls of a window do: a rectangle in the
/// panel's pixels and whether it is shown. Layout writes the rectangle.
struct TControl {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Visible = true;
};

}  // namespace formulant::model
