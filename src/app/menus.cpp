// The main window's menus and toolbar as tables: each entry's object name, caption, hint,
// shortcut and command in one row, so that the captions have one source for the language files
// to be checked against.

#include "app/menus.h"

#include <Qt>

namespace formulant::app {

namespace {

// Packs the Ctrl modifier and a key into the single int that a row keeps as its shortcut. It is
// constexpr so that the tables below can be built at compile time. For example, Ctrl(Qt::Key_S)
// gives the combined value of Ctrl+S for Zapisz. Keys without Ctrl, such as Delete for Clear, are
// written bare. The curly-bracket entry combines Ctrl and Shift itself, because this helper adds
// only Ctrl.
constexpr int Ctrl(Qt::Key key) {
  return (Qt::CTRL | key).toCombined();
}

// The rows come in menu order, each holding depth, object name, caption (with & before the
// mnemonic letter), hint, shortcut (0 for none), command and flags. A depth-0 row opens a
// top-level menu. Deeper rows follow the Command::None row one level up that heads their submenu;
// for example, Nawiasy at depth 2 heads three depth-3 bracket rows. A null name with an empty
// caption is a separator. The zoom rows share kZoomChoice, and all but the free-scale one also
// carry kZoomPopup. kChecked is set on 100%, Pasek narzędzi and Polski. Object names are the keys
// that action() looks entries up by, as in "Kursorwnegatywie1".
constexpr MenuRow kMainMenu[] = {
    {0, "Plik1", "&Plik", "", 0, Command::None, 0},
    {1, "FileNewItem", "&Nowy", "Nowy wzór", 0, Command::FileNew, 0},
    {1, "FileOpenItem", "&Otwórz...", "Otwórz wzór", Ctrl(Qt::Key_O), Command::FileOpen, 0},
    {1, "FileSaveItem", "&Zapisz", "Zapisz wzór", Ctrl(Qt::Key_S), Command::FileSave, 0},
    {1, "FileSaveAsItem", "Z&apisz jako...", "Zapisz wzór pod nową nazwą", 0, Command::FileSaveAs,
     0},
    {1, "ExportImport1", "E&xport/Import", "", 0, Command::None, 0},
    {2, "WklejdoMSWord1", "&Wklej do LibreOffice Writer",
     "Wklej do dokumentu edytora LibreOffice Writer", 0, Command::WordPaste, 0},
    {2, "PobierzzMSWord1", "&Pobierz z LibreOffice Writer",
     "Pobierz z dokumentu edytora LibreOffice Writer", 0, Command::WordFetch, 0},
    {2, "Zapiszwformaciedrukarki1", "Zapisz w formacie drukarki brailowskiej",
     "Zapisz wzór dla drukarki brailowskiej", 0, Command::SaveBraille, 0},
    {2, "ZapiszlistNIVRA1", "Zapisz listę symboli dla programu NIVRA",
     "Zapisz listę symboli dla programu NIVRA", 0, Command::SaveSymbolList, 0},
    {2, "Wypowiedz1", "Wypowiedz", "Odczytaj wzór na głos", 0, Command::Speak, 0},
    {2, "EksportLaTeX1", "Eksportuj jako &LaTeX...", "Zapisz wzór w zapisie LaTeX", 0,
     Command::ExportLaTeX, 0},
    {2, "EksportSVG1", "Eksportuj jako &SVG...", "Zapisz wzór jako rysunek wektorowy SVG", 0,
     Command::ExportSvg, 0},
    {2, "EksportPDF1", "Eksportuj jako P&DF...", "Zapisz wzór jako dokument PDF", 0,
     Command::ExportPdf, 0},
    {1, nullptr, "", "", 0, Command::None, 0},
    {1, "FilePrintItem", "&Drukuj", "Drukuj wzór", 0, Command::Print, 0},
    {1, "FilePrintSetupItem", "&Ustawienia wydruku...", "Ustawienia drukarki", 0,
     Command::PrintSetup, 0},
    {1, nullptr, "", "", 0, Command::None, 0},
    {1, "FileExitItem", "&Koniec", "Zakończ pracę z programem", 0, Command::Exit, 0},

    {0, "Edycja1", "&Edycja", "", 0, Command::None, 0},
    {1, "EditUndoItem", "&Cofnij", "Cofnij ostatnią czynność", Ctrl(Qt::Key_Z), Command::Undo, 0},
    {1, "EditRedoItem", "&Ponów", "Ponów cofniętą czynność", Ctrl(Qt::Key_Y), Command::Redo, 0},
    {1, nullptr, "", "", 0, Command::None, 0},
    {1, "EditCutItem", "&Wytnij", "Wytnij zaznaczony obiekt", Ctrl(Qt::Key_X), Command::Cut, 0},
    {1, "EditCopyItem", "&Kopiuj", "Kopiuj zaznaczony obiekt", Ctrl(Qt::Key_C), Command::Copy, 0},
    {1, "Kopiujjakorysunek1", "Kop&iuj jako rysunek", "", 0, Command::None, 0},
    {2, "CopyAsBmp1", "BMP", "Bitmapa Windows - BMP", 0, Command::CopyBmp, 0},
    {2, "CopyAsWmf1", "WMF", "Windows Metafile - WMF", 0, Command::CopyWmf, 0},
    {1, "KopiujLaTeX1", "Kopiuj jako La&TeX", "Kopiuj zaznaczony obiekt jako tekst LaTeX", 0,
     Command::CopyLaTeX, 0},
    {1, "EditPasteItem", "Wkl&ej", "Wklej obiekt", Ctrl(Qt::Key_V), Command::Paste, 0},
    {1, "Kreator1", "Kre&ator", "", 0, Command::None, 0},
    {2, "Wklejzkreatora1", "Wklej z kreator&a", "Wklej z kreatora", 0, Command::LibraryPaste, 0},
    {2, "Dodaj1", "&Dodaj", "Dodaj wzór do kreatora", 0, Command::LibraryAdd, 0},
    {1, "EditClearItem", "W&yczyść", "Usuń zaznaczony obiekt", Qt::Key_Delete, Command::Clear, 0},
    {1, nullptr, "", "", 0, Command::None, 0},
    {1, "Zaznaczwzr1", "&Zaznacz wzór", "Zaznacz cały wzór", Ctrl(Qt::Key_A), Command::SelectAll,
     0},
    {1, nullptr, "", "", 0, Command::None, 0},
    {1, "EditDerive", "&Oblicz", "Oblicz wartość liczbową zaznaczonej części wzoru", 0,
     Command::Value, 0},
    {1, "EditGraph", "Wykre&sy", "Narysuj wykres funkcji", 0, Command::Plot, 0},

    {0, "Widok1", "&Widok", "", 0, Command::None, 0},
    {1, "msk50", "50%", "Skala podglądu 50%", 0, Command::Zoom50, kZoomChoice | kZoomPopup},
    {1, "Msk100", "100%", "Skala podglądu 100%", 0, Command::Zoom100,
     kZoomChoice | kZoomPopup | kChecked},
    {1, "msk150", "150%", "Skala podglądu 150%", 0, Command::Zoom150, kZoomChoice | kZoomPopup},
    {1, "msk200", "200%", "Skala podglądu 200%", 0, Command::Zoom200, kZoomChoice | kZoomPopup},
    {1, "Cao1", "Całość", "Cały wzór", 0, Command::FitWhole, kZoomChoice | kZoomPopup},
    {1, "Zaznaczenie1", "Zaznaczenie", "Zaznaczony fragment wzoru", 0, Command::FitSelection,
     kZoomChoice | kZoomPopup},
    {1, "mskdow", "&Dowolna skala...", "Dowolna skala podglądu od 25 do 400%", 0, Command::ZoomAsk,
     kZoomChoice},
    {1, nullptr, "", "", 0, Command::None, 0},
    {1, "Wzorce1", "&Wzorce", "Włącz/wyłącz paletę ze wzorcami", Ctrl(Qt::Key_W),
     Command::PaletteTemplates, kCheckable},
    {1, "Greka1", "&Greka", "Włącz/wyłącz paletę z alfabetem greckim", Ctrl(Qt::Key_G),
     Command::PaletteGreek, kCheckable},
    {1, "Symbole1", "&Symbole", "Włącz/wyłącz paletę z symbolami", Ctrl(Qt::Key_M),
     Command::PaletteSymbols, kCheckable},
    {1, "Daszkiityldy1", "D&aszki i tyldy", "Włącz/wyłącz paletę z daszkami i tyldami",
     Ctrl(Qt::Key_D), Command::PaletteAccents, kCheckable},
    {1, nullptr, "", "", 0, Command::None, 0},
    {1, "Paseknarzdzi1", "Pasek narzędzi", "Pokaż lub ukryj pasek narzędzi", 0, Command::Toolbar,
     kCheckable | kChecked},

    {0, "wstaw", "W&staw", "", 0, Command::None, 0},
    {1, "MInsObj", "&Obiekt", "Wstaw obiekt wybrany na palecie", Ctrl(Qt::Key_T),
     Command::InsertObject, kInsertEntry},
    {1, "Wzorzec1", "&Wzorzec", "", 0, Command::None, 0},
    {2, "Uamek1", "&Ułamek", "Wstaw ułamek", Ctrl(Qt::Key_F), Command::Fraction, kInsertEntry},
    {2, "Pierwiastek1", "&Pierwiastek", "Wstaw pierwiastek", Ctrl(Qt::Key_R), Command::Root,
     kInsertEntry},
    {2, "Caka1", "&Całka", "Wstaw całkę", Ctrl(Qt::Key_I), Command::Integral, kInsertEntry},
    {2, "Suma1", "Indeks &górny", "Wstaw indeks górny", Ctrl(Qt::Key_H), Command::IndexHigh,
     kInsertEntry},
    {2, "Indeksdolny1", "Indeks &dolny", "Wstaw indeks dolny", Ctrl(Qt::Key_L), Command::IndexLow,
     kInsertEntry},
    {2, "Obaindeksy1", "&Oba indeksy", "Wstaw oba indeksy", Ctrl(Qt::Key_J), Command::IndexBoth,
     kInsertEntry},
    {2, "Nawiasy1", "&Nawiasy", "", 0, Command::None, 0},
    {3, "Kwadratowe1", "&Kwadratowe   [  ]", "Wstaw nawiasy kwadratowe", Ctrl(Qt::Key_BracketLeft),
     Command::SquareBrackets, kInsertEntry},
    {3, "Okrge1", "&Okrągłe   (  )", "Wstaw nawiasy okrągłe", Ctrl(Qt::Key_9),
     Command::RoundBrackets, kInsertEntry},
    {3, "Kla1", "K&lamrowe   {  }", "Wstaw nawiasy klamrowe",
     (Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft).toCombined(), Command::CurlyBrackets,
     kInsertEntry},
    {1, nullptr, "", "", 0, Command::None, 0},
    {1, "MAddLeft", "Pole na &lewo", "Dodaj puste pole na lewo", Ctrl(Qt::Key_E), Command::AddLeft,
     0},
    {1, "MAddRight", "Pole na &prawo", "Dodaj puste pole na prawo", Ctrl(Qt::Key_P),
     Command::AddRight, 0},

    {0, "Opcje1", "Op&cje", "", 0, Command::None, 0},
    {1, "Kursorwnegatywie1", "&Kursor w negatywie",
     "Zaznaczony obiekt wypełniony zamiast migającego kursora", 0, Command::NegCursor, kCheckable},
    {1, "Pamitajtypyplikw1", "Pamiętaj typy plików",
     "Zapamiętaj typy plików wybrane w oknach otwierania i zapisu", 0, Command::RememberTypes,
     kCheckable},
    {1, "Automatycznewstawianie1", "Automatyczne wstawianie", "Przyciski palet wstawiają od razu",
     0, Command::AutoInsert, kCheckable},
    {1, "Wpisanytekstwjednympolu1", "Wpisany tekst w jednym polu",
     "Tekst wpisany w pole zostaje jednym polem, jak we wcześniejszych wersjach", 0,
     Command::KeepTypedText, kCheckable},
    {1, "Grekakursyw1", "Greka kursywą", "Litery greckie pisane kursywą", 0, Command::GreekItalic,
     kCheckable},
    {1, "ZapisujprzezroczystePNG1", "Zapisuj przezroczyste PNG",
     "Białe tło obrazków PNG przezroczyste", 0, Command::TransparentPng, kCheckable},
    {1, nullptr, "", "", 0, Command::None, 0},
    {1, "Angielski1", "Angielski", "Język programu", 0, Command::English, kLanguage},
    {1, "Polski1", "Polski", "Język programu", 0, Command::Polish, kLanguage | kChecked},

    {0, "Pomoc1", "P&omoc", "", 0, Command::None, 0},
    {1, "Poradadnia1", "Porada &dnia...", "Porada dnia", 0, Command::TipOfDay, 0},
    {1, nullptr, "", "", 0, Command::None, 0},
    {1, "HelpContentsItem", "&Spis treści", "Spis treści pomocy", 0, Command::HelpContents, 0},
    {1, "HelpSearchItem", "Pomoc na &temat...", "Szukaj w pomocy", 0, Command::HelpSearch, 0},
    {1, "HelpHowToUseItem", "&O pomocy", "Jak korzystać z pomocy", 0, Command::HelpHowToUse, 0},
    {1, nullptr, "", "", 0, Command::None, 0},
    {1, "o_progr", "O &programie...", "Informacje o programie", 0, Command::About, 0},
};

// The popup menu's rows form one flat level: every row is at depth 0, with a single separator
// after the insert group. Its commands repeat main-menu ones (AddLeft, AddRight, InsertObject,
// Cut, Copy, CopyLaTeX, Paste, Clear) under object names of their own. No row carries a shortcut
// or a flag, so keys, check marks and radio groups stay with the main menu's entries.
constexpr MenuRow kPopupRight[] = {
    {0, "Dodajnalewo1", "Dodaj pole na lewo", "Dodaj puste pole na lewo", 0, Command::AddLeft, 0},
    {0, "Dodajnaprawo1", "Dodaj pole na prawo", "Dodaj puste pole na prawo", 0, Command::AddRight,
     0},
    {0, "Wstawzpalety1", "Wstaw z palety", "Wstaw obiekt z palety", 0, Command::InsertObject, 0},
    {0, nullptr, "", "", 0, Command::None, 0},
    {0, "Wytnij1", "Wytnij", "Wytnij", 0, Command::Cut, 0},
    {0, "Kopiuj1", "Kopiuj", "Kopiuj", 0, Command::Copy, 0},
    {0, "KopiujLaTeX2", "Kopiuj jako LaTeX", "Kopiuj jako tekst LaTeX", 0, Command::CopyLaTeX, 0},
    {0, "Wklej1", "Wklej", "Wklej", 0, Command::Paste, 0},
    {0, "Wyczy1", "Wyczyść", "Wyczyść", 0, Command::Clear, 0},
};

// Toolbar buttons in order, each holding object name, themed icon name, a short text, caption and
// hint joined by "|", and command; a null name is a separator. The four palette buttons give no
// icon name and carry symbols as their text (√, αβ, ∃±, â). They run the same palette commands as
// the Widok entries, so both toggle one palette. SButScale runs ZoomMenu, which has no menu row.
// The closing field is left at its default everywhere except on SBHelp. Names such as "SBcut" are
// what action() finds buttons by.
constexpr ToolbarRow kToolbar[] = {
    {"SBNew", "document-new", "N", "Nowy|Nowy wzór", Command::FileNew},
    {"SBOpen", "document-open", "O", "Otwórz|Otwórz wzór", Command::FileOpen},
    {"SBSave", "document-save", "Z", "Zapisz|Zapisz wzór", Command::FileSave},
    {"SBPrint", "document-print", "D", "Drukuj|Drukuj wzór", Command::Print},
    {nullptr, "", "", "", Command::None},
    {"SBcut", "edit-cut", "✂", "Wytnij|Wytnij zaznaczony obiekt", Command::Cut},
    {"SBcopy", "edit-copy", "K", "Kopiuj|Kopiuj zaznaczony obiekt", Command::Copy},
    {"SBpaste", "edit-paste", "W", "Wklej|Wklej obiekt", Command::Paste},
    {"SBWiz", "tools-wizard", "Kr", "Kreator|Wklej z kreatora", Command::LibraryPaste},
    {nullptr, "", "", "", Command::None},
    {"SBUndo", "edit-undo", "↶", "Cofnij|Cofnij ostatnią czynność", Command::Undo},
    {"SBRedo", "edit-redo", "↷", "Ponów|Ponów cofniętą czynność", Command::Redo},
    {nullptr, "", "", "", Command::None},
    {"wlacz_narz", "", "√", "Wzorce|Paleta ze wzorcami", Command::PaletteTemplates},
    {"SBGreek", "", "αβ", "Greka|Paleta z alfabetem greckim", Command::PaletteGreek},
    {"SBSymb", "", "∃±", "Symbole|Paleta z symbolami", Command::PaletteSymbols},
    {"SBHat", "", "â", "Daszki i tyldy|Paleta z daszkami, tyldami i innymi ozdobnikami",
     Command::PaletteAccents},
    {"SButScale", "zoom-in", "%", "Skala|Szybki wybór skali podglądu", Command::ZoomMenu},
    {nullptr, "", "", "", Command::None},
    {"SBit", "format-text-italic", "K", "Kursywa|Włącza lub wyłącza pisanie kursywą",
     Command::Italic},
    {"SBHelp", "help-contents", "?", "Pomoc|Spis treści pomocy", Command::HelpContents, true},
};

}  // namespace

// Returns a view over the static main-menu table. The array lives for the whole program, so the
// span never dangles, and its length is deduced from the initializer, so adding a row needs no
// count changed elsewhere.
std::span<const MenuRow> MainMenuRows() {
  return kMainMenu;
}

// Returns a view over the popup table, which has static lifetime like the main menu's. Its length
// follows the rows listed, nine including the separator.
std::span<const MenuRow> PopupRightRows() {
  return kPopupRight;
}

// Returns a view over the toolbar table, separators included. The caller sees each null-name row
// and has to treat it as a gap rather than a button.
std::span<const ToolbarRow> ToolbarRows() {
  return kToolbar;
}

}  // namespace formulant::app
