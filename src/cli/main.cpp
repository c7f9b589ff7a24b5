// formulant-cli: the conversions of the editor without a window.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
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
#include "model/numberrule.h"
#include "render/layout.h"

namespace {

using namespace formulant;

enum Exit { kOk = 0, kUsage = 1, kFile = 2, kConversion = 3 };

constexpr char kHelp[] = R"(Usage: formulant-cli COMMAND [OPTIONS]

Commands:
  convert [--from auto|markup] [--to FORMAT] [--zoom P] [--transparent] [INPUT [OUTPUT]]
      Reads INPUT as the editor opens a document (by its extension: .tex and .mml
      whole, .bmp .gif .wmf .jpg .png .svg by the formula they carry; "-" or nothing
      for standard input), as Windows-1250 text (a .tex or .mml file that begins with
      the UTF-8 byte order mark, or LaTeX or MathML whose bytes are UTF-8 and that
      declares no other encoding, as UTF-8), through the LaTeX import, the MathML
      import and the markup reader into a fresh formula, and writes it in FORMAT to
      OUTPUT (or standard output).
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
      as the plot window's "Dodaj" samples it, and the chart of the curves (at most 10,
      in the window's colours) written to OUTPUT. With one path it is the INPUT and the
      chart goes to standard output; with more the last is the OUTPUT ("-": standard
      output). The settings are the window's, with its start values: x from A to B
      (-10, 10; whole numbers from -10000 to 10000), y from C to D (-10, 10; -1000000 to
      1000000), N samples per unit of x (500; 1 to 1000), gridlines every 1/N for N > 0 or
      every -N otherwise (1; -1000 to 1000), K decimals of the labels (0; 0 to 3).
        --to emf        an enhanced metafile (default), as the window's "Zapisz jako..."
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
)";

int fail(int code, const QString& message) {
  std::fprintf(stderr, "formulant-cli: %s\n", message.toLocal8Bit().constData());
  return code;
}

// Standard input, from where it stands, up to the largest file the program reads; false, with why
// in `error`, when it cannot be read or is longer.
bool readStdin(QByteArray* bytes, QString* error) {
  QFile in;
  QString why;
  if (in.open(stdin, QIODevice::ReadOnly) &&
      markup::ReadDeviceBytes(in, bytes, &why, markup::kMaxFileBytes) &&
      in.error() == QFileDevice::NoError)
    return true;
  *error = QStringLiteral("cannot read standard input");
  if (!why.isEmpty()) *error += QStringLiteral(": ") + why;
  return false;
}

bool writeStdout(const QByteArray& bytes) {
  QFile out;
  if (!out.open(stdout, QIODevice::WriteOnly)) return false;
  return out.write(bytes) == bytes.size() && out.flush();
}

int runImport(bool mathml) {
  QByteArray bytes;
  QString error;
  if (!readStdin(&bytes, &error)) return fail(kFile, error);
  const QString text = QString::fromUtf8(bytes);
  if (const QString why = markup::FormulaTextTooLarge(text); !why.isEmpty())
    return fail(kFile, why);
  const QString result = mathml ? convert::MathMLToEq(text) : convert::ImportLaTeX(text);
  if (!writeStdout(result.toUtf8()))
    return fail(kFile, QStringLiteral("cannot write standard output"));
  return kOk;
}

// Reads `input` ("-": standard input) as the editor opens a document, into a fresh formula.
// kOk, or the status of the failure it reported.
int loadFormula(const QString& input, document::Imports imports,
                std::optional<document::LoadedFormula>* loaded) {
  model::Result<document::Loaded, document::LoadError> text = model::Fail(document::LoadError{});
  if (input == u"-") {
    QByteArray bytes;
    QString error;
    if (!readStdin(&bytes, &error)) return fail(kFile, error);
    text = document::LoadBytes(bytes, imports);
  } else {
    text = document::Load(input, imports);
  }
  auto formula = document::LoadFormula(std::move(text));
  if (!formula) {
    const document::LoadError& e = formula.error();
    switch (e.kind) {
      case document::LoadError::CannotRead:
      case document::LoadError::TooLarge:
        return fail(kFile, e.message);
      case document::LoadError::NoFonts:
        return fail(kConversion, e.message);
      case document::LoadError::TooDeep:
        return fail(
            kConversion,
            QStringLiteral("the formula nests deeper than %1 levels").arg(markup::kMaxNesting));
    }
  }
  // A UTF-8 document can hold characters no field keeps: say which, and go on without them.
  if (!formula->leftOut.isEmpty()) {
    const QString names = formula->leftOut.characters().join(u' ');
    std::fprintf(stderr, "formulant-cli: left out the characters Windows-1250 cannot store: %s\n",
                 names.toLocal8Bit().constData());
  }
  loaded->emplace(std::move(*formula));
  return kOk;
}

// Writes what `output` makes of `subject` to `path` ("-": standard output, for the outputs
// that allow it). kOk, or the status of the failure it reported.
int writeOutput(const document::Output& output, const document::Subject& subject,
                const QString& path) {
  const auto failed = [&](const document::OutputError& e) {
    switch (e.kind) {
      case document::OutputError::Conversion:
        if (output.name == std::string_view("braille"))
          return fail(
              kConversion,
              QStringLiteral("cannot write Braille: the upright text \"%1\" is not a number")
                  .arg(e.text));
        if (output.source == document::Output::Chart && e.reason.isEmpty())
          return fail(
              kConversion,
              QStringLiteral("cannot make the %1").arg(QString::fromLatin1(output.name).toUpper()));
        return fail(kConversion, e.reason);
      case document::OutputError::Picture:
        return fail(kFile, e.reason.isEmpty()
                               ? QStringLiteral("cannot write %1").arg(path)
                               : QStringLiteral("cannot write %1: %2").arg(path, e.reason));
      case document::OutputError::File:
        break;
    }
    return fail(kFile, e.reason);
  };
  if (path != u"-") {
    const document::Written written = document::Save(output, subject, path);
    return written ? kOk : failed(written.error());
  }
  // An output of several files has no single text to print.
  if (!output.make)
    return fail(kUsage, QStringLiteral("--to %1 needs an OUTPUT file").arg(output.name));
  const document::Made bytes = output.make(subject);
  if (!bytes) return failed(bytes.error());
  if (!writeStdout(*bytes)) return fail(kFile, QStringLiteral("cannot write standard output"));
  return kOk;
}

int runConvert(const QStringList& args) {
  bool importFirst = true;
  QString format = QStringLiteral("markup");
  int zoom = 100;
  bool transparent = false;
  QStringList paths;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    auto value = [&](QString* out) {
      if (i + 1 >= args.size()) return false;
      *out = args[++i];
      return true;
    };
    if (a == u"--from") {
      QString from;
      if (!value(&from) || (from != u"auto" && from != u"markup"))
        return fail(kUsage, QStringLiteral("--from takes auto or markup"));
      importFirst = from == u"auto";
    } else if (a == u"--to") {
      if (!value(&format)) return fail(kUsage, QStringLiteral("--to needs a format"));
      if (!document::FindOutput(document::Output::Formula, format))
        return fail(kUsage, QStringLiteral("--to %1: unknown format (see --help)").arg(format));
    } else if (a == u"--zoom") {
      QString percent;
      bool ok = false;
      if (value(&percent)) zoom = percent.toInt(&ok);
      if (!ok || zoom < 25 || zoom > 400)
        return fail(kUsage, QStringLiteral("--zoom takes a percentage from 25 to 400"));
    } else if (a == u"--transparent") {
      transparent = true;
    } else if (a.startsWith(u"--")) {
      return fail(kUsage, QStringLiteral("unknown option %1 (see --help)").arg(a));
    } else {
      paths << a;
    }
  }
  if (paths.size() > 2) return fail(kUsage, QStringLiteral("too many arguments (see --help)"));
  const QString input = paths.value(0, QStringLiteral("-"));
  const QString output = paths.value(1, QStringLiteral("-"));
  // Text goes to standard output when no OUTPUT is named; pictures and sound need a file.
  const document::Output& out = *document::FindOutput(document::Output::Formula, format);
  if (!out.text && output == u"-")
    return fail(kUsage, QStringLiteral("--to %1 needs an OUTPUT file").arg(format));

  std::optional<document::LoadedFormula> loaded;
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
      const QString assignment = i + 1 < args.size() ? args[++i] : QString();
      const QChar letter = assignment.isEmpty() ? QChar() : assignment.front();
      const bool isLetter =
          (letter >= u'A' && letter <= u'Z') || (letter >= u'a' && letter <= u'z');
      if (!isLetter || assignment.size() < 2 || assignment[1] != u'=')
        return fail(kUsage,
                    QStringLiteral("%1 takes LETTER=VALUE, a letter from A to Z or a to z").arg(a));
      const std::optional<double> value =
          model::ReadFloat(QStringView(assignment).mid(2), separator);
      if (!value)
        return fail(
            kUsage,
            QStringLiteral("B\u0142\u0119dny zapis jednej ze sta\u0142ych! (%1)").arg(assignment));
      eval::Entry(a == u"--var" ? latin : greek, letter.unicode()) = *value;
    } else if (a == u"--places") {
      bool ok = false;
      if (i + 1 < args.size()) places = args[++i].toInt(&ok);
      if (!ok || places < 0 || places > 20)
        return fail(kUsage, QStringLiteral("--places takes a number from 0 to 20"));
    } else if (a.startsWith(u"--")) {
      return fail(kUsage, QStringLiteral("unknown option %1 (see --help)").arg(a));
    } else {
      paths << a;
    }
  }
  if (paths.size() > 1) return fail(kUsage, QStringLiteral("too many arguments (see --help)"));
  std::optional<document::LoadedFormula> loaded;
  if (const int status =
          loadFormula(paths.value(0, QStringLiteral("-")), document::Imports::Auto, &loaded))
    return status;
  try {
    const double value = eval::Compute(*loaded->formula->root(), &latin, &greek);
    const QString shown = eval::FormatResult(value, places, separator) + u'\n';
    if (!writeStdout(shown.toUtf8()))
      return fail(kFile, QStringLiteral("cannot write standard output"));
    return kOk;
  } catch (const eval::EvalError& e) {
    return fail(kConversion,
                QStringLiteral("Zapis wzoru uniemo\u017cliwia obliczenie warto\u015bci! (%1)")
                    .arg(QString::fromUtf8(e.what())));
  }
}

// A whole number option's value within [low, high].
bool wholeNumber(const QString& text, int low, int high, int* value) {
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
      if (i + 1 >= args.size() || !wholeNumber(args[++i], whole->low, whole->high, whole->value))
        return fail(kUsage, QStringLiteral("%1 takes a whole number from %2 to %3")
                                .arg(a)
                                .arg(whole->low)
                                .arg(whole->high));
    } else if (a == u"--no-grid-x") {
      settings.gridX = false;
    } else if (a == u"--no-grid-y") {
      settings.gridY = false;
    } else if (a == u"--to") {
      format = i + 1 < args.size() ? args[++i] : QString();
      if (!document::FindOutput(document::Output::Chart, format))
        return fail(kUsage, QStringLiteral("--to takes emf, png, svg or csv"));
    } else if (a == u"--size") {
      const QStringList wh = i + 1 < args.size() ? args[++i].split(u'x') : QStringList();
      int w = 0, h = 0;
      if (wh.size() != 2 || !wholeNumber(wh[0], 1, 10000, &w) || !wholeNumber(wh[1], 1, 10000, &h))
        return fail(kUsage, QStringLiteral("--size takes WIDTHxHEIGHT, 1 to 10000 pixels each"));
      size = QSize(w, h);
    } else if (a.startsWith(u"--")) {
      return fail(kUsage, QStringLiteral("unknown option %1 (see --help)").arg(a));
    } else {
      paths << a;
    }
  }
  const QString output = paths.size() > 1 ? paths.takeLast() : QStringLiteral("-");
  if (paths.isEmpty()) paths << QStringLiteral("-");
  // A formula document is never written over by a chart: "plot a.tex b.tex" meant two curves.
  const QString ending = QFileInfo(output).suffix().toLower();
  if (output != u"-" && (ending == u"tex" || ending == u"mml" ||
                         std::any_of(paths.begin(), paths.end(), [&output](const QString& in) {
                           return QFileInfo(in).absoluteFilePath() ==
                                  QFileInfo(output).absoluteFilePath();
                         })))
    return fail(kUsage, QStringLiteral("the OUTPUT %1 is a formula document; name the chart's "
                                       "file after the INPUTs (or \"-\" for standard output)")
                            .arg(output));
  if (paths.size() > chart::kMaxCurves)
    return fail(kUsage, QStringLiteral("at most %1 curves").arg(chart::kMaxCurves));

  chart::TxyGraph graph;
  chart::PreparePlot(graph);
  document::Subject subject;
  subject.graph = &graph;
  subject.size = size;
  for (qsizetype n = 0; n < paths.size(); ++n) {
    std::optional<document::LoadedFormula> loaded;
    if (const int status = loadFormula(paths[n], document::Imports::Auto, &loaded)) return status;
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
  QTemporaryDir runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());

  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  if (args.isEmpty()) {
    std::fputs(kHelp, stderr);
    return kUsage;
  }
  const QString command = args.takeFirst();
  if (command == u"--help" || command == u"-h" || command == u"help") {
    std::fputs(kHelp, stdout);
    return kOk;
  }
  if (command == u"--version") {
    std::printf("formulant-cli %s\n", FORMULANT_VERSION);
    return kOk;
  }
  if (command == u"import-latex" || command == u"import-mathml") {
    if (!args.isEmpty())
      return fail(kUsage, command + QStringLiteral(" reads standard input only"));
    QCoreApplication app(argc, argv);
    return runImport(command == u"import-mathml");
  }
  if (command == u"convert" || command == u"eval" || command == u"plot") {
    QGuiApplication app(argc, argv);
    if (command == u"plot") return runPlot(args);
    return command == u"eval" ? runEval(args) : runConvert(args);
  }
  return fail(kUsage, QStringLiteral("unknown command %1 (see --help)").arg(command));
}
