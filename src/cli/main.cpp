// formulant-cli: the conversions of the editor without a window.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

#include "chart/plot.h"
#include "chart/sampling.h"
#include "convert/import.h"
#include "convert/latex_import.h"
#include "convert/mathml_import.h"
#include "document/load.h"
#include "document/outputs.h"
#include "eval/compute.h"
#include "eval/numbers.h"
#include "markup/reader.h"
#include "markup/textfile.h"
#include "model/formula.h"
#include "model/language.h"
#include "model/numberrule.h"
#include "render/layout.h"

namespace {

using namespace formulant;

// Exit statuses returned by main and by every run function: 1 for a bad command line, 2 for a file
// or stream that cannot be read or written, 3 for a conversion or evaluation that fails.
// loadFormula and writeOutput return the same codes, so a non-zero status can be passed straight
// up.
enum Exit { kOk = 0, kUsage = 1, kFile = 2, kConversion = 3 };

// The usage, in Polish as every text of the program is; the catalogue has its English.
constexpr char kHelp[] = R"(Użycie: formulant-cli POLECENIE [OPCJE]

Polecenia:
  convert [--from auto|markup] [--to FORMAT] [--zoom P] [--transparent] [WEJŚCIE [WYJŚCIE]]
      Czyta WEJŚCIE tak, jak edytor otwiera dokument (według rozszerzenia: .tex i .mml
      w całości, .bmp .gif .wmf .jpg .png .svg przez zapisany w nich wzór; "-" albo nic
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
      krzywa zmiennej x, tak jak próbkuje go przycisk "Dodaj" okna wykresów, i wykres
      tych krzywych (najwyżej 10, w kolorach okna) zapisany do WYJŚCIA. Przy jednej
      ścieżce jest ona WEJŚCIEM, a wykres idzie na standardowe wyjście; przy kilku
      ostatnia jest WYJŚCIEM ("-": standardowe wyjście). Ustawienia są takie jak w
      oknie, z jego wartościami początkowymi: x od A do B (-10, 10; liczby całkowite
      od -10000 do 10000), y od C do D (-10, 10; od -1000000 do 1000000), N próbek na
      jednostkę x (500; od 1 do 1000), linie siatki co 1/N dla N > 0, a co -N w
      przeciwnym razie (1; od -1000 do 1000), K miejsc po przecinku w opisach osi (0;
      od 0 do 3).
        --to emf        metaplik rozszerzony (domyślnie), tak jak zapisuje go
                        "Zapisz jako..." okna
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
)";

// One line on standard error.
void tell(const QString& message) {
  // The message is converted to the local 8-bit encoding so that it prints in the terminal's code
  // page. The trailing newline keeps each error on a single line.
  std::fprintf(stderr, "formulant-cli: %s\n", message.toLocal8Bit().constData());
}

// Prints `message` and hands back `code`, so every error path can be written as one `return
// fail(...)`.
int fail(int code, const QString& message) {
  tell(message);
  return code;
}

// Standard input, from where it stands, up to the largest file the program reads; false, with why
// in `error`, when it cannot be read or is longer.
bool readStdin(QByteArray* bytes, QString* error) {
  // Success needs all three checks: stdin opens, ReadDeviceBytes reads it within
  // markup::kMaxFileBytes, and the device reports no error afterwards. Any one failing gives the
  // same message.
  QFile in;
  QString why;
  if (in.open(stdin, QIODevice::ReadOnly) &&
      markup::ReadDeviceBytes(in, bytes, &why, markup::kMaxFileBytes) &&
      in.error() == QFileDevice::NoError)
    return true;
  *error = model::Tr("nie można odczytać standardowego wejścia");
  // The reader's own reason, when it gave one, follows a colon, so the single error line says both
  // what failed and why.
  if (!why.isEmpty()) *error += QStringLiteral(": ") + why;
  return false;
}

// A short write or a failed flush counts as failure. Every caller turns false into status 2, so
// output is never cut off silently with status 0.
bool writeStdout(const QByteArray& bytes) {
  QFile out;
  if (!out.open(stdout, QIODevice::WriteOnly)) return false;
  return out.write(bytes) == bytes.size() && out.flush();
}

// Unlike convert, the import commands decode stdin as UTF-8 with no encoding detection. They pass
// the converter's result through unchanged, adding no newline.
int runImport(bool mathml) {
  QByteArray bytes;
  QString error;
  if (!readStdin(&bytes, &error)) return fail(kFile, error);
  const QString text = QString::fromUtf8(bytes);
  // The size limit is checked on the decoded text before either importer sees it. A non-empty
  // reason means the text is too large and becomes status 2.
  if (const QString why = markup::FormulaTextTooLarge(text); !why.isEmpty())
    return fail(kFile, why);
  const QString result = mathml ? convert::MathMLToEq(text) : convert::ImportLaTeX(text);
  if (!writeStdout(result.toUtf8()))
    return fail(kFile, model::Tr("nie można zapisać na standardowe wyjście"));
  return kOk;
}

// Reads `input` ("-": standard input) as the editor opens a document, into a fresh formula.
// kOk, or the status of the failure it reported.
int loadFormula(const QString& input, document::Imports imports,
                std::optional<document::LoadedFormula>* loaded) {
  // Starts as a failure with a default LoadError so the variable has a value before either branch
  // assigns the real result; both branches overwrite it.
  model::Result<document::Loaded, document::LoadError> text = model::Fail(document::LoadError{});
  if (input == u"-") {
    QByteArray bytes;
    QString error;
    if (!readStdin(&bytes, &error)) return fail(kFile, error);
    text = document::LoadBytes(bytes, imports);
  } else {
    text = document::Load(input, imports);
  }
  // LoadFormula accepts the result from either source, so read errors from stdin and from a named
  // file reach the same switch.
  auto formula = document::LoadFormula(std::move(text));
  if (!formula) {
    const document::LoadError& e = formula.error();
    // Unreadable or oversized input is a file problem (2). Missing fonts, or nesting beyond
    // markup::kMaxNesting, is a conversion failure (3). For TooDeep the message is built here from
    // the limit rather than taken from the error.
    switch (e.kind) {
      case document::LoadError::CannotRead:
      case document::LoadError::TooLarge:
        return fail(kFile, e.message);
      case document::LoadError::NoFonts:
        return fail(kConversion, e.message);
      case document::LoadError::TooDeep:
        return fail(kConversion, model::Tr("wzór jest zagnieżdżony głębiej niż na %1 poziomów")
                                     .arg(markup::kMaxNesting));
    }
  }
  // A UTF-8 document can hold characters no field keeps: say which, and go on without them.
  if (!formula->leftOut.isEmpty()) {
    // The characters left out are joined with spaces into one warning on stderr. The load still
    // succeeds with status 0.
    const QString names = formula->leftOut.characters().join(u' ');
    tell(model::Tr("pominięto znaki, których Windows-1250 nie może zapisać: %1").arg(names));
  }
  // `loaded` is engaged only on this path, so callers dereference it only after a zero status.
  loaded->emplace(std::move(*formula));
  return kOk;
}

// Writes what `output` makes of `subject` to `path` ("-": standard output, for the outputs
// that allow it). kOk, or the status of the failure it reported.
int writeOutput(const document::Output& output, const document::Subject& subject,
                const QString& path) {
  // Maps an output error to a status and message. A braille conversion failure names the plain
  // text that is not a number. A chart output whose conversion error has no reason gets a generic
  // message with the output's name uppercased, e.g. "emf" becomes "EMF". Picture errors name the
  // path, with the reason when there is one. File errors and other conversion errors carry the
  // error's own reason.
  const auto failed = [&](const document::OutputError& e) {
    switch (e.kind) {
      case document::OutputError::Conversion:
        if (output.name == std::string_view("braille"))
          return fail(
              kConversion,
              model::Tr(
                  "nie można zapisać tekstu brajlowskiego: prosty tekst \"%1\" nie jest liczbą")
                  .arg(e.text));
        if (output.source == document::Output::Chart && e.reason.isEmpty())
          return fail(kConversion, model::Tr("nie można utworzyć pliku %1")
                                       .arg(QString::fromLatin1(output.name).toUpper()));
        return fail(kConversion, e.reason);
      case document::OutputError::Picture:
        return fail(kFile, e.reason.isEmpty()
                               ? model::Tr("nie można zapisać %1").arg(path)
                               : model::Tr("nie można zapisać %1: %2").arg(path, e.reason));
      case document::OutputError::File:
        break;
    }
    return fail(kFile, e.reason);
  };
  // A named path goes through document::Save. Only "-" uses the output's `make` function, which
  // yields a single byte buffer for stdout.
  if (path != u"-") {
    const document::Written written = document::Save(output, subject, path);
    return written ? kOk : failed(written.error());
  }
  // An output of several files has no single text to print.
  if (!output.make) return fail(kUsage, model::Tr("--to %1 wymaga pliku WYJŚCIA").arg(output.name));
  const document::Made bytes = output.make(subject);
  if (!bytes) return failed(bytes.error());
  if (!writeStdout(*bytes))
    return fail(kFile, model::Tr("nie można zapisać na standardowe wyjście"));
  return kOk;
}

// Options and paths may be mixed in any order. A repeated option overrides the earlier one, e.g.
// "--to latex --to mathml" writes MathML.
int runConvert(const QStringList& args) {
  bool importFirst = true;
  QString format = QStringLiteral("markup");
  int zoom = 100;
  bool transparent = false;
  QStringList paths;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    // Consumes the next argument by advancing the loop index, so an option's value is never taken
    // as a path. Returns false when the option is the last argument.
    auto value = [&](QString* out) {
      if (i + 1 >= args.size()) return false;
      *out = args[++i];
      return true;
    };
    if (a == u"--from") {
      QString from;
      if (!value(&from) || (from != u"auto" && from != u"markup"))
        return fail(kUsage, model::Tr("--from przyjmuje auto albo markup"));
      importFirst = from == u"auto";
    } else if (a == u"--to") {
      if (!value(&format)) return fail(kUsage, model::Tr("--to wymaga formatu"));
      // The format is looked up among the formula outputs at once, so an unknown name fails before
      // any input is read.
      if (!document::FindOutput(document::Output::Formula, format))
        return fail(kUsage, model::Tr("--to %1: nieznany format (zobacz --help)").arg(format));
    } else if (a == u"--zoom") {
      QString percent;
      bool ok = false;
      // With no value, or a non-numeric one, `ok` stays false. A number such as "--zoom 500"
      // parses but fails the 25 to 400 range. Both give the same message.
      if (value(&percent)) zoom = percent.toInt(&ok);
      if (!ok || zoom < 25 || zoom > 400)
        return fail(kUsage, model::Tr("--zoom przyjmuje procent od 25 do 400"));
    } else if (a == u"--transparent") {
      transparent = true;
    } else if (a.startsWith(u"--")) {
      return fail(kUsage, model::Tr("nieznana opcja %1 (zobacz --help)").arg(a));
    } else {
      paths << a;
    }
  }
  if (paths.size() > 2) return fail(kUsage, model::Tr("za dużo argumentów (zobacz --help)"));
  // Missing paths default to "-". No paths reads stdin and writes stdout; one path is the input
  // only.
  const QString input = paths.value(0, QStringLiteral("-"));
  const QString output = paths.value(1, QStringLiteral("-"));
  // Text goes to standard output when no OUTPUT is named; pictures and sound need a file.
  const document::Output& out = *document::FindOutput(document::Output::Formula, format);
  // Checked before the input is loaded, so a picture or sound format without an OUTPUT fails
  // without reading anything.
  if (!out.text && output == u"-")
    return fail(kUsage, model::Tr("--to %1 wymaga pliku WYJŚCIA").arg(format));

  std::optional<document::LoadedFormula> loaded;
  // A non-zero status has already printed its message and is returned as is.
  if (const int status = loadFormula(
          input, importFirst ? document::Imports::Auto : document::Imports::None, &loaded))
    return status;
  model::Formula& formula = *loaded->formula;
  // What is drawn or measured is laid out first; the text outputs need no layout.
  if (!out.text || format == u"layout") {
    formula.setZoom(zoom);
    render::repaint(*formula.root());
  }
  document::WriteOptions options;
  options.transparentWhite = transparent;
  const document::Subject subject = document::FormulaSubject(*formula.root(), options);
  return writeOutput(out, subject, output);
}

// The value of the whole formula, as the value dialog computes and shows it.
int runEval(const QStringList& args) {
  // The locale's separator is used both to read --var and --greek values and to format the result,
  // so input and output follow the same number format.
  const QChar separator = model::LocaleDecimalSeparator();
  eval::Arr latin{}, greek{};
  // The dialog sets these two each time it opens, shows them in its grid with 15 digits and
  // computes with what the grid holds; values given here come after.
  for (const eval::StartValue& start : eval::kStartValues)
    eval::Entry(start.greek ? greek : latin, start.letter) = eval::Round15(start.value);
  int places = 2;
  QStringList paths;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    if (a == u"--var" || a == u"--greek") {
      // A missing value becomes an empty string, which fails the letter check below. So "--var" as
      // the last argument is a usage error.
      const QString assignment = i + 1 < args.size() ? args[++i] : QString();
      const QChar letter = assignment.isEmpty() ? QChar() : assignment.front();
      const bool isLetter =
          (letter >= u'A' && letter <= u'Z') || (letter >= u'a' && letter <= u'z');
      // The assignment must be one ASCII letter followed by '='. For example, "x=2.5" passes,
      // while "xy=1" fails because its second character is not '='.
      if (!isLetter || assignment.size() < 2 || assignment[1] != u'=')
        return fail(
            kUsage,
            model::Tr("%1 przyjmuje LITERA=WARTOŚĆ, literę od A do Z albo od a do z").arg(a));
      // Everything after "L=" is read with the locale's separator. An unreadable number is a usage
      // error that quotes the whole assignment.
      const std::optional<double> value =
          model::ReadFloat(QStringView(assignment).mid(2), separator);
      if (!value)
        return fail(kUsage, model::Tr("Błędny zapis jednej ze stałych!") +
                                QStringLiteral(" (%1)").arg(assignment));
      // Overrides the start value loaded above, and any earlier assignment to the same letter in
      // the same table.
      eval::Entry(a == u"--var" ? latin : greek, letter.unicode()) = *value;
    } else if (a == u"--places") {
      bool ok = false;
      if (i + 1 < args.size()) places = args[++i].toInt(&ok);
      // `ok` stays false when no value follows, so a trailing "--places" reports the range as
      // well.
      if (!ok || places < 0 || places > 20)
        return fail(kUsage, model::Tr("--places przyjmuje liczbę od 0 do 20"));
    } else if (a.startsWith(u"--")) {
      return fail(kUsage, model::Tr("nieznana opcja %1 (zobacz --help)").arg(a));
    } else {
      paths << a;
    }
  }
  // eval reads one formula; with no path it reads stdin.
  if (paths.size() > 1) return fail(kUsage, model::Tr("za dużo argumentów (zobacz --help)"));
  std::optional<document::LoadedFormula> loaded;
  if (const int status =
          loadFormula(paths.value(0, QStringLiteral("-")), document::Imports::Auto, &loaded))
    return status;
  // Compute reports an uncomputable formula by throwing eval::EvalError. Its text follows the
  // dialog's message in parentheses, with status 3. A write failure inside the try still gives
  // status 2.
  try {
    const double value = eval::Compute(*loaded->formula->root(), &latin, &greek);
    const QString shown = eval::FormatResult(value, places, separator) + u'\n';
    if (!writeStdout(shown.toUtf8()))
      return fail(kFile, model::Tr("nie można zapisać na standardowe wyjście"));
    return kOk;
  } catch (const eval::EvalError& e) {
    return fail(kConversion, model::Tr("Zapis wzoru uniemożliwia obliczenie wartości!") +
                                 QStringLiteral(" (%1)").arg(QString::fromUtf8(e.what())));
  }
}

// A whole number option's value within [low, high].
bool wholeNumber(const QString& text, int low, int high, int* value) {
  // Accepts only text that toInt reads as a whole decimal number within [low, high], so "3.5" or
  // "12a" fails. On failure `*value` is left unchanged.
  bool ok = false;
  const int read = text.toInt(&ok);
  if (!ok || read < low || read > high) return false;
  *value = read;
  return true;
}

// The curves of the formulas in the inputs, as the plot window draws them.
int runPlot(const QStringList& args) {
  chart::PlotSettings settings;
  QString format = QStringLiteral("emf");
  QSize size(800, 600);
  QStringList paths;
  // Each whole-number option is one row, holding its range and the settings field it fills. One
  // lookup then handles all eight with their own limits and messages.
  struct Whole {
    const char16_t* name;
    int low, high;
    int* value;
  };
  const Whole wholes[] = {
      {u"--xmin", -10000, 10000, &settings.xmin},
      {u"--xmax", -10000, 10000, &settings.xmax},
      {u"--ymin", -1000000, 1000000, &settings.ymin},
      {u"--ymax", -1000000, 1000000, &settings.ymax},
      {u"--prec", 1, 1000, &settings.prec},
      {u"--grid-x", -1000, 1000, &settings.gridStepX},
      {u"--grid-y", -1000, 1000, &settings.gridStepY},
      {u"--decimals", 0, 3, &settings.decimals},
  };
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    const auto whole = std::find_if(std::begin(wholes), std::end(wholes),
                                    [&a](const Whole& w) { return a == QStringView(w.name); });
    if (whole != std::end(wholes)) {
      // The value is consumed even when it is rejected. The message quotes the option's own range,
      // e.g. "--prec 0" reports 1 to 1000.
      if (i + 1 >= args.size() || !wholeNumber(args[++i], whole->low, whole->high, whole->value))
        return fail(kUsage, model::Tr("%1 przyjmuje liczbę całkowitą od %2 do %3")
                                .arg(a)
                                .arg(whole->low)
                                .arg(whole->high));
    } else if (a == u"--no-grid-x") {
      settings.gridX = false;
    } else if (a == u"--no-grid-y") {
      settings.gridY = false;
    } else if (a == u"--to") {
      // A missing value leaves an empty name, which is looked up like any other among the chart
      // outputs.
      format = i + 1 < args.size() ? args[++i] : QString();
      if (!document::FindOutput(document::Output::Chart, format))
        return fail(kUsage, model::Tr("--to przyjmuje emf, png, svg albo csv"));
    } else if (a == u"--size") {
      // Splitting on 'x' turns "800x600" into two parts. "800" or "800x600x2" fails the count
      // check; "0x600" fails the range.
      const QStringList wh = i + 1 < args.size() ? args[++i].split(u'x') : QStringList();
      int w = 0, h = 0;
      if (wh.size() != 2 || !wholeNumber(wh[0], 1, 10000, &w) || !wholeNumber(wh[1], 1, 10000, &h))
        return fail(kUsage,
                    model::Tr("--size przyjmuje SZEROKOŚĆxWYSOKOŚĆ, każdą od 1 do 10000 pikseli"));
      size = QSize(w, h);
    } else if (a.startsWith(u"--")) {
      return fail(kUsage, model::Tr("nieznana opcja %1 (zobacz --help)").arg(a));
    } else {
      paths << a;
    }
  }
  // With two or more paths the last is the output. With one path, or none, the chart goes to
  // stdout and that path, or "-", is the single input.
  const QString output = paths.size() > 1 ? paths.takeLast() : QStringLiteral("-");
  if (paths.isEmpty()) paths << QStringLiteral("-");
  // A formula document is never written over by a chart: "plot a.tex b.tex" meant two curves.
  const QString ending = QFileInfo(output).suffix().toLower();
  // Refuses an output whose suffix is tex or mml in any case, or that resolves to the same
  // absolute path as an input. So "plot a.tex b.tex" is rejected instead of overwriting b.tex.
  if (output != u"-" && (ending == u"tex" || ending == u"mml" ||
                         std::any_of(paths.begin(), paths.end(), [&output](const QString& in) {
                           return QFileInfo(in).absoluteFilePath() ==
                                  QFileInfo(output).absoluteFilePath();
                         })))
    return fail(kUsage, model::Tr("WYJŚCIE %1 jest dokumentem ze wzorem; plik wykresu podaj po "
                                  "WEJŚCIACH (albo \"-\" dla standardowego wyjścia)")
                            .arg(output));
  // The curve limit is checked before any formula is loaded.
  if (paths.size() > chart::kMaxCurves)
    return fail(kUsage, model::Tr("najwyżej %1 krzywych").arg(chart::kMaxCurves));

  chart::TxyGraph graph;
  // The graph is prepared once, before any curve is added. Curve n gets series number n + 1,
  // matching the 1-based series numbers of the graph.
  chart::PreparePlot(graph);
  document::Subject subject;
  subject.graph = &graph;
  subject.size = size;
  for (qsizetype n = 0; n < paths.size(); ++n) {
    std::optional<document::LoadedFormula> loaded;
    // The first input that fails to load ends the command with its status, and nothing is written.
    if (const int status = loadFormula(paths[n], document::Imports::Auto, &loaded)) return status;
    // Samples x from xmin to xmax with `prec` samples per unit. subject.curves keeps the same
    // points in input order, for outputs that write the samples rather than the drawing.
    std::vector<QPointF> points =
        chart::SampleCurve(loaded->formula->root().element(),
                           {double(settings.xmin), double(settings.xmax), settings.prec});
    chart::SetCurve(graph, int(n) + 1, settings, points);
    subject.curves.push_back(std::move(points));
  }
  return writeOutput(*document::FindOutput(document::Output::Chart, format), subject, output);
}

}  // namespace

int main(int argc, char** argv) {
  // The command line never needs a display; the font engine only needs some platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The temporary directory lives until main returns, so it outlasts the application object. It is
  // used only when XDG_RUNTIME_DIR is unset and the directory was created.
  QTemporaryDir runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());

  // One language, the desktop's: Polish under a Polish locale, English otherwise.
  model::UseEnglish(!model::PolishFirst(QLocale::system().uiLanguages()));

  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  // No arguments prints the help to stderr with status 1. An explicit help request below prints it
  // to stdout with status 0.
  if (args.isEmpty()) {
    std::fputs(model::Tr(kHelp).toLocal8Bit().constData(), stderr);
    return kUsage;
  }
  const QString command = args.takeFirst();
  if (command == u"--help" || command == u"-h" || command == u"help") {
    std::fputs(model::Tr(kHelp).toLocal8Bit().constData(), stdout);
    return kOk;
  }
  if (command == u"--version") {
    std::printf("formulant-cli %s\n", FORMULANT_VERSION);
    return kOk;
  }
  if (command == u"import-latex" || command == u"import-mathml") {
    // The import commands read only stdin, so any further argument is a usage error.
    if (!args.isEmpty())
      return fail(kUsage, model::Tr("%1 czyta tylko standardowe wejście").arg(command));
    // Importing needs no GUI, so a core application is enough. The formula commands below need a
    // GUI application for fonts, layout and drawing.
    QCoreApplication app(argc, argv);
    return runImport(command == u"import-mathml");
  }
  if (command == u"convert" || command == u"eval" || command == u"plot") {
    QGuiApplication app(argc, argv);
    if (command == u"plot") return runPlot(args);
    return command == u"eval" ? runEval(args) : runConvert(args);
  }
  // Anything else, including an unknown option given as the first argument, is an unknown command
  // with status 1.
  return fail(kUsage, model::Tr("nieznane polecenie %1 (zobacz --help)").arg(command));
}
