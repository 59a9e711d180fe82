#include "print/templates/template_form.h"

#include <algorithm>
#include <cstdio>

#include "platform/ui/message_box.h"
#include "print/line_primitives.h"
#include "print/page_header.h"
#include "print/print_job.h"
#include "print/templates/template_file.h"
#include "print/templates/template_printer.h"
#include "print/units.h"
#include "resources/shipped_files.h"

namespace tv {
namespace {

constexpr int kA4Width = 2100, kA4Height = 2970;
constexpr int kLandscape = -1;
constexpr int kFontKindForms = 1;
constexpr size_t kWorkersPerList = 22;
constexpr int kWorkerList = 320;
constexpr char kWorkerListLine[] = "[B320L]";
constexpr double kGuideMinimum = 10.0;  // GPS and DARF below R$ 10,00 are not paid

struct FormPaper {
  int id;
  int width;  // tenths of a millimetre
  int paperWidth, paperHeight;
};

const FormPaper kPapers[] = {
    {304, 1840, kA4Width, kA4Height},
    {310, 1765, 0, 0},
    {311, 1840, 0, 0},
    {320, 2550, kLandscape, 0},
    {341, 1840, 0, 0},
    {343, 2000, kA4Width, kA4Height},
    {400, 1900, 0, 0},
    {401, 1900, 0, 0},
    {402, 1900, 0, 0},
};

FormPaper PaperOf(int id) {
  for (const FormPaper& p : kPapers)
    if (p.id == id) return p;
  return {id, 1840, 0, 0};
}

bool IsGuide(int id) { return id >= 400 && id <= 402; }

std::string Section(const char* format, int n) {
  char name[32];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

}  // namespace

std::vector<std::string> FormSections(const TemplateForm& f) {
  switch (f.formId) {
    case 311: {
      std::vector<std::string> chain = {
          "[B311A]", Section("[B311B%d", f.contractType) + (f.contractClause ? "1]" : "0]"),
          "[B311C]"};
      if (f.contractType == 4) chain.push_back("[B311D]");
      return chain;
    }
    case 341:
      return {std::string("[B341") + f.noticeLetter + "]"};
    case 328:
      return {"[B202]"};
    case 402:
      return {"[B401]"};
    default:
      return {Section("[B%03d]", f.formId)};
  }
}

std::string FormRefusal(const TemplateForm& f, std::string& caption) {
  caption = "Tirvano";
  if (f.formId == 320 && f.workers.size() > kWorkersPerList)
    return "Só é possível imprimir 22 trabalhadores em cada página.";
  if (IsGuide(f.formId) && f.guideValue < kGuideMinimum) {
    caption = f.formId == 400 ? "GPS" : "DARF";
    return "Valor inferior ao mínimo.";
  }
  if ((f.formId == 401 || f.formId == 402) && f.competenceMonth == 13) {
    caption = "DARF";
    return "Não é permitido imprimir DARF do mês 13.\nO DARF do mês 12 inclui o mês 13.";
  }
  return "";
}

bool PrintTemplateForm(ui::Window* owner, const TemplateForm& f) {
  std::string caption;
  const std::string refusal = FormRefusal(f, caption);
  if (!refusal.empty()) {
    ui::MessageBox(owner, refusal, caption, ui::kMbOk | ui::kIconError);
    return false;
  }
  std::vector<std::string> templates, codes;
  if (!ReadLatin1Lines(resources::ShippedFile(kTemplateFileName), templates)) {
    ui::MessageBox(owner,
                   "Erro ao abrir o driver de impressão.\n\nAtualize o sistema para reinstalar o "
                   "driver.",
                   "Driver", ui::kMbOk | ui::kIconError);
    return false;
  }
  ReadLatin1Lines(resources::ShippedFile(kCodeDescriptionFileName), codes);
  std::vector<std::vector<std::string>> sections;
  for (const std::string& name : FormSections(f)) sections.push_back(SectionLines(templates, name));

  const FormPaper paper = PaperOf(f.formId);
  PrintContext ctx;
  if (!OpenPrintJob(owner, ctx, f.documentName, kFontKindForms, paper.paperWidth,
                    paper.paperHeight))
    return false;
  const int x0 = (ctx.pageWidth - paper.width * ctx.dc().DpiX() / 254) / 2;
  const std::string face = ctx.font.face;
  std::vector<long> workers = f.workers;
  if (workers.empty()) workers.push_back(-1);
  const int copies = std::clamp(f.copies, 1, 4);
  if (f.formId == kWorkerList) {  // one page: the heading, then a line a worker
    const std::vector<std::string> line = SectionLines(templates, kWorkerListLine);
    for (int copy = 0; copy < copies; ++copy) {
      ctx.dc().StartPage();
      int base = PageHeader(ctx, ctx.left, ctx.top, "", 0, 1);
      for (const std::vector<std::string>& lines : sections)
        base = PrintTemplateItems(ctx, lines, x0, base,
                                  ReadTemplateSources(f.employerRecord, -1, codes));
      for (long worker : f.workers)
        base = PrintTemplateItems(ctx, line, x0, base,
                                  ReadTemplateSources(f.employerRecord, worker, codes));
      ctx.dc().EndPage();
    }
    return ClosePrintJob(ctx);
  }
  for (long worker : workers) {
    TemplateSources s = ReadTemplateSources(f.employerRecord, worker, codes);
    s.windowText = f.windowText;
    for (int copy = 0; copy < copies; ++copy) {
      ctx.dc().StartPage();
      ctx.font.face = face;
      int base = PageHeader(ctx, ctx.left, ctx.top, "", 0, 1);
      for (const std::vector<std::string>& lines : sections)
        base = PrintTemplateItems(ctx, lines, x0, base, s);
      if (IsGuide(f.formId)) {
        const int middle = PageMiddleY(ctx);
        DrawDashedLine(ctx, x0, middle, x0 + TenthsToPixelsX(ctx, paper.width, false), middle);
        base = middle + TenthsToPixelsY(ctx, 50, false);
        for (const std::vector<std::string>& lines : sections)
          base = PrintTemplateItems(ctx, lines, x0, base, s);
      }
      ctx.dc().EndPage();
    }
  }
  return ClosePrintJob(ctx);
}

}  // namespace tv
