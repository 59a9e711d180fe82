#include "payroll/termination/notice_dialog.h"

#include <cstdlib>
#include <string>

#include "payroll/termination/notice_letters.h"
#include "payroll/termination/notice_rules.h"
#include "payroll/termination/termination_causes.h"
#include "payroll/vacation/date_steps.h"
#include "payroll/vacation/worker_facts.h"
#include "payroll/vacation/worker_field_write.h"
#include "platform/ui/control_helpers.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "registers/worker_register.h"
#include "text/control_forms.h"

namespace tv {
namespace {

constexpr char kCaption[] = "Aviso Prévio";
constexpr int kWorker = 100;
constexpr int kOption = 101;
constexpr int kNoticeDate = 102;
constexpr int kNoticeDays = 103;
constexpr int kAdmission = 104;
constexpr int kStart = 105;
constexpr int kEnd = 106;
constexpr int kWorkerName = 107;
constexpr int kSave = 300;
constexpr int kPrint = 310;

class NoticeDialog {
 public:
  NoticeDialog(Session& s, NoticeLetterPrinter print) : session_(s), print_(print) {}

  bool Handle(ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      for (const std::string& text : NoticeOptionTexts()) ui::AddItem(d, kOption, text);
      d.GuardChanges(kSave);
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    if (e.notify == ui::Notify::LostFocus) {
      if (e.id == kWorker) ChooseWorker(d);
      if (e.id == kNoticeDate) ReadDateControl(d, kNoticeDate);
      if (e.id == kNoticeDays) ReadIntControl(d, kNoticeDays, true);
      ShowPeriod(d);
      return e.id == kWorker || e.id == kNoticeDate || e.id == kNoticeDays;
    }
    if (e.id == kOption && e.notify == ui::Notify::SelChange) {
      ShowPeriod(d);
      return true;
    }
    if (e.id == kSave && e.notify == ui::Notify::Clicked) {
      ui::CommitFocusedControl(d);
      if (Save(d)) d.End(1);
      return true;
    }
    if (e.id == kPrint && e.notify == ui::Notify::Clicked) {
      ui::CommitFocusedControl(d);
      if (worker_.record < 0) {
        ui::MessageBox(&d, "O código do trabalhador não foi encontrado.", kCaption,
                       ui::kMbOk | ui::kIconError);
        d.SetFocus(kWorker);
      } else if (print_) {
        print_(&d, d, NoticeLetter(worker_.cause, Option(d)), session_.selectedRecord,
               worker_.record);
      }
      return true;
    }
    return false;
  }

 private:
  char Option(const ui::Dialog& d) const {
    const std::string text = ui::GetText(d, kOption);
    return text.empty() ? ' ' : text[0];
  }

  void ChooseWorker(ui::Dialog& d) {
    const long n = FindEmployerWorker(session_, ui::GetText(d, kWorker));
    if (n == worker_.record && n >= 0) return;
    worker_ = WorkerFacts();
    if (n < 0 || !ReadWorkerFacts(n, worker_)) {
      worker_ = WorkerFacts();
      ui::SetText(d, kWorkerName, "");
      ui::SetText(d, kAdmission, "");
      return;
    }
    ui::SetText(d, kWorker, worker_.key);
    ui::SetText(d, kWorkerName, worker_.name);
    ui::SetText(d, kAdmission, worker_.admission.Empty() ? "" : FormatDate(worker_.admission));
    ui::SetCurrentItem(d, kOption,
                       ui::FindItemPrefix(d, kOption, std::string(1, worker_.noticeOption)));
    ui::SetText(d, kNoticeDate, worker_.noticeDate.Empty() ? "" : FormatDate(worker_.noticeDate));
    ui::SetText(d, kNoticeDays, worker_.noticeDays > 0 ? std::to_string(worker_.noticeDays) : "");
  }

  // The start and end of the notice: the days typed, else the days the
  // worker's cause and the option give.
  void ShowPeriod(ui::Dialog& d) {
    const Date notice = ParseDate(ui::GetText(d, kNoticeDate));
    if (notice.Empty() || worker_.record < 0) {
      ui::SetText(d, kStart, "");
      ui::SetText(d, kEnd, "");
      return;
    }
    const Date start = NextDay(notice);
    int days = std::atoi(ui::GetText(d, kNoticeDays).c_str());
    if (days <= 0) {
      days =
          NoticeDays(worker_.admission, start, NoticeKindFor(RuleCause(worker_.cause), Option(d)));
    }
    ui::SetText(d, kStart, FormatDate(start));
    ui::SetText(d, kEnd, FormatDate(AddDays(start, days - 1)));
  }

  bool Save(ui::Dialog& d) {
    if (worker_.record < 0) {
      ui::MessageBox(&d, "O código do trabalhador não foi encontrado.", kCaption,
                     ui::kMbOk | ui::kIconError);
      d.SetFocus(kWorker);
      return false;
    }
    const long n = worker_.record;
    const bool saved = WriteWorkerField(&d, n, kWorkerNoticeOption, std::string(1, Option(d))) &&
                       WriteWorkerField(&d, n, kWorkerNoticeDate, ui::GetText(d, kNoticeDate)) &&
                       WriteWorkerField(&d, n, kWorkerNoticeDays, ui::GetText(d, kNoticeDays));
    if (saved) {
      ui::MessageBox(&d, "Aviso prévio salvo com sucesso.", kCaption,
                     ui::kMbOk | ui::kIconInformation);
    }
    return saved;
  }

  Session& session_;
  NoticeLetterPrinter print_;
  WorkerFacts worker_;
};

}  // namespace

long RunNoticeDialog(ui::Window* owner, Session& s, NoticeLetterPrinter print) {
  NoticeDialog dialog(s, print);
  return ui::DialogBox("BOX341", owner, [&dialog](ui::Dialog& d, const ui::Event& e) {
    return dialog.Handle(d, e);
  });
}

}  // namespace tv
