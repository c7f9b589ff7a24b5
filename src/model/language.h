#pragma once

#include <QString>
#include <QStringList>

namespace formulant::model {

/// The program's texts have one English catalogue, made by Qt's lrelease from
/// resources/translations/formulant_en.ts and built into the program: the Polish text is the
/// key. Every layer writes its messages in Polish through `Tr`, which gives their English while
/// the English catalogue is in use. The menus and window captions are the language files'.
QString Tr(const char* polish);
QString Tr(const QString& polish);

/// The catalogue's English of `polish`; empty when it has none.
QString EnglishOf(const QString& polish);
/// Whether the catalogue has the English of `polish`.
bool HasEnglish(const QString& polish);

/// Puts the English catalogue in use (or out of it): `Tr` follows from then on.
void UseEnglish(bool on);
/// Whether the English catalogue is in use.
bool EnglishInUse();

/// Whether `languages` (as QLocale::uiLanguages gives them, the preferred first) ask for Polish:
/// the first of them is Polish.
bool PolishFirst(const QStringList& languages);

}  // namespace formulant::model
