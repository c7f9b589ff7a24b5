// formulant-cli as a script uses it: bytes in, bytes out, exit status.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtEndian>
#include <cmath>

#include "files.h"
#include "markup/reader.h"
#include "markup/textfile.h"

namespace {

struct Result {
  int status = -1;
  QByteArray out;
  QByteArray err;
};

// formulant-cli run on `args` with `input`; under the locale `locale` when given (its language
// with it), else in English, the program's language outside Poland.
Result cli(const QStringList& args, const QByteArray& input = {}, const QString& locale = {}) {
  // Each call starts a fresh process, so no state carries over from one run to the next.
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // LANGUAGE is removed first so that a value inherited from the machine running the tests cannot
  // pick the program's language. With no locale it is then set to en. With a locale, only LC_ALL
  // is set, so the locale alone decides.
  env.remove(QStringLiteral("LANGUAGE"));
  if (locale.isEmpty())
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
  else
    env.insert(QStringLiteral("LC_ALL"), locale);
  p.setProcessEnvironment(env);
  // The program's path comes from the FORMULANT_CLI_PATH macro, and args are passed as separate
  // arguments, so paths with spaces need no quoting.
  p.start(QStringLiteral(FORMULANT_CLI_PATH), args);
  // EXPECT rather than ASSERT, because ASSERT may only be used in functions returning void; a
  // failed start is recorded and a Result is still returned.
  EXPECT_TRUE(p.waitForStarted());
  // The whole input is written at once, then the write channel is closed so the program sees end
  // of input; without the close, a program reading to the end would hang until the timeout below.
  p.write(input);
  p.closeWriteChannel();
  // Sixty seconds in milliseconds; the larger picture and sound cases need the room.
  EXPECT_TRUE(p.waitForFinished(60000));
  // Read after the process has finished, so both channels hold everything the program wrote.
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// ASSERT_TRUE returns only from this helper, so the calling test goes on after a failed write; the
// failure is still recorded against it.
void writeBytes(const QString& path, const QByteArray& bytes) {
  ASSERT_TRUE(formulant::testing::WriteBytes(path, bytes));
}

// Output markup puts every command on its own line and opens each brace group on a new line, all
// with CRLF. Bare x and 2 gain plain and nplain wrappers. \MFRMrhi{x}{2} comes out as \MFRMhi with
// its fields swapped, exponent first.
TEST(Cli, ConvertsDocumentsToTheirMarkup) {
  struct Case {
    const char* name;
    QStringList args;
    QByteArray input;
    QByteArray output;
  };
  // Without --from, one command accepts LaTeX, MathML and markup alike. A lone "-" path still
  // means standard input. Empty input yields one empty plain field.
  const Case cases[] = {
      {"fraction_of_x_over_2",
       {"convert", "--from", "markup"},
       "\\MFRMfrac{\\MFRMplain{x}}{\\MFRMnplain{2}}",
       "\\MFRMfrac\r\n{\\MFRMplain\r\n{x}\r\n}\r\n{\\MFRMnplain\r\n{2}\r\n}"},
      {"superscript_read_base_first",
       {"convert", "--from", "markup"},
       "\\MFRMrhi{x}{2}",
       "\\MFRMhi\r\n{\\MFRMnplain\r\n{2}\r\n}\r\n{\\MFRMplain\r\n{x}\r\n}"},
      {"bare_text_with_polish_escape",
       {"convert", "--from", "markup"},
       "ab/c",
       "\\MFRMplain\r\n{ab/c}"},
      {"document_ending_in_a_name",
       {"convert"},
       "\\MFRMplain{x}\\alpha",
       "\\MFRMplain\r\n{x}\r\n\\alpha"},
      {"latex_through_the_import",
       {"convert"},
       "\\frac{a}{b}",
       "\\MFRMfrac\r\n{\\MFRMplain\r\n{a}\r\n}\r\n{\\MFRMplain\r\n{b}\r\n}"},
      {"mathml_through_the_import",
       {"convert"},
       "<math><mrow><mi>x</mi></mrow></math>",
       "\\MFRMplain\r\n{x}"},
      {"windows_1250_both_ways", {"convert", "-"}, "\\MFRMplain{\xb1}", "\\MFRMplain\r\n{\xb1}"},
      {"empty_input_is_an_empty_field", {"convert"}, "", "\\MFRMplain\r\n{}"},
  };
  // All cases share one test, so each message carries the case name. A success must also leave
  // standard error empty.
  for (const Case& c : cases) {
    const Result r = cli(c.args, c.input);
    EXPECT_EQ(r.status, 0) << c.name << ": " << r.err.toStdString();
    EXPECT_EQ(r.out, c.output) << c.name;
    EXPECT_TRUE(r.err.isEmpty()) << c.name << ": " << r.err.toStdString();
  }
}

// Imports print one line, without the line breaks convert adds, and import-mathml keeps the math
// element around the rewritten text.
TEST(Cli, ImportsPrintTheRewrittenText) {
  Result r = cli({"import-latex"}, "x^2+1");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "\\MFRMrhi{\\MFRMplain{x}}{\\MFRMnplain{2}}\\MFRMplain{+}\\MFRMnplain{1}");
  r = cli({"import-mathml"}, "<math><mrow><mi>x</mi></mrow></math>");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "<math>{{\\MFRMplain{x}{}{}}}</math>");
  // Unlike convert, import-latex passes these UTF-8 bytes through as they came in.
  r = cli({"import-latex"}, "\\MFRMplain{\xc5\xbc}");  // UTF-8 in and out
  EXPECT_EQ(r.out, "\\MFRMplain{\xc5\xbc}");
}

// Input and output formats follow the file extensions. With an output path given, standard output
// stays empty.
TEST(Cli, ReadsAndWritesFilesByExtension) {
  QTemporaryDir dir;
  const QString in = dir.filePath(QStringLiteral("wzor.tex"));
  const QString out = dir.filePath(QStringLiteral("out.tex"));
  writeBytes(in, "\\sqrt{x}");
  Result r = cli({"convert", in, out});
  ASSERT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.isEmpty());
  // \sqrt{x} becomes \MFRMroot with an empty first field and x in the second.
  EXPECT_EQ(formulant::testing::FileBytes(out),
            "\\MFRMroot\r\n{\\MFRMplain\r\n{}\r\n}\r\n{\\MFRMplain\r\n{x}\r\n}");

  // A picture carries its markup and a trailer that counts it.
  const QString png = dir.filePath(QStringLiteral("wzor.PNG"));
  // The markup ends in a blank line; the output below drops it.
  const QByteArray markup = "\\MFRMplain\r\n{y}\r\n\r\n";
  // Only a PNG signature and filler sit before the markup, so the program must find the formula in
  // the trailer rather than by decoding the image. The upper-case .PNG extension is still
  // recognised.
  writeBytes(png, QByteArray("\x89PNG\r\n\x1a\nDATA}") + markup + "\\MFRMinfo{    20}");
  r = cli({"convert", png});
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_EQ(r.out, "\\MFRMplain\r\n{y}");

  // A UTF-8 file with its byte order mark: the Greek letter becomes its element, the character
  // Windows-1250 lacks is left out and named, and the conversion goes on.
  const QString utf8 = dir.filePath(QStringLiteral("utf8.tex"));
  // The run still succeeds with status 0; only the warning line on standard error tells of the
  // loss.
  writeBytes(utf8, "\xEF\xBB\xBF\xCE\xB1\xE6\xBC\xA2");  // α漢
  r = cli({"convert", utf8});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "\\alpha");
  // Exactly one line, naming each character left out.
  EXPECT_EQ(QString::fromUtf8(r.err),
            u"formulant-cli: left out the characters Windows-1250 cannot store: \u6f22\n");

  // A MathML document that declares UTF-8, as the clipboard writes it, is read as UTF-8.
  const QString mml = dir.filePath(QStringLiteral("schowek.mml"));
  // The XML declaration decides the encoding, so these bytes are read as UTF-8 rather than
  // Windows-1250.
  writeBytes(mml,
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
             "<math><mrow><mi>\xC5\xBC</mi><mi>\xCE\xB1</mi></mrow></math>");
  // The first identifier comes out in the slash form seen in the bare-text case of the first test.
  r = cli({"convert", mml});
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_EQ(r.out, "\\MFRMplain\r\n{/z}\r\n\\alpha");

  // Standard input as terminals and other programs write it, UTF-8, markup included; bytes that
  // are no UTF-8 are Windows-1250, as the documents are.
  const struct {
    QStringList args;
    QByteArray input;
    QByteArray out;
  } piped[] = {
      {{"convert"},
       "\xCF\x95+\xE2\x88\x82\xE2\x87\x92x",  // ϕ+∂⇒x
       "\\varphi \\MFRMplain\r\n{+}\r\n\\partial \\Rightarrow \\MFRMplain\r\n{x}"},
      {{"convert", "--from", "markup"}, "\\MFRMplain{\xC5\xBC}", "\\MFRMplain\r\n{/z}"},
      {{"convert", "--from", "markup"}, "\\MFRMplain{\xBF}", "\\MFRMplain\r\n{/z}"},
  };
  for (const auto& p : piped) {
    r = cli(p.args, p.input);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, p.out) << p.input.toStdString();
  }
}

// Each row feeds markup on standard input and compares the whole of standard output.
TEST(Cli, WritesTheAccessibleOutputs) {
  // One half as a fraction, reused by the braille and speech rows.
  const QByteArray half = "\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}";
  struct Case {
    const char* format;
    QByteArray input;
    QByteArray output;
  };
  // MathML is declared as windows-1250 with CRLF line ends. Because \MFRMhi holds the exponent
  // first, x lands as the msup base and 2 as the exponent. A named symbol adds a DOCTYPE that
  // declares its entity, which the mo element then references.
  const Case cases[] = {
      {"mathml", "\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}",
       "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
       "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mrow>\r\n<msup>\r\n<mrow>\r\n<mi>x</mi>"
       "\r\n</mrow>\r\n<mrow>\r\n<mn>2</mn>\r\n</mrow></msup>\r\n</mrow></math>\r\n"},
      {"mathml", "\\MFRMplain{\xbf}\\alpha ",
       "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<!DOCTYPE math [\r\n"
       "<!ENTITY alpha \"&#x3B1;\">\r\n]>\r\n<math xmlns=\"http://www.w3.org/1998/Math/MathML\">"
       "<mrow>\r\n<mi>\xbf</mi>\r\n<mo>&alpha;</mo>\r\n</mrow></math>\r\n"},
      {"braille", half, "#a8#b\r\n"},
      {"speech", half,
       "u\xc5\x82"
       "amek: w liczniku: 1, w mianowniku: 2, koniec u\xc5\x82"
       "amka\n"},
  };
  for (const Case& c : cases) {
    const Result r = cli({"convert", "--from", "markup", "--to", c.format}, c.input);
    EXPECT_EQ(r.status, 0) << c.format << ": " << r.err.toStdString();
    EXPECT_EQ(r.out, c.output) << c.format;
  }

  // Saved as MathML, the formula opens again as it was.
  QTemporaryDir dir;
  const QString mml = dir.filePath(QStringLiteral("wzor.mml"));
  // The markup round trip: a formula saved as MathML and opened again must give the same markup as
  // converting the formula directly.
  const QByteArray formula =
      "\\MFRMbrackets{\\left\\|}{\\MFRMplain{<}\\MFRMplain{a}}{\\right\\|}"
      "\\MFRMroot{}{\\MFRMnplain{2}}";
  // "-" reads the formula from standard input, and the second path receives the MathML.
  ASSERT_EQ(cli({"convert", "--from", "markup", "--to", "mathml", "-", mml}, formula).status, 0);
  EXPECT_EQ(cli({"convert", mml}).out, cli({"convert", "--from", "markup"}, formula).out);
  // Each sample must also give well-formed XML and survive the same round trip.
  for (const char* sample : {"every_kind.tex", "greek_and_symbols.tex", "decorations.tex"}) {
    const QString input = QStringLiteral(FORMULANT_TEST_DATA "/") + QLatin1String(sample);
    ASSERT_EQ(cli({"convert", "--to", "mathml", input, mml}).status, 0);
    QXmlStreamReader xml(formulant::testing::FileBytes(mml));
    while (!xml.atEnd()) xml.readNext();
    EXPECT_FALSE(xml.hasError()) << sample << ": " << xml.errorString().toStdString();
    EXPECT_EQ(cli({"convert", mml}).out, cli({"convert", input}).out) << sample;
  }
}

// A braille conversion that fails exits with 3 and names the offending number. The existing file
// must keep its old bytes, so nothing is written before the conversion succeeds.
TEST(Cli, BrailleThatCannotBeWrittenLeavesNoFile) {
  QTemporaryDir dir;
  const QString old = dir.filePath(QStringLiteral("wzor.txt"));
  writeBytes(old, "the old text");
  const Result r =
      cli({"convert", "--from", "markup", "--to", "braille", "-", old}, "\\MFRMnplain{1.5}");
  EXPECT_EQ(r.status, 3);
  EXPECT_TRUE(r.err.contains("1.5")) << r.err.toStdString();
  EXPECT_EQ(formulant::testing::FileBytes(old), "the old text");
  // A formula of only a letter gives empty braille output; its status is not checked here.
  EXPECT_EQ(cli({"convert", "--from", "markup", "--to", "braille"}, "\\MFRMnplain{x}").out, "");
}

// A fraction spoken into a WAV file; the length of the sound is checked, not its content.
TEST(Cli, SpeaksTheDescriptionIntoAWaveFile) {
  QTemporaryDir dir;
  const QString wav = dir.filePath(QStringLiteral("wzor.wav"));
  const Result r = cli({"convert", "--from", "markup", "--to", "wav", "-", wav},
                       "\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}");
  ASSERT_EQ(r.status, 0) << r.err.toStdString();
  const QByteArray bytes = formulant::testing::FileBytes(wav);
  // 44 bytes is the size of the canonical RIFF WAVE header; the data is taken to start right after
  // it.
  ASSERT_GE(bytes.size(), 44);
  EXPECT_TRUE(bytes.startsWith("RIFF") && bytes.mid(8, 8) == "WAVEfmt ");
  // Reads four little-endian bytes at the given offset.
  const auto u32 = [&bytes](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
  // Offset 28 is the header's byte-rate field. For example, at 32000 bytes per second a 96044-byte
  // file lasts (96044 - 44) / 32000 = 3 seconds.
  const double seconds = double(bytes.size() - 44) / u32(28);  // bytes per second
  EXPECT_GT(seconds, 2.0);
  EXPECT_LT(seconds, 15.0);
}

// Evaluation prints two decimals unless --places says otherwise. The locale sets the decimal
// separator both for printed results and for --var values: 2x with x=3 is 6.00 under C and 6,00
// under Polish.
TEST(Cli, EvaluatesTheFormula) {
  const QByteArray twoX = "\\MFRMnplain{2}\\MFRMplain{x}";
  struct Case {
    const char* name;
    QStringList args;
    QByteArray input;
    const char* locale;
    int status;
    QByteArray out;
  };
  // Adjacent factors multiply: e times pi is 2.71828 x 3.14159 = 8.5397. x left unset counts as
  // zero, so 2x is 0.00. The nonzero sin pi pins the exact pi in use. Status 3 is an equation,
  // status 1 a bad option value, and --places ends at 20.
  const Case cases[] = {
      {"C locale", {"--var", "x=3"}, twoX, "C", 0, "6.00\n"},
      {"Polish locale", {"--var", "x=3"}, twoX, "pl_PL.UTF-8", 0, "6,00\n"},
      {"values in the locale format",
       {"--var", "x=1,5", "--places", "3"},
       twoX,
       "pl_PL.UTF-8",
       0,
       "3,000\n"},
      {"Euler's number and pi", {"--places", "4"}, "\\MFRMplain{e}\\pi ", "C", 0, "8.5397\n"},
      {"a Greek value", {"--greek", "a=2"}, "\\alpha \\MFRMplain{x}", "C", 0, "0.00\n"},
      {"pi as the dialog holds it",
       {"--places", "18"},
       "\\sin \\pi ",
       "C",
       0,
       "0.000000000000003231\n"},
      {"through the LaTeX import", {"--var", "x=1,5"}, "x^2+1", "pl_PL.UTF-8", 0, "3,25\n"},
      {"places beyond 18",
       {"--places", "20"},
       "\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{3}}",
       "C",
       0,
       "0.333333333333332982\n"},  // the row keeps 15 digits
      {"an equation", {}, "\\MFRMplain{x}\\MFRMplain{=}\\MFRMnplain{1}", "C", 3, ""},
      {"a value that is no number", {"--var", "x=abc"}, twoX, "C", 1, ""},
      {"a point under a Polish locale", {"--var", "x=1.5"}, twoX, "pl_PL.UTF-8", 1, ""},
      {"places out of range", {"--places", "21"}, twoX, "C", 1, ""},
  };
  for (const Case& c : cases) {
    // "C" is a non-empty locale, so these runs set LC_ALL and never the LANGUAGE variable.
    const Result r = cli(QStringList{"eval"} + c.args, c.input, QString::fromLatin1(c.locale));
    EXPECT_EQ(r.status, c.status) << c.name << ": " << r.err.toStdString();
    EXPECT_EQ(r.out, c.out) << c.name;
  }
}

// The program speaks one language, the locale's: English, or Polish under a Polish locale, the
// reasons of the lower layers included.
TEST(Cli, SpeaksTheLanguageOfTheLocale) {
  // The same picture without a formula as in the failure test below.
  QTemporaryDir dir;
  const QString picture = dir.filePath(QStringLiteral("plain.bmp"));
  writeBytes(picture, "BM picture data without a formula");
  const QByteArray byZero = "\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{0}}";
  struct Case {
    QStringList args;
    QByteArray input;
    const char* english;
    const char* polish;
  };
  const Case cases[] = {
      {{"eval"},
       byZero,
       "The formula as written cannot be evaluated! (division by zero)",
       "Zapis wzoru uniemożliwia obliczenie wartości! (dzielenie przez zero)"},
      {{"convert", picture},
       {},
       "Cannot open the file %1: the picture holds no formula",
       "Nie można otworzyć pliku %1: obraz nie zawiera wzoru"},
      {{"convert", "--to", "doc"},
       {},
       "--to doc: unknown format (see --help)",
       "--to doc: nieznany format (zobacz --help)"},
  };
  // Each case runs twice, in the default English environment and under pl_PL.UTF-8, and standard
  // error must match exactly.
  for (const Case& c : cases) {
    // Only the picture message holds %1; arg fills it with the path, the last argument. The other
    // messages have no placeholder and come back unchanged.
    const auto line = [&c](const char* text) {
      return QStringLiteral("formulant-cli: %1\n").arg(QString::fromUtf8(text).arg(c.args.last()));
    };
    EXPECT_EQ(QString::fromUtf8(cli(c.args, c.input).err), line(c.english));
    EXPECT_EQ(QString::fromUtf8(cli(c.args, c.input, QStringLiteral("pl_PL.UTF-8")).err),
              line(c.polish));
  }
  // The help text follows the same rule, down to its first word.
  EXPECT_TRUE(cli({"--help"}).out.startsWith("Usage: formulant-cli COMMAND"));
  EXPECT_TRUE(QString::fromUtf8(cli({"--help"}, {}, QStringLiteral("pl_PL.UTF-8")).out)
                  .startsWith(u"Użycie: formulant-cli POLECENIE"));
}

// Usage errors exit with 1, file problems and size limits with 2, and formula faults such as
// nesting with 3. Each failure is one prefixed English line on standard error, with nothing on
// standard output.
TEST(Cli, FailuresAreOneLineWithTheirStatus) {
  QTemporaryDir dir;
  const QString notes = dir.filePath(QStringLiteral("notes.txt"));
  writeBytes(notes, "x");
  const QString picture = dir.filePath(QStringLiteral("plain.bmp"));
  writeBytes(picture, "BM picture data without a formula");
  // One level past the limit: each fraction holds the next in its first field and closes with an
  // empty second field.
  const int levels = formulant::markup::kMaxNesting + 1;
  const QByteArray deep =
      QByteArray("\\MFRMfrac{").repeated(levels) + "x" + QByteArray("}{}").repeated(levels);
  // Longer than any formula may be, on any machine.
  const QByteArray tooLong(formulant::markup::kMaxFormulaText + 1, 'x');
  // A formula 37 540 pixels tall at 100 %, four times that at 400 %: more than a bitmap may have.
  const QString tall = dir.filePath(QStringLiteral("tall.tex"));
  // 1500 nested fractions, far too tall for a GIF at 400 %.
  writeBytes(tall,
             QByteArray("\\MFRMfrac{a}{").repeated(1500) + "b" + QByteArray("}").repeated(1500));
  struct Case {
    const char* name;
    QStringList args;
    QByteArray input;
    int status;
  };
  const Case cases[] = {
      {"no_command", {}, {}, 1},
      {"unknown_command", {"draw"}, {}, 1},
      {"unknown_option", {"convert", "--fast"}, {}, 1},
      {"sound_needs_a_file", {"convert", "--to", "wav"}, {}, 1},
      {"unknown_format", {"convert", "--to", "tiff"}, {}, 1},
      {"picture_needs_a_file", {"convert", "--to", "png"}, {}, 1},
      {"zoom_out_of_range", {"convert", "--zoom", "500"}, {}, 1},
      {"zoom_not_a_number", {"convert", "--zoom", "big"}, {}, 1},
      {"bad_from", {"convert", "--from", "tex"}, {}, 1},
      {"too_many_paths", {"convert", "a.tex", "b.tex", "c.tex"}, {}, 1},
      {"import_takes_no_file", {"import-latex", "x.tex"}, {}, 1},
      {"missing_file", {"convert", dir.filePath(QStringLiteral("none.tex"))}, {}, 2},
      {"unknown_extension", {"convert", notes}, {}, 2},
      {"picture_without_formula", {"convert", picture}, {}, 2},
      {"unwritable_output",
       {"convert", "-", dir.filePath(QStringLiteral("no/dir/out.tex"))},
       "x",
       2},
      {"nested_too_deeply", {"convert", "--from", "markup"}, deep, 3},
      {"input_too_long", {"convert"}, tooLong, 2},
      {"import_too_long", {"import-latex"}, tooLong, 2},
      {"picture_too_large",
       {"convert", "--zoom", "400", "--to", "gif", tall, dir.filePath("tall.gif")},
       {},
       2},
  };
  for (const Case& c : cases) {
    const Result r = cli(c.args, c.input);
    EXPECT_EQ(r.status, c.status) << c.name << ": " << r.err.toStdString();
    // Only the case with no arguments at all is spared the standard error checks.
    if (c.status != 1 || !c.args.isEmpty()) {
      EXPECT_TRUE(r.err.startsWith("formulant-cli: ")) << c.name << ": " << r.err.toStdString();
      EXPECT_EQ(r.err.count('\n'), 1) << c.name << ": " << r.err.toStdString();
      // In English throughout, the reasons of the lower layers too.
      static const QRegularExpression polish(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
      EXPECT_FALSE(QString::fromUtf8(r.err).contains(polish))
          << c.name << ": " << r.err.toStdString();
    }
    EXPECT_TRUE(r.out.isEmpty()) << c.name;
  }
  // The failed picture save must not leave a partial file behind.
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("tall.gif"))));
}

// Standard input is read from where it stands, whatever it is: a file the shell has read a line
// of, a pipe.
TEST(Cli, StandardInputIsReadFromWhereItStands) {
  // The shell reads one line from the file, then execs the program on the same open descriptor.
  // The program must therefore read from the current offset without rewinding, and its output must
  // match piping just the rest.
  QTemporaryDir dir;
  const QString input = dir.filePath(QStringLiteral("in.txt"));
  writeBytes(input, "skipped line\n\\frac{a}{b}");
  QProcess shell;
  // After the -c script, the program path becomes $0 and the input file becomes $1.
  shell.start(
      QStringLiteral("/bin/sh"),
      {QStringLiteral("-c"), QStringLiteral("(read -r line; exec \"$0\" import-latex) < \"$1\""),
       QStringLiteral(FORMULANT_CLI_PATH), input});
  ASSERT_TRUE(shell.waitForFinished(30000));
  EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
  EXPECT_EQ(shell.readAllStandardOutput(), cli({"import-latex"}, "\\frac{a}{b}").out);
}

// The layout JSON gives each element's kind, size and children. At 100 % the row starts 10 in,
// each field of the fraction is 20 tall, and the fraction is 20 + 20 + 5 = 45. The numerator x is
// italic and the denominator 2 is not.
TEST(Cli, LayoutIsTheLaidOutTreeAsJson) {
  const Result r = cli({"convert", "--to", "layout"}, "\\frac{x}{2}");
  ASSERT_EQ(r.status, 0) << r.err.toStdString();
  const QJsonObject root = QJsonDocument::fromJson(r.out).object();
  EXPECT_EQ(root["kind"].toString(), "TElist");
  EXPECT_EQ(root["left"].toInt(), 10);
  const QJsonObject frac = root["row"].toArray().at(0).toObject();
  EXPECT_EQ(frac["kind"].toString(), "TEfrac");
  EXPECT_EQ(frac["height"].toInt(), 45);
  const QJsonObject x = frac["indH"].toObject()["row"].toArray().at(0).toObject();
  EXPECT_EQ(x["text"].toString(), "x");
  EXPECT_TRUE(x["italic"].toBool());
  EXPECT_EQ(x["field"].toObject()["height"].toInt(), 20);
  EXPECT_FALSE(frac["indL"].toObject()["row"].toArray().at(0).toObject()["italic"].toBool());

  // At 150 % the margin and fields scale, to 15 and 30, while the gap does not: 30 + 30 + 5 = 65.
  const Result zoomed = cli({"convert", "--to", "layout", "--zoom", "150"}, "\\frac{x}{2}");
  const QJsonObject big = QJsonDocument::fromJson(zoomed.out).object();
  EXPECT_EQ(big["left"].toInt(), 15);
  EXPECT_EQ(big["row"].toArray().at(0).toObject()["height"].toInt(), 30 + 30 + 5)
      << "the gap stays 5";
}

// Each sample at two zooms in nine formats. The expected raster size comes from the layout: for
// example, width 100 with left 10 gives 120 pixels.
TEST(Cli, RendersTheSamplesInEveryFormat) {
  QTemporaryDir dir;
  for (const char* sample : {"every_kind.tex", "greek_and_symbols.tex", "decorations.tex"}) {
    const QString input = QStringLiteral(FORMULANT_TEST_DATA "/") + QLatin1String(sample);
    for (const char* zoom : {"100", "300"}) {
      const Result layout = cli({"convert", "--to", "layout", "--zoom", zoom, input});
      ASSERT_EQ(layout.status, 0) << sample << ": " << layout.err.toStdString();
      const QJsonObject root = QJsonDocument::fromJson(layout.out).object();
      const QSize size(root["width"].toInt() + 2 * root["left"].toInt(),
                       root["height"].toInt() + 2 * root["top"].toInt());
      for (const char* format :
           {"png", "bmp", "gif", "jpg", "wmf", "wmf16", "svg", "pdf", "nivra"}) {
        // File names are sample-zoom.extension, with nivra written as .xml and wmf16 as .16.wmf,
        // so the extension selects the format again on reopening.
        const QString out =
            dir.filePath(QStringLiteral("%1-%2.%3")
                             .arg(QLatin1String(sample), QLatin1String(zoom),
                                  QLatin1String(format == QByteArray("nivra")   ? "xml"
                                                : format == QByteArray("wmf16") ? "16.wmf"
                                                                                : format)));
        const Result r = cli({"convert", "--to", format, "--zoom", zoom, input, out});
        ASSERT_EQ(r.status, 0) << sample << " " << format << ": " << r.err.toStdString();
        ASSERT_TRUE(QFile::exists(out)) << out.toStdString();
        // The SVG holds the formula, so reading it back must give the sample's markup.
        if (QByteArray(format) == "svg") {  // opens again as the formula
          const Result back = cli({"convert", out});
          EXPECT_EQ(back.out, cli({"convert", input}).out) << out.toStdString();
        }
        // A substring test on a space-separated list; PDF and nivra are only checked for
        // existence.
        if (QByteArray("png bmp gif jpg wmf wmf16").contains(format)) {
          // Metafile sizes are not checked, only raster ones.
          if (!QByteArray(format).startsWith("wmf")) {
            // The margins make the size; the tall angle brackets of every_kind reach above the
            // top margin, and the picture grows there to take them in.
            const QSize written = QImage(out).size();
            EXPECT_EQ(written.width(), size.width()) << out.toStdString();
            if (QByteArray(sample) == "every_kind.tex") {
              EXPECT_GT(written.height(), size.height()) << out.toStdString();
            } else {
              EXPECT_EQ(written.height(), size.height()) << out.toStdString();
            }
          }
          // Saved as a picture, the formula opens again as it was.
          const Result back = cli({"convert", out});
          const Result original = cli({"convert", input});
          EXPECT_EQ(back.out, original.out) << out.toStdString() << back.err.toStdString();
        }
      }
    }
  }
}

// The nivra output takes a base path without an extension and writes base.xml beside base.bmp,
// naming the bitmap by file name only. An empty formula gives an empty equation element.
TEST(Cli, SymbolListOfTheEmptyFormula) {
  QTemporaryDir dir;
  const QString base = dir.filePath(QStringLiteral("formula"));
  const Result r = cli({"convert", "--to", "nivra", "-", base}, "");
  ASSERT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_EQ(formulant::testing::FileBytes(base + ".xml"),
            "<?xml version=\"1.0\" encoding=\"windows-1250\" standalone=\"no\" ?>\r\n"
            "<equation src=\"formula.bmp\">\r\n\r\n</equation>\r\n");
  EXPECT_EQ(QImage(base + ".bmp").size(), QSize(31, 40));
}

// Both formats must fail with status 2 and leave the old bytes in place.
TEST(Cli, AFailedSaveLeavesTheOldFile) {
  // Brackets nested 150 deep make a picture far too tall to be a bitmap or a classic metafile.
  const QByteArray huge = QByteArray("\\MFRMbrackets{\\left(}{").repeated(150) + "x" +
                          QByteArray("}{\\right)}").repeated(150);
  for (const char* format : {"gif", "wmf16"}) {
    // A fresh directory per format, so the single-file count sees only this format's run.
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("wzor.") + QLatin1String(format));
    writeBytes(old, "the old picture");
    const Result r = cli({"convert", "--from", "markup", "--to", format, "-", old}, huge);
    EXPECT_EQ(r.status, 2) << format << ": " << r.err.toStdString();
    EXPECT_EQ(formulant::testing::FileBytes(old), "the old picture") << format;
    // Exactly one file: no temporary or partial output is left beside the old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << format << ": no leftovers";
  }
}

TEST(Cli, SymbolRecordsAtAZoom) {
  // At 210 % the integral sign's top is 55: its record's top is Round(55 x 1.1) = Round(60.5) = 60.
  QTemporaryDir dir;
  const QString base = dir.filePath(QStringLiteral("integral"));
  ASSERT_EQ(cli({"convert", "--from", "markup", "--to", "nivra", "--zoom", "210", "-", base},
                "\\MFRMint{}{}{x}")
                .status,
            0);
  const QByteArray list = formulant::testing::FileBytes(base + ".xml");
  // contains() compares raw bytes, so the attribute order, the quoting and the CRLF must all
  // match.
  EXPECT_TRUE(
      list.contains("<symbol left=\"21\" top=\"60\" right=\"39\" bottom=\"126\" "
                    "txtdesc=\"\xf2\" fontsize=\"-53\" fontstyle=\"\" "
                    "fontname=\"Symbol\"/>\r\n"))
      << list.toStdString();
}

// The help text must reach the commands, the example and the exit status section.
TEST(Cli, HelpShowsTheCommandsAndAnExample) {
  const Result r = cli({"--help"});
  EXPECT_EQ(r.status, 0);
  for (const char* word : {"convert", "import-latex", "import-mathml", "Example", "Exit status"})
    EXPECT_TRUE(r.out.contains(word)) << word;
}

// The plot command samples each input's whole formula as the plot window does and writes the
// chart, or the points themselves.
TEST(Cli, PlotsTheCurvesOfItsInputs) {
  // A CSV row is curve number, x and y. Charts follow the output extension or --to.
  QTemporaryDir dir;
  const QString sine = dir.filePath(QStringLiteral("sin.tex"));
  const QString square = dir.filePath(QStringLiteral("kwadrat.tex"));
  writeBytes(sine, "\\sin x");
  writeBytes(square, "x\\cdot x");

  // The points: about 10 000 from -10 to just below 10, y = sin x, with full precision.
  Result r = cli({"plot", "--to", "csv", sine});
  ASSERT_EQ(r.status, 0) << r.err.toStdString();
  const QList<QByteArray> lines = r.out.trimmed().split('\n');
  // About 10 000 rows, allowing one either way.
  EXPECT_NEAR(lines.size(), 10000, 1);
  // The first, middle and last rows; y must match sin x within 1e-12, which needs full precision
  // in the text.
  for (const QByteArray& line : {lines.front(), lines[5000], lines.back()}) {
    const QList<QByteArray> f = line.split(',');
    ASSERT_EQ(f.size(), 3) << line.toStdString();
    EXPECT_EQ(f[0], "1");
    EXPECT_NEAR(f[2].toDouble(), std::sin(f[1].toDouble()), 1e-12) << line.toStdString();
  }
  EXPECT_EQ(lines.front().split(',')[1], "-10");
  EXPECT_LT(lines.back().split(',')[1].toDouble(), 10);

  // Two inputs are two curves, one after another; the last path is the output.
  const QString csv = dir.filePath(QStringLiteral("punkty.csv"));
  // --prec 4 gives four points from 0 up to just below 1: 0, 0.25, 0.5 and 0.75. Two curves give 8
  // rows, and curve 2, x times x at 0.75, gives 0.5625.
  r = cli({"plot", "--to", "csv", "--xmin", "0", "--xmax", "1", "--prec", "4", sine, square, csv});
  ASSERT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_EQ(formulant::testing::FileBytes(csv).count('\n'), 8);
  EXPECT_TRUE(formulant::testing::FileBytes(csv).contains("2,0.75,0.5625\n"));

  // The chart as a picture of the size asked, and as the window saves it.
  const QString png = dir.filePath(QStringLiteral("wykres.png"));
  // --size sets the exact pixel size.
  ASSERT_EQ(cli({"plot", "--to", "png", "--size", "300x200", sine, png}).status, 0);
  EXPECT_EQ(QImage(png).size(), QSize(300, 200));
  const QImage picture(png);
  // Counts pure red pixels; over 100 shows the first curve was drawn.
  int red = 0;  // the first curve's colour
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) red += picture.pixel(x, y) == qRgb(255, 0, 0);
  EXPECT_GT(red, 100);
  const QString emf = dir.filePath(QStringLiteral("wykres.emf"));
  // With no --to, the .emf extension picks the format. An EMF begins with record type 1, and its
  // header carries the " EMF" signature at offset 40.
  ASSERT_EQ(cli({"plot", sine, square, emf}).status, 0);
  const QByteArray bytes = formulant::testing::FileBytes(emf);
  EXPECT_TRUE(bytes.startsWith(QByteArray("\x01\x00\x00\x00", 4)));
  EXPECT_EQ(bytes.mid(40, 4), " EMF");

  // What the window refuses the command refuses too.
  const struct {
    QStringList args;
  } refused[] = {
      {{"plot", "--prec", "0", sine}},     {{"plot", "--xmin", "1.5", sine}},
      {{"plot", "--to", "gif", sine}},     {{"plot", "--size", "0x10", sine}},
      {{"plot", "--decimals", "4", sine}}, {{"plot", "--bogus", sine}},
  };
  for (const auto& c : refused) EXPECT_EQ(cli(c.args).status, 1) << c.args.join(u' ').toStdString();
  // Two formula files are two curves, never a curve and a chart written over the second.
  EXPECT_EQ(cli({"plot", sine, square}).status, 1);
  EXPECT_EQ(formulant::testing::FileBytes(square), "x\\cdot x");
  // Eleven inputs plus the output path, one more curve than allowed.
  QStringList eleven = {QStringLiteral("plot"), QStringLiteral("--to"), QStringLiteral("csv")};
  for (int i = 0; i < 11; ++i) eleven << sine;
  eleven << csv;
  EXPECT_EQ(cli(eleven).status, 1) << "at most 10 curves";
}

}  // namespace
