#pragma once

#include <QString>

namespace formulant::edit {

/// The main window's message texts, Polish until a language file replaces them as a block.
struct Messages {
  QString MsgSaveChanges = QStringLiteral("Czy zapisać zmiany w: ");
  QString MsgUntitled = QStringLiteral("bez tytułu");
  QString MsgGifError = QStringLiteral("Błąd podczas zapisywania pliku GIF!");
  QString MsgEditText = QStringLiteral("Edycja pola tekstowego");
  QString MsgEditObjects = QStringLiteral("Edycja obiektów");
  QString MsgNoSelection = QStringLiteral("Brak zaznaczonego obiektu");
  QString MsgObjectSelected = QStringLiteral("Obiekt zaznaczony");
  QString MsgWholeSelected = QStringLiteral("Zaznaczony CAŁY wzór");
  QString MsgPrintError = QStringLiteral("Błąd w czasie drukowania...");
  QString MsgScale = QStringLiteral("Skala ");
  QString MsgWordError = QStringLiteral("Błąd współpracy z LibreOffice Writer!");
  QString MsgWordNotRunning = QStringLiteral("LibreOffice Writer nie jest uruchomiony!");
  /// Characters typed or pasted into a text field that the documents cannot store; %1 names them.
  QString MsgCharRefused = QStringLiteral("Nie do zapisania: %1");
  /// Characters a paste left out because the documents cannot store them; %1 names them.
  QString MsgCharsLeftOut = QStringLiteral("Pominięto, nie do zapisania: %1");
  /// Typed text that stays one field because its elements would make the formula too large; %1
  /// says why.
  QString MsgTypedKept = QStringLiteral("Tekst zostaje w jednym polu: %1");
};

}  // namespace formulant::edit
