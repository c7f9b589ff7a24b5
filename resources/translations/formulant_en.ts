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
</context>
</TS>
