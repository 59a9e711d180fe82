// The salary receipt form on the recording printer (600 dpi, 5 mm
// unprintable margins): copies, continuation sheets, columns, clipping and
// the pre-printed layout.
#include <gtest/gtest.h>

#include <algorithm>

#include "payroll/receipt/receipt_file.h"
#include "print/forms/receipt_form.h"
#include "print/forms/receipt_print.h"
#include "print/units.h"
#include "registers/employer_register.h"
#include "registers/worker_register.h"
#include "store/data_folder.h"
#include "tests/payroll/file_bytes.h"
#include "tests/print/print_fixture.h"
#include "tests/print/stored_receipt_records.h"
#include "tests/registers/record_builder.h"

namespace tv::test {
namespace {

// 600 pixels an inch over 254 tenths of a millimetre an inch gives about 2.362 pixels a tenth; the
// 118 subtracted below is the 5 mm margin, 50 tenths, at this rate.
constexpr double kPixelsPerTenth = 600 / 254.0;

// Item i is worth 100 × i, but earnings and net stay at 1530 whatever the item count, so the
// totals checked do not follow the items.
ReceiptSheet Sheet(int items) {
  ReceiptSheet s;
  s.title = "Recibo de Salário";
  s.titleSuffix = " DE SALÁRIO";
  s.employerName = "Padaria Central Ltda";
  s.competence = "03/2025";
  s.worker = "00007 - Maria da Silva";
  for (int i = 1; i <= items; ++i)
    s.lines.push_back({i, "Item " + std::to_string(i), "", 100.0 * i, false});
  s.earnings = 1530;
  s.net = 1530;
  return s;
}

class ReceiptForm : public PrintTest {
 protected:
  bool Print(const ReceiptSheet& s, const ReceiptFormSettings& settings = {}) {
    return PrintReceiptSheets(nullptr, {s}, settings, "Recibo.pdf");
  }
  int Count(int page, const std::string& text) {
    const auto& t = Doc().texts;
    return static_cast<int>(std::count_if(t.begin(), t.end(), [&](const gdi::RecordedText& r) {
      return r.page == page && r.text == text;
    }));
  }
  const gdi::RecordedText* Find(const std::string& text) {
    for (const gdi::RecordedText& r : Doc().texts)
      if (r.text == text) return &r;
    return nullptr;
  }
  // Width is estimated at 6/10 of the font's pixel height per character, so the 75-pixel receipt
  // font gives 45 pixels a character.
  static int RightEdge(const gdi::RecordedText& t) {
    return t.x + static_cast<int>(t.text.size()) * (t.font.pixelHeight * 6 / 10);
  }
  // x of a position of the plain form (184 mm), centred on the printable width.
  int PlainX(int tenths) {
    // The plain form is 1840 tenths wide, about 4346 pixels, and is centred by halving what
    // remains of the printable width.
    int x0 = (driver_->geometry.printableWidth - static_cast<int>(1840 * kPixelsPerTenth)) / 2;
    return x0 + static_cast<int>(tenths * kPixelsPerTenth);
  }
};

// Seventeen items take two sheets: items 1 to 16 fill the first and item 17 starts the second,
// each sheet carrying two copies.
TEST_F(ReceiptForm, PlainPaperHasTwoCopiesASheetAndLongReceiptsContinue) {
  ASSERT_TRUE(Print(Sheet(17))) << Output();
  ASSERT_EQ(Doc().pages, 2);
  EXPECT_EQ(Doc().target.paper.kind, gdi::PaperKind::A4);
  for (int page = 1; page <= 2; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(Count(page, "RECIBO DE PAGAMENTO DE SALÁRIO"), 2);
    EXPECT_EQ(Count(page, "Recibo de Salário"), 1);  // the page header over the upper copy
    // 1485 tenths is half the 2970-tenth A4 height, about 3507 pixels, less the 118 the printer
    // cannot reach.
    int middle = static_cast<int>(1485 * kPixelsPerTenth) - 118;  // the middle of the sheet
    int dashes = static_cast<int>(
        std::count_if(Doc().lines.begin(), Doc().lines.end(), [&](const gdi::RecordedLine& l) {
          return l.page == page && l.y1 == middle && l.y2 == middle && !l.filled;
        }));
    EXPECT_GT(dashes, 90);  // 184 mm of 1 mm dashes and gaps
  }
  EXPECT_EQ(Count(1, "016"), 2);
  EXPECT_EQ(Count(2, "016"), 0);
  EXPECT_EQ(Count(2, "017"), 2);       // the second sheet continues at item 17
  EXPECT_EQ(Count(1, "1.530,00"), 0);  // only the last part carries the totals
  EXPECT_EQ(Count(2, "1.530,00"), 4);  // earnings and net, in both copies
  EXPECT_EQ(Count(2, "(Um mil quinhentos e trinta reais)"), 2);
}

TEST_F(ReceiptForm, AmountsEndAtTheirColumnsAndLongTextsAreClipped) {
  ReceiptSheet s = Sheet(0);
  // The second line is a deduction whose 60-character description is wider than its column.
  s.lines = {{1, "Salário", "30,00", 1500, false}, {676, std::string(60, 'D'), "2", 250.5, true}};
  s.deductions = 250.5;
  s.worker = "00007 - " + std::string(120, 'N');
  ASSERT_TRUE(Print(s)) << Output();

  const gdi::RecordedText* earning = Find("1.500,00");
  const gdi::RecordedText* deduction = Find("250,50");
  const gdi::RecordedText* reference = Find("30,00");
  ASSERT_TRUE(earning && deduction && reference);
  // Right edges fall at 149.0, 183.0 and 115.0 mm across the plain form, so the amounts are
  // right-aligned to their columns.
  EXPECT_EQ(RightEdge(*earning), PlainX(1490));
  EXPECT_EQ(RightEdge(*deduction), PlainX(1830));
  EXPECT_EQ(RightEdge(*reference), PlainX(1150));
  EXPECT_EQ(earning->font.face, "Arial");
  EXPECT_EQ(earning->font.pixelHeight, 75);  // 9 points at 600 dpi

  for (const gdi::RecordedText& t : Doc().texts) {
    if (t.text.rfind("00007 - N", 0) == 0) {
      // The name is cut to 99 mm with one pixel allowed for rounding; the full text is 8 + 120 =
      // 128 bytes, so a size below 128 shows it was cut.
      EXPECT_LE(RightEdge(t) - t.x, static_cast<int>(990 * kPixelsPerTenth) + 1);
      EXPECT_LT(t.text.size(), 128u);
    }
    if (t.text.rfind("DDD", 0) == 0) {
      EXPECT_LE(RightEdge(t) - t.x, PlainX(1000) - PlainX(100));
    }
  }
}

TEST_F(ReceiptForm, PreprintedFormsGetOnlyTheDataFourteenItemsAPage) {
  ReceiptFormSettings settings;
  settings.preprinted = true;
  settings.leftMargin = 150;  // 1,5 cm from the paper edge
  settings.topMargin = 200;
  ReceiptSheet s = Sheet(15);
  s.message = "Bom trabalho";
  ASSERT_TRUE(Print(s, settings)) << Output();
  // The preprinted form uses paper of 2100 x 1397 tenths and draws no frames or titles, only the
  // data.
  EXPECT_EQ(Doc().target.paper, gdi::ChoosePaper(2100, 1397));
  ASSERT_EQ(Doc().pages, 2);
  EXPECT_TRUE(Doc().lines.empty());  // no frames
  EXPECT_EQ(Count(1, "RECIBO DE PAGAMENTO DE SALÁRIO"), 0);
  // Fourteen items fit a page, so item 15 and the message land on page 2.
  EXPECT_EQ(Count(1, "014"), 1);
  EXPECT_EQ(Count(2, "015"), 1);
  EXPECT_EQ(Count(2, "Bom trabalho"), 1);
  const gdi::RecordedText* name = Find("Padaria Central Ltda");
  ASSERT_TRUE(name);
  // Margins count from the paper edge: 150 tenths is 354 pixels and 200 tenths 472, each less 118,
  // giving 236 and 354.
  EXPECT_EQ(name->x, static_cast<int>(150 * kPixelsPerTenth) - 118);
  EXPECT_EQ(name->y, static_cast<int>(200 * kPixelsPerTenth) - 118);
}

TEST_F(ReceiptForm, EveryStoredReceiptOfTheEmployersWorkersInTheCompetenceIsPrinted) {
  WriteFileBytes(kEmployerFile, BuildRecord(EmployerRegister(), {{kEmployerCode, "001"}}) +
                                    BuildRecord(EmployerRegister(), {{kEmployerCode, "002"}}));
  WriteFileBytes(kWorkerFile, WorkerOf("00001", "Ana", "001") + WorkerOf("00002", "Bia", "002") +
                                  WorkerOf("00003", "Caio", "001") +
                                  WorkerOf("00004", "Duda", "001"));
  const Date march{1, 3, 2025};
  ASSERT_TRUE(MakePeriodFolders());
  // Duda has no receipt.
  WriteFileBytes(ReceiptFileName(march),
                 ReceiptOf("00003") + ReceiptOf("00001") + ReceiptOf("00002"));

  // Receipts are stored Caio, Ana, Bia, yet Ana prints on page 1 and Caio on page 2; Bia belongs
  // to employer 002 and Duda has none, so two sheets print.
  ASSERT_TRUE(PrintCompetenceReceipts(nullptr, 0, march, "")) << Output();
  EXPECT_EQ(Doc().pages, 2);
  EXPECT_EQ(Count(1, "00001 - Ana"), 2);
  EXPECT_EQ(Count(2, "00003 - Caio"), 2);
  EXPECT_EQ(Find("00002 - Bia"), nullptr);  // another employer's worker
  EXPECT_EQ(Doc().target.pdfPath, "");      // a printer, not the PDF
}

TEST_F(ReceiptForm, ACompetenceWithoutReceiptsSaysSo) {
  WriteFileBytes(kEmployerFile, BuildRecord(EmployerRegister(), {{kEmployerCode, "001"}}));
  // With no receipt stored, only the message is shown and no document is started.
  EXPECT_FALSE(PrintCompetenceReceipts(nullptr, 0, {1, 3, 2025}, ""));
  EXPECT_EQ(Output(), "[Imprimir] Nenhum recibo gravado nesta competência. -> ok\n");
  EXPECT_TRUE(driver_->documents.empty());
}

}  // namespace
}  // namespace tv::test
