#pragma once

#include <QString>
#include <QStringList>

#include "model/eqbody.h"

namespace formulant::testing {

/// Every broken link below `root`: an element whose PSelf is not the slot that holds it, a row
/// element or head whose PDaddy is not its row's slot, a child whose PDaddy is not its parent's
/// slot, a right neighbour whose PrevList does not lead back, a row without a first element.
/// Empty when the tree is sound.
QStringList CheckLinks(const model::PEqBody& root);

/// The elements of the row in `rowSlot`, after its head.
std::vector<model::TEqbody*> RowItems(const model::PEqBody& rowSlot);

/// Markup without its line breaks, for tables that compare markup by eye.
QString Compact(const QString& markup);

}  // namespace formulant::testing
