#pragma once
// Where the record files live and the names of the files that change with
// the year or the month. The data folder is the current working folder:
// every record file is named relative to it ("F00R0.DAT", "R61/202503.DAT").
// The product root (by default the folder Tavu of the operator's home)
// holds the default output folder "Arquivos".
#include <string>

#include "platform/ui/window.h"

namespace tv {

void SetProductRoot(const std::string& folder);
std::string ProductRoot();
std::string OutputFolder();             // <root>/Arquivos
std::string AlternativeOutputFolder();  // <root>/Arquivos/01

// The period folders "R27", "R61", "R62", "R63" and "R69", created when
// missing. True when they all exist.
bool MakePeriodFolders();

// "R27/F272025.DAT" for kind 27; kinds 62, 63 and 69 alike.
std::string YearFileName(int kind, int year);
// "R61/202503.DAT": year then month.
std::string MonthFileName(int year, int month);

// The XML folders: "X02/1/<computer>" (number 1, the workstation's),
// "X02/2" (number 2, the shared one) and, with a year, "X02/<number>/<year>".
// Created with their parents when asked. Empty after "Erro ao ler o nome do
// computador." when the computer has no name.
std::string XmlFolder(ui::Window* owner, int number, int year, bool create);

// The picture of a record: "X01/16/<key>" with the first extension of jpg,
// jpeg, jpe, jfif, gif, dib, bmp for which a file exists. Only the worker
// register (16) has pictures; empty otherwise or when none exists.
std::string PictureFile(int registerNumber, const std::string& key);

}  // namespace tv
