#include "payroll/vacation/worker_field_write.h"

#include "platform/ui/message_box.h"
#include "registers/worker_register.h"
#include "store/field_text.h"
#include "store/record_file.h"

namespace tv {

bool WriteWorkerField(ui::Window* owner, long n, int field, const std::string& text) {
  const RegisterDef& def = WorkerRegister();
  sys::File file = fopen3(def.file, def.recordLength, n, 0, 0);
  if (!file) return false;
  const FieldDef& f = def.fields[static_cast<size_t>(field)];
  const int64_t at = static_cast<int64_t>(n) * def.recordLength + f.offset;
  const std::string bytes = PadField(CleanFieldText(text), static_cast<size_t>(f.width));
  bool written = file.Seek(at);
  if (written) file.Write(bytes);
  written = file.Close() && written;
  if (!written) {
    ui::MessageBox(owner, "Erro ao escrever no arquivo.", "Trabalhador",
                   ui::kMbOk | ui::kIconError);
    return false;
  }
  return true;
}

}  // namespace tv
