// BOX607 "Cadastro de Feriado".
#include "payroll/holiday_dialog.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "payroll/holiday_register.h"
#include "platform/ui/control_helpers.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_lines.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "store/field_text.h"
#include "store/municipalities.h"
#include "store/record_data.h"
#include "store/record_delete.h"
#include "store/record_search.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr int kDay = 100;
constexpr int kMonth = 101;
constexpr int kYear = 102;
constexpr int kCode = 103;
constexpr int kMunicipal = 130;
constexpr int kMunicipalityName = 150;
constexpr int kMunicipalityUf = 151;
constexpr int kHint = 152;
constexpr int kSave = 300;
constexpr int kListDialogList = 400;
constexpr int kListDialogCount = 150;
constexpr size_t kDateColumns = 11;

constexpr char kCaption[] = "Cadastro";
constexpr char kHintText[] =
    "Nos feriados fixos deixe o ano em branco.\nFeriados nacionais são automáticos (não precisa "
    "cadastrar).";
constexpr char kBadDate[] = "Informe um dia e um mês válidos.";
constexpr char kBadYear[] = "Informe um ano válido ou deixe o ano em branco.";
constexpr char kBadMunicipality[] = "Informe o código IBGE do município.";
constexpr char kDuplicate[] = "Este feriado já está cadastrado.";

const FieldWidths kWidths(kHolidayFieldWidths);

int Number(const ui::Dialog& d, int id) {
  return static_cast<int>(LeadingInteger(Trim(ui::GetText(d, id))));
}

// Day and month as two digits; anything outside 1..max is emptied.
void NormaliseDayOrMonth(ui::Dialog& d, int id, int max) {
  const int value = Number(d, id);
  char text[16] = "";
  if (value >= 1 && value <= max) std::snprintf(text, sizeof text, "%02d", value);
  ui::SetText(d, id, text);
}

void ShowMunicipality(ui::Dialog& d) {
  const Municipality* m = FindMunicipality(Number(d, kCode));
  ui::SetText(d, kMunicipalityName, m ? std::string(m->name) : "");
  ui::SetText(d, kMunicipalityUf, m ? std::string(m->uf) : "");
}

// The bytes of the record's first four fields: what tells two holidays apart.
std::string HolidayKey(const ui::Dialog& d) {
  std::string key;
  for (int field = 0; field < 4; ++field)
    key += PadField(CleanFieldText(ui::GetText(d, kDay + field)), kHolidayFieldWidths[field]);
  return key;
}

bool IsDuplicate(const ui::Dialog& d, long current) {
  sys::File file = OpenForRead(kHolidayRegisterFile);
  if (!file) return false;
  long n = -1;
  const std::string bytes = HolidayKey(d);
  const KeyPart key{bytes, 0, static_cast<int>(bytes.size())};
  return FindRecord(file, kHolidayRecordLength, current, 0, key, {}, {}, n);
}

std::string DateText(const RegisteredHoliday& h) {
  char text[40];
  if (h.year > 0)
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", h.day, h.month, h.year);
  else
    std::snprintf(text, sizeof text, "%02d/%02d", h.day, h.month);
  return text;
}

std::string PlaceText(const RegisteredHoliday& h) {
  if (h.municipality == 0) return "Todos os municípios";
  if (const Municipality* m = FindMunicipality(h.municipality))
    return std::string(m->name) + " - " + std::string(m->uf);
  return "Município " + std::to_string(h.municipality);
}

class HolidayDialog {
 public:
  explicit HolidayDialog(Session& s) : s_(s), opened_(s.dialogMode == kModeOpen) {}

  bool Handle(ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) return Init(d);
    if (e.message != ui::Message::Command) return false;
    if (e.notify == ui::Notify::LostFocus) {
      if (e.id == kDay) NormaliseDayOrMonth(d, kDay, 31);
      if (e.id == kMonth) NormaliseDayOrMonth(d, kMonth, 12);
      if (e.id == kYear) ui::SetText(d, kYear, DigitsOnly(ui::GetText(d, kYear), 4));
      if (e.id == kCode) {
        ui::SetText(d, kCode, DigitsOnly(ui::GetText(d, kCode), 7));
        ShowMunicipality(d);
      }
      return true;
    }
    if (e.notify != ui::Notify::Clicked) return false;
    switch (e.id) {
      case kMunicipal:
        ShowMunicipal(d, ui::IsChecked(d, kMunicipal));
        if (ui::IsChecked(d, kMunicipal)) d.SetFocus(kCode);
        return true;
      case kSave:
        Save(d);
        return true;
    }
    return false;
  }

 private:
  bool Init(ui::Dialog& d) {
    ui::SetText(d, kHint, kHintText);
    if (opened_ &&
        !ReadData(d, kHolidayRegisterFile, kHolidayRecordLength, kWidths, s_.currentRecord)) {
      d.End(0);
      return true;
    }
    ui::SetChecked(d, kMunicipal, !ui::GetText(d, kCode).empty());
    ShowMunicipal(d, ui::IsChecked(d, kMunicipal));
    d.SetFocus(kDay);
    return true;
  }

  // A holiday of every municipality keeps the code blank.
  void ShowMunicipal(ui::Dialog& d, bool municipal) {
    ui::Enable(d, kCode, municipal);
    if (!municipal) ui::SetText(d, kCode, "");
    ShowMunicipality(d);
  }

  bool Refuse(ui::Dialog& d, const char* text, int focus) {
    ui::MessageBox(&d, text, kCaption, ui::kIconError);
    d.SetFocus(focus);
    return true;
  }

  // The first failing check says why and takes the focus to its field.
  bool Invalid(ui::Dialog& d) {
    const int day = Number(d, kDay), month = Number(d, kMonth);
    const bool everyYear = ui::GetText(d, kYear).empty();
    const int year = Number(d, kYear);
    if (!everyYear && (year < kMinEntryYear || year > kMaxEntryYear))
      return Refuse(d, kBadYear, kYear);
    const int leapYear = 2000;  // a holiday of every year may fall on 29/02
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(everyYear ? leapYear : year, month))
      return Refuse(d, kBadDate, month < 1 || month > 12 ? kMonth : kDay);
    if (ui::IsChecked(d, kMunicipal) && !FindMunicipality(Number(d, kCode)))
      return Refuse(d, kBadMunicipality, kCode);
    if (IsDuplicate(d, opened_ ? s_.currentRecord : -1)) return Refuse(d, kDuplicate, kDay);
    return false;
  }

  void Save(ui::Dialog& d) {
    ui::CommitFocusedControl(d);
    if (Invalid(d)) return;
    long n = opened_ ? s_.currentRecord : -1;
    if (!SaveData(d, kHolidayRegisterFile, kHolidayRecordLength, kWidths, n, opened_ ? 0 : 1, 1))
      return;
    s_.currentRecord = n;
    d.End(1);
  }

  Session& s_;
  const bool opened_;
};

}  // namespace

void OpenHolidayDialog(ui::Window* owner, Session& s) {
  HolidayDialog dialog(s);
  ui::DialogBox("BOX607", owner,
                [&](ui::Dialog& d, const ui::Event& e) { return dialog.Handle(d, e); });
}

std::vector<std::string> HolidayListLines(const Session&, const std::string& reference) {
  const std::string key = Trim(reference);
  std::vector<HolidayRecord> records = ReadHolidayRecords();
  std::stable_sort(records.begin(), records.end(),
                   [](const HolidayRecord& a, const HolidayRecord& b) {
                     const RegisteredHoliday &x = a.holiday, &y = b.holiday;
                     return std::tie(x.month, x.day, x.year, x.municipality) <
                            std::tie(y.month, y.day, y.year, y.municipality);
                   });
  std::vector<std::string> lines;
  for (const HolidayRecord& r : records) {
    const std::string date = DateText(r.holiday), place = PlaceText(r.holiday);
    if (!key.empty() && !ContainsKey(date, key) && !ContainsKey(place, key)) continue;
    lines.push_back(ui::RegisterListLine(date, place, r.number));
  }
  return lines;
}

bool DeleteHoliday(ui::Dialog& list, Session& s, int lineIndex) {
  const std::string line = ui::ItemText(list, kListDialogList, lineIndex);
  const std::string question = TrimRight(ui::CharSlice(line, 0, kDateColumns)) + " " +
                               TrimRight(ui::CharSlice(line, kDateColumns, 49));
  const int answer = ui::MessageBox(&list, question, "Confirmar Exclusão",
                                    ui::kMbYesNo | ui::kIconQuestion | ui::kDefButton2);
  if (answer != ui::kAnswerYes) return false;
  return DelItem2A(&list, kHolidayRegisterFile, s.currentRecord, kHolidayRecordLength,
                   kListDialogList, lineIndex, kListDialogCount);
}

}  // namespace tv
