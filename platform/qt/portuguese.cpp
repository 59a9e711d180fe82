#include "platform/qt/portuguese.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>

namespace tv::qt {
namespace {

// The kinds of entry the file dialog names in its "Tipo" column; Qt's
// catalogues have no Portuguese for them.
class FileKindTranslator : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (!context || !source || std::strcmp(context, "QAbstractFileIconProvider") != 0) return {};
    static const char* const kTexts[][2] = {
        {"Folder", "Pasta"}, {"Drive", "Unidade"}, {"File", "Arquivo"},
        {"%1 File", "Arquivo %1"}, {"Shortcut", "Atalho"}, {"Alias", "Atalho"},
    };
    for (const auto& t : kTexts)
      if (std::strcmp(source, t[0]) == 0) return QString::fromUtf8(t[1]);
    return {};
  }
};

}  // namespace

void PreparePortugueseDates() {
  if (qEnvironmentVariableIsEmpty("LC_ALL")) qputenv("LC_TIME", "pt_BR.UTF-8");
}

void InstallPortuguese() {
  const QLocale portuguese(QLocale::Portuguese, QLocale::Brazil);
  QLocale::setDefault(portuguese);
  const QDir folder(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  for (const QString& name : folder.entryList({QStringLiteral("*_pt_BR.qm")}, QDir::Files)) {
    auto* catalogue = new QTranslator(qApp);
    if (catalogue->load(name, folder.path()))
      QCoreApplication::installTranslator(catalogue);
    else
      delete catalogue;
  }
  QCoreApplication::installTranslator(new FileKindTranslator(qApp));
}

}  // namespace tv::qt
