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
        <translation>Redo the undone action</translation>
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
        <translation>The palette of circumflexes, tildes and other accents</translation>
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
    <message>
        <source>Autozwiększanie</source>
        <translation>Auto-expand</translation>
    </message>
    <message>
        <source>Całka</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>Całka krzywoliniowa</source>
        <translation>Contour integral</translation>
    </message>
    <message>
        <source>Dowolna skala</source>
        <translation>Custom Scale</translation>
    </message>
    <message>
        <source>Dwa pola jedno nad drugim</source>
        <translation>Two fields one above the other</translation>
    </message>
    <message>
        <source>Edycja</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Eksportuj jako LaTeX</source>
        <translation>Export as LaTeX</translation>
    </message>
    <message>
        <source>Eksportuj jako PDF</source>
        <translation>Export as PDF</translation>
    </message>
    <message>
        <source>Eksportuj jako SVG</source>
        <translation>Export as SVG</translation>
    </message>
    <message>
        <source>Funkcja</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Granica</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Iloczyn</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Iloczyn zbiorów</source>
        <translation>Intersection</translation>
    </message>
    <message>
        <source>Indeks dolny</source>
        <translation>Subscript</translation>
    </message>
    <message>
        <source>Indeks górny</source>
        <translation>Superscript</translation>
    </message>
    <message>
        <source>Klamra nad z opisem</source>
        <translation>Brace above with a label</translation>
    </message>
    <message>
        <source>Klamra pod z opisem</source>
        <translation>Brace below with a label</translation>
    </message>
    <message>
        <source>Klamrowe   {  }</source>
        <translation>Curly   {  }</translation>
    </message>
    <message>
        <source>Kliknij aby zmienić wartość</source>
        <translation>Click to change the value</translation>
    </message>
    <message>
        <source>Kopiuj jako rysunek</source>
        <translation>Copy as Picture</translation>
    </message>
    <message>
        <source>Kursor w negatywie</source>
        <translation>Negative Cursor</translation>
    </message>
    <message>
        <source>Kwadratowe   [  ]</source>
        <translation>Square   [  ]</translation>
    </message>
    <message>
        <source>Lista funkcji</source>
        <translation>List of functions</translation>
    </message>
    <message>
        <source>Lista granic</source>
        <translation>List of limits</translation>
    </message>
    <message>
        <source>Macierz 3×3</source>
        <translation>3×3 matrix</translation>
    </message>
    <message>
        <source>Macierz 4×4</source>
        <translation>4×4 matrix</translation>
    </message>
    <message>
        <source>Nawiasy</source>
        <translation>Brackets</translation>
    </message>
    <message>
        <source>Nawiasy lewe</source>
        <translation>Left brackets</translation>
    </message>
    <message>
        <source>Nawiasy prawe</source>
        <translation>Right brackets</translation>
    </message>
    <message>
        <source>O pomocy</source>
        <translation>About the help</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Oba indeksy</source>
        <translation>Both indices</translation>
    </message>
    <message>
        <source>Obiekt</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Okrągłe   (  )</source>
        <translation>Round   (  )</translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Pierwiastek</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Pobierz z LibreOffice Writer</source>
        <translation>Fetch from LibreOffice Writer</translation>
    </message>
    <message>
        <source>Podkreślenie</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Podpowiedź</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Podwójna strzałka z opisem</source>
        <translation>Double arrow with a label</translation>
    </message>
    <message>
        <source>Pokazuj porady przy starcie</source>
        <translation>Show tips at startup</translation>
    </message>
    <message>
        <source>Pole na lewo</source>
        <translation>Field on the Left</translation>
    </message>
    <message>
        <source>Pole na prawo</source>
        <translation>Field on the Right</translation>
    </message>
    <message>
        <source>Pole wzoru</source>
        <translation>Formula field</translation>
    </message>
    <message>
        <source>Pomoc na temat</source>
        <translation>Help on Topic</translation>
    </message>
    <message>
        <source>Przekreślenie</source>
        <translation>Strikethrough</translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Siatka X</source>
        <translation>Grid X</translation>
    </message>
    <message>
        <source>Siatka Y</source>
        <translation>Grid Y</translation>
    </message>
    <message>
        <source>Skala 100%</source>
        <translation>Scale 100%</translation>
    </message>
    <message>
        <source>Spis treści</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Strzałka nad</source>
        <translation>Arrow above</translation>
    </message>
    <message>
        <source>Strzałka w obie strony nad</source>
        <translation>Left-right arrow above</translation>
    </message>
    <message>
        <source>Strzałka z opisem</source>
        <translation>Arrow with a label</translation>
    </message>
    <message>
        <source>Suma</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Suma zbiorów</source>
        <translation>Union</translation>
    </message>
    <message>
        <source>Symbol Newtona</source>
        <translation>Binomial coefficient</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Szukane słowo</source>
        <translation>Word searched for</translation>
    </message>
    <message>
        <source>Treść pomocy</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>Tryb edycji</source>
        <translation>Editing mode</translation>
    </message>
    <message>
        <source>Trzy pola jedno nad drugim</source>
        <translation>Three fields one above the other</translation>
    </message>
    <message>
        <source>Ustawienia wydruku</source>
        <translation>Print Settings</translation>
    </message>
    <message>
        <source>Ułamek</source>
        <translation>Fraction</translation>
    </message>
    <message>
        <source>Wartości liter A..Z, a..z</source>
        <translation>Values of letters A..Z, a..z</translation>
    </message>
    <message>
        <source>Wartości liter greckich</source>
        <translation>Values of Greek letters</translation>
    </message>
    <message>
        <source>Widok</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Więcej przycisków</source>
        <translation>More buttons</translation>
    </message>
    <message>
        <source>Wklej do LibreOffice Writer</source>
        <translation>Paste into LibreOffice Writer</translation>
    </message>
    <message>
        <source>Wstaw</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Wybór nawiasów</source>
        <translation>Choice of brackets</translation>
    </message>
    <message>
        <source>Wzorzec</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Zapisz jako</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Zaznacz wzór</source>
        <translation>Select Formula</translation>
    </message>
    <message>
        <source>Zmniejsz/zwiększ Alfabet grecki</source>
        <translation>Collapse/expand Greek alphabet</translation>
    </message>
    <message>
        <source>Zmniejsz/zwiększ Daszki i tyldy</source>
        <translation>Collapse/expand Accents</translation>
    </message>
    <message>
        <source>Zmniejsz/zwiększ Symbole</source>
        <translation>Collapse/expand Symbols</translation>
    </message>
    <message>
        <source>Zmniejsz/zwiększ Wzorce</source>
        <translation>Collapse/expand Templates</translation>
    </message>
    <message>
        <source>Znalezione strony</source>
        <translation>Pages found</translation>
    </message>
    <message>
        <source>akcent ostry</source>
        <translation>acute accent</translation>
    </message>
    <message>
        <source>akcent słaby</source>
        <translation>grave accent</translation>
    </message>
    <message>
        <source>alef</source>
        <translation>aleph</translation>
    </message>
    <message>
        <source>alfa</source>
        <translation>alpha</translation>
    </message>
    <message>
        <source>beta</source>
        <translation>beta</translation>
    </message>
    <message>
        <source>bez nawiasu z lewej</source>
        <translation>no bracket on the left</translation>
    </message>
    <message>
        <source>bez nawiasu z prawej</source>
        <translation>no bracket on the right</translation>
    </message>
    <message>
        <source>chi</source>
        <translation>chi</translation>
    </message>
    <message>
        <source>część rzeczywista</source>
        <translation>real part</translation>
    </message>
    <message>
        <source>część urojona</source>
        <translation>imaginary part</translation>
    </message>
    <message>
        <source>część wspólna</source>
        <translation>intersection</translation>
    </message>
    <message>
        <source>daszek</source>
        <translation>hat</translation>
    </message>
    <message>
        <source>delta</source>
        <translation>delta</translation>
    </message>
    <message>
        <source>dla każdego</source>
        <translation>for all</translation>
    </message>
    <message>
        <source>dwie kropki</source>
        <translation>two dots</translation>
    </message>
    <message>
        <source>dzeta</source>
        <translation>zeta</translation>
    </message>
    <message>
        <source>epsilon</source>
        <translation>epsilon</translation>
    </message>
    <message>
        <source>eta</source>
        <translation>eta</translation>
    </message>
    <message>
        <source>fi</source>
        <translation>phi</translation>
    </message>
    <message>
        <source>fi (odmiana)</source>
        <translation>phi (variant)</translation>
    </message>
    <message>
        <source>gamma</source>
        <translation>gamma</translation>
    </message>
    <message>
        <source>greckie</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>gwiazdka</source>
        <translation>asterisk</translation>
    </message>
    <message>
        <source>haczek</source>
        <translation>caron</translation>
    </message>
    <message>
        <source>istnieje</source>
        <translation>there exists</translation>
    </message>
    <message>
        <source>jota</source>
        <translation>iota</translation>
    </message>
    <message>
        <source>kappa</source>
        <translation>kappa</translation>
    </message>
    <message>
        <source>kreska</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>kreska pionowa lewa</source>
        <translation>left vertical bar</translation>
    </message>
    <message>
        <source>kreska pionowa prawa</source>
        <translation>right vertical bar</translation>
    </message>
    <message>
        <source>kropka</source>
        <translation>dot</translation>
    </message>
    <message>
        <source>kropka gruba</source>
        <translation>bullet</translation>
    </message>
    <message>
        <source>ksi</source>
        <translation>xi</translation>
    </message>
    <message>
        <source>kąt</source>
        <translation>angle</translation>
    </message>
    <message>
        <source>lambda</source>
        <translation>lambda</translation>
    </message>
    <message>
        <source>lub</source>
        <translation>or</translation>
    </message>
    <message>
        <source>mi</source>
        <translation>mu</translation>
    </message>
    <message>
        <source>mniejsze lub równe</source>
        <translation>less than or equal to</translation>
    </message>
    <message>
        <source>nabla</source>
        <translation>nabla</translation>
    </message>
    <message>
        <source>należy do</source>
        <translation>element of</translation>
    </message>
    <message>
        <source>nawias klamrowy lewy</source>
        <translation>left brace</translation>
    </message>
    <message>
        <source>nawias klamrowy prawy</source>
        <translation>right brace</translation>
    </message>
    <message>
        <source>nawias kwadratowy lewy</source>
        <translation>left square bracket</translation>
    </message>
    <message>
        <source>nawias kwadratowy prawy</source>
        <translation>right square bracket</translation>
    </message>
    <message>
        <source>nawias kątowy lewy</source>
        <translation>left angle bracket</translation>
    </message>
    <message>
        <source>nawias kątowy prawy</source>
        <translation>right angle bracket</translation>
    </message>
    <message>
        <source>nawias okrągły lewy</source>
        <translation>left parenthesis</translation>
    </message>
    <message>
        <source>nawias okrągły prawy</source>
        <translation>right parenthesis</translation>
    </message>
    <message>
        <source>negacja</source>
        <translation>not</translation>
    </message>
    <message>
        <source>ni</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>nie należy do</source>
        <translation>not an element of</translation>
    </message>
    <message>
        <source>nie zawiera się w</source>
        <translation>not a subset of</translation>
    </message>
    <message>
        <source>nieskończoność</source>
        <translation>infinity</translation>
    </message>
    <message>
        <source>norma lewa</source>
        <translation>left double bar</translation>
    </message>
    <message>
        <source>norma prawa</source>
        <translation>right double bar</translation>
    </message>
    <message>
        <source>omega</source>
        <translation>omega</translation>
    </message>
    <message>
        <source>omikron</source>
        <translation>omicron</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>pi (odmiana)</source>
        <translation>pi (variant)</translation>
    </message>
    <message>
        <source>plus minus</source>
        <translation>plus-minus</translation>
    </message>
    <message>
        <source>plus w kółku</source>
        <translation>circled plus</translation>
    </message>
    <message>
        <source>pochodna cząstkowa</source>
        <translation>partial derivative</translation>
    </message>
    <message>
        <source>podwójna strzałka w dół</source>
        <translation>double down arrow</translation>
    </message>
    <message>
        <source>podwójna strzałka w górę</source>
        <translation>double up arrow</translation>
    </message>
    <message>
        <source>podzielić przez</source>
        <translation>divided by</translation>
    </message>
    <message>
        <source>podłoga lewa</source>
        <translation>left floor</translation>
    </message>
    <message>
        <source>podłoga prawa</source>
        <translation>right floor</translation>
    </message>
    <message>
        <source>prostopadłe do</source>
        <translation>perpendicular to</translation>
    </message>
    <message>
        <source>przystaje do</source>
        <translation>congruent to</translation>
    </message>
    <message>
        <source>psi</source>
        <translation>psi</translation>
    </message>
    <message>
        <source>razy</source>
        <translation>times</translation>
    </message>
    <message>
        <source>razy (kropka)</source>
        <translation>times (dot)</translation>
    </message>
    <message>
        <source>razy w kółku</source>
        <translation>circled times</translation>
    </message>
    <message>
        <source>rho</source>
        <translation>rho</translation>
    </message>
    <message>
        <source>różne od</source>
        <translation>not equal to</translation>
    </message>
    <message>
        <source>sigma</source>
        <translation>sigma</translation>
    </message>
    <message>
        <source>sigma końcowa</source>
        <translation>final sigma</translation>
    </message>
    <message>
        <source>stopni</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>strzałka w dół</source>
        <translation>down arrow</translation>
    </message>
    <message>
        <source>strzałka w górę</source>
        <translation>up arrow</translation>
    </message>
    <message>
        <source>strzałka w lewo</source>
        <translation>left arrow</translation>
    </message>
    <message>
        <source>strzałka w obie strony</source>
        <translation>left-right arrow</translation>
    </message>
    <message>
        <source>strzałka w prawo</source>
        <translation>right arrow</translation>
    </message>
    <message>
        <source>strzałka wektora</source>
        <translation>vector arrow</translation>
    </message>
    <message>
        <source>sufit lewy</source>
        <translation>left ceiling</translation>
    </message>
    <message>
        <source>sufit prawy</source>
        <translation>right ceiling</translation>
    </message>
    <message>
        <source>suma zbiorów</source>
        <translation>union</translation>
    </message>
    <message>
        <source>tau</source>
        <translation>tau</translation>
    </message>
    <message>
        <source>theta</source>
        <translation>theta</translation>
    </message>
    <message>
        <source>theta (odmiana)</source>
        <translation>theta (variant)</translation>
    </message>
    <message>
        <source>tożsamościowo równe</source>
        <translation>identical to</translation>
    </message>
    <message>
        <source>tylda</source>
        <translation>tilde</translation>
    </message>
    <message>
        <source>w przybliżeniu równe</source>
        <translation>approximately equal to</translation>
    </message>
    <message>
        <source>wielka alfa</source>
        <translation>capital alpha</translation>
    </message>
    <message>
        <source>wielka beta</source>
        <translation>capital beta</translation>
    </message>
    <message>
        <source>wielka chi</source>
        <translation>capital chi</translation>
    </message>
    <message>
        <source>wielka delta</source>
        <translation>capital delta</translation>
    </message>
    <message>
        <source>wielka dzeta</source>
        <translation>capital zeta</translation>
    </message>
    <message>
        <source>wielka epsilon</source>
        <translation>capital epsilon</translation>
    </message>
    <message>
        <source>wielka eta</source>
        <translation>capital eta</translation>
    </message>
    <message>
        <source>wielka fi</source>
        <translation>capital phi</translation>
    </message>
    <message>
        <source>wielka gamma</source>
        <translation>capital gamma</translation>
    </message>
    <message>
        <source>wielka jota</source>
        <translation>capital iota</translation>
    </message>
    <message>
        <source>wielka kappa</source>
        <translation>capital kappa</translation>
    </message>
    <message>
        <source>wielka ksi</source>
        <translation>capital xi</translation>
    </message>
    <message>
        <source>wielka lambda</source>
        <translation>capital lambda</translation>
    </message>
    <message>
        <source>wielka mi</source>
        <translation>capital mu</translation>
    </message>
    <message>
        <source>wielka ni</source>
        <translation>capital nu</translation>
    </message>
    <message>
        <source>wielka omega</source>
        <translation>capital omega</translation>
    </message>
    <message>
        <source>wielka omikron</source>
        <translation>capital omicron</translation>
    </message>
    <message>
        <source>wielka pi</source>
        <translation>capital pi</translation>
    </message>
    <message>
        <source>wielka psi</source>
        <translation>capital psi</translation>
    </message>
    <message>
        <source>wielka rho</source>
        <translation>capital rho</translation>
    </message>
    <message>
        <source>wielka sigma</source>
        <translation>capital sigma</translation>
    </message>
    <message>
        <source>wielka tau</source>
        <translation>capital tau</translation>
    </message>
    <message>
        <source>wielka theta</source>
        <translation>capital theta</translation>
    </message>
    <message>
        <source>wielka ypsilon</source>
        <translation>capital upsilon</translation>
    </message>
    <message>
        <source>większe lub równe</source>
        <translation>greater than or equal to</translation>
    </message>
    <message>
        <source>wtedy i tylko wtedy</source>
        <translation>if and only if</translation>
    </message>
    <message>
        <source>wynika</source>
        <translation>implies</translation>
    </message>
    <message>
        <source>wynika z</source>
        <translation>is implied by</translation>
    </message>
    <message>
        <source>ypsilon</source>
        <translation>upsilon</translation>
    </message>
    <message>
        <source>zawiera</source>
        <translation>superset of</translation>
    </message>
    <message>
        <source>zawiera element</source>
        <translation>contains as member</translation>
    </message>
    <message>
        <source>zawiera lub równe</source>
        <translation>superset of or equal to</translation>
    </message>
    <message>
        <source>zawiera się lub równe</source>
        <translation>subset of or equal to</translation>
    </message>
    <message>
        <source>zawiera się w</source>
        <translation>subset of</translation>
    </message>
    <message>
        <source>zbiór pusty</source>
        <translation>empty set</translation>
    </message>
    <message>
        <source>łuk</source>
        <translation>breve</translation>
    </message>
    <message>
        <source>i</source>
        <translation>and</translation>
    </message>
    <message>
        <source>Wybierz wzór z listy poniżej</source>
        <translation>Choose a formula from the list below</translation>
    </message>
    <message>
        <source>Przewiń w lewo</source>
        <translation>Scroll Left</translation>
    </message>
    <message>
        <source>Przewiń w prawo</source>
        <translation>Scroll Right</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Alfabet grecki</source>
        <translation>Greek alphabet</translation>
    </message>
    <message>
        <source>Zmień kolor</source>
        <translation>Change colour</translation>
    </message>
    <message>
        <source>Kolory</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Pytanie</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Ostrzeżenie</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Zapisz wyniki swojej pracy. Jeśli odpowiesz nie, wyniki zostaną utracone.</source>
        <translation>Save your work. If you answer no, it will be lost.</translation>
    </message>
    <message>
        <source>nie ma takiego pliku</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>to jest folder, a nie plik</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>brak uprawnień do odczytu pliku</source>
        <translation>no permission to read the file</translation>
    </message>
    <message>
        <source>błąd odczytu z dysku</source>
        <translation>error reading from the disk</translation>
    </message>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>nie ma folderu %1</source>
        <translation>there is no folder %1</translation>
    </message>
    <message>
        <source>%1 nie jest folderem</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>plik jest tylko do odczytu</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>brak uprawnień do zapisu w folderze %1</source>
        <translation>no permission to write in the folder %1</translation>
    </message>
    <message>
        <source>błąd zapisu na dysk</source>
        <translation>error writing to the disk</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2</source>
        <translation>Cannot save the file %1: %2</translation>
    </message>
    <message>
        <source>Pominięto, nie do zapisania: %1</source>
        <translation>Left out, cannot be saved: %1</translation>
    </message>
    <message>
        <source>Nie do zapisania: %1</source>
        <translation>Cannot be saved: %1</translation>
    </message>
    <message>
        <source>Tekst zostaje w jednym polu: %1</source>
        <translation>The text stays in one field: %1</translation>
    </message>
    <message>
        <source>Nie można wkleić wzoru: %1.</source>
        <translation>Cannot paste the formula: %1.</translation>
    </message>
    <message>
        <source>Nie można uruchomić syntezatora mowy espeak-ng</source>
        <translation>Cannot start the espeak-ng speech synthesizer</translation>
    </message>
    <message>
        <source>Syntezator mowy espeak-ng nie ma polskiego głosu</source>
        <translation>The espeak-ng speech synthesizer has no Polish voice</translation>
    </message>
    <message>
        <source>Brak wyjścia dźwięku, przez które można odczytać wzór</source>
        <translation>There is no sound output to read the formula through</translation>
    </message>
    <message>
        <source>Syntezator mowy espeak-ng nie może odczytać tekstu</source>
        <translation>The espeak-ng speech synthesizer cannot read the text</translation>
    </message>
    <message>
        <source>Nagranie jest za długie na plik WAV</source>
        <translation>The recording is too long for a WAV file</translation>
    </message>
    <message>
        <source>Obraz wzoru jest za duży na klasyczny metaplik (najwyżej 32767 punktów w każdą stronę)</source>
        <translation>The picture of the formula is too large for a classic metafile (at most 32767 points each way)</translation>
    </message>
    <message>
        <source>Nie znaleziono interpretera Python 3, przez który program łączy się z LibreOffice (zainstaluj pakiet python3-uno).</source>
        <translation>No Python 3 interpreter was found, through which the program connects to LibreOffice (install the python3-uno package).</translation>
    </message>
    <message>
        <source>Brak pliku %1, przez który program łączy się z LibreOffice.</source>
        <translation>The file %1, through which the program connects to LibreOffice, is missing.</translation>
    </message>
    <message>
        <source>LibreOffice nie jest uruchomiony.</source>
        <translation>LibreOffice is not running.</translation>
    </message>
    <message>
        <source>Nie można uruchomić %1: %2</source>
        <translation>Cannot start %1: %2</translation>
    </message>
    <message>
        <source>Program pomocniczy %1 nie odpowiada. %2</source>
        <translation>The helper program %1 does not answer. %2</translation>
    </message>
    <message>
        <source>Python nie ma modułu UNO, przez który program łączy się z LibreOffice: zainstaluj pakiet python3-uno (%1).</source>
        <translation>Python has no UNO module, through which the program connects to LibreOffice: install the python3-uno package (%1).</translation>
    </message>
    <message>
        <source>Program pomocniczy %1 odpowiedział niezrozumiale.</source>
        <translation>The helper program %1 gave an answer that cannot be understood.</translation>
    </message>
    <message>
        <source>Połączenie z LibreOffice zostało przerwane.</source>
        <translation>The connection to LibreOffice was broken.</translation>
    </message>
    <message>
        <source>LibreOffice nie odpowiada.</source>
        <translation>LibreOffice does not answer.</translation>
    </message>
    <message>
        <source>Program pomocniczy odpowiedział niezrozumiale.</source>
        <translation>The helper program gave an answer that cannot be understood.</translation>
    </message>
    <message>
        <source>to nie jest archiwum ZIP</source>
        <translation>it is not a ZIP archive</translation>
    </message>
    <message>
        <source>archiwum jest uszkodzone</source>
        <translation>the archive is damaged</translation>
    </message>
    <message>
        <source>za mało pamięci</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: %2</source>
        <translation>Cannot open the file %1: %2</translation>
    </message>
    <message>
        <source>Niedozwolona nazwa w archiwum %1: %2</source>
        <translation>A name not allowed in the archive %1: %2</translation>
    </message>
    <message>
        <source>Nie można rozpakować pliku %1 z archiwum %2: archiwum jest uszkodzone</source>
        <translation>Cannot extract the file %1 from the archive %2: the archive is damaged</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu %1</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>Nie można utworzyć obrazu GIF: %1</source>
        <translation>Cannot create the GIF picture: %1</translation>
    </message>
    <message>
        <source>Nie można zapisać obrazu GIF: %1</source>
        <translation>Cannot save the GIF picture: %1</translation>
    </message>
    <message>
        <source>Nie można utworzyć metapliku</source>
        <translation>Cannot create the metafile</translation>
    </message>
    <message>
        <source>ten format nie jest obsługiwany</source>
        <translation>this format is not supported</translation>
    </message>
    <message>
        <source>obraz jest pusty albo za duży</source>
        <translation>the picture is empty or too large</translation>
    </message>
    <message>
        <source>błąd kodera obrazów</source>
        <translation>an error of the picture encoder</translation>
    </message>
    <message>
        <source>Nie można zapisać obrazu %1: %2</source>
        <translation>Cannot save the %1 picture: %2</translation>
    </message>
    <message>
        <source>Obraz wzoru jest pusty</source>
        <translation>The picture of the formula is empty</translation>
    </message>
    <message>
        <source>Obraz wzoru jest pusty albo za duży</source>
        <translation>The picture of the formula is empty or too large</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu %1.</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
    <message>
        <source>Nie można usunąć pliku %1.</source>
        <translation>Cannot delete the file %1.</translation>
    </message>
    <message>
        <source>Za mało pamięci.</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>Nieoczekiwany błąd.</source>
        <translation>An unexpected error.</translation>
    </message>
    <message>
        <source>Nie można uruchomić programu.

%1</source>
        <translation>Cannot start the program.

%1</translation>
    </message>
    <message>
        <source>Brak pliku z poradami dnia!</source>
        <translation>The file of the tips of the day is missing!</translation>
    </message>
    <message>
        <source>Możesz dodać max. 10 wykresów!</source>
        <translation>You can add at most 10 plots!</translation>
    </message>
    <message>
        <source>Nie można zapisać wykresu.</source>
        <translation>Cannot save the plot.</translation>
    </message>
    <message>
        <source>Nie można utworzyć obrazu wykresu.</source>
        <translation>Cannot create the picture of the plot.</translation>
    </message>
    <message>
        <source>Plik %1 ma za mało wierszy: %2, a powinien mieć co najmniej 13.</source>
        <translation>The file %1 has too few lines: %2, and it should have at least 13.</translation>
    </message>
    <message>
        <source>Indeks listy poza zakresem (%1): brak wiersza %2 w pliku języka.</source>
        <translation>List index out of bounds (%1): line %2 is missing from the language file.</translation>
    </message>
    <message>
        <source>Plik %1 już istnieje.
Czy chcesz go zastąpić?</source>
        <translation>The file %1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Plik %1 został odczytany jako LaTeX. Czy zapisać wzór jako LaTeX?</source>
        <translation>The file %1 was read as LaTeX. Save the formula as LaTeX?</translation>
    </message>
    <message>
        <source>Plik zostanie zastąpiony wzorem zapisanym w LaTeX-u: komentarze, odstępy i polecenia pliku, których program nie zna, nie zostaną zachowane. Dokument Formulant zachowuje wzór w zapisie programu, którego inne programy nie odczytują jako LaTeX.</source>
        <translation>The file will be replaced by the formula written in LaTeX: the file's comments, spacing and the commands the program does not know will not be kept. A Formulant document keeps the formula in the program's own notation, which other programs do not read as LaTeX.</translation>
    </message>
    <message>
        <source>Dokument Formulant</source>
        <translation>Formulant document</translation>
    </message>
    <message>
        <source>Dokument Formulant (*.tex)</source>
        <translation>Formulant document (*.tex)</translation>
    </message>
    <message>
        <source>Bitmapa Windows (*.bmp)</source>
        <translation>Windows bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Zapisz wzór w formacie XML dla programu NIVRA</source>
        <translation>Save the formula as XML for NIVRA</translation>
    </message>
    <message>
        <source>Lista symboli NIVRA (*.xml)</source>
        <translation>NIVRA symbol list (*.xml)</translation>
    </message>
    <message>
        <source>Zapisz wzór w formacie drukarki brailowskiej</source>
        <translation>Save the formula for a Braille printer</translation>
    </message>
    <message>
        <source>Drukarka brailowska (*.txt)</source>
        <translation>Braille printer (*.txt)</translation>
    </message>
    <message>
        <source>nie udało się utworzyć obrazu.</source>
        <translation>the picture could not be made.</translation>
    </message>
    <message>
        <source>Praca z programem nie została poprawnie zakończona.
Czy przywrócić niezapisany wzór: %1 ?</source>
        <translation>The program did not end properly last time.
Restore the unsaved formula: %1 ?</translation>
    </message>
    <message>
        <source>Wzór zachowany %1. Jeśli odpowiesz nie, zostanie usunięty.</source>
        <translation>The formula was kept %1. If you answer no, it will be deleted.</translation>
    </message>
    <message>
        <source>Eksportuj wzór jako LaTeX</source>
        <translation>Export the formula as LaTeX</translation>
    </message>
    <message>
        <source>Eksportuj wzór jako SVG</source>
        <translation>Export the formula as SVG</translation>
    </message>
    <message>
        <source>Eksportuj wzór jako PDF</source>
        <translation>Export the formula as PDF</translation>
    </message>
    <message>
        <source>
Do schowka skopiowano wzór bez obrazu.</source>
        <translation>
The formula was copied to the clipboard without its picture.</translation>
    </message>
    <message>
        <source>Rysunek za kursorem nie jest połączony z plikiem.</source>
        <translation>The picture after the cursor is not linked to a file.</translation>
    </message>
    <message>
        <source>Za kursorem w dokumencie nie ma rysunku.</source>
        <translation>There is no picture after the cursor in the document.</translation>
    </message>
    <message>
        <source>Błędny zapis jednej ze stałych!</source>
        <translation>One of the constants is written wrongly!</translation>
    </message>
    <message>
        <source>Stałe powinny być zapisane jako liczby zmiennoprzecinkowe.</source>
        <translation>Constants should be written as floating-point numbers.</translation>
    </message>
    <message>
        <source>Zapis wzoru uniemożliwia obliczenie wartości!</source>
        <translation>The formula as written cannot be evaluated!</translation>
    </message>
    <message>
        <source>Można obliczyć wartość wyrażenia. Program nie liczy równań itp.</source>
        <translation>The value of an expression can be computed. The program does not solve equations and the like.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: %2.</source>
        <translation>Cannot open the file %1: %2.</translation>
    </message>
    <message>
        <source>„%1” nie jest poprawną liczbą całkowitą.</source>
        <translation>“%1” is not a valid whole number.</translation>
    </message>
    <message>
        <source>Obraz wzoru byłby za duży: %1 × %2 pikseli (najwyżej %3 pikseli w każdą stronę i %4 mln pikseli w sumie). Zmniejsz skalę.</source>
        <translation>The picture of the formula would be too large: %1 × %2 pixels (at most %3 pixels each way and %4 million pixels in all). Choose a smaller scale.</translation>
    </message>
    <message>
        <source>Brak pamięci na obraz wzoru (%1 × %2 pikseli).</source>
        <translation>Not enough memory for the picture of the formula (%1 × %2 pixels).</translation>
    </message>
    <message>
        <source>tekst jest za długi: %1, a wzór może mieć najwyżej %2</source>
        <translation>the text is too long: %1, and a formula may have at most %2</translation>
    </message>
    <message>
        <source>wzór byłby za duży: potrzebowałby około %1 pamięci, a może zająć najwyżej %2</source>
        <translation>the formula would be too large: it would need about %1 of memory, and it may take at most %2</translation>
    </message>
    <message>
        <source>wzór byłby za duży: potrzebowałby około %1 pamięci, a może zająć najwyżej %2, połowę wolnej</source>
        <translation>the formula would be too large: it would need about %1 of memory, and it may take at most %2, half of what is free</translation>
    </message>
    <message>
        <source>plik jest za duży: %1, a może mieć najwyżej %2</source>
        <translation>the file is too large: %1, and it may have at most %2</translation>
    </message>
    <message>
        <source>plik jest za duży: może mieć najwyżej %1</source>
        <translation>the file is too large: it may have at most %1</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1: %2</source>
        <translation>Cannot read the file %1: %2</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: to nie jest dokument ze wzorem (.tex, .mml, .bmp, .gif, .wmf, .jpg, .png lub .svg)</source>
        <translation>Cannot open the file %1: it is not a formula document (.tex, .mml, .bmp, .gif, .wmf, .jpg, .png or .svg)</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: obraz nie zawiera wzoru</source>
        <translation>Cannot open the file %1: the picture holds no formula</translation>
    </message>
    <message>
        <source>Kreator wzoru nie zawiera żadnego wzoru!</source>
        <translation>The Formula Wizard holds no formula!</translation>
    </message>
    <message>
        <source>%1 zawiera znaki, których Kreator wzoru nie może zapisać: %2</source>
        <translation>%1 holds characters the Formula Wizard cannot store: %2</translation>
    </message>
    <message>
        <source>Nie można otworzyć Kreatora wzoru!</source>
        <translation>Cannot open the Formula Wizard!</translation>
    </message>
    <message>
        <source>Błędny format Kreatora wzoru!</source>
        <translation>The Formula Wizard's file is in a wrong format!</translation>
    </message>
    <message>
        <source>Podaj nazwę wzoru.</source>
        <translation>Give the formula a name.</translation>
    </message>
    <message>
        <source>Nazwą wzoru nie może być sam znak @.</source>
        <translation>The name of a formula cannot be the @ sign alone.</translation>
    </message>
    <message>
        <source>Nazwa wzoru musi się mieścić w jednym wierszu.</source>
        <translation>The name of a formula must fit on one line.</translation>
    </message>
    <message>
        <source>Nazwa wzoru</source>
        <translation>The name of the formula</translation>
    </message>
    <message>
        <source>Wzór</source>
        <translation>The formula</translation>
    </message>
    <message>
        <source>Nie można dopisać wzoru do pliku %1: %2</source>
        <translation>Cannot add the formula to the file %1: %2</translation>
    </message>
    <message>
        <source>Kreator wzoru jest zajęty przez inną kopię programu. Spróbuj ponownie.</source>
        <translation>The Formula Wizard is busy in another copy of the program. Try again.</translation>
    </message>
    <message>
        <source>Nie można dopisać wzoru do pliku %1: plik miałby ponad %2 MB</source>
        <translation>Cannot add the formula to the file %1: the file would be over %2 MB</translation>
    </message>
    <message>
        <source>dzielenie przez zero</source>
        <translation>division by zero</translation>
    </message>
    <message>
        <source>logarytm liczby niedodatniej</source>
        <translation>logarithm of a number that is not positive</translation>
    </message>
    <message>
        <source>wynik poza zakresem liczb zmiennoprzecinkowych</source>
        <translation>a result beyond the range of floating-point numbers</translation>
    </message>
    <message>
        <source>arcus sinus liczby spoza przedziału od -1 do 1</source>
        <translation>arcsine of a number outside the interval from -1 to 1</translation>
    </message>
    <message>
        <source>arcus cosinus liczby spoza przedziału od -1 do 1</source>
        <translation>arccosine of a number outside the interval from -1 to 1</translation>
    </message>
    <message>
        <source>silnia poza zakresem liczb zmiennoprzecinkowych</source>
        <translation>a factorial beyond the range of floating-point numbers</translation>
    </message>
    <message>
        <source>„%1” nie ma wartości liczbowej</source>
        <translation>“%1” has no numeric value</translation>
    </message>
    <message>
        <source>oznaczenie</source>
        <translation>mark</translation>
    </message>
    <message>
        <source>puste miejsce we wzorze</source>
        <translation>an empty place in the formula</translation>
    </message>
    <message>
        <source>puste pole</source>
        <translation>empty field</translation>
    </message>
    <message>
        <source>tekst, który nie jest liczbą</source>
        <translation>text that is not a number</translation>
    </message>
    <message>
        <source>działanie bez obu argumentów</source>
        <translation>an operation without both its arguments</translation>
    </message>
    <message>
        <source>wiersz bez żadnego argumentu</source>
        <translation>a row without any argument</translation>
    </message>
    <message>
        <source>argumenty bez działania między nimi</source>
        <translation>arguments without an operation between them</translation>
    </message>
    <message>
        <source>Nieprawidłowy obszar kreślenia!</source>
        <translation>Invalid plotting area!</translation>
    </message>
    <message>
        <source>liczba ujemna podniesiona do potęgi niecałkowitej</source>
        <translation>a negative number raised to a power that is not whole</translation>
    </message>
    <message>
        <source>h kreślone</source>
        <translation>h bar</translation>
    </message>
    <message>
        <source>l pisane</source>
        <translation>script l</translation>
    </message>
    <message>
        <source>podwójna kreska pionowa</source>
        <translation>double vertical bar</translation>
    </message>
    <message>
        <source>równoległe do</source>
        <translation>parallel to</translation>
    </message>
    <message>
        <source>złożone z</source>
        <translation>composed with</translation>
    </message>
    <message>
        <source>minus zbiorów</source>
        <translation>set minus</translation>
    </message>
    <message>
        <source>minus plus</source>
        <translation>minus or plus</translation>
    </message>
    <message>
        <source>gwiazda</source>
        <translation>star</translation>
    </message>
    <message>
        <source>nie istnieje</source>
        <translation>there does not exist</translation>
    </message>
    <message>
        <source>prawda</source>
        <translation>true</translation>
    </message>
    <message>
        <source>ponieważ</source>
        <translation>because</translation>
    </message>
    <message>
        <source>przechodzi na</source>
        <translation>maps to</translation>
    </message>
    <message>
        <source>dużo mniejsze niż</source>
        <translation>much less than</translation>
    </message>
    <message>
        <source>dużo większe niż</source>
        <translation>much greater than</translation>
    </message>
    <message>
        <source>asymptotycznie równe</source>
        <translation>asymptotically equal to</translation>
    </message>
    <message>
        <source>kropka w kółku</source>
        <translation>circled dot</translation>
    </message>
    <message>
        <source>trójkąt</source>
        <translation>triangle</translation>
    </message>
    <message>
        <source>kropki pionowe</source>
        <translation>vertical dots</translation>
    </message>
    <message>
        <source>kropki ukośne</source>
        <translation>diagonal dots</translation>
    </message>
    <message>
        <source>kappa (odmiana)</source>
        <translation>variant kappa</translation>
    </message>
    <message>
        <source>rho (odmiana)</source>
        <translation>variant rho</translation>
    </message>
    <message>
        <source>digamma</source>
        <translation>digamma</translation>
    </message>
    <message>
        <source>bet</source>
        <translation>beth</translation>
    </message>
    <message>
        <source>gimel</source>
        <translation>gimel</translation>
    </message>
    <message>
        <source>dalet</source>
        <translation>daleth</translation>
    </message>
    <message>
        <source>mho</source>
        <translation>mho</translation>
    </message>
    <message>
        <source>i bez kropki</source>
        <translation>dotless i</translation>
    </message>
    <message>
        <source>j bez kropki</source>
        <translation>dotless j</translation>
    </message>
    <message>
        <source>dopełnienie</source>
        <translation>complement</translation>
    </message>
    <message>
        <source>odwrócone F</source>
        <translation>turned F</translation>
    </message>
    <message>
        <source>odwrócone G</source>
        <translation>turned G</translation>
    </message>
    <message>
        <source>eth</source>
        <translation>eth</translation>
    </message>
    <message>
        <source>prim odwrócony</source>
        <translation>reversed prime</translation>
    </message>
    <message>
        <source>kwadrat</source>
        <translation>square</translation>
    </message>
    <message>
        <source>kwadrat czarny</source>
        <translation>filled square</translation>
    </message>
    <message>
        <source>romb czarny</source>
        <translation>filled diamond</translation>
    </message>
    <message>
        <source>haczyk</source>
        <translation>check mark</translation>
    </message>
    <message>
        <source>krzyż maltański</source>
        <translation>Maltese cross</translation>
    </message>
    <message>
        <source>kąt mierzony</source>
        <translation>measured angle</translation>
    </message>
    <message>
        <source>kąt sferyczny</source>
        <translation>spherical angle</translation>
    </message>
    <message>
        <source>ukośnik</source>
        <translation>slash</translation>
    </message>
    <message>
        <source>ukośnik odwrotny</source>
        <translation>backslash</translation>
    </message>
    <message>
        <source>gwiazda czarna</source>
        <translation>filled star</translation>
    </message>
    <message>
        <source>trójkąt czarny</source>
        <translation>filled triangle</translation>
    </message>
    <message>
        <source>trójkąt czarny w dół</source>
        <translation>filled triangle pointing down</translation>
    </message>
    <message>
        <source>trójkąt czarny w lewo</source>
        <translation>filled triangle pointing left</translation>
    </message>
    <message>
        <source>trójkąt czarny w prawo</source>
        <translation>filled triangle pointing right</translation>
    </message>
    <message>
        <source>trójkąt w dół</source>
        <translation>triangle pointing down</translation>
    </message>
    <message>
        <source>duży trójkąt w dół</source>
        <translation>large triangle pointing down</translation>
    </message>
    <message>
        <source>trójkąt w lewo</source>
        <translation>triangle pointing left</translation>
    </message>
    <message>
        <source>trójkąt w prawo</source>
        <translation>triangle pointing right</translation>
    </message>
    <message>
        <source>S w kółku</source>
        <translation>circled S</translation>
    </message>
    <message>
        <source>bemol</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>kasownik</source>
        <translation>natural</translation>
    </message>
    <message>
        <source>krzyżyk muzyczny</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>suma multizbiorów</source>
        <translation>multiset union</translation>
    </message>
    <message>
        <source>suma kwadratowa</source>
        <translation>square union</translation>
    </message>
    <message>
        <source>iloczyn kwadratowy</source>
        <translation>square intersection</translation>
    </message>
    <message>
        <source>plus w kwadracie</source>
        <translation>boxed plus</translation>
    </message>
    <message>
        <source>minus w kwadracie</source>
        <translation>boxed minus</translation>
    </message>
    <message>
        <source>razy w kwadracie</source>
        <translation>boxed times</translation>
    </message>
    <message>
        <source>kropka w kwadracie</source>
        <translation>boxed dot</translation>
    </message>
    <message>
        <source>minus w kółku</source>
        <translation>circled minus</translation>
    </message>
    <message>
        <source>ukośnik w kółku</source>
        <translation>circled slash</translation>
    </message>
    <message>
        <source>gwiazdka w kółku</source>
        <translation>circled asterisk</translation>
    </message>
    <message>
        <source>kółko w kółku</source>
        <translation>circled ring</translation>
    </message>
    <message>
        <source>kreska w kółku</source>
        <translation>circled dash</translation>
    </message>
    <message>
        <source>koprodukt</source>
        <translation>coproduct</translation>
    </message>
    <message>
        <source>iloczyn wieńcowy</source>
        <translation>wreath product</translation>
    </message>
    <message>
        <source>romb</source>
        <translation>diamond</translation>
    </message>
    <message>
        <source>przeplot</source>
        <translation>intercalate</translation>
    </message>
    <message>
        <source>plus z kropką</source>
        <translation>dot plus</translation>
    </message>
    <message>
        <source>dzielenie razy</source>
        <translation>division times</translation>
    </message>
    <message>
        <source>iloczyn półprosty lewy</source>
        <translation>left semidirect product</translation>
    </message>
    <message>
        <source>iloczyn półprosty prawy</source>
        <translation>right semidirect product</translation>
    </message>
    <message>
        <source>lewy iloczyn potrójny</source>
        <translation>left three times</translation>
    </message>
    <message>
        <source>prawy iloczyn potrójny</source>
        <translation>right three times</translation>
    </message>
    <message>
        <source>i faliste</source>
        <translation>curly and</translation>
    </message>
    <message>
        <source>lub faliste</source>
        <translation>curly or</translation>
    </message>
    <message>
        <source>nand</source>
        <translation>nand</translation>
    </message>
    <message>
        <source>alternatywa wykluczająca</source>
        <translation>exclusive or</translation>
    </message>
    <message>
        <source>i z podwójną kreską</source>
        <translation>and with double bar</translation>
    </message>
    <message>
        <source>podwójna część wspólna</source>
        <translation>double intersection</translation>
    </message>
    <message>
        <source>podwójna suma zbiorów</source>
        <translation>double union</translation>
    </message>
    <message>
        <source>mniejsze lub w przybliżeniu równe</source>
        <translation>less than or approximately equal to</translation>
    </message>
    <message>
        <source>większe lub w przybliżeniu równe</source>
        <translation>greater than or approximately equal to</translation>
    </message>
    <message>
        <source>równe w granicy</source>
        <translation>approaches the limit</translation>
    </message>
    <message>
        <source>mniejsze z kropką</source>
        <translation>less than with dot</translation>
    </message>
    <message>
        <source>większe z kropką</source>
        <translation>greater than with dot</translation>
    </message>
    <message>
        <source>bardzo dużo mniejsze niż</source>
        <translation>very much less than</translation>
    </message>
    <message>
        <source>bardzo dużo większe niż</source>
        <translation>very much greater than</translation>
    </message>
    <message>
        <source>mniejsze lub większe</source>
        <translation>less than or greater than</translation>
    </message>
    <message>
        <source>większe lub mniejsze</source>
        <translation>greater than or less than</translation>
    </message>
    <message>
        <source>mniejsze, równe lub większe</source>
        <translation>less than, equal to or greater than</translation>
    </message>
    <message>
        <source>większe, równe lub mniejsze</source>
        <translation>greater than, equal to or less than</translation>
    </message>
    <message>
        <source>geometrycznie równe</source>
        <translation>geometrically equal to</translation>
    </message>
    <message>
        <source>równe z kropkami rosnącymi</source>
        <translation>equals with rising dots</translation>
    </message>
    <message>
        <source>równe z kropkami opadającymi</source>
        <translation>equals with falling dots</translation>
    </message>
    <message>
        <source>odwrócona tylda</source>
        <translation>reversed tilde</translation>
    </message>
    <message>
        <source>odwrócona tylda z kreską</source>
        <translation>reversed tilde equals</translation>
    </message>
    <message>
        <source>minus tylda</source>
        <translation>minus tilde</translation>
    </message>
    <message>
        <source>podwójnie zawiera się w</source>
        <translation>double subset of</translation>
    </message>
    <message>
        <source>podwójnie zawiera</source>
        <translation>double superset of</translation>
    </message>
    <message>
        <source>poprzedza</source>
        <translation>precedes</translation>
    </message>
    <message>
        <source>następuje po</source>
        <translation>succeeds</translation>
    </message>
    <message>
        <source>poprzedza lub równe</source>
        <translation>precedes or equals</translation>
    </message>
    <message>
        <source>następuje po lub równe</source>
        <translation>succeeds or equals</translation>
    </message>
    <message>
        <source>równe lub poprzedza</source>
        <translation>equals or precedes</translation>
    </message>
    <message>
        <source>równe lub następuje po</source>
        <translation>equals or succeeds</translation>
    </message>
    <message>
        <source>poprzedza lub równoważne</source>
        <translation>precedes or equivalent to</translation>
    </message>
    <message>
        <source>następuje po lub równoważne</source>
        <translation>succeeds or equivalent to</translation>
    </message>
    <message>
        <source>poprzedza lub w przybliżeniu równe</source>
        <translation>precedes or approximately equal to</translation>
    </message>
    <message>
        <source>następuje po lub w przybliżeniu równe</source>
        <translation>succeeds or approximately equal to</translation>
    </message>
    <message>
        <source>podgrupa normalna</source>
        <translation>normal subgroup of</translation>
    </message>
    <message>
        <source>zawiera podgrupę normalną</source>
        <translation>contains as normal subgroup</translation>
    </message>
    <message>
        <source>podgrupa normalna lub równa</source>
        <translation>normal subgroup of or equal to</translation>
    </message>
    <message>
        <source>zawiera podgrupę normalną lub równą</source>
        <translation>contains as normal subgroup or equal to</translation>
    </message>
    <message>
        <source>uśmiech</source>
        <translation>smile</translation>
    </message>
    <message>
        <source>grymas</source>
        <translation>frown</translation>
    </message>
    <message>
        <source>różnica między</source>
        <translation>difference between</translation>
    </message>
    <message>
        <source>geometrycznie równoważne</source>
        <translation>geometrically equivalent to</translation>
    </message>
    <message>
        <source>wynika odwrotnie</source>
        <translation>is implied by</translation>
    </message>
    <message>
        <source>spełnia</source>
        <translation>models</translation>
    </message>
    <message>
        <source>wymusza</source>
        <translation>forces</translation>
    </message>
    <message>
        <source>potrójna kreska z bramką</source>
        <translation>triple bar turnstile</translation>
    </message>
    <message>
        <source>podwójnie spełnia</source>
        <translation>doubly models</translation>
    </message>
    <message>
        <source>równe z definicji</source>
        <translation>equal by definition</translation>
    </message>
    <message>
        <source>kółko w równa się</source>
        <translation>ring in equal to</translation>
    </message>
    <message>
        <source>równe z kółkiem</source>
        <translation>ring equal to</translation>
    </message>
    <message>
        <source>widły</source>
        <translation>pitchfork</translation>
    </message>
    <message>
        <source>pomiędzy</source>
        <translation>between</translation>
    </message>
    <message>
        <source>implikacja liniowa</source>
        <translation>linear implication</translation>
    </message>
    <message>
        <source>przypisanie</source>
        <translation>colon equals</translation>
    </message>
    <message>
        <source>przypisanie odwrotne</source>
        <translation>equals colon</translation>
    </message>
    <message>
        <source>złączenie</source>
        <translation>join</translation>
    </message>
    <message>
        <source>równoważne asymptotycznie</source>
        <translation>asymptotically equivalent to</translation>
    </message>
    <message>
        <source>zawiera się kwadratowo w</source>
        <translation>square subset of</translation>
    </message>
    <message>
        <source>zawiera kwadratowo</source>
        <translation>square superset of</translation>
    </message>
    <message>
        <source>zawiera się kwadratowo lub równe</source>
        <translation>square subset of or equal to</translation>
    </message>
    <message>
        <source>zawiera kwadratowo lub równe</source>
        <translation>square superset of or equal to</translation>
    </message>
    <message>
        <source>nie zawiera elementu</source>
        <translation>does not contain as member</translation>
    </message>
    <message>
        <source>nie dzieli</source>
        <translation>does not divide</translation>
    </message>
    <message>
        <source>nie równoległe do</source>
        <translation>not parallel to</translation>
    </message>
    <message>
        <source>nie zawiera się lub równe</source>
        <translation>neither a subset of nor equal to</translation>
    </message>
    <message>
        <source>nie zawiera lub równe</source>
        <translation>neither a superset of nor equal to</translation>
    </message>
    <message>
        <source>nie mniejsze niż</source>
        <translation>not less than</translation>
    </message>
    <message>
        <source>nie większe niż</source>
        <translation>not greater than</translation>
    </message>
    <message>
        <source>ani mniejsze, ani równe</source>
        <translation>neither less than nor equal to</translation>
    </message>
    <message>
        <source>ani większe, ani równe</source>
        <translation>neither greater than nor equal to</translation>
    </message>
    <message>
        <source>mniejsze i różne</source>
        <translation>less than and not equal to</translation>
    </message>
    <message>
        <source>większe i różne</source>
        <translation>greater than and not equal to</translation>
    </message>
    <message>
        <source>mniejsze, lecz nie równe</source>
        <translation>less than but not equal to</translation>
    </message>
    <message>
        <source>większe, lecz nie równe</source>
        <translation>greater than but not equal to</translation>
    </message>
    <message>
        <source>mniejsze, lecz nie równoważne</source>
        <translation>less than but not equivalent to</translation>
    </message>
    <message>
        <source>większe, lecz nie równoważne</source>
        <translation>greater than but not equivalent to</translation>
    </message>
    <message>
        <source>mniejsze, lecz nie w przybliżeniu równe</source>
        <translation>less than but not approximately equal to</translation>
    </message>
    <message>
        <source>większe, lecz nie w przybliżeniu równe</source>
        <translation>greater than but not approximately equal to</translation>
    </message>
    <message>
        <source>nie poprzedza</source>
        <translation>does not precede</translation>
    </message>
    <message>
        <source>nie następuje po</source>
        <translation>does not succeed</translation>
    </message>
    <message>
        <source>nie poprzedza ani nie równe</source>
        <translation>neither precedes nor equals</translation>
    </message>
    <message>
        <source>nie następuje po ani nie równe</source>
        <translation>neither succeeds nor equals</translation>
    </message>
    <message>
        <source>poprzedza, lecz nie równe</source>
        <translation>precedes but not equal to</translation>
    </message>
    <message>
        <source>następuje po, lecz nie równe</source>
        <translation>succeeds but not equal to</translation>
    </message>
    <message>
        <source>poprzedza, lecz nie równoważne</source>
        <translation>precedes but not equivalent to</translation>
    </message>
    <message>
        <source>następuje po, lecz nie równoważne</source>
        <translation>succeeds but not equivalent to</translation>
    </message>
    <message>
        <source>poprzedza, lecz nie w przybliżeniu równe</source>
        <translation>precedes but not approximately equal to</translation>
    </message>
    <message>
        <source>następuje po, lecz nie w przybliżeniu równe</source>
        <translation>succeeds but not approximately equal to</translation>
    </message>
    <message>
        <source>nie podobne do</source>
        <translation>not similar to</translation>
    </message>
    <message>
        <source>nie przystaje do</source>
        <translation>not congruent to</translation>
    </message>
    <message>
        <source>nie wynika</source>
        <translation>does not imply</translation>
    </message>
    <message>
        <source>nie spełnia</source>
        <translation>does not model</translation>
    </message>
    <message>
        <source>nie wymusza</source>
        <translation>does not force</translation>
    </message>
    <message>
        <source>nie spełnia podwójnie</source>
        <translation>does not doubly model</translation>
    </message>
    <message>
        <source>nie jest podgrupą normalną</source>
        <translation>not a normal subgroup of</translation>
    </message>
    <message>
        <source>nie zawiera podgrupy normalnej</source>
        <translation>does not contain as normal subgroup</translation>
    </message>
    <message>
        <source>nie jest podgrupą normalną ani równą</source>
        <translation>neither a normal subgroup of nor equal to</translation>
    </message>
    <message>
        <source>nie zawiera podgrupy normalnej ani równej</source>
        <translation>neither contains as normal subgroup nor equals</translation>
    </message>
    <message>
        <source>zawiera się, lecz nie równe</source>
        <translation>subset of but not equal to</translation>
    </message>
    <message>
        <source>zawiera, lecz nie równe</source>
        <translation>superset of but not equal to</translation>
    </message>
    <message>
        <source>strzałka z haczykiem w prawo</source>
        <translation>right arrow with hook</translation>
    </message>
    <message>
        <source>strzałka z haczykiem w lewo</source>
        <translation>left arrow with hook</translation>
    </message>
    <message>
        <source>harpuny w prawo i w lewo</source>
        <translation>right and left harpoons</translation>
    </message>
    <message>
        <source>harpuny w lewo i w prawo</source>
        <translation>left and right harpoons</translation>
    </message>
    <message>
        <source>strzałka w górę i w dół</source>
        <translation>up down arrow</translation>
    </message>
    <message>
        <source>podwójna strzałka w górę i w dół</source>
        <translation>double up down arrow</translation>
    </message>
    <message>
        <source>strzałka w prawo w górę</source>
        <translation>north east arrow</translation>
    </message>
    <message>
        <source>strzałka w prawo w dół</source>
        <translation>south east arrow</translation>
    </message>
    <message>
        <source>strzałka w lewo w dół</source>
        <translation>south west arrow</translation>
    </message>
    <message>
        <source>strzałka w lewo w górę</source>
        <translation>north west arrow</translation>
    </message>
    <message>
        <source>harpun w prawo do góry</source>
        <translation>right harpoon with barb up</translation>
    </message>
    <message>
        <source>harpun w prawo w dół</source>
        <translation>right harpoon with barb down</translation>
    </message>
    <message>
        <source>harpun w lewo do góry</source>
        <translation>left harpoon with barb up</translation>
    </message>
    <message>
        <source>harpun w lewo w dół</source>
        <translation>left harpoon with barb down</translation>
    </message>
    <message>
        <source>harpun w górę w prawo</source>
        <translation>up harpoon with barb right</translation>
    </message>
    <message>
        <source>harpun w górę w lewo</source>
        <translation>up harpoon with barb left</translation>
    </message>
    <message>
        <source>harpun w dół w prawo</source>
        <translation>down harpoon with barb right</translation>
    </message>
    <message>
        <source>harpun w dół w lewo</source>
        <translation>down harpoon with barb left</translation>
    </message>
    <message>
        <source>prowadzi do</source>
        <translation>leads to</translation>
    </message>
    <message>
        <source>falista strzałka w obie strony</source>
        <translation>wavy left right arrow</translation>
    </message>
    <message>
        <source>przerywana strzałka w prawo</source>
        <translation>dashed right arrow</translation>
    </message>
    <message>
        <source>przerywana strzałka w lewo</source>
        <translation>dashed left arrow</translation>
    </message>
    <message>
        <source>strzałka z ogonem w prawo</source>
        <translation>right arrow with tail</translation>
    </message>
    <message>
        <source>strzałka z ogonem w lewo</source>
        <translation>left arrow with tail</translation>
    </message>
    <message>
        <source>strzałka z dwoma grotami w prawo</source>
        <translation>two-headed right arrow</translation>
    </message>
    <message>
        <source>strzałka z dwoma grotami w lewo</source>
        <translation>two-headed left arrow</translation>
    </message>
    <message>
        <source>dwie strzałki w prawo</source>
        <translation>two right arrows</translation>
    </message>
    <message>
        <source>dwie strzałki w lewo</source>
        <translation>two left arrows</translation>
    </message>
    <message>
        <source>strzałki w lewo i w prawo</source>
        <translation>left and right arrows</translation>
    </message>
    <message>
        <source>strzałki w prawo i w lewo</source>
        <translation>right and left arrows</translation>
    </message>
    <message>
        <source>dwie strzałki w górę</source>
        <translation>two up arrows</translation>
    </message>
    <message>
        <source>dwie strzałki w dół</source>
        <translation>two down arrows</translation>
    </message>
    <message>
        <source>potrójna strzałka w prawo</source>
        <translation>triple right arrow</translation>
    </message>
    <message>
        <source>potrójna strzałka w lewo</source>
        <translation>triple left arrow</translation>
    </message>
    <message>
        <source>strzałka w górę i w lewo</source>
        <translation>up arrow with tip left</translation>
    </message>
    <message>
        <source>strzałka w górę i w prawo</source>
        <translation>up arrow with tip right</translation>
    </message>
    <message>
        <source>strzałka z pętlą w prawo</source>
        <translation>right arrow with loop</translation>
    </message>
    <message>
        <source>strzałka z pętlą w lewo</source>
        <translation>left arrow with loop</translation>
    </message>
    <message>
        <source>łuk ze strzałką w prawo</source>
        <translation>curved right arrow</translation>
    </message>
    <message>
        <source>łuk ze strzałką w lewo</source>
        <translation>curved left arrow</translation>
    </message>
    <message>
        <source>okrąg ze strzałką w lewo</source>
        <translation>anticlockwise circle arrow</translation>
    </message>
    <message>
        <source>okrąg ze strzałką w prawo</source>
        <translation>clockwise circle arrow</translation>
    </message>
    <message>
        <source>przekreślona strzałka w prawo</source>
        <translation>crossed-out right arrow</translation>
    </message>
    <message>
        <source>przekreślona strzałka w lewo</source>
        <translation>crossed-out left arrow</translation>
    </message>
    <message>
        <source>nie wynika z</source>
        <translation>does not follow from</translation>
    </message>
    <message>
        <source>nie wtedy i tylko wtedy</source>
        <translation>not if and only if</translation>
    </message>
    <message>
        <source>przekreślona strzałka w obie strony</source>
        <translation>crossed-out left right arrow</translation>
    </message>
    <message>
        <source>kier</source>
        <translation>hearts</translation>
    </message>
    <message>
        <source>karo</source>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>duże kółko</source>
        <translation>large circle</translation>
    </message>
    <message>
        <source>funt</source>
        <translation>pound</translation>
    </message>
    <message>
        <source>jen</source>
        <translation>yen</translation>
    </message>
    <message>
        <source>zatem</source>
        <translation>therefore</translation>
    </message>
    <message>
        <source>róg lewy górny</source>
        <translation>top left corner</translation>
    </message>
    <message>
        <source>róg prawy górny</source>
        <translation>top right corner</translation>
    </message>
    <message>
        <source>róg lewy dolny</source>
        <translation>bottom left corner</translation>
    </message>
    <message>
        <source>róg prawy dolny</source>
        <translation>bottom right corner</translation>
    </message>
    <message>
        <source>podwójny nawias kwadratowy lewy</source>
        <translation>left double square bracket</translation>
    </message>
    <message>
        <source>podwójny nawias kwadratowy prawy</source>
        <translation>right double square bracket</translation>
    </message>
    <message>
        <source>nie jest tożsamościowo równe</source>
        <translation>not identical to</translation>
    </message>
    <message>
        <source>nie jest asymptotycznie równe</source>
        <translation>not asymptotically equal to</translation>
    </message>
    <message>
        <source>nie jest w przybliżeniu równe</source>
        <translation>not approximately equal to</translation>
    </message>
    <message>
        <source>nie zawiera</source>
        <translation>not a superset of</translation>
    </message>
    <message>
        <source>nie zawiera się kwadratowo ani nie równe</source>
        <translation>neither a square subset of nor equal to</translation>
    </message>
    <message>
        <source>nie zawiera kwadratowo ani nie równe</source>
        <translation>neither a square superset of nor equal to</translation>
    </message>
    <message>
        <source>całka krzywoliniowa</source>
        <translation>contour integral</translation>
    </message>
    <message>
        <source>całka powierzchniowa</source>
        <translation>surface integral</translation>
    </message>
    <message>
        <source>całka objętościowa</source>
        <translation>volume integral</translation>
    </message>
    <message>
        <source>całka podwójna</source>
        <translation>double integral</translation>
    </message>
    <message>
        <source>całka potrójna</source>
        <translation>triple integral</translation>
    </message>
    <message>
        <source>suma prosta</source>
        <translation>direct sum</translation>
    </message>
    <message>
        <source>iloczyn tensorowy</source>
        <translation>tensor product</translation>
    </message>
    <message>
        <source>iloczyn z kropką w kółku</source>
        <translation>circled dot product</translation>
    </message>
    <message>
        <source>alternatywa</source>
        <translation>disjunction</translation>
    </message>
    <message>
        <source>koniunkcja</source>
        <translation>conjunction</translation>
    </message>
    <message>
        <source>sumy zbiorów</source>
        <translation>union</translation>
    </message>
    <message>
        <source>części wspólnej</source>
        <translation>intersection</translation>
    </message>
    <message>
        <source>sumy prostej</source>
        <translation>direct sum</translation>
    </message>
    <message>
        <source>iloczynu tensorowego</source>
        <translation>tensor product</translation>
    </message>
    <message>
        <source>iloczynu z kropką w kółku</source>
        <translation>circled dot product</translation>
    </message>
    <message>
        <source>sumy multizbiorów</source>
        <translation>multiset union</translation>
    </message>
    <message>
        <source>sumy kwadratowej</source>
        <translation>square union</translation>
    </message>
    <message>
        <source>alternatywy</source>
        <translation>disjunction</translation>
    </message>
    <message>
        <source>koniunkcji</source>
        <translation>conjunction</translation>
    </message>
    <message>
        <source>koproduktu</source>
        <translation>coproduct</translation>
    </message>
    <message>
        <source>całki krzywoliniowej</source>
        <translation>contour integral</translation>
    </message>
    <message>
        <source>całki powierzchniowej</source>
        <translation>surface integral</translation>
    </message>
    <message>
        <source>całki objętościowej</source>
        <translation>volume integral</translation>
    </message>
    <message>
        <source>całki podwójnej</source>
        <translation>double integral</translation>
    </message>
    <message>
        <source>całki potrójnej</source>
        <translation>triple integral</translation>
    </message>
    <message>
        <source>podkreślenie</source>
        <translation>underline</translation>
    </message>
    <message>
        <source>strzałka w prawo nad</source>
        <translation>right arrow over</translation>
    </message>
    <message>
        <source>strzałka w lewo nad</source>
        <translation>left arrow over</translation>
    </message>
    <message>
        <source>strzałka w obie strony nad</source>
        <translation>left right arrow over</translation>
    </message>
    <message>
        <source>podwójna strzałka w prawo nad</source>
        <translation>double right arrow over</translation>
    </message>
    <message>
        <source>harpun w prawo nad</source>
        <translation>right harpoon over</translation>
    </message>
    <message>
        <source>harpun w lewo nad</source>
        <translation>left harpoon over</translation>
    </message>
    <message>
        <source>strzałka w prawo pod</source>
        <translation>right arrow under</translation>
    </message>
    <message>
        <source>strzałka w lewo pod</source>
        <translation>left arrow under</translation>
    </message>
    <message>
        <source>strzałka w obie strony pod</source>
        <translation>left right arrow under</translation>
    </message>
    <message>
        <source>klamra nad</source>
        <translation>brace over</translation>
    </message>
    <message>
        <source>klamra pod</source>
        <translation>brace under</translation>
    </message>
    <message>
        <source>nawias kwadratowy nad</source>
        <translation>square bracket over</translation>
    </message>
    <message>
        <source>nawias kwadratowy pod</source>
        <translation>square bracket under</translation>
    </message>
    <message>
        <source>łuk nad</source>
        <translation>arc over</translation>
    </message>
    <message>
        <source>łuk pod</source>
        <translation>arc under</translation>
    </message>
    <message>
        <source>tylda pod</source>
        <translation>tilde under</translation>
    </message>
    <message>
        <source>kółko nad</source>
        <translation>ring over</translation>
    </message>
    <message>
        <source>trzy kropki nad</source>
        <translation>three dots over</translation>
    </message>
    <message>
        <source>cztery kropki nad</source>
        <translation>four dots over</translation>
    </message>
    <message>
        <source>odcinek nad</source>
        <translation>segment over</translation>
    </message>
    <message>
        <source>odcinek pod</source>
        <translation>segment under</translation>
    </message>
    <message>
        <source>ramka</source>
        <translation>box</translation>
    </message>
    <message>
        <source>przekreślenie</source>
        <translation>crossed out</translation>
    </message>
    <message>
        <source>przekreślenie w dół</source>
        <translation>crossed out downwards</translation>
    </message>
    <message>
        <source>przekreślenie na krzyż</source>
        <translation>crossed out with X</translation>
    </message>
    <message>
        <source>przekreślenie poziome</source>
        <translation>crossed out horizontally</translation>
    </message>
    <message>
        <source>zaprzeczenie</source>
        <translation>negation</translation>
    </message>
    <message>
        <source>podwójna strzałka w prawo</source>
        <translation>double right arrow</translation>
    </message>
    <message>
        <source>podwójna strzałka w lewo</source>
        <translation>double left arrow</translation>
    </message>
    <message>
        <source>podwójna strzałka w obie strony</source>
        <translation>double left right arrow</translation>
    </message>
    <message>
        <source>strzałka z hakiem w prawo</source>
        <translation>right arrow with hook</translation>
    </message>
    <message>
        <source>strzałka z hakiem w lewo</source>
        <translation>left arrow with hook</translation>
    </message>
    <message>
        <source>strzałka odwzorowania</source>
        <translation>maps-to arrow</translation>
    </message>
    <message>
        <source>harpun w prawo</source>
        <translation>right harpoon</translation>
    </message>
    <message>
        <source>harpun w lewo</source>
        <translation>left harpoon</translation>
    </message>
    <message>
        <source>znak równości</source>
        <translation>equals sign</translation>
    </message>
    <message>
        <source>wielka</source>
        <translation>capital</translation>
    </message>
    <message>
        <source>wykrzyknik</source>
        <translation>exclamation mark</translation>
    </message>
    <message>
        <source>krzyżyk</source>
        <translation>hash</translation>
    </message>
    <message>
        <source>procent</source>
        <translation>percent</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>ampersand</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>przecinek</source>
        <translation>comma</translation>
    </message>
    <message>
        <source>dwukropek</source>
        <translation>colon</translation>
    </message>
    <message>
        <source>średnik</source>
        <translation>semicolon</translation>
    </message>
    <message>
        <source>mniejsze niż</source>
        <translation>less than</translation>
    </message>
    <message>
        <source>równa się</source>
        <translation>equals</translation>
    </message>
    <message>
        <source>większe niż</source>
        <translation>greater than</translation>
    </message>
    <message>
        <source>pytajnik</source>
        <translation>question mark</translation>
    </message>
    <message>
        <source>kreska pionowa</source>
        <translation>vertical bar</translation>
    </message>
    <message>
        <source>funkcja</source>
        <translation>function</translation>
    </message>
    <message>
        <source>wielka ypsilon (odmiana)</source>
        <translation>variant capital upsilon</translation>
    </message>
    <message>
        <source>wielokropek</source>
        <translation>ellipsis</translation>
    </message>
    <message>
        <source>prim</source>
        <translation>prime</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>double prime</translation>
    </message>
    <message>
        <source>kreska ułamkowa</source>
        <translation>fraction slash</translation>
    </message>
    <message>
        <source>euro</source>
        <translation>euro</translation>
    </message>
    <message>
        <source>p Weierstrassa</source>
        <translation>Weierstrass p</translation>
    </message>
    <message>
        <source>znak towarowy</source>
        <translation>trademark</translation>
    </message>
    <message>
        <source>strzałka powrotu</source>
        <translation>return arrow</translation>
    </message>
    <message>
        <source>iloczyn</source>
        <translation>product</translation>
    </message>
    <message>
        <source>suma</source>
        <translation>sum</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>pierwiastek</source>
        <translation>square root</translation>
    </message>
    <message>
        <source>proporcjonalne do</source>
        <translation>proportional to</translation>
    </message>
    <message>
        <source>całka</source>
        <translation>integral</translation>
    </message>
    <message>
        <source>podobne do</source>
        <translation>similar to</translation>
    </message>
    <message>
        <source>pik</source>
        <translation>spades</translation>
    </message>
    <message>
        <source>trefl</source>
        <translation>clubs</translation>
    </message>
    <message>
        <source>nawias okrągły</source>
        <translation>parenthesis</translation>
    </message>
    <message>
        <source>nawias kwadratowy</source>
        <translation>square bracket</translation>
    </message>
    <message>
        <source>nawias klamrowy</source>
        <translation>brace</translation>
    </message>
    <message>
        <source>norma</source>
        <translation>norm</translation>
    </message>
    <message>
        <source>nawias kątowy</source>
        <translation>angle bracket</translation>
    </message>
    <message>
        <source>sufit</source>
        <translation>ceiling</translation>
    </message>
    <message>
        <source>podłoga</source>
        <translation>floor</translation>
    </message>
    <message>
        <source>prawa</source>
        <translation>right</translation>
    </message>
    <message>
        <source>prawy</source>
        <translation>right</translation>
    </message>
    <message>
        <source>lewa</source>
        <translation>left</translation>
    </message>
    <message>
        <source>lewy</source>
        <translation>left</translation>
    </message>
    <message>
        <source>wartość bezwzględna</source>
        <translation>absolute value</translation>
    </message>
    <message>
        <source>nawias</source>
        <translation>bracket</translation>
    </message>
    <message>
        <source>akcent</source>
        <translation>accent</translation>
    </message>
    <message>
        <source>całki</source>
        <translation>integral</translation>
    </message>
    <message>
        <source>sumy</source>
        <translation>sum</translation>
    </message>
    <message>
        <source>iloczynu</source>
        <translation>product</translation>
    </message>
    <message>
        <source>granica</source>
        <translation>limit</translation>
    </message>
    <message>
        <source>ułamek: w liczniku:</source>
        <translation>fraction: numerator:</translation>
    </message>
    <message>
        <source>w mianowniku:</source>
        <translation>denominator:</translation>
    </message>
    <message>
        <source>koniec ułamka</source>
        <translation>end of fraction</translation>
    </message>
    <message>
        <source>pierwiastek z</source>
        <translation>square root of</translation>
    </message>
    <message>
        <source>koniec pierwiastka</source>
        <translation>end of root</translation>
    </message>
    <message>
        <source>pierwiastek stopnia:</source>
        <translation>root of degree:</translation>
    </message>
    <message>
        <source>pod pierwiastkiem:</source>
        <translation>under the root:</translation>
    </message>
    <message>
        <source>do kwadratu</source>
        <translation>squared</translation>
    </message>
    <message>
        <source>do potęgi:</source>
        <translation>to the power:</translation>
    </message>
    <message>
        <source>koniec potęgi</source>
        <translation>end of power</translation>
    </message>
    <message>
        <source>z indeksem:</source>
        <translation>with subscript:</translation>
    </message>
    <message>
        <source>koniec indeksu</source>
        <translation>end of subscript</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>not</translation>
    </message>
    <message>
        <source>nad nią:</source>
        <translation>above it:</translation>
    </message>
    <message>
        <source>pod nią:</source>
        <translation>below it:</translation>
    </message>
    <message>
        <source>koniec strzałki</source>
        <translation>end of arrow</translation>
    </message>
    <message>
        <source>opis:</source>
        <translation>label:</translation>
    </message>
    <message>
        <source>koniec oznaczenia</source>
        <translation>end of mark</translation>
    </message>
    <message>
        <source>przy:</source>
        <translation>as:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>of:</translation>
    </message>
    <message>
        <source>od:</source>
        <translation>from:</translation>
    </message>
    <message>
        <source>do:</source>
        <translation>to:</translation>
    </message>
    <message>
        <source>koniec granicy</source>
        <translation>end of limit</translation>
    </message>
    <message>
        <source>koniec nawiasu</source>
        <translation>end of bracket</translation>
    </message>
    <message>
        <source>dwa pola:</source>
        <translation>two fields:</translation>
    </message>
    <message>
        <source>trzy pola:</source>
        <translation>three fields:</translation>
    </message>
    <message>
        <source>pod nim:</source>
        <translation>below it:</translation>
    </message>
    <message>
        <source>koniec pól</source>
        <translation>end of fields</translation>
    </message>
    <message>
        <source>symbol Newtona</source>
        <translation>binomial coefficient</translation>
    </message>
    <message>
        <source>symbol Newtona:</source>
        <translation>binomial coefficient:</translation>
    </message>
    <message>
        <source>po</source>
        <translation>choose</translation>
    </message>
    <message>
        <source>koniec symbolu Newtona</source>
        <translation>end of binomial coefficient</translation>
    </message>
    <message>
        <source>nad:</source>
        <translation>over:</translation>
    </message>
    <message>
        <source>koniec akcentu</source>
        <translation>end of accent</translation>
    </message>
    <message>
        <source>koniec %1</source>
        <translation>end of %1</translation>
    </message>
    <message>
        <source>licznik</source>
        <translation>numerator</translation>
    </message>
    <message>
        <source>mianownik</source>
        <translation>denominator</translation>
    </message>
    <message>
        <source>stopień</source>
        <translation>degree</translation>
    </message>
    <message>
        <source>pod pierwiastkiem</source>
        <translation>under the root</translation>
    </message>
    <message>
        <source>podstawa</source>
        <translation>base</translation>
    </message>
    <message>
        <source>indeks dolny</source>
        <translation>subscript</translation>
    </message>
    <message>
        <source>indeks górny</source>
        <translation>superscript</translation>
    </message>
    <message>
        <source>od</source>
        <translation>from</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>wyrażenie</source>
        <translation>expression</translation>
    </message>
    <message>
        <source>przy</source>
        <translation>as</translation>
    </message>
    <message>
        <source>w nawiasie</source>
        <translation>in brackets</translation>
    </message>
    <message>
        <source>pod akcentem</source>
        <translation>under the accent</translation>
    </message>
    <message>
        <source>opis</source>
        <translation>label</translation>
    </message>
    <message>
        <source>nad strzałką</source>
        <translation>above the arrow</translation>
    </message>
    <message>
        <source>pod strzałką</source>
        <translation>below the arrow</translation>
    </message>
    <message>
        <source>górne pole</source>
        <translation>upper field</translation>
    </message>
    <message>
        <source>dolne pole</source>
        <translation>lower field</translation>
    </message>
    <message>
        <source>pierwsze pole</source>
        <translation>first field</translation>
    </message>
    <message>
        <source>drugie pole</source>
        <translation>second field</translation>
    </message>
    <message>
        <source>trzecie pole</source>
        <translation>third field</translation>
    </message>
    <message>
        <source>pusty</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Wzór, pusty</source>
        <translation>Formula, empty</translation>
    </message>
    <message>
        <source>Wzór: %1</source>
        <translation>Formula: %1</translation>
    </message>
    <message>
        <source>nie można odczytać standardowego wejścia</source>
        <translation>cannot read standard input</translation>
    </message>
    <message>
        <source>nie można zapisać na standardowe wyjście</source>
        <translation>cannot write standard output</translation>
    </message>
    <message>
        <source>wzór jest zagnieżdżony głębiej niż na %1 poziomów</source>
        <translation>the formula nests deeper than %1 levels</translation>
    </message>
    <message>
        <source>pominięto znaki, których Windows-1250 nie może zapisać: %1</source>
        <translation>left out the characters Windows-1250 cannot store: %1</translation>
    </message>
    <message>
        <source>nie można zapisać tekstu brajlowskiego: prosty tekst &quot;%1&quot; nie jest liczbą</source>
        <translation>cannot write Braille: the upright text &quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source>nie można utworzyć pliku %1</source>
        <translation>cannot make the %1</translation>
    </message>
    <message>
        <source>nie można zapisać %1</source>
        <translation>cannot write %1</translation>
    </message>
    <message>
        <source>nie można zapisać %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>--to %1 wymaga pliku WYJŚCIA</source>
        <translation>--to %1 needs an OUTPUT file</translation>
    </message>
    <message>
        <source>--from przyjmuje auto albo markup</source>
        <translation>--from takes auto or markup</translation>
    </message>
    <message>
        <source>--to wymaga formatu</source>
        <translation>--to needs a format</translation>
    </message>
    <message>
        <source>--to %1: nieznany format (zobacz --help)</source>
        <translation>--to %1: unknown format (see --help)</translation>
    </message>
    <message>
        <source>--zoom przyjmuje procent od 25 do 400</source>
        <translation>--zoom takes a percentage from 25 to 400</translation>
    </message>
    <message>
        <source>nieznana opcja %1 (zobacz --help)</source>
        <translation>unknown option %1 (see --help)</translation>
    </message>
    <message>
        <source>za dużo argumentów (zobacz --help)</source>
        <translation>too many arguments (see --help)</translation>
    </message>
    <message>
        <source>%1 przyjmuje LITERA=WARTOŚĆ, literę od A do Z albo od a do z</source>
        <translation>%1 takes LETTER=VALUE, a letter from A to Z or a to z</translation>
    </message>
    <message>
        <source>--places przyjmuje liczbę od 0 do 20</source>
        <translation>--places takes a number from 0 to 20</translation>
    </message>
    <message>
        <source>%1 przyjmuje liczbę całkowitą od %2 do %3</source>
        <translation>%1 takes a whole number from %2 to %3</translation>
    </message>
    <message>
        <source>--to przyjmuje emf, png, svg albo csv</source>
        <translation>--to takes emf, png, svg or csv</translation>
    </message>
    <message>
        <source>--size przyjmuje SZEROKOŚĆxWYSOKOŚĆ, każdą od 1 do 10000 pikseli</source>
        <translation>--size takes WIDTHxHEIGHT, 1 to 10000 pixels each</translation>
    </message>
    <message>
        <source>WYJŚCIE %1 jest dokumentem ze wzorem; plik wykresu podaj po WEJŚCIACH (albo &quot;-&quot; dla standardowego wyjścia)</source>
        <translation>the OUTPUT %1 is a formula document; name the chart's file after the INPUTs (or &quot;-&quot; for standard output)</translation>
    </message>
    <message>
        <source>najwyżej %1 krzywych</source>
        <translation>at most %1 curves</translation>
    </message>
    <message>
        <source>%1 czyta tylko standardowe wejście</source>
        <translation>%1 reads standard input only</translation>
    </message>
    <message>
        <source>nieznane polecenie %1 (zobacz --help)</source>
        <translation>unknown command %1 (see --help)</translation>
    </message>
    <message>
        <source>Użycie: formulant-cli POLECENIE [OPCJE]

Polecenia:
  convert [--from auto|markup] [--to FORMAT] [--zoom P] [--transparent] [WEJŚCIE [WYJŚCIE]]
      Czyta WEJŚCIE tak, jak edytor otwiera dokument (według rozszerzenia: .tex i .mml
      w całości, .bmp .gif .wmf .jpg .png .svg przez zapisany w nich wzór; &quot;-&quot; albo nic
      to standardowe wejście), jako tekst Windows-1250 (plik .tex lub .mml zaczynający
      się znacznikiem kolejności bajtów UTF-8 albo LaTeX lub MathML, którego bajty są
      poprawnym UTF-8 i który nie deklaruje innego kodowania, jako UTF-8; standardowe
      wejście jako UTF-8 zawsze, gdy jego bajty są poprawnym UTF-8), przez import
      LaTeX-a, import MathML i czytnik zapisu programu do nowego wzoru, i zapisuje go
      w FORMACIE do WYJŚCIA (albo na standardowe wyjście).
        --from auto     o imporcie decyduje sam tekst (domyślnie)
        --from markup   tekst jest zapisem programu; importy są pomijane
        --to markup     dokument .tex: zapis wzoru bez odstępów na końcach (domyślnie)
        --to layout     rozmieszczone drzewo wzoru jako JSON
        --to mathml     dokument .mml: wzór w MathML (Windows-1250, CR LF)
        --to latex      wzór w LaTeX-u (amsmath; niektóre oznaczenia wymagają pakietu
                        cancel, ulem lub extpfeil albo KaTeX-a) w jednym wierszu
                        (UTF-8); import LaTeX-a odczytuje go jako ten sam wzór
        --to braille    tekst dla drukarki brajlowskiej (Windows-1250, CR LF); kończy
                        się kodem 3, nic nie zapisując, gdy proste pole zawiera
                        coś więcej niż cyfry i przecinki
        --to speech     polski opis czytany na głos (UTF-8)
        --to wav        ten opis wypowiedziany polskim głosem (potrzebne WYJŚCIE)
        --to nivra      lista symboli (WYJŚCIE.xml) z obrazem (WYJŚCIE.bmp) obok
        --to png|bmp|gif|jpg|wmf
                        obraz wzoru, a za nim jego zapis, tak jak zapisuje go
                        Zapisz (potrzebne WYJŚCIE; edytor otworzy go ponownie); wmf
                        zawiera metaplik rozszerzony, w którym tekst pozostaje tekstem
        --to wmf16      to samo z klasycznym metaplikiem Windows, tak jak zapisuje
                        go łącze z edytorem tekstu
        --to svg        wektorowy obraz wzoru z jego zapisem w metadanych
                        (potrzebne WYJŚCIE; edytor otworzy go ponownie)
        --to pdf        wektorowy obraz wzoru jako strona PDF (potrzebne WYJŚCIE)
        --zoom P        rozmieszczenie i rysunek w skali P procent, od 25 do 400
                        (domyślnie 100)
        --transparent   PNG, w którym biel jest przezroczysta
  import-latex     standardowe wejście (UTF-8) przez import LaTeX-a, na standardowe wyjście
  import-mathml    standardowe wejście (UTF-8) przez import MathML, na standardowe wyjście
  eval [--var L=V]... [--greek L=V]... [--places N] [WEJŚCIE]
      Wartość całego wzoru z WEJŚCIA (czytanego tak jak przez convert), tak jak
      pokazuje ją okno obliczeń: stałoprzecinkowo z N miejscami (od 0 do 20, użytych
      najwyżej 18, domyślnie 2), w formacie liczb ustawień regionalnych. --var nadaje
      łacińskiej literze L wartość V, --greek literze greckiej zapisanej jako L (p to
      pi); e i greckie p mają na początku wartości liczby Eulera i pi. Wzór, którego
      nie da się obliczyć, kończy się kodem 3.
  plot [--xmin A] [--xmax B] [--ymin C] [--ymax D] [--prec N] [--grid-x N] [--grid-y N]
       [--no-grid-x] [--no-grid-y] [--decimals K] [--size WxH] [--to emf|png|svg|csv]
       [WEJŚCIE... [WYJŚCIE]]
      Cały wzór każdego WEJŚCIA (czytanego tak jak przez convert) próbkowany jako
      krzywa zmiennej x, tak jak próbkuje go przycisk &quot;Dodaj&quot; okna wykresów, i wykres
      tych krzywych (najwyżej 10, w kolorach okna) zapisany do WYJŚCIA. Przy jednej
      ścieżce jest ona WEJŚCIEM, a wykres idzie na standardowe wyjście; przy kilku
      ostatnia jest WYJŚCIEM (&quot;-&quot;: standardowe wyjście). Ustawienia są takie jak w
      oknie, z jego wartościami początkowymi: x od A do B (-10, 10; liczby całkowite
      od -10000 do 10000), y od C do D (-10, 10; od -1000000 do 1000000), N próbek na
      jednostkę x (500; od 1 do 1000), linie siatki co 1/N dla N &gt; 0, a co -N w
      przeciwnym razie (1; od -1000 do 1000), K miejsc po przecinku w opisach osi (0;
      od 0 do 3).
        --to emf        metaplik rozszerzony (domyślnie), tak jak zapisuje go
                        &quot;Zapisz jako...&quot; okna
        --to png|svg    obraz wykresu
        --to csv        próbkowane punkty: krzywa,x,y w każdym wierszu, x i y z 17
                        cyframi znaczącymi, krzywa po krzywej
        --size WxH      rozmiar wykresu w pikselach (domyślnie 800x600)
  --help           ten tekst
  --version        wersja programu

Kod wyjścia: 0 powodzenie, 1 błędne użycie, 2 nie można odczytać lub zapisać pliku,
3 konwersja się nie udała. Błędy to jeden wiersz na standardowym wyjściu błędów.

Przykład:
  echo 'x^2+1' | formulant-cli convert
  \MFRMhi
  {\MFRMnplain
  {2}
  }
  {\MFRMplain
  {x}
  }
  \MFRMplain
  {+}
  \MFRMnplain
  {1}
</source>
        <translation>Usage: formulant-cli COMMAND [OPTIONS]

Commands:
  convert [--from auto|markup] [--to FORMAT] [--zoom P] [--transparent] [INPUT [OUTPUT]]
      Reads INPUT as the editor opens a document (by its extension: .tex and .mml
      whole, .bmp .gif .wmf .jpg .png .svg by the formula they carry; &quot;-&quot; or nothing
      for standard input), as Windows-1250 text (a .tex or .mml file that begins with
      the UTF-8 byte order mark, or LaTeX or MathML whose bytes are UTF-8 and that
      declares no other encoding, as UTF-8; standard input as UTF-8 whenever its
      bytes are UTF-8), through the LaTeX import, the MathML import and the markup
      reader into a fresh formula, and writes it in FORMAT to OUTPUT (or standard
      output).
        --from auto     the imports decide by the text itself (default)
        --from markup   the text is native markup; the imports are skipped
        --to markup     the .tex document: the formula's markup, trimmed (default)
        --to layout     the laid-out tree as JSON
        --to mathml     the .mml document: the formula's MathML (Windows-1250, CR LF)
        --to latex      the formula as LaTeX (amsmath; some decorations need the
                        cancel, ulem or extpfeil package, or KaTeX) on one line
                        (UTF-8); the LaTeX import reads it back as the same formula
        --to braille    the text for a Braille printer (Windows-1250, CR LF); fails
                        with status 3, writing nothing, when an upright field holds
                        more than digits and commas
        --to speech     the Polish description that is read aloud (UTF-8)
        --to wav        that description spoken by the Polish voice (OUTPUT needed)
        --to nivra      the symbol list (OUTPUT.xml) with its bitmap (OUTPUT.bmp) beside it
        --to png|bmp|gif|jpg|wmf
                        a picture of the formula with its markup after it, as Save
                        writes it (OUTPUT needed; the editor opens it again); wmf
                        holds an enhanced metafile, whose text stays text
        --to wmf16      the same with a classic Windows metafile, as the word
                        processor's link writes it
        --to svg        a vector picture of the formula with its markup in its
                        metadata (OUTPUT needed; the editor opens it again)
        --to pdf        a vector picture of the formula as a PDF page (OUTPUT needed)
        --zoom P        lay out and draw at P percent, 25 to 400 (default 100)
        --transparent   a PNG whose white is transparent
  import-latex     standard input (UTF-8) through the LaTeX import, to standard output
  import-mathml    standard input (UTF-8) through the MathML import, to standard output
  eval [--var L=V]... [--greek L=V]... [--places N] [INPUT]
      The value of the whole formula in INPUT (read as convert reads it), as the
      value dialog shows it: fixed point with N places (0 to 20, at most 18 used,
      default 2), in the locale's number format. --var gives the Latin letter L
      the value V, --greek the Greek letter stored under L (p is pi); e and the
      Greek p start as Euler's number and pi. A formula that cannot be computed
      fails with status 3.
  plot [--xmin A] [--xmax B] [--ymin C] [--ymax D] [--prec N] [--grid-x N] [--grid-y N]
       [--no-grid-x] [--no-grid-y] [--decimals K] [--size WxH] [--to emf|png|svg|csv]
       [INPUT... [OUTPUT]]
      The whole formula of each INPUT (read as convert reads it) sampled as a curve of x,
      as the plot window's &quot;Add&quot; samples it, and the chart of the curves (at most 10,
      in the window's colours) written to OUTPUT. With one path it is the INPUT and the
      chart goes to standard output; with more the last is the OUTPUT (&quot;-&quot;: standard
      output). The settings are the window's, with its start values: x from A to B
      (-10, 10; whole numbers from -10000 to 10000), y from C to D (-10, 10; -1000000 to
      1000000), N samples per unit of x (500; 1 to 1000), gridlines every 1/N for N &gt; 0 or
      every -N otherwise (1; -1000 to 1000), K decimals of the labels (0; 0 to 3).
        --to emf        an enhanced metafile (default), as the window's &quot;Save As...&quot;
        --to png|svg    a picture of the chart
        --to csv        the sampled points: curve,x,y a line each, x and y with 17
                        significant digits, one curve after another
        --size WxH      the chart's size in pixels (default 800x600)
  --help           this text
  --version        the program's version

Exit status: 0 success, 1 bad usage, 2 a file cannot be read or written,
3 the conversion fails. Errors are one line on standard error.

Example:
  echo 'x^2+1' | formulant-cli convert
  \MFRMhi
  {\MFRMnplain
  {2}
  }
  {\MFRMplain
  {x}
  }
  \MFRMplain
  {+}
  \MFRMnplain
  {1}
</translation>
    </message>
    <message>
        <source>Wpisz szukane słowo</source>
        <translation>Type a word to search for</translation>
    </message>
    <message>
        <source>Przerwano czekanie na odpowiedź programu LibreOffice.</source>
        <translation>Stopped waiting for LibreOffice to answer.</translation>
    </message>
    <message>
        <source>Oczekiwanie na odpowiedź programu LibreOffice Writer…</source>
        <translation>Waiting for LibreOffice Writer to answer…</translation>
    </message>
    <message>
        <source>Najpierw zapisz dokument w programie LibreOffice Writer.</source>
        <translation>Save the document in LibreOffice Writer first.</translation>
    </message>
    <message>
        <source>Wzór trafia do dokumentu jako rysunek połączony z plikiem, który program zapisuje w folderze dokumentu, a dokument, który nie został jeszcze zapisany, nie ma folderu.</source>
        <translation>The formula goes into the document as a picture linked to a file that the program writes in the document's folder, and a document that has never been saved has no folder.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu %1: %2</source>
        <translation>Cannot create the folder %1: %2</translation>
    </message>
    <message>
        <source>zmienia go właśnie inna kopia programu</source>
        <translation>another copy of the program is changing it right now</translation>
    </message>
    <message>
        <source>to nie jest lista ostatnio używanych plików</source>
        <translation>it is not a list of recently used files</translation>
    </message>
</context>
</TS>
