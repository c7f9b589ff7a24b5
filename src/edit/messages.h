/*
 * Keeps the main window's texts as plain fields with Polish defaults; setMessages copies a whole
 * set into the session.
 */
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
  // Ends in a space because the session appends the zoom number and "%" to it.
  QString MsgScale = QStringLiteral("Skala ");
  QString MsgWordError = QStringLiteral("Błąd współpracy z LibreOffice Writer!");
  QString MsgWordNotRunning = QStringLiteral("LibreOffice Writer nie jest uruchomiony!");
};

}  // namespace formulant::edit
