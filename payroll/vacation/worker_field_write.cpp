#include "payroll/vacation/worker_field_write.h"

#include "platform/ui/utf8.h"
#include "registers/worker_register.h"
#include "store/field_text.h"
#include "store/record_write.h"

namespace tv {

bool WriteWorkerField(ui::Window* owner, long n, int field, const std::string& text) {
  const RegisterDef& def = WorkerRegister();
  // The whole record is read inside the file's writer gate and written back
  // with the one field changed: what another workstation saved in the other
  // fields meanwhile stays.
  std::string record;
  sys::File file = OpenRecordInGate(def.file, def.recordLength, n, record);
  if (!file) return false;
  const FieldDef& f = def.fields[static_cast<size_t>(field)];
  record.replace(static_cast<size_t>(f.offset), static_cast<size_t>(f.width),
                 PadField(CleanFieldText(text), static_cast<size_t>(f.width)));
  return RewriteInGate(owner, file, def.recordLength, n, ui::Latin1ToUtf8(record), "Trabalhador",
                       "Erro ao escrever no arquivo.");
}

}  // namespace tv
