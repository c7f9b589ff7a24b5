#pragma once

#include <QIcon>
#include <QString>

namespace formulant::app {

/// The toolbar icon named `name` ("document-new", "edit-cut", …): the desktop theme's, or a
/// drawing of our own where the theme has none. `caption` stands for icons drawn as text (the
/// palette buttons' signs).
QIcon ToolbarIcon(const QString& name, const QString& caption = {});

}  // namespace formulant::app
