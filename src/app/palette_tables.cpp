// The four palettes as tables: every button's place, caption, font and what it inserts.

#include <array>

#include "app/palette.h"
#include "convert/sign_names.h"
#include "markup/tables.h"
#include "model/kinds.h"
#include "model/symbol_codes.h"
#include "model/symbol_unicode.h"

namespace formulant::app {

namespace {

using edit::PaletteId;
using edit::TemplateChoice;

// The font names are compared by value later: templateButton gives a button a taller cell only
// when its font equals kSymbol.
const QString kSymbol = QString::fromUtf16(model::kSymbolFont);
const QString kTimes = QString::fromUtf16(model::kTimesFont);
const QString kSans = QStringLiteral("MS Sans Serif");

// The templates palette: 25 × 25 buttons in three rows; column 2 holds the two lists, columns 8
// to 11 the large operators, the decorations and the arrows with texts.
constexpr int kTemplateColumnX[] = {20, 47, 190, 215, 240, 265, 290, 325, 350, 375, 400};
// The rows stand 25 pixels apart, so the 25 × 25 buttons touch. Column 2 (x 47) is never given to
// a button here, since the two lists stand there.
constexpr int kTemplateRowY[] = {12, 37, 62};

// Column and row are counted from 1: column 3, row 2 gives the rectangle at (190, 37). A Symbol
// caption gets a cell 20 high and any other font 17. A button whose template row takes a choice
// first is marked as not inserting on a click.
PaletteButtonEntry templateButton(const char* name, int column, int row, const QString& caption,
                                  const QString& font, TemplateChoice kind, const char* hint) {
  PaletteButtonEntry b;
  b.name = QLatin1String(name);
  b.geometry = QRect(kTemplateColumnX[column - 1], kTemplateRowY[row - 1], 25, 25);
  b.caption = caption;
  b.fontName = font;
  b.cellHeight = font == kSymbol ? 20 : 17;
  b.kind = kind;
  b.insertsOnClick = !edit::TemplateRowOf(kind).takesChoice();
  b.hint = QString::fromUtf8(hint);
  return b;
}

// The caption and font stay empty, so the cell height comes out as 17, the value for a font other
// than kSymbol. Only the picture is set afterwards.
PaletteButtonEntry templatePicture(const char* name, int column, int row, ButtonPicture picture,
                                   TemplateChoice kind, const char* hint) {
  PaletteButtonEntry b = templateButton(name, column, row, {}, {}, kind, hint);
  b.picture = picture;
  return b;
}

// A palette without buttons yet: its caption, full size and the names of its small buttons.
PaletteLayout layout(PaletteId id, const char* caption, QSize full, const char* close,
                     const char* collapse, const char* autoExpand) {
  // The braces follow PaletteLayout's field order: id, caption, full size, the three small
  // buttons' names, then empty buttons and separators.
  return {id,
          QString::fromUtf8(caption),
          full,
          QLatin1String(close),
          QLatin1String(collapse),
          QLatin1String(autoExpand),
          {},
          {}};
}

PaletteLayout templates() {
  // The small buttons' names are given in the order close, collapse, auto-expand, as layout()
  // takes them.
  PaletteLayout p = layout(PaletteId::Templates, "Wzorce", QSize(438, 99), "SpeedButton5",
                           "SpeedButton9", "SpeedButton1");
  auto& b = p.buttons;
  b.push_back(templateButton("SpeedBBrackets", 1, 1, QStringLiteral("(  )"), kSymbol,
                             TemplateChoice::Brackets, "Nawiasy"));
  b.push_back(templateButton("SpeedBFunc", 1, 2, QStringLiteral("sin"), kTimes,
                             TemplateChoice::Func, "Funkcja"));
  b.push_back(templateButton("SpeedBLim", 1, 3, QStringLiteral("lim"), kTimes, TemplateChoice::Lim,
                             "Granica"));
  b.push_back(
      templateButton("SpeedBSum", 3, 1, QStringLiteral("S"), kSymbol, TemplateChoice::Sum, "Suma"));
  b.push_back(templateButton("SpeedBMult", 3, 2, QString(QChar(model::symbol::kProduct)), kSymbol,
                             TemplateChoice::Mult, "Iloczyn"));
  // Heights that differ from the font's default are set on back() right after the push, before the
  // next button is added.
  b.back().cellHeight = 15;
  b.push_back(templateButton("SpeedBInt", 3, 3, QString(QChar(model::symbol::kIntegral)), kSymbol,
                             TemplateChoice::Int, "Całka"));
  b.back().cellHeight = 22;
  b.push_back(templatePicture("SpeedBIndJ", 4, 1, ButtonPicture::IndJ, TemplateChoice::IndJ,
                              "Oba indeksy"));
  b.push_back(templatePicture("SpeedBIndH", 4, 2, ButtonPicture::IndH, TemplateChoice::IndH,
                              "Indeks górny"));
  b.push_back(templatePicture("SpeedBIndL", 4, 3, ButtonPicture::IndL, TemplateChoice::IndL,
                              "Indeks dolny"));
  b.push_back(templatePicture("SpeedBRoot", 5, 1, ButtonPicture::Root, TemplateChoice::Root,
                              "Pierwiastek"));
  b.push_back(
      templatePicture("SpeedBFrac", 5, 2, ButtonPicture::Frac, TemplateChoice::Frac, "Ułamek"));
  b.push_back(templateButton("SpeedBChoose", 5, 3, QStringLiteral("( : )"), kSans,
                             TemplateChoice::Choose, "Symbol Newtona"));
  b.push_back(templateButton("SButmatrix", 6, 1, QStringLiteral(":"), kSymbol, TemplateChoice::Over,
                             "Dwa pola jedno nad drugim"));
  b.push_back(templatePicture("SButtmatrix", 6, 2, ButtonPicture::TOver, TemplateChoice::TOver,
                              "Trzy pola jedno nad drugim"));
  b.push_back(templateButton("SButMTRX", 7, 1, QStringLiteral("3x3"), kTimes,
                             TemplateChoice::Matrix3, "Macierz 3×3"));
  b.push_back(templateButton("SButMTRX4", 7, 2, QStringLiteral("4x4"), kTimes,
                             TemplateChoice::Matrix4, "Macierz 4×4"));
  // The last two buttons pushed are the 3×3 and 4×4 matrices, so both get a cell 15 high.
  b[b.size() - 1].cellHeight = b[b.size() - 2].cellHeight = 15;
  // The three large operators use the sign font, which is not kSymbol, so their cells are 17 high.
  const QString sign = QString::fromUtf16(model::symbol::kSignFont);
  b.push_back(templateButton("SpeedBOint", 8, 1, QStringLiteral("\u222E"), sign,
                             TemplateChoice::ContourIntegral, "Całka krzywoliniowa"));
  b.push_back(templateButton("SpeedBBigCup", 8, 2, QStringLiteral("\u22C3"), sign,
                             TemplateChoice::BigUnion, "Suma zbiorów"));
  b.push_back(templateButton("SpeedBBigCap", 8, 3, QStringLiteral("\u22C2"), sign,
                             TemplateChoice::BigIntersection, "Iloczyn zbiorów"));
  struct Decorated {
    const char* name;
    int column, row;
    TemplateChoice kind;
    const char* hint;
  };
  // Every decoration and arrow button is built the same way: a Decoration picture at its column
  // and row.
  static constexpr Decorated decorated[] = {
      {"SpeedBUnderline", 9, 1, TemplateChoice::Underline, "Podkreślenie"},
      {"SpeedBOverBrace", 9, 2, TemplateChoice::OverBrace, "Klamra nad z opisem"},
      {"SpeedBUnderBrace", 9, 3, TemplateChoice::UnderBrace, "Klamra pod z opisem"},
      {"SpeedBOverArrow", 10, 1, TemplateChoice::OverArrow, "Strzałka nad"},
      {"SpeedBOverBothArrow", 10, 2, TemplateChoice::OverBothArrow, "Strzałka w obie strony nad"},
      {"SpeedBBoxed", 10, 3, TemplateChoice::Boxed, "Ramka"},
      {"SpeedBCancel", 11, 1, TemplateChoice::Cancel, "Przekreślenie"},
      {"SpeedBXArrow", 11, 2, TemplateChoice::LabelledArrow, "Strzałka z opisem"},
      {"SpeedBXDoubleArrow", 11, 3, TemplateChoice::LabelledDoubleArrow,
       "Podwójna strzałka z opisem"},
  };
  for (const Decorated& d : decorated) {
    b.push_back(
        templatePicture(d.name, d.column, d.row, ButtonPicture::Decoration, d.kind, d.hint));
    // The mark's name is copied from the template row of the button's kind, so the button draws
    // what that row names.
    b.back().decoration = QStringView(edit::TemplateRowOf(d.kind).decoration).toString();
  }
  return p;
}

// A row of 20 × 25 sign buttons: the stored characters at the given x positions. A Greek
// letter is hinted by its name ("alfa"); another sign by its markup command (\leq), with its
// name for a screen reader.
void signRow(PaletteLayout& p, int y, std::u16string_view captions, const int* xs,
             const QString& font, bool named = false) {
  // Without xs, the buttons stand 20 apart from x 20: the fourth is at x 80. When xs is given, it
  // must hold at least as many positions as there are captions.
  for (size_t i = 0; i < captions.size(); ++i) {
    PaletteButtonEntry b;
    b.geometry = QRect(xs ? xs[i] : 20 + 20 * int(i), y, 20, 25);
    b.caption = QString(QChar(captions[i]));
    b.fontName = font;
    // The number counts the buttons already on the palette. On the Greek palette the second row's
    // first button follows the first row's 28 and becomes Sign29.
    b.name = QStringLiteral("Sign%1").arg(p.buttons.size() + 1);
    if (named) {
      b.hint = convert::SignName(captions[i]);
    } else {
      // The markup command is trimmed before it becomes the hint, and the sign's name goes to the
      // screen reader separately.
      b.hint = markup::SymbolCommand(b.caption).trimmed();
      b.spoken = convert::SignName(captions[i]);
      // The cross and the dot are both read "razy" in a formula; on the palette the dot is
      // named by what it shows.
      if (b.caption == QStringLiteral("\u00D7")) b.spoken += QStringLiteral(" (kropka)");
    }
    // Buttons are appended in caption order, so a palette's button indices follow its rows.
    p.buttons.push_back(b);
  }
}

PaletteLayout greek() {
  PaletteLayout p = layout(PaletteId::Greek, "Alfabet grecki", QSize(585, 65), "SpeedButton66",
                           "SpeedButton65", "SpeedButton70");
  // Both Greek rows are named rows, so each hint is the letter's name and no spoken name is set.
  // 28 buttons at 20 pixels from x 20 end at x 580, inside the width of 585.
  signRow(p, 7, u"abcdefjghiklmnopvqJrsVtuwxyz", nullptr, kSymbol, true);
  signRow(p, 33, u"ABCDEFGHIKLMNOPQRSTUWXYZ", nullptr, kSymbol, true);
  return p;
}

PaletteLayout symbols() {
  PaletteLayout p = layout(PaletteId::Symbols, "Symbole", QSize(487, 85), "SpeedButton10",
                           "SpeedButton9", "SpeedButton29");
  // Seven groups: relations, arithmetic, double arrows, single arrows, logic, sets, analysis.
  static constexpr int upperX[] = {20,  40,  70,  90,  110, 160, 230, 280,
                                   300, 330, 350, 370, 390, 420, 440, 460};
  static constexpr int middleX[] = {20,  40,  70,  90,  110, 140, 160, 180, 210, 230,
                                    250, 280, 300, 330, 350, 370, 420, 440, 460};
  static constexpr int lowerX[] = {20,  40,  70,  90,  160, 230, 280,
                                   300, 330, 350, 370, 420, 440, 460};
  // Each row's positions leave gaps where a group ends; the bars in separators stand in those
  // gaps.
  signRow(p, 5,
          u"\u0141\u0142\u00B1\u00B7\u00C4\u00DD\u00AD\u0022\u0024\u00CB\u011A\u00CD\u0106\u00B6"
          u"\u0143\u0104",
          upperX, kSymbol);
  signRow(p, 30,
          u"\u0105\u015F\u00B4\u00B8\u0139\u00DC\u0170\u0162\u00AC\u00AB\u00AE\u0158\u0027\u010C"
          u"\u00C9\u0118\u00C1\u00C2\u0154",
          middleX, kSymbol);
  signRow(p, 55,
          u"\u00BB\u0040\u002A\u00D7\u00DF\u017B\u016E\u00DA\u00C7\u010E\u00CE\u005E\u0110\u00B0",
          lowerX, kSymbol);
  // There are six bars for the seven groups, each given by its x in the same coordinates as the
  // buttons.
  p.separators = {65, 135, 205, 275, 325, 415};
  return p;
}

PaletteLayout accents() {
  PaletteLayout p = layout(PaletteId::Accents, "Daszki i tyldy", QSize(143, 62), "SpeedButton5",
                           "SpeedButton65", "SpeedButton70");
  struct Accent {
    const char* name;
    const char16_t* caption;
    bool times;
    bool bold;
  };
  // Each entry's first flag picks Times over Symbol for the caption, and the second makes it bold.
  static constexpr Accent rows[2][5] = {
      {{"SpeedButton2", u"\u016E", false, false},
       {"SpeedButton3", u"~", false, false},
       {"SpeedButton58", u"\u02D8", false, false},
       {"SpeedButton4", u"\u00AE", false, false},
       {"SpeedButton60", u"\u00D7", false, true}},
      {{"SpeedButton1", u"\u00DA", false, false},
       {"SpeedButton57", u"\u010C", false, false},
       {"SpeedButton62", u"`", true, true},
       {"SpeedButton59", u"-", false, false},
       {"SpeedButton6", u"\u00D7\u00D7", false, true}},
  };
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 5; ++column) {
      const Accent& a = rows[row][column];
      PaletteButtonEntry b;
      b.name = QLatin1String(a.name);
      // Rows stand 26 pixels apart, a pixel more than a button's height: column 2, row 1 gives
      // (60, 32).
      b.geometry = QRect(20 + 20 * column, 6 + 26 * row, 20, 25);
      b.caption = QString::fromUtf16(a.caption);
      b.fontName = a.times ? kTimes : kSymbol;
      b.bold = a.bold;
      // Only a hint is set: its value is the accent's spoken name, and there is no separate spoken
      // name.
      b.hint = markup::AccentSpokenName(b.caption);
      p.buttons.push_back(b);
    }
  }
  return p;
}

}  // namespace

const PaletteLayout& PaletteLayoutOf(PaletteId id) {
  // The tables are built once, on the first call, as a function-local static. The array is indexed
  // by the id's value, so the order of the four builders must follow PaletteId's values.
  static const std::array<PaletteLayout, edit::kPaletteCount> layouts = {templates(), greek(),
                                                                         symbols(), accents()};
  // The id is not checked against the array's size: it must be one of the four palettes.
  return layouts[size_t(id)];
}

}  // namespace formulant::app
