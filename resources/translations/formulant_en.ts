<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>Formulant</name>
    <message>
        <source>Nowy wzór</source>
        <translation>New formula</translation>
    </message>
    <message>
        <source>Otwórz wzór</source>
        <translation>Open a formula</translation>
    </message>
    <message>
        <source>Zapisz wzór</source>
        <translation>Save the formula</translation>
    </message>
    <message>
        <source>Zapisz wzór pod nową nazwą</source>
        <translation>Save the formula under a new name</translation>
    </message>
    <message>
        <source>Wklej do dokumentu edytora LibreOffice Writer</source>
        <translation>Paste into the LibreOffice Writer document</translation>
    </message>
    <message>
        <source>Pobierz z dokumentu edytora LibreOffice Writer</source>
        <translation>Fetch from the LibreOffice Writer document</translation>
    </message>
    <message>
        <source>Zapisz wzór dla drukarki brailowskiej</source>
        <translation>Save the formula for a Braille printer</translation>
    </message>
    <message>
        <source>Zapisz listę symboli dla programu NIVRA</source>
        <translation>Save the symbol list for the NIVRA program</translation>
    </message>
    <message>
        <source>Odczytaj wzór na głos</source>
        <translation>Read the formula aloud</translation>
    </message>
    <message>
        <source>Zapisz wzór w zapisie LaTeX</source>
        <translation>Save the formula as LaTeX</translation>
    </message>
    <message>
        <source>Zapisz wzór jako rysunek wektorowy SVG</source>
        <translation>Save the formula as an SVG vector picture</translation>
    </message>
    <message>
        <source>Zapisz wzór jako dokument PDF</source>
        <translation>Save the formula as a PDF document</translation>
    </message>
    <message>
        <source>Drukuj wzór</source>
        <translation>Print the formula</translation>
    </message>
    <message>
        <source>Ustawienia drukarki</source>
        <translation>Printer settings</translation>
    </message>
    <message>
        <source>Zakończ pracę z programem</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>Cofnij ostatnią czynność</source>
        <translation>Undo the last action</translation>
    </message>
    <message>
        <source>Ponów cofniętą czynność</source>
        <translation>Redo the action undone</translation>
    </message>
    <message>
        <source>Wytnij zaznaczony obiekt</source>
        <translation>Cut the selected object</translation>
    </message>
    <message>
        <source>Kopiuj zaznaczony obiekt</source>
        <translation>Copy the selected object</translation>
    </message>
    <message>
        <source>Bitmapa Windows - BMP</source>
        <translation>Windows bitmap - BMP</translation>
    </message>
    <message>
        <source>Windows Metafile - WMF</source>
        <translation>Windows Metafile - WMF</translation>
    </message>
    <message>
        <source>Kopiuj zaznaczony obiekt jako tekst LaTeX</source>
        <translation>Copy the selected object as LaTeX text</translation>
    </message>
    <message>
        <source>Wklej obiekt</source>
        <translation>Paste an object</translation>
    </message>
    <message>
        <source>Wklej z kreatora</source>
        <translation>Paste from the wizard</translation>
    </message>
    <message>
        <source>Dodaj wzór do kreatora</source>
        <translation>Add the formula to the wizard</translation>
    </message>
    <message>
        <source>Usuń zaznaczony obiekt</source>
        <translation>Delete the selected object</translation>
    </message>
    <message>
        <source>Zaznacz cały wzór</source>
        <translation>Select the whole formula</translation>
    </message>
    <message>
        <source>Oblicz wartość liczbową zaznaczonej części wzoru</source>
        <translation>Compute the value of the selected part of the formula</translation>
    </message>
    <message>
        <source>Narysuj wykres funkcji</source>
        <translation>Plot the function</translation>
    </message>
    <message>
        <source>Skala podglądu 50%</source>
        <translation>Scale 50%</translation>
    </message>
    <message>
        <source>Skala podglądu 100%</source>
        <translation>Scale 100%</translation>
    </message>
    <message>
        <source>Skala podglądu 150%</source>
        <translation>Scale 150%</translation>
    </message>
    <message>
        <source>Skala podglądu 200%</source>
        <translation>Scale 200%</translation>
    </message>
    <message>
        <source>Cały wzór</source>
        <translation>The whole formula</translation>
    </message>
    <message>
        <source>Zaznaczony fragment wzoru</source>
        <translation>The selected part of the formula</translation>
    </message>
    <message>
        <source>Dowolna skala podglądu od 25 do 400%</source>
        <translation>Any scale from 25 to 400%</translation>
    </message>
    <message>
        <source>Włącz/wyłącz paletę ze wzorcami</source>
        <translation>Show or hide the templates palette</translation>
    </message>
    <message>
        <source>Włącz/wyłącz paletę z alfabetem greckim</source>
        <translation>Show or hide the Greek alphabet palette</translation>
    </message>
    <message>
        <source>Włącz/wyłącz paletę z symbolami</source>
        <translation>Show or hide the symbols palette</translation>
    </message>
    <message>
        <source>Włącz/wyłącz paletę z daszkami i tyldami</source>
        <translation>Show or hide the accents palette</translation>
    </message>
    <message>
        <source>Pokaż lub ukryj pasek narzędzi</source>
        <translation>Show or hide the toolbar</translation>
    </message>
    <message>
        <source>Wstaw obiekt wybrany na palecie</source>
        <translation>Insert the object chosen on a palette</translation>
    </message>
    <message>
        <source>Wstaw ułamek</source>
        <translation>Insert a fraction</translation>
    </message>
    <message>
        <source>Wstaw pierwiastek</source>
        <translation>Insert a root</translation>
    </message>
    <message>
        <source>Wstaw całkę</source>
        <translation>Insert an integral</translation>
    </message>
    <message>
        <source>Wstaw indeks górny</source>
        <translation>Insert a superscript</translation>
    </message>
    <message>
        <source>Wstaw indeks dolny</source>
        <translation>Insert a subscript</translation>
    </message>
    <message>
        <source>Wstaw oba indeksy</source>
        <translation>Insert both indices</translation>
    </message>
    <message>
        <source>Wstaw nawiasy kwadratowe</source>
        <translation>Insert square brackets</translation>
    </message>
    <message>
        <source>Wstaw nawiasy okrągłe</source>
        <translation>Insert round brackets</translation>
    </message>
    <message>
        <source>Wstaw nawiasy klamrowe</source>
        <translation>Insert curly brackets</translation>
    </message>
    <message>
        <source>Dodaj puste pole na lewo</source>
        <translation>Add an empty field on the left</translation>
    </message>
    <message>
        <source>Dodaj puste pole na prawo</source>
        <translation>Add an empty field on the right</translation>
    </message>
    <message>
        <source>Zaznaczony obiekt wypełniony zamiast migającego kursora</source>
        <translation>The selected object filled in place of a blinking cursor</translation>
    </message>
    <message>
        <source>Zapamiętaj typy plików wybrane w oknach otwierania i zapisu</source>
        <translation>Remember the file types chosen in the open and save dialogs</translation>
    </message>
    <message>
        <source>Przyciski palet wstawiają od razu</source>
        <translation>Palette buttons insert at once</translation>
    </message>
    <message>
        <source>Tekst wpisany w pole zostaje jednym polem, jak we wcześniejszych wersjach</source>
        <translation>Text typed into a field stays one field, as in earlier versions</translation>
    </message>
    <message>
        <source>Litery greckie pisane kursywą</source>
        <translation>Greek letters in italics</translation>
    </message>
    <message>
        <source>Białe tło obrazków PNG przezroczyste</source>
        <translation>The white background of PNG pictures made transparent</translation>
    </message>
    <message>
        <source>Język programu</source>
        <translation>The program's language</translation>
    </message>
    <message>
        <source>Porada dnia</source>
        <translation>Tip of the day</translation>
    </message>
    <message>
        <source>Spis treści pomocy</source>
        <translation>Help contents</translation>
    </message>
    <message>
        <source>Szukaj w pomocy</source>
        <translation>Search the help</translation>
    </message>
    <message>
        <source>Jak korzystać z pomocy</source>
        <translation>How to use the help</translation>
    </message>
    <message>
        <source>Informacje o programie</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Wstaw obiekt z palety</source>
        <translation>Insert the object from a palette</translation>
    </message>
    <message>
        <source>Wytnij</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kopiuj jako tekst LaTeX</source>
        <translation>Copy as LaTeX text</translation>
    </message>
    <message>
        <source>Wklej</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Nowy</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Kreator</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ponów</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Wzorce</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>Paleta ze wzorcami</source>
        <translation>The templates palette</translation>
    </message>
    <message>
        <source>Greka</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>Paleta z alfabetem greckim</source>
        <translation>The Greek alphabet palette</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>Paleta z symbolami</source>
        <translation>The symbols palette</translation>
    </message>
    <message>
        <source>Daszki i tyldy</source>
        <translation>Accents</translation>
    </message>
    <message>
        <source>Paleta z daszkami, tyldami i innymi ozdobnikami</source>
        <translation>The palette of hats, tildes and other accents</translation>
    </message>
    <message>
        <source>Skala</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Szybki wybór skali podglądu</source>
        <translation>Quick choice of the scale</translation>
    </message>
    <message>
        <source>Kursywa</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Włącza lub wyłącza pisanie kursywą</source>
        <translation>Turns italic typing on or off</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
</context>
</TS>
