/*
 * Checks that opening a job on the recording printer sets margins, pen, font and line height, and
 * that closing ends the document and drops the surface. Further tests cover the configured font's
 * size limits, how each printer mode chooses the printer, the messages when the printer or
 * document cannot be had, the PDF written to the output folder with its offer to open, and the
 * printer information box. Doc() reads the newest recorded document, so each check follows the
 * Open it belongs to.
 */
#include <gtest/gtest.h>

#include "print/printer_info.h"
#include "tests/print/print_fixture.h"

namespace tv::test {
namespace {

using PrintJob = PrintTest;

TEST_F(PrintJob, OpensWithTenMillimetreMarginsThePenAndTheConfiguredFont) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(ctx_.status, 1);
  EXPECT_EQ(ctx_.printer, "Laser");
  EXPECT_EQ(ctx_.left, 118);  // 236 pixels from the edge, less the 118 the printer cannot reach
  EXPECT_EQ(ctx_.top, 118);
  EXPECT_EQ(ctx_.pageWidth, 4760);
  EXPECT_EQ(ctx_.pageHeight, 6814);
  // 0.2 mm at 600 dpi is about 4.7 pixels, and the expected 4 shows the width is cut down, not
  // rounded.
  EXPECT_EQ(ctx_.penWidth, 4);  // 0.2 mm
  EXPECT_EQ(ctx_.pageNumber, 0);
  EXPECT_EQ(ctx_.font.face, "Courier New");
  EXPECT_EQ(ctx_.font.height, -10);
  EXPECT_EQ(ctx_.lineHeight, 95);
  EXPECT_TRUE(Doc().started);
  EXPECT_EQ(Doc().target.documentName, "Tirvano");
  EXPECT_TRUE(ClosePrintJob(ctx_));
  EXPECT_TRUE(Doc().ended);
  EXPECT_FALSE(ctx_.surface);

  ASSERT_TRUE(Open(kFontKindVariable, 2100, 2970));
  EXPECT_EQ(Doc().fontsSelected.back().face, "Times New Roman");
  // 11 points at 600 dpi is 11 × 600 ÷ 72 ≈ 91.7, which gives the 92 pixels expected.
  EXPECT_EQ(Doc().fontsSelected.back().pixelHeight, 92);  // 11 pt
  EXPECT_TRUE(Doc().target.paper == gdi::ChoosePaper(2100, 2970));
  ClosePrintJob(ctx_);
  EXPECT_EQ(Output(), "");
}

TEST_F(PrintJob, TheConfiguredFontIsUsedWithinEightToElevenPoints) {
  struct Case {
    int kind;
    const char* face;
    int points;
    const char* expectedFace;
    int expectedPoints;
  } cases[] = {
      {kFontKindFixed, "Liberation Mono", 9, "Liberation Mono", 9},
      {kFontKindFixed, "Liberation Mono", 14, "Liberation Mono", 10},  // the kind's default size
      {kFontKindVariable, "Liberation Serif", 7, "Liberation Serif", 11},
      {kFontKindLabel, "", 9, "Arial", 8},  // no face: the kind's whole default font
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face + std::to_string(c.points));
    // Each case starts from the kind's default font and replaces face and size; a size outside 8
    // to 11 points falls back to the kind's default size, and an empty face to the whole default
    // font.
    PrintFont f = DefaultPrintFont(c.kind);
    f.font.face = c.face;
    // Heights are stored negative, so 9 points is written as -9 and read back the same way in
    // ctx_.font.height.
    f.font.height = -c.points;
    ASSERT_EQ(WriteConfigBytes(ConfigFieldOffset(kCfgFirstFont + c.kind), FormatFontBlock(f)),
              ConfigWrite::Ok);
    ASSERT_TRUE(Open(c.kind));
    EXPECT_EQ(ctx_.font.face, c.expectedFace);
    EXPECT_EQ(ctx_.font.height, -c.expectedPoints);
    EXPECT_EQ(Doc().fontsSelected.back().face, c.expectedFace);
    ClosePrintJob(ctx_);
  }
}

TEST_F(PrintJob, ThePrinterModeDecidesHowThePrinterIsChosen) {
  struct Case {
    int mode;
    bool hasDefault;
    const char* script;  // a printer picked in the print dialog, or BOXPRIDLG's actions
    int paperWidth;
    const char* printer;  // empty: no job
    const char* box;      // the message shown, if any
  } cases[] = {
      {0, true, "", 0, "Laser", ""},
      {0, false, "", 0, "", "[ReadPrinter2] Erro ao ler a impressora padrão. -> ok\n"},
      {2, false, "", 0, "", "[GetProfileString] Erro ao ler a impressora padrão. -> ok\n"},
      {2, true, "", 0, "Laser", ""},
      {1, true, "PDF", 0, "PDF", ""},
      {1, true, "", 0, "", ""},         // cancelled
      {0, true, "PDF", -2, "PDF", ""},  // -2 always asks
      {3, true, "choose 100 PDF\nclick 1\n", 0, "PDF", ""},
      {3, true, "click 1\n", 0, "Laser", ""},  // the default printer is selected
      {3, true, "click 2\n", 0, "", ""},       // "&Fechar"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + c.script);
    // Output() is compared whole, so it is emptied before each case.
    out_.str("");
    ASSERT_TRUE(SetPrinterMode(nullptr, c.mode));
    driver_->defaultPrinter = c.hasDefault ? std::optional<std::string>("Laser") : std::nullopt;
    // Mode 3 takes its choice from the BOXPRIDLG script; other modes get a dialog pick only when
    // the case names one, so an empty script in mode 1 leaves the dialog cancelled.
    if (c.mode == 3)
      Script(c.script);
    else if (*c.script)
      backend_.QueuePick(c.script);
    bool opened = Open(0, c.paperWidth, 0);
    // An empty expected printer means no job may open.
    EXPECT_EQ(opened, *c.printer != 0);
    if (opened) {
      EXPECT_EQ(ctx_.printer, c.printer);
      ctx_.printer.clear();  // no offer to open a file
      ClosePrintJob(ctx_);
    }
    EXPECT_EQ(Output(), c.box);
    EXPECT_EQ(ReadPrinterMode(), c.mode);  // the print dialog's "w11" mode is put back
  }
}

// refuseOpen makes creating the printer fail; refuseStart lets it open but fails starting the
// document, after which the surface must be released.
TEST_F(PrintJob, APrinterOrDocumentThatCannotBeHadIsReported) {
  driver_->refuseOpen = true;
  EXPECT_FALSE(Open());
  EXPECT_EQ(Output(), "[ReadPrinter2] Erro ao criar a impressora especificada. -> ok\n");

  out_.str("");
  driver_->refuseOpen = false;
  driver_->refuseStart = true;
  EXPECT_FALSE(Open());
  EXPECT_EQ(Output(), "[StartDoc] Erro ao iniciar o documento. -> ok\n");
  EXPECT_FALSE(ctx_.surface);
}

TEST_F(PrintJob, APdfGoesToTheOutputFolderAndIsOfferedToOpen) {
  ASSERT_TRUE(SetPrinterMode(nullptr, 1));
  backend_.QueuePick("PDF");
  // The queued yes answers the offer made on closing, so the file is handed to the backend to
  // open.
  backend_.QueueAnswer(ui::kAnswerYes);
  ASSERT_TRUE(OpenPrintJob(nullptr, ctx_, "Tirvano", 0, 0, 0, "Recibos 03-2025.pdf"));
  std::string path = Folder() + "/Arquivos/Recibos 03-2025.pdf";
  EXPECT_EQ(Doc().target.pdfPath, path);
  ASSERT_TRUE(ClosePrintJob(ctx_));
  EXPECT_NE(Output().find("Deseja abrir o arquivo?"), std::string::npos);
  ASSERT_EQ(backend_.Opened().size(), 1u);
  EXPECT_EQ(backend_.Opened()[0], path);

  backend_.QueuePick("PDF");  // the offer's default answer is no
  // With no file name given, the PDF is named after the document, "Tirvano".
  ASSERT_TRUE(OpenPrintJob(nullptr, ctx_, "Tirvano", 0, 0, 0));
  EXPECT_EQ(Doc().target.pdfPath, Folder() + "/Arquivos/Tirvano.pdf");
  ClosePrintJob(ctx_);
  EXPECT_EQ(backend_.Opened().size(), 1u);
}

TEST_F(PrintJob, PrinterInfoDescribesTheDefaultPrinterWithoutADialog) {
  ASSERT_TRUE(SetPrinterMode(nullptr, 1));
  // Mode 1 would ask for a printer, yet the box describes the default one and no document is
  // started.
  ASSERT_TRUE(ShowPrinterInfo(nullptr));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].caption, "Impressora");
  EXPECT_EQ(Boxes()[0].text,
            "Resolução: 600 x 600 dpi\nPágina: 201 x 288 mm\nÁrea não imprimível: 0,50 x 0,50 cm");
  EXPECT_FALSE(Doc().started);
}

}  // namespace
}  // namespace tv::test
