// The form template interpreter on the recording printer: item columns,
// sources, paragraph templates, every alignment and figure, base-line
// moves, and the form's checks, missing file and missing section.
#include <gtest/gtest.h>

#include "print/page_header.h"
#include "print/templates/template_form.h"
#include "print/templates/template_item.h"
#include "print/templates/template_printer.h"
#include "registers/employer_register.h"
#include "registers/worker_register.h"
#include "resources/shipped_files.h"
#include "tests/payroll/file_bytes.h"
#include "tests/print/print_fixture.h"
#include "tests/print/template_line.h"
#include "tests/registers/record_builder.h"

namespace tv::test {
namespace {

// 600 dpi: a tenth of a millimetre is 600 / 254 pixels.
int Px(int tenths) { return tenths * 600 / 254; }

// ItemLine writes each field in its fixed column and ParseTemplateItem reads it back. An offset
// that ends in x, such as " 15x", sets horizontal with offset 15, while "40" alone does not. The
// weight 'b' means bold, after '+' sets advanceAfter, and the Latin-1 text is read back as UTF-8.
TEST(TemplateItem, ReadsEveryColumn) {
  Line l;
  l.drawing = '4';
  l.face = 't';
  l.x1 = 100;
  l.y1 = "20";
  l.x2 = 900;
  l.y2 = 80;
  l.capOffset = " 15x";
  l.capSize = 8;
  l.capWeight = 'b';
  l.capAlign = 'c';
  l.valOffset = "40";
  l.valSize = 12;
  l.valAlign = 'e';
  l.kind = '~';
  l.source = 'c';
  l.field = 114;
  l.after = '+';
  l.text = "Sal\xe1rio";
  TemplateItem i = ParseTemplateItem(ItemLine(l));
  EXPECT_EQ(i.drawing, '4');
  EXPECT_EQ(i.face, 't');
  EXPECT_EQ(i.x1, 100);
  EXPECT_EQ(i.y1, 20);
  EXPECT_EQ(i.x2, 900);
  EXPECT_EQ(i.y2, 80);
  EXPECT_EQ(i.baseMove, 0);
  EXPECT_TRUE(i.caption.horizontal);
  EXPECT_EQ(i.caption.offset, 15);
  EXPECT_EQ(i.caption.size, 8);
  EXPECT_TRUE(i.caption.bold);
  EXPECT_EQ(i.caption.align, 'c');
  EXPECT_FALSE(i.value.horizontal);
  EXPECT_EQ(i.value.offset, 40);
  EXPECT_EQ(i.value.size, 12);
  EXPECT_FALSE(i.value.bold);
  EXPECT_EQ(i.value.align, 'e');
  EXPECT_EQ(i.kind, '~');
  EXPECT_EQ(i.source, 'c');
  EXPECT_EQ(i.field, 114);
  EXPECT_TRUE(i.advanceAfter);
  EXPECT_EQ(i.text, "Salário");
}

// A y1 that ends in + or - becomes a base-line move and leaves y1 at 0: "50+" gives 50 and "120-"
// gives -120. Caption sizes are clamped to 5..26, so 3 reads as 5 and 30 reads as 26.
TEST(TemplateItem, BaseLineMovesSizeClampsAndShortLines) {
  struct Case {
    std::string y1;
    int capSize;
    int baseMove, y1Read, sizeRead;
  } cases[] = {
      {"50+", 3, 50, 0, 5}, {"120-", 30, -120, 0, 26}, {"35", 26, 0, 35, 26}, {"0", 5, 0, 0, 5}};
  for (const Case& c : cases) {
    Line l;
    l.y1 = c.y1;
    l.capSize = c.capSize;
    TemplateItem i = ParseTemplateItem(ItemLine(l));
    EXPECT_EQ(i.baseMove, c.baseMove) << c.y1;
    EXPECT_EQ(i.y1, c.y1Read) << c.y1;
    EXPECT_EQ(i.caption.size, c.sizeRead) << c.capSize;
  }
  // A line that stops after x1 keeps the defaults for every later column, and an empty line yields
  // a blank drawing.
  TemplateItem shortLine = ParseTemplateItem("4a  100");
  EXPECT_EQ(shortLine.drawing, '4');
  EXPECT_EQ(shortLine.x1, 100);
  EXPECT_EQ(shortLine.x2, 0);
  EXPECT_EQ(shortLine.kind, ' ');
  EXPECT_EQ(shortLine.text, "");
  EXPECT_EQ(ParseTemplateItem("").drawing, ' ');
}

// Writes one employer record and one worker record into the shipped folder and reads both as
// record 0 for the sources. It adds two code descriptions and a window that answers only for
// control 116.
class Template : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    resources::SetShippedFolder(Folder());
    WriteFileBytes(kEmployerFile,
                   BuildRecord(EmployerRegister(), {{kEmployerCode, "00001"},
                                                    {kEmployerName, "Padaria Central"},
                                                    {kEmployerDocument, "11.222.333/0001-81"}}));
    WriteFileBytes(kWorkerFile, BuildRecord(WorkerRegister(), {{kWorkerCode, "00007"},
                                                               {kWorkerName, "Maria da Silva"},
                                                               {18, "123.456.789-09"},
                                                               {kWorkerLeavingCause, "02"},
                                                               {kWorkerBaseSalary, "2.500,00"},
                                                               {kWorkerEmployer, "00001"}}));
    // The second description has two spaces after its code, and the 'd' case below expects it
    // without them.
    sources_ = ReadTemplateSources(0, 0, {"101.001 Justa causa", "101.002  Sem justa causa"});
    sources_.windowText = [](int control) { return control == 116 ? "31/03/2025" : ""; };
  }
  void TearDown() override {
    resources::SetShippedFolder("");
    PrintTest::TearDown();
  }
  // The lines printed on one page from base line 0 at x0 0.
  int Print(const std::vector<std::string>& lines, int base = 0) {
    // The page has to be opened and ended and the job closed, in this order, before Doc() holds
    // the finished page. The value returned is the base line after the items.
    EXPECT_TRUE(Open(1));
    ctx_.surface->StartPage();
    const int after = PrintTemplateItems(ctx_, lines, 0, base, sources_);
    ctx_.surface->EndPage();
    ClosePrintJob(ctx_);
    return after;
  }
  // Returns the first text that matches exactly, or nullptr, so the tests assert the pointer
  // before they read through it.
  const gdi::RecordedText* Text(const std::string& t) {
    for (const gdi::RecordedText& r : Doc().texts)
      if (r.text == t) return &r;
    return nullptr;
  }
  TemplateSources sources_;
};

// Source '0' and 'b' read the employer, 'c' the worker, 'd' the code descriptions and 'a' the
// window. A field or source with nothing behind it gives "". Case 'd' 101 gives the description of
// 101.002, whose last digits match the worker's leaving cause "02".
TEST_F(Template, SourcesReadTheRecordsTheWindowAndTheCodeDescriptions) {
  struct Case {
    char source;
    int field;
    const char* value;
  } cases[] = {
      {'0', 0, "11.222.333/0001-81"},
      {'b', 1, "Padaria Central"},
      {'b', 90, "11.222.333/0001-81"},
      {'c', 1, "Maria da Silva"},
      {'c', 999, ""},
      {'d', 101, "Sem justa causa"},
      {'d', 1, ""},
      {'a', 116, "31/03/2025"},
      {'i', 1, ""},
      {'j', 90, ""},
      {'x', 1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SourceValue(sources_, c.source, c.field), c.value) << c.source << c.field;
}

// ^ inserts a field and ~ inserts it as money; field 114 is the base salary, 2.500,00. An
// upper-case source with Lnnn becomes nnn underscores, so L008 gives eight. "^c2" lacks a
// three-digit field and stays as written.
TEST_F(Template, ParagraphTemplatesInsertValuesMoneyAndBlanksToFillByHand) {
  EXPECT_EQ(ExpandParagraphTemplate("Eu, ^c001, CPF ^c018, recebi R$ ~c114.", sources_),
            "Eu, Maria da Silva, CPF 123.456.789-09, recebi R$ 2.500,00.");
  EXPECT_EQ(ExpandParagraphTemplate("RG ^C024L008 em ^A116L010.", sources_),
            "RG ________ em 31/03/2025.");
  EXPECT_EQ(ExpandParagraphTemplate("a ^c2 b ~", sources_), "a ^c2 b ~");  // no field: as it is
}

TEST_F(Template, ABaseLineMoveLowersTheItemAndEveryOneAfterIt) {
  Line first;
  first.text = "A";
  first.x2 = 500;
  Line moved = first;
  moved.y1 = "50+";
  moved.text = "B";
  Line after = first;
  after.y1 = "10";
  after.text = "C";
  // Px(50) = 30000 / 254 = 118 and Px(10) = 23. So A is at 1000, B at 1118, C at 1118 + 23 = 1141,
  // and the base line returned is 1118.
  const int end = Print({ItemLine(first), ItemLine(moved), ItemLine(after)}, 1000);
  ASSERT_TRUE(Text("A") && Text("B") && Text("C"));
  EXPECT_EQ(Text("A")->y, 1000);
  EXPECT_EQ(Text("B")->y, 1000 + Px(50));
  EXPECT_EQ(Text("C")->y, 1000 + Px(50) + Px(10));
  EXPECT_EQ(end, 1000 + Px(50));
}

TEST_F(Template, AlignmentsPlaceTheTextBetweenTheOffsetAndX2) {
  auto item = [](char align, const char* text) {
    Line l;
    l.x1 = 100;
    l.x2 = 900;
    l.capOffset = " 20x";
    l.capAlign = align;
    l.text = text;
    return ItemLine(l);
  };
  Print({item('c', "centro"), item('d', "fim"), item(' ', "esquerda"),
         item(' ', std::string(200, 'W').c_str())});
  // x = Px(100) + Px(20) = 236 + 47 = 283 and x2 = Px(900) = 2125. "centro" is centred on (283 +
  // 2125) / 2 = 1204.
  const int x = Px(100) + Px(20), x2 = Px(900);
  // The expectations take each character to be six tenths of the font's pixel height wide.
  const int charWidth = Doc().texts[0].font.pixelHeight * 6 / 10;
  EXPECT_EQ(Text("centro")->x, (x + x2) / 2 - 6 * charWidth / 2);
  EXPECT_EQ(Text("fim")->x, x2 - 3 * charWidth);
  EXPECT_EQ(Text("esquerda")->x, x);
  const gdi::RecordedText& clipped = Doc().texts.back();
  // The 200 W are cut to as many characters as fit whole between x and x2, and one more would not
  // fit.
  EXPECT_LE(static_cast<int>(clipped.text.size()) * charWidth, x2 - x);  // clipped at x2
  EXPECT_GT(static_cast<int>(clipped.text.size() + 1) * charWidth, x2 - x);
}

// Field 18 of the worker is the CPF. Value alignment 'e' draws each character as its own text, 120
// pixels after the one before.
TEST_F(Template, BoxesTakeOneCharacterEach508MillimetresApartDroppingThoseNearX2) {
  Line l;
  l.x1 = 0;
  l.kind = '^';
  l.source = 'c';
  l.field = 18;
  l.valAlign = 'e';
  auto digits = [&](int x2) {
    l.x2 = x2;
    Print({ItemLine(l)});
    std::string shown;
    for (const gdi::RecordedText& t : Doc().texts) {
      EXPECT_EQ(t.x, static_cast<int>(shown.size() * 120));  // 5,08 mm at 600 dpi
      shown += t.text;
    }
    return shown;
  };
  // Px(700) = 1653, and the fourteenth box starts at 13 × 120 = 1560.
  EXPECT_EQ(digits(700), "123.456.789-09");  // the last of 14 boxes starts at 66,04 mm
  // The ninth character starts at 40,64 mm: drawn up to x2 = 41,64 mm, not at 41,6.
  EXPECT_EQ(digits(417), "123.456.7");
  EXPECT_EQ(digits(416), "123.456.");
}

TEST_F(Template, FiguresAreDrawnAtTheirCorners) {
  Line l;
  l.x1 = 100;
  l.y1 = "20";
  l.x2 = 300;
  l.y2 = 80;
  std::vector<std::string> lines;
  for (char d : {'1', '3', '4', '5', '9'}) {
    l.drawing = d;
    lines.push_back(ItemLine(l));
  }
  Print(lines, 500);
  // x1 = 236, x2 = Px(300) = 708, y1 = 500 + 47 = 547 and y2 = 500 + 188 = 688.
  const int x1 = Px(100), y1 = 500 + Px(20), x2 = Px(300), y2 = 500 + Px(80);
  const auto& ls = Doc().lines;
  // Going by these counts, drawing '9' adds no line and no picture.
  ASSERT_EQ(ls.size(), 1u + 3 + 4 + 4);  // line, open box, rectangle, grey rectangle's frame
  EXPECT_EQ(std::make_tuple(ls[0].x1, ls[0].y1, ls[0].x2, ls[0].y2),
            std::make_tuple(x1, y1, x2, y2));
  // The open box: down the left side to y2 + 1, along the bottom, up the right side.
  EXPECT_EQ(std::make_tuple(ls[1].x1, ls[1].y1, ls[1].x2, ls[1].y2),
            std::make_tuple(x1, y1, x1, y2 + 1));
  EXPECT_EQ(std::make_tuple(ls[2].y1, ls[2].x2, ls[2].y2), std::make_tuple(y2 + 1, x2, y2 + 1));
  EXPECT_EQ(std::make_tuple(ls[3].x1, ls[3].y2), std::make_tuple(x2, y1));
  ASSERT_EQ(Doc().pictures.size(), 1u);  // the grey fill, under its frame
  EXPECT_EQ(Doc().pictures[0].target.x, x1);
  // The fill counts both edges, so its width is 708 − 236 + 1 = 473.
  EXPECT_EQ(Doc().pictures[0].target.w, x2 - x1 + 1);
}

// Face 't' gives Times New Roman. A caption size of 3 is clamped to 5 points, which is 42 pixels
// at 600 dpi, and a value size of 30 is clamped to 26 points, 217 pixels. The value offset "30"
// has no x, so it lowers the value by Px(30) = 70. The second line's blank face keeps the face
// that was set before it.
TEST_F(Template, FacesSizesAndWeightsOfCaptionAndValue) {
  Line l;
  l.face = 't';
  l.x2 = 1000;
  l.capSize = 3;
  l.capWeight = 'b';
  l.valSize = 30;
  l.valOffset = "30";
  l.kind = '^';
  l.source = 'b';
  l.field = 1;
  l.text = "Empregador";
  Line keep;
  keep.x2 = 1000;
  keep.text = "Mesma fonte";
  Print({ItemLine(l), ItemLine(keep)});
  EXPECT_EQ(Text("Empregador")->font.face, "Times New Roman");
  EXPECT_EQ(Text("Empregador")->font.pixelHeight, 42);  // 5 points at 600 dpi
  EXPECT_EQ(Text("Empregador")->font.weight, 700);
  EXPECT_EQ(Text("Padaria Central")->font.pixelHeight, 217);  // 26 points
  EXPECT_EQ(Text("Padaria Central")->font.weight, 400);
  EXPECT_EQ(Text("Padaria Central")->y, Px(30));
  EXPECT_EQ(Text("Mesma fonte")->font.face, "Times New Roman");
}

// Kind '@' wraps the expanded paragraph into at most field = 2 lines, each 23/20 of the font
// height tall. With after '+', the base line moves past those lines, so the next item starts below
// them.
TEST_F(Template, ParagraphsWrapJustifyStopAtTheirLinesAndMoveTheBaseLine) {
  Line p;
  p.x2 = 400;  // 40 mm: about 20 characters of 10 points
  p.kind = '@';
  p.field = 2;
  p.after = '+';
  p.text = "Eu, ^c001, declaro que recebi a quantia de ~c114 referente a tudo.";
  Line next;
  next.x2 = 400;
  next.text = "depois";
  const int end = Print({ItemLine(p), ItemLine(next)});
  ASSERT_GE(Doc().texts.size(), 3u);
  EXPECT_EQ(Doc().texts[0].text.rfind("Eu, Maria", 0), 0u);
  const int lineHeight = Doc().texts[0].font.pixelHeight * 23 / 20;
  EXPECT_EQ(end, 2 * lineHeight);  // at most two lines
  EXPECT_EQ(Text("depois")->y, 2 * lineHeight);
  for (const gdi::RecordedText& t : Doc().texts) EXPECT_EQ(t.text.find("~c"), std::string::npos);
}

class TemplateForms : public Template {
 protected:
  // Templates are read from D02.DEN in the test folder, one CRLF line each.
  void WriteTemplates(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    WriteFileBytes(Folder() + "/D02.DEN", bytes);
  }
  // One worker, employer record 0 and the defaults for everything else.
  TemplateForm Form(int id) {
    TemplateForm f;
    f.formId = id;
    f.employerRecord = 0;
    f.workers = {0};
    f.documentName = "Formulário";
    return f;
  }
};

// No D02.DEN is written here, so the form stops before any document is started.
TEST_F(TemplateForms, AMissingTemplateFileStopsWithTheDriverMessage) {
  EXPECT_FALSE(PrintTemplateForm(nullptr, Form(304)));
  EXPECT_NE(Output().find("[Driver] Erro ao abrir o driver de impressão.\\n\\nAtualize o sistema "
                          "para reinstalar o driver."),
            std::string::npos)
      << Output();
  EXPECT_TRUE(driver_->documents.empty());
}

// The file only has [B310], while form 304 prints [B304]. The page then carries kVendorAddress as
// its one text.
TEST_F(TemplateForms, AMissingSectionPrintsAPageWithTheHeaderOnly) {
  Line l;
  l.text = "outro";
  WriteTemplates({"[B310]", ItemLine(l)});
  ASSERT_TRUE(PrintTemplateForm(nullptr, Form(304))) << Output();
  EXPECT_EQ(Doc().pages, 1);
  EXPECT_EQ(Text("outro"), nullptr);
  ASSERT_EQ(Doc().texts.size(), 1u);
  EXPECT_EQ(Doc().texts[0].text, kVendorAddress);
}

// Each case fails its check before a document is started: 23 workers on a list of 22, guide values
// below the minimum, and a DARF for month 13. Exactly 22 workers pass.
TEST_F(TemplateForms, ChecksBeforePrinting) {
  WriteTemplates({"[B320]"});
  struct Case {
    int id;
    size_t workers;
    double value;
    int month;
    const char* shown;
  } cases[] = {
      {320, 23, 0, 0, "[Tirvano] Só é possível imprimir 22 trabalhadores em cada página."},
      {400, 1, 9.99, 3, "[GPS] Valor inferior ao mínimo."},
      {401, 1, 5, 3, "[DARF] Valor inferior ao mínimo."},
      {402, 1, 50, 13,
       "[DARF] Não é permitido imprimir DARF do mês 13.\\nO DARF do mês 12 inclui o mês 13."},
  };
  for (const Case& c : cases) {
    TemplateForm f = Form(c.id);
    f.workers.assign(c.workers, 0);
    f.guideValue = c.value;
    f.competenceMonth = c.month;
    EXPECT_FALSE(PrintTemplateForm(nullptr, f));
    EXPECT_NE(Output().find(c.shown), std::string::npos) << c.id << Output();
  }
  EXPECT_TRUE(driver_->documents.empty());
  TemplateForm full = Form(320);
  full.workers.assign(22, 0);
  EXPECT_TRUE(PrintTemplateForm(nullptr, full)) << Output();
}

TEST_F(TemplateForms, TheListOfWorkersPrintsItsHeadingOnceAndALineAWorkerOnOnePage) {
  Line heading, line;
  heading.text = "RELAÇÃO";
  // "50+" moves the base line on each worker's line, so each line lands lower than the one before.
  line.y1 = "50+";
  line.text = "linha";
  WriteTemplates({"[B320]", ItemLine(heading), "[B320L]", ItemLine(line)});
  TemplateForm list = Form(320);
  list.workers.assign(22, 0);
  ASSERT_TRUE(PrintTemplateForm(nullptr, list)) << Output();
  EXPECT_EQ(Doc().pages, 1);
  std::vector<int> headings, lines;
  for (const gdi::RecordedText& t : Doc().texts) {
    if (t.text == "RELAÇÃO") headings.push_back(t.y);
    if (t.text == "linha") lines.push_back(t.y);
  }
  ASSERT_EQ(headings.size(), 1u);
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_GT(lines[0], headings[0]);
  for (size_t i = 1; i < lines.size(); ++i) EXPECT_GT(lines[i], lines[i - 1]) << i;
}

// Form 311 builds its B section from the contract type and the clause flag: type 1 without a
// clause gives B311B10, and type 4 with one gives B311B41 and adds B311D. Form 341 takes the
// notice letter, and forms 328 and 402 print the sections of 202 and 401.
TEST_F(TemplateForms, SectionsOfEachForm) {
  struct Case {
    int id, contractType;
    bool clause;
    char letter;
    std::vector<std::string> sections;
  } cases[] = {
      {304, 0, false, 'A', {"[B304]"}},
      {311, 1, false, 'A', {"[B311A]", "[B311B10]", "[B311C]"}},
      {311, 4, true, 'A', {"[B311A]", "[B311B41]", "[B311C]", "[B311D]"}},
      {341, 0, false, 'E', {"[B341E]"}},
      {328, 0, false, 'A', {"[B202]"}},
      {402, 0, false, 'A', {"[B401]"}},
      {212, 0, false, 'A', {"[B212]"}},
  };
  for (const Case& c : cases) {
    TemplateForm f = Form(c.id);
    f.contractType = c.contractType;
    f.contractClause = c.clause;
    f.noticeLetter = c.letter;
    EXPECT_EQ(FormSections(f), c.sections) << c.id;
  }
}

// Contract type 2 selects [B311B20]. B lowers the base line by Px(100) = 236, and C, in the next
// section, prints at that same base line.
TEST_F(TemplateForms, ChainedSectionsFollowOneAnotherAndGuidesTakeTwoCopiesASheet) {
  Line a;
  a.x2 = 1000;
  a.text = "parte A";
  Line b = a;
  b.y1 = "100+";
  b.text = "parte B";
  Line c = a;
  c.text = "parte C";
  Line guide = a;
  guide.kind = '^';
  guide.source = 'b';
  guide.field = 1;
  guide.text = "GPS";
  WriteTemplates({"[B311A]", ItemLine(a), "[B311B20]", ItemLine(b), "[B311C]", ItemLine(c),
                  "[B400]", ItemLine(guide)});
  TemplateForm contract = Form(311);
  contract.contractType = 2;
  ASSERT_TRUE(PrintTemplateForm(nullptr, contract)) << Output();
  ASSERT_TRUE(Text("parte A") && Text("parte B") && Text("parte C"));
  EXPECT_EQ(Text("parte B")->y, Text("parte A")->y + Px(100));
  EXPECT_EQ(Text("parte C")->y, Text("parte B")->y);  // the base line carries over

  TemplateForm gps = Form(400);
  gps.guideValue = 100;
  // Two copies make two sheets, each with two copies of the guide. The dashed line is at Px(1485)
  // − 118 = 3507 − 118 = 3389 on page 1.
  gps.copies = 2;
  ASSERT_TRUE(PrintTemplateForm(nullptr, gps)) << Output();
  EXPECT_EQ(Doc().pages, 2);
  int captions = 0;
  for (const gdi::RecordedText& t : Doc().texts) captions += t.text == "Padaria Central";
  EXPECT_EQ(captions, 4);  // two copies on each of the two sheets
  bool dashed = false;
  for (const gdi::RecordedLine& l : Doc().lines) dashed |= l.y1 == Px(1485) - 118 && l.page == 1;
  EXPECT_TRUE(dashed);
}

// The file bytes here are UTF-8, and the printed text must equal the original string.
TEST_F(TemplateForms, ATemplateFileSavedAsUtf8ReadsAsLatin1) {
  Line l;
  l.x2 = 1000;
  l.text = "Rescisão";
  WriteTemplates({"[B304]", ItemLine(l)});  // the test's texts are UTF-8
  ASSERT_TRUE(PrintTemplateForm(nullptr, Form(304))) << Output();
  EXPECT_NE(Text("Rescisão"), nullptr);
}

}  // namespace
}  // namespace tv::test
